#include "commands/insert_dialog.h"

#include "commands/history.h"
#include "core/field_book.h"

namespace kemvot {

bool InsertDialog::edDataKeyPress(int key) {
  if (key != kEnterKey) return false;
  if (inKeyPress_) return true;
  inKeyPress_ = true;
  if (history_) history_->Begin(StepKind::kInsert);
  // Recomputed at once, so the step ends on the run as it then stands.
  if (book_.InsertReading(edData)) book_.Recalculate();
  if (history_) history_->End();
  inKeyPress_ = false;
  return true;
}

void InsertDialog::OKBtnClick() {
  edDataKeyPress(kEnterKey);
  edData.clear();
}

}  // namespace kemvot
