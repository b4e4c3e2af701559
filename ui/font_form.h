#pragma once
// FontDlg: the custom font dialog ("Adjust Font Size") as widgets over
// FontDialog. The system font dialog behind "&Adjust Font" goes through
// MessageBox, so a test can queue the font the user would choose.

#include <QDialog>
#include <optional>

#include "commands/font_commands.h"

class QLabel;

namespace kemvot {

class TFontDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFontDlg(QWidget* parent = nullptr);

  // Shows the dialog modally; the name and size taken by "&OK", or nothing
  // after "&Cancel".
  std::optional<FontDialog::Choice> Run(int customFontSize, const std::string& customFontName,
                                        int displayFontSize);

 private:
  void Button1Click();
  void Pull();

  FontDialog model_;
  int displayFontSize_ = 8;
  QLabel* lblFontName_;
  QLabel* lblFontSize_;
};

}  // namespace kemvot
