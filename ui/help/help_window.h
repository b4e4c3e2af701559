#pragma once
// The program's own manual in a window of its own, with a list of contents
// and a find-by-text field.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace kemvot {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  QTextBrowser* Browser() const { return browser_; }
  QListWidget* Contents() const { return contents_; }
  QLineEdit* FindField() const { return find_; }
  QString FindStatus() const;

  // Selects the next place holding text, going on from the top after the
  // last one; false when the manual does not hold it.
  bool Find(const QString& text);
  // Scrolls to the topic with the given contents row.
  void ShowTopic(int row);

 private:
  void FillContents();

  QTextBrowser* browser_;
  QListWidget* contents_;
  QLineEdit* find_;
  QLabel* status_;
};

// Opens the help window, or brings the open one forward. Never reports a
// failure: without the bundled manual the window says so itself.
void ShowHelp(QWidget* parent);

}  // namespace kemvot
