/*
 * Routes every message box, question, file dialog and font dialog through one process-wide state,
 * so a test can answer in place of the user. Each call first takes the front of its own queue
 * (questions, files and fonts are kept apart). In headless mode it then returns the refusing
 * default. Only otherwise does it show a real modal Qt dialog. The texts of messages and questions
 * are recorded whether they were displayed or answered from the queue.
 */
#include "ui/message_box.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <deque>

namespace kemvot {

namespace {
// Each queue is first in, first out. In files and fonts, an empty optional stands for a dialog the
// user cancelled.
struct Queue {
  std::deque<Answer> answers;
  std::deque<std::optional<QString>> files;
  std::deque<std::optional<QFont>> fonts;
  QStringList shown;
  bool headless = false;
};
// A function-local static, built on the first call and kept for the life of the process.
Queue& State() {
  static Queue q;
  return q;
}

// The filter for both data-file dialogs; it lists the upper- and lower-case extensions.
const QString kFilter = QStringLiteral("VOT Data file (*.VOT *.vot)");

QMessageBox::Icon IconOf(MessageBox::Kind kind) {
  switch (kind) {
    case MessageBox::Kind::Error:
      return QMessageBox::Critical;
    case MessageBox::Kind::Information:
      return QMessageBox::Information;
    case MessageBox::Kind::Confirmation:
      return QMessageBox::Question;
    case MessageBox::Kind::Warning:
      return QMessageBox::Warning;
  }
  // Reached only for a value outside the four enumerators; TitleOf likewise falls back to an empty
  // title.
  return QMessageBox::NoIcon;
}

QString TitleOf(MessageBox::Kind kind) {
  switch (kind) {
    case MessageBox::Kind::Error:
      return QStringLiteral("Error");
    case MessageBox::Kind::Information:
      return QStringLiteral("Information");
    case MessageBox::Kind::Confirmation:
      return QStringLiteral("Confirm");
    case MessageBox::Kind::Warning:
      return QStringLiteral("Warning");
  }
  return {};
}

// Answers are used in the order they were queued: after setNextAnswer(Yes) then setNextAnswer(No),
// the first question gets Yes and the second gets No.
std::optional<Answer> Queued() {
  Queue& q = State();
  if (q.answers.empty()) return std::nullopt;
  Answer a = q.answers.front();
  q.answers.pop_front();
  return a;
}

// Returns a separate flag because the queued value may itself be empty (a cancelled dialog), which
// must not be mistaken for an empty queue.
bool QueuedFile(std::optional<QString>& out) {
  Queue& q = State();
  if (q.files.empty()) return false;
  out = q.files.front();
  q.files.pop_front();
  return true;
}

// The text is recorded before the queue is checked, so a test sees the question even when it is
// answered from the queue. A queued answer is returned as it stands, whichever buttons the
// question offers.
Answer Ask(QWidget* parent, const QString& text, bool withCancel) {
  State().shown << text;
  if (auto a = Queued()) return *a;
  if (State().headless) return withCancel ? Answer::Cancel : Answer::No;
  QMessageBox box(QMessageBox::Question, TitleOf(MessageBox::Kind::Confirmation), text,
                  withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                             : QMessageBox::Yes | QMessageBox::No,
                  parent);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Escape or closing the box counts as Cancel when Cancel is offered, and as No otherwise.
    default:
      return withCancel ? Answer::Cancel : Answer::No;
  }
}
}  // namespace

// Consumes no queued answer. In headless mode it returns as soon as the text is recorded.
void MessageBox::Show(QWidget* parent, Kind kind, const QString& text, const QString& title) {
  State().shown << text;
  if (State().headless) return;
  QMessageBox box(IconOf(kind), title.isEmpty() ? TitleOf(kind) : title, text, QMessageBox::Ok, parent);
  box.exec();
}

Answer MessageBox::AskYesNo(QWidget* parent, const QString& text) { return Ask(parent, text, false); }

Answer MessageBox::AskYesNoCancel(QWidget* parent, const QString& text) { return Ask(parent, text, true); }

// The file queue is shared by open and save dialogs, so one setNextFile answers whichever comes
// first. A queued path is returned without checking that it exists.
std::optional<QString> MessageBox::OpenDataFile(QWidget* parent) {
  std::optional<QString> queued;
  if (QueuedFile(queued)) return queued;
  if (State().headless) return std::nullopt;
  QFileDialog dialog(parent, QStringLiteral("Open Level Run"), QStringLiteral("."), kFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // A name typed without an extension gets .VOT.
  dialog.setDefaultSuffix(QStringLiteral("VOT"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> MessageBox::SaveDataFile(QWidget* parent, const QString& proposedName) {
  std::optional<QString> queued;
  if (QueuedFile(queued)) return queued;
  if (State().headless) return std::nullopt;
  QFileDialog dialog(parent, QStringLiteral("Save Level Run As"), QStringLiteral("."), kFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("VOT"));
  // The program asks before it replaces a file itself.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Pre-fills the proposed name in the save dialog.
  dialog.selectFile(proposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

// The static Qt dialog returns an empty string on cancel, which becomes an empty optional.
// proposedName is its starting directory or file.
std::optional<QString> MessageBox::SaveFile(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& proposedName) {
  std::optional<QString> queued;
  if (QueuedFile(queued)) return queued;
  if (State().headless) return std::nullopt;
  const QString path = QFileDialog::getSaveFileName(parent, title, proposedName, filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

// Queued fonts are served first, in order, like the other queues.
std::optional<QFont> MessageBox::ChooseFont(QWidget* parent, const QFont& preset) {
  Queue& q = State();
  if (!q.fonts.empty()) {
    std::optional<QFont> font = q.fonts.front();
    q.fonts.pop_front();
    return font;
  }
  if (q.headless) return std::nullopt;
  QFontDialog dialog(preset, parent);
  // Only the family and size are used: effects are shown, scalable families only.
  dialog.setOption(QFontDialog::ScalableFonts);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

void MessageBox::setNextFont(std::optional<QFont> font) { State().fonts.push_back(std::move(font)); }

void MessageBox::setNextAnswer(Answer answer) { State().answers.push_back(answer); }

void MessageBox::setNextFile(std::optional<QString> path) { State().files.push_back(std::move(path)); }

void MessageBox::setHeadless(bool headless) { State().headless = headless; }

QStringList MessageBox::shown() { return State().shown; }

void MessageBox::clearShown() { State().shown.clear(); }

// Counts the three answer queues only; the shown texts are not included.
int MessageBox::pendingAnswers() {
  return static_cast<int>(State().answers.size() + State().files.size() + State().fonts.size());
}

// The headless flag is left as it is.
void MessageBox::reset() {
  State().answers.clear();
  State().files.clear();
  State().fonts.clear();
  State().shown.clear();
}

}  // namespace kemvot
