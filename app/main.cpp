// kemvot: the field book's window. Starts with an empty book, or with the
// data file named on the command line.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "commands/recovery.h"
#include "commands/settings_location.h"
#include "splash/app_icon.h"
#include "splash/splash.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kemvot"));
  QApplication::setApplicationVersion(QStringLiteral(KEMVOT_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Kem Vot - the field book of a differential-leveling survey."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({QStringLiteral("no-splash"), QStringLiteral("Start without the splash picture.")});
  parser.addPositionalArgument(QStringLiteral("FILE.VOT"), QStringLiteral("A level run data file to open."),
                               QStringLiteral("[FILE.VOT]"));
  parser.process(app);  // --help and --version answer here and end the program

  QApplication::setWindowIcon(kemvot::AppIcon());
  kemvot::MainWindowFiles files;
  files.settingsPath = kemvot::SettingsFilePath(kemvot::CurrentSettingsEnvironment());
  kemvot::MakeSettingsFolder(files.settingsPath);
  files.recoveryFolder = kemvot::RecoveryCopy::DefaultFolder();
  files.recoveryFallbackFolder = kemvot::RecoveryCopy::FallbackFolder();
  kemvot::TfrmLevel frmLevel(files);
  frmLevel.show();
  const bool splash = !parser.isSet(QStringLiteral("no-splash"));
  const QStringList paths = parser.positionalArguments();
  const QString path = paths.isEmpty() ? QString() : paths.first();
  // After the first paint: the splash, then what an earlier session left
  // unsaved, then the file named on the command line.
  QTimer::singleShot(0, &frmLevel, [&frmLevel, splash, path] {
    if (splash) kemvot::ShowSplash(&frmLevel, false);
    if (frmLevel.OfferRecovery()) return;
    if (!path.isEmpty()) frmLevel.OpenAtStartUp(path);
  });
  return QApplication::exec();
}
