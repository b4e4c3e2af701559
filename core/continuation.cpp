// A continuation run: the next readings go into a fresh run after the last.
#include "core/field_book.h"

namespace kemvot {

bool FieldBook::Beginanotherlevelrun1Click() { return false; }

}  // namespace kemvot
