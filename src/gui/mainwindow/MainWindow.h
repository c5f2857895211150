#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <string>

#include "core/model/PrinterInfo.h"

class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;

namespace qndv {
class CPrintJob;
class SendDriver;
struct SendWindowValues;
enum class SendOutcome;
enum class WebPage;
}  // namespace qndv

namespace qndv::gui {

struct AppServices;
class JobListModel;
class NumberSpinBox;
class WindowUserInterface;

/// The main window: the job list with its commands, printer, owner, queue and settings,
/// the job options and the two send commands.
///
/// Accessible names of the controls (the English built-in texts; each unique in the
/// window, with its role):
///   table        "Job list"
///   push button  "Add files...", "Add folder...", "Remove", "Remove all", "Move up",
///                "Move down", "Edit printer settings...", "Security print settings...",
///                "Private print settings...", "Options...", "Send settings", "Print"
///   combo box    "Printer", "Owner", "Printer settings" (printer and owner editable).
///                On Linux, Qt gives a combo box its current text as its AT-SPI name: find
///                it through the label of that name (the label's LABEL_FOR relation).
///   spin button  "Printer number", "Copies of every file"
///   check box    "Collate", "Reverse order", "Security print"
///   menus        "File", "Job", "Tools", "Help" (their items carry the button texts,
///                plus "Quit", "Printer home page", "Printer status page",
///                "Printer jobs page", "User guide", "About QN-Dravelle")
///   in-place editors of the list: spin button "Copies", combo box "Format"
/// While a send runs, one progress dialog "QN-Dravelle" shows a label and a push button
/// "Cancel". Message boxes are titled "QN-Dravelle" and their text begins "[id] ".
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(AppServices& app, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window's commands.
  void AddFiles();
  void AddFolder();
  /// Adds dropped files and folders (a folder adds its files, depth first), in order.
  void AddPaths(const QStringList& paths);
  void RemoveSelected();
  void RemoveAll();
  void MoveUp();
  void MoveDown();
  void EditPrinterSettings();
  void ShowOptions();
  void Print();
  void SendSettings();
  void OpenWebPage(qndv::WebPage page);
  void ShowHelp();
  void ShowAbout();
  void EditSecuritySettings();
  void EditPrivateSettings();

  /// True from a send command until its end (the upload finished and reported).
  bool IsSending() const { return sending_; }
  JobListModel* Model() const { return model_; }
  QTableView* JobView() const { return view_; }
  WindowUserInterface* UserInterface() const { return ui_; }

 signals:
  /// A send has ended (before or after its upload) and the controls are enabled again.
  void sendEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void FillLists();
  /// Reads the printer and owner lists, choosing `printer` and `owner` in them.
  void FillNameLists(const std::string& printer, const std::string& owner);
  /// Reads the printer-settings choices, choosing `choice` (else the first).
  void FillSettingsList(const std::string& choice);
  void SizeColumns();
  void SetControlsEnabled(bool on);
  qndv::SendWindowValues WindowValues() const;
  int NewEntryCopies() const;
  void AddToJob(const std::vector<std::string>& paths, int insertAt);
  void SelectRows(const QList<int>& rows);
  QList<int> SelectedRows() const;
  void MoveSelection(bool up);
  void ApplyCommonCopies(const QString& text);
  void OnCollateToggled(bool on);
  void OnSecurityToggled(bool on);
  void OnPrinterNumberLeft(const QString& text);
  void OnCopiesMessages(const QList<int>& ids);
  /// Runs a send command; false from it ends the send at once.
  void RunSend(bool (qndv::SendDriver::*command)(qndv::CPrintJob&, const qndv::SendWindowValues&),
               qndv::CPrintJob& job, const qndv::SendWindowValues& values);
  void OnUploadEnded();
  void EndSend();
  void SaveKeptValues();

  AppServices& app_;
  WindowUserInterface* ui_ = nullptr;
  std::unique_ptr<qndv::SendDriver> driver_;
  qndv::PrinterInfo webPagePrinter_;
  bool sending_ = false;
  bool askingPrinter_ = false;  ///< a web page command waits for the printer's status
  bool closeAfterSend_ = false;

  JobListModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QComboBox* printer_ = nullptr;
  NumberSpinBox* printerNumber_ = nullptr;
  QComboBox* owner_ = nullptr;
  QComboBox* settings_ = nullptr;
  QCheckBox* collate_ = nullptr;
  NumberSpinBox* commonCopies_ = nullptr;
  QCheckBox* reverseOrder_ = nullptr;
  QCheckBox* securityPrint_ = nullptr;
  QPushButton* securitySettings_ = nullptr;
  QPushButton* print_ = nullptr;
  QList<QWidget*> controls_;
  QList<QAction*> commands_;
};

}  // namespace qndv::gui
