/*
 * Runs the desktop program. A registration switch ends it at once; otherwise the Qt application is
 * set up, and the installation check and service loading run with message boxes that have no
 * parent window. The main window then runs the event loop over the AppServices. The window is
 * destroyed before the services, and the services empty both job lists before dropping the error
 * log.
 */
#include "gui/app/Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <cctype>
#include <memory>

#include "core/config/ExtensionFile.h"
#include "core/config/HelpFile.h"
#include "core/config/Installation.h"
#include "core/config/InterfaceFont.h"
#include "core/config/ResourceIds.h"
#include "core/config/SettingsKey.h"
#include "core/errorlog/ErrorLog.h"
#include "core/transport/SendSettings.h"
#include "gui/app/AppServices.h"
#include "gui/common/ResourceText.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/send/WindowUserInterface.h"

// The pictures of the window library (a static library: its resources are registered by hand).
static void InitGuiResources() { Q_INIT_RESOURCE(gui); }

namespace qndv::gui {

namespace {

// Compares byte by byte after lowering each character; the cast to unsigned char keeps tolower
// defined for bytes above 127.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

void SetInterfaceFont() {
  const InterfaceFont wanted = GetInterfaceFont();
  QFont font = QApplication::font();
  if (!wanted.faceName.empty()) font.setFamily(QString::fromStdString(wanted.faceName));
  // The size is stored in tenths of a point, so 95 becomes a 9.5 point font; an empty face name
  // keeps the default family.
  font.setPointSizeF(wanted.tenthsOfPoint / 10.0);
  QApplication::setFont(font);
}

}  // namespace

AppServices::AppServices() = default;

AppServices::~AppServices() {
  // Shut-down: the entries go first (their local copies are deleted with them), then the
  // services.
  jobList.RemoveAll();
  settingsJob.RemoveAll();
  errorLog.reset();
}

bool IsRegistrationSwitch(std::string_view argument) {
  // A lone "-" or "/" is too short; "/regserver" drops the "/" and matches "RegServer" without
  // regard to case.
  if (argument.size() < 2 || (argument[0] != '-' && argument[0] != '/')) return false;
  argument.remove_prefix(1);
  return EqualsNoCase(argument, "RegServer") || EqualsNoCase(argument, "UnregServer");
}

bool StartServices(AppServices& app, qndv::UserInterface& ui) {
  if (!CheckInstallation(ui)) return false;
  app.edition = GetEditionKey();
  const SendSettings settings = LoadSendSettings();
  app.pdfAvailable = settings.pdfConversionAvailable;
  app.privatePrint = settings.privatePrint;
  app.firmwareInstallMode = IsFirmwareInstallMode();
  app.errorLog = std::make_unique<ErrorLog>();
  app.helpFile = HelpFilePath();
  return true;
}

int RunApplication(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Checked before QApplication exists, so a registration start opens no window.
    if (IsRegistrationSwitch(argv[i])) return 0;
  }
  QApplication application(argc, argv);
  InitGuiResources();
  QApplication::setApplicationName(QStringLiteral("QN-Dravelle"));
  QApplication::setApplicationDisplayName(ResText(res::kWindowTitle));
  QApplication::setDesktopFileName(QStringLiteral("QNDravelle"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/qndv/QNDravelle.png")));
  SetInterfaceFont();

  auto app = std::make_unique<AppServices>();
  {
    // The installation check speaks through message boxes, before the window exists.
    WindowUserInterface startUi(nullptr);
    // A failed check ends the run with exit status 1 before any window is made.
    if (!StartServices(*app, startUi)) return 1;
  }

  int status = 0;
  {
    MainWindow window(*app);
    window.show();
    status = QApplication::exec();
  }
  app.reset();
  return status;
}

}  // namespace qndv::gui
