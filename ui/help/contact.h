#pragma once
// Who makes the program and how to reach them.

#include <QString>

class QWidget;

namespace kemvot {

QString ContactText();
// The "Contact Information" box.
void ShowContact(QWidget* parent);

}  // namespace kemvot
