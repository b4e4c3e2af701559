#include "commands/insert_dialog.h"

#include "core/field_book.h"

namespace kemvot {

bool InsertDialog::edDataKeyPress(int key) {
  if (key != kEnterKey) return false;
  if (inKeyPress_) return true;
  inKeyPress_ = true;
  book_.InsertReading(edData);
  inKeyPress_ = false;
  return true;
}

void InsertDialog::OKBtnClick() {
  edDataKeyPress(kEnterKey);
  edData.clear();
}

}  // namespace kemvot
