// kemvot: the field book's window. Starts with an empty book, or with the
// data file named on the command line.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kemvot"));
  QApplication::setApplicationVersion(QStringLiteral(KEMVOT_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Kem Vot - the field book of a differential-leveling survey."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({QStringLiteral("no-splash"), QStringLiteral("Start without the splash picture.")});
  parser.addPositionalArgument(QStringLiteral("FILE.VOT"), QStringLiteral("A level run data file to open."),
                               QStringLiteral("[FILE.VOT]"));
  parser.process(app);  // --help and --version answer here and end the program

  kemvot::TfrmLevel frmLevel;
  frmLevel.show();
  const QStringList files = parser.positionalArguments();
  if (!files.isEmpty()) {
    const QString path = files.first();
    QTimer::singleShot(0, &frmLevel, [&frmLevel, path] { frmLevel.OpenAtStartUp(path); });
  }
  return QApplication::exec();
}
