#pragma once
// Every message box and file dialog of the program goes through here, so a
// test can queue the answer the user would give and read what was shown.

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/book_window.h"

class QWidget;

namespace kemvot {

class MessageBox {
 public:
  enum class Kind { Error, Information, Confirmation, Warning };

  // `title` replaces the kind's own caption when given.
  static void Show(QWidget* parent, Kind kind, const QString& text, const QString& title = {});
  static Answer AskYesNo(QWidget* parent, const QString& text);
  static Answer AskYesNoCancel(QWidget* parent, const QString& text);

  // Data files: the chosen path, or nothing when cancelled.
  static std::optional<QString> OpenDataFile(QWidget* parent);
  static std::optional<QString> SaveDataFile(QWidget* parent, const QString& proposedName);
  // Any other file to write: the chosen path, or nothing when cancelled.
  static std::optional<QString> SaveFile(QWidget* parent, const QString& title, const QString& filter,
                                         const QString& proposedName);
  // The system font dialog started on `preset`: the font confirmed, or nothing.
  static std::optional<QFont> ChooseFont(QWidget* parent, const QFont& preset);

  // --- for tests ---
  // The next question is answered without showing a box.
  static void setNextAnswer(Answer answer);
  // The next file dialog returns this path (nothing: cancelled) without showing.
  static void setNextFile(std::optional<QString> path);
  // The next font dialog confirms this font (nothing: cancelled) without showing.
  static void setNextFont(std::optional<QFont> font);
  // Boxes with only OK are then not shown, and a question or file dialog
  // without a queued answer gives No, Cancel or a cancelled dialog.
  static void setHeadless(bool headless);
  // The texts of the boxes shown (or answered) since the last clear.
  static QStringList shown();
  static void clearShown();
  // Anything queued and not yet used.
  static int pendingAnswers();
  // Forgets every queued answer and shown text.
  static void reset();
};

}  // namespace kemvot
