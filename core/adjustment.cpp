// Closing a run on a known elevation and spreading the misclosure.
#include "core/field_book.h"

namespace kemvot {

void FieldBook::sbAdjustClick() {}
void FieldBook::AdjustLevelRun() {}
void FieldBook::AdjustLevelRunByBSFS() {}
void FieldBook::AdjustFooter() {}

}  // namespace kemvot
