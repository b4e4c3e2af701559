#pragma once
// Who makes the program and how to reach them.

#include <QString>

namespace kemvot {

// The text of the "Contact Information" box.
QString ContactText();

}  // namespace kemvot
