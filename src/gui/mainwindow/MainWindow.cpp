/*
 * Builds the main window around the application's shared job list. The list view edits that list
 * through JobListModel, and the printer, number, collate, reverse order and security print
 * controls write their values into it as they change. Print and SendSettings take a snapshot of
 * the controls and create a new SendDriver. The send then ends either at once, when the command
 * returns false, or when the upload thread's finished callback reaches OnUploadEnded. While a send
 * or a printer query runs, sending_ or askingPrinter_ is set, every control and menu command is
 * disabled, and drops are ignored. A close asked for meanwhile becomes a cancel, carried out
 * afterwards through closeAfterSend_.
 */
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/config/AboutVersion.h"
#include "core/config/ConfigValues.h"
#include "core/config/KeptValues.h"
#include "core/config/NameLists.h"
#include "core/config/ProgramFolder.h"
#include "core/config/ResourceIds.h"
#include "core/jobcompose/JobChecks.h"
#include "core/joblist/CopiesRules.h"
#include "core/joblist/JobListFiles.h"
#include "core/transport/PrinterWebPages.h"
#include "core/model/CPlotter.h"
#include "core/model/SettingsFiles.h"
#include "core/secureprint/OwnerChoices.h"
#include "core/settingseditor/SettingsEditor.h"
#include "core/transport/SendDriver.h"
#include "core/transport/SendSettings.h"
#include "gui/app/AppServices.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/NumberSpinBox.h"
#include "gui/common/ResourceText.h"
#include "gui/dialogs/PrivatePrintDialog.h"
#include "gui/dialogs/SecurityPrintDialog.h"
#include "gui/mainwindow/JobListDelegates.h"
#include "gui/mainwindow/JobListModel.h"
#include "gui/options/OptionsSheet.h"
#include "gui/send/WindowUserInterface.h"
#include "gui/settingseditor/SettingsSheet.h"
#include "gui/settingseditor/StampTab.h"

namespace qndv::gui {

namespace {

// The list view's columns as fractions of its width: file name, format, copies.
constexpr double kColumnFractions[] = {0.57, 0.29, 0.10};

// Short converters between std::string and QString, both through UTF-8 as QString's std::string
// functions use it.
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// A push button with a resource text, an object name and a tooltip.
QPushButton* Button(int textId, const char* name, QWidget* parent, int tipId = 0) {
  // A tipId of 0 means the button gets no tooltip.
  auto* button = new QPushButton(ResText(textId), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  if (tipId != 0) button->setToolTip(ResText(tipId));
  return button;
}

// A label for `field`: its text is the field's accessible name too.
QLabel* LabelFor(int textId, QWidget* field) {
  // The label takes the field's parent, so the field must already have one. The buddy lets a
  // shortcut in the label text move focus to the field.
  auto* label = new QLabel(ResText(textId), field->parentWidget());
  label->setBuddy(field);
  field->setAccessibleName(ResText(textId));
  return label;
}

void SelectText(QComboBox* combo, const std::string& text) {
  // There are three fallbacks. An exact entry is chosen; otherwise an editable box shows the text
  // as typed, so a kept printer name missing from the list survives; otherwise the first entry is
  // chosen. Empty text in an editable box also falls to the first entry, and a box with no entries
  // is left as it is.
  const int at = combo->findText(Q(text));
  if (at >= 0) {
    combo->setCurrentIndex(at);
  } else if (combo->isEditable() && !text.empty()) {
    combo->setEditText(Q(text));
  } else if (combo->count() > 0) {
    combo->setCurrentIndex(0);
  }
}

}  // namespace

MainWindow::MainWindow(AppServices& app, QWidget* parent)
    : QMainWindow(parent), app_(app), ui_(new WindowUserInterface(this)) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(ResText(res::kWindowTitle));
  setAcceptDrops(true);
  // BuildControls must run before FillLists, which fills and reads the boxes created there.
  BuildControls();
  BuildMenus();
  FillLists();
  Localize(this);
  resize(860, 620);
}

MainWindow::~MainWindow() {
  // A running upload ends (cancelled) before anything it uses goes away.
  if (sending_) ui_->Cancel();
  // The driver is destroyed here, in the destructor body, before any member or base part of the
  // window is torn down.
  driver_.reset();
}

void MainWindow::BuildControls() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);

  // The job list and its commands.
  auto* files = new QGroupBox(ResText(res::kFilesGroup), central);
  auto* filesLayout = new QHBoxLayout(files);
  // The model works on app_.jobList in place. The window and the core also change that list
  // directly and then reset the model around the change.
  model_ = new JobListModel(app_.jobList, this);
  view_ = new QTableView(files);
  view_->setObjectName(QStringLiteral("jobList"));
  view_->setAccessibleName(ResText(res::kJobListName));
  view_->setToolTip(ResText(res::kJobListTip));
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Editing starts only by double click or the edit key, so a single click just selects rows for
  // moving or removing.
  view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  // Only the copies and format columns get editors. The model's flags keep the file name column
  // read-only anyway.
  view_->setItemDelegateForColumn(JobListModel::CopiesColumn, new CopiesDelegate(view_));
  view_->setItemDelegateForColumn(JobListModel::FormatColumn, new FormatDelegate(view_));
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view_->horizontalHeader()->setStretchLastSection(false);
  view_->verticalHeader()->setVisible(false);
  view_->setAlternatingRowColors(true);
  view_->setWordWrap(false);
  view_->setAcceptDrops(true);
  // The view only accepts drops. They reach JobListModel::dropMimeData, which hands the paths to
  // AddPaths through filesDropped.
  view_->setDragDropMode(QAbstractItemView::DropOnly);
  view_->setDropIndicatorShown(false);
  filesLayout->addWidget(view_, 1);
  // Resizes of the viewport are watched so that eventFilter can call SizeColumns.
  view_->viewport()->installEventFilter(this);
  connect(model_, &JobListModel::filesDropped, this, &MainWindow::AddPaths);
  connect(model_, &JobListModel::copiesMessages, this, &MainWindow::OnCopiesMessages);

  auto* fileButtons = new QVBoxLayout;
  auto* addFiles = Button(res::kAddFilesButton, "addFiles", files);
  auto* addFolder = Button(res::kAddFolderButton, "addFolder", files);
  auto* remove = Button(res::kRemoveButton, "remove", files);
  auto* removeAll = Button(res::kRemoveAllButton, "removeAll", files);
  auto* moveUp = Button(res::kMoveUpButton, "moveUp", files);
  auto* moveDown = Button(res::kMoveDownButton, "moveDown", files);
  moveUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  moveDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  for (QPushButton* b : {addFiles, addFolder, remove, removeAll, moveUp, moveDown}) {
    fileButtons->addWidget(b);
  }
  // Spacers split the six buttons into three pairs. The first goes in before remove at index 2;
  // because it shifts the later items by one, the second, at index 5, lands before move up.
  fileButtons->insertSpacing(2, 12);
  fileButtons->insertSpacing(5, 12);
  fileButtons->addStretch(1);
  filesLayout->addLayout(fileButtons);
  connect(addFiles, &QPushButton::clicked, this, &MainWindow::AddFiles);
  connect(addFolder, &QPushButton::clicked, this, &MainWindow::AddFolder);
  connect(remove, &QPushButton::clicked, this, &MainWindow::RemoveSelected);
  connect(removeAll, &QPushButton::clicked, this, &MainWindow::RemoveAll);
  connect(moveUp, &QPushButton::clicked, this, &MainWindow::MoveUp);
  connect(moveDown, &QPushButton::clicked, this, &MainWindow::MoveDown);
  layout->addWidget(files, 1);

  auto* lower = new QHBoxLayout;
  // Where the job goes.
  auto* destination = new QGroupBox(ResText(res::kDestinationGroup), central);
  auto* form = new QFormLayout(destination);
  printer_ = new QComboBox(destination);
  printer_->setObjectName(QStringLiteral("printer"));
  // Editable with NoInsert: a typed printer name is used as it is but never added to the list.
  printer_->setEditable(true);
  printer_->setInsertPolicy(QComboBox::NoInsert);
  printer_->setToolTip(ResText(res::kPrinterTip));
  printer_->setMinimumContentsLength(24);
  form->addRow(LabelFor(res::kPrinterLabel, printer_), printer_);
  printerNumber_ = new NumberSpinBox(destination);
  printerNumber_->setObjectName(QStringLiteral("printerNumber"));
  // The number is limited to 0 to 99; FillLists clamps the kept value to the same range.
  printerNumber_->setRange(0, 99);
  printerNumber_->setMinimumWidth(72);
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(printerNumber_);
  numberRow->addStretch(1);
  form->addRow(LabelFor(res::kPrinterNumberLabel, printerNumber_), numberRow);
  owner_ = new QComboBox(destination);
  owner_->setObjectName(QStringLiteral("owner"));
  owner_->setEditable(true);
  owner_->setInsertPolicy(QComboBox::NoInsert);
  form->addRow(LabelFor(res::kOwnerLabel, owner_), owner_);
  settings_ = new QComboBox(destination);
  settings_->setObjectName(QStringLiteral("settings"));
  auto* editSettings = Button(res::kPrinterSettingsButton, "editPrinterSettings", destination);
  auto* settingsRow = new QHBoxLayout;
  settingsRow->addWidget(settings_, 1);
  settingsRow->addWidget(editSettings);
  form->addRow(LabelFor(res::kSettingsLabel, settings_), settingsRow);
  lower->addWidget(destination, 3);
  // Every text change sets the job list's host. That includes each keystroke and the clear and
  // refill in FillNameLists.
  connect(printer_, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { app_.jobList.SetHost(S(text)); });
  // valueChanged keeps the job list's queue number current. An emptied field is caught when focus
  // leaves, in OnPrinterNumberLeft.
  connect(printerNumber_, &QSpinBox::valueChanged, this,
          [this](int value) { app_.jobList.SetQueueNumber(value); });
  connect(printerNumber_, &NumberSpinBox::focusLeft, this, &MainWindow::OnPrinterNumberLeft);
  connect(editSettings, &QPushButton::clicked, this, &MainWindow::EditPrinterSettings);

  // How the job is printed.
  auto* options = new QGroupBox(ResText(res::kJobOptionsGroup), central);
  auto* optionsLayout = new QGridLayout(options);
  collate_ = new QCheckBox(ResText(res::kCollateBox), options);
  collate_->setObjectName(QStringLiteral("collate"));
  collate_->setToolTip(ResText(res::kCollateTip));
  commonCopies_ = new NumberSpinBox(options);
  commonCopies_->setObjectName(QStringLiteral("commonCopies"));
  // 0 can be typed so that the copies rule can answer it (message 126).
  commonCopies_->setRange(0, 99);
  // Starts at 1 and disabled. It is enabled only while collate is checked, through
  // OnCollateToggled and SetControlsEnabled.
  commonCopies_->setValue(1);
  commonCopies_->setEnabled(false);
  commonCopies_->setMinimumWidth(64);
  reverseOrder_ = new QCheckBox(ResText(res::kReverseOrderBox), options);
  reverseOrder_->setObjectName(QStringLiteral("reverseOrder"));
  securityPrint_ = new QCheckBox(ResText(res::kSecurityPrintBox), options);
  securityPrint_->setObjectName(QStringLiteral("securityPrint"));
  securitySettings_ = Button(res::kSecuritySettingsButton, "securitySettings", options);
  securitySettings_->setEnabled(false);
  auto* privateSettings = Button(res::kPrivateSettingsButton, "privateSettings", options);
  optionsLayout->addWidget(collate_, 0, 0);
  auto* copiesRow = new QHBoxLayout;
  copiesRow->addWidget(LabelFor(res::kCommonCopiesLabel, commonCopies_));
  copiesRow->addWidget(commonCopies_);
  optionsLayout->addLayout(copiesRow, 0, 1);
  optionsLayout->addWidget(reverseOrder_, 1, 0);
  optionsLayout->addWidget(securityPrint_, 2, 0);
  optionsLayout->addWidget(securitySettings_, 2, 1);
  optionsLayout->addWidget(privateSettings, 3, 1);
  optionsLayout->setRowStretch(4, 1);
  lower->addWidget(options, 2);
  layout->addLayout(lower);
  connect(collate_, &QCheckBox::toggled, this, &MainWindow::OnCollateToggled);
  // The common count is applied when focus leaves the field, not on each change, and only while
  // collate is on.
  connect(commonCopies_, &NumberSpinBox::focusLeft, this, [this](const QString& text) {
    if (collate_->isChecked()) ApplyCommonCopies(text);
  });
  connect(reverseOrder_, &QCheckBox::toggled, this,
          [this](bool on) { app_.jobList.SetReverseOrder(on); });
  // toggled, not clicked: a screen reader's toggle action must open the dialog too.
  connect(securityPrint_, &QCheckBox::toggled, this, &MainWindow::OnSecurityToggled);
  connect(securitySettings_, &QPushButton::clicked, this, &MainWindow::EditSecuritySettings);
  connect(privateSettings, &QPushButton::clicked, this, &MainWindow::EditPrivateSettings);

  // The commands of the whole window.
  auto* buttons = new QHBoxLayout;
  auto* optionsButton = Button(res::kOptionsButton, "options", central);
  auto* sendSettings =
      Button(res::kSendSettingsButton, "sendSettings", central, res::kSendSettingsTip);
  print_ = Button(res::kPrintButton, "print", central, res::kPrintTip);
  print_->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  QFont bold = print_->font();
  bold.setBold(true);
  print_->setFont(bold);
  print_->setMinimumWidth(120);
  buttons->addWidget(optionsButton);
  buttons->addStretch(1);
  buttons->addWidget(sendSettings);
  buttons->addWidget(print_);
  layout->addLayout(buttons);
  connect(optionsButton, &QPushButton::clicked, this, &MainWindow::ShowOptions);
  connect(sendSettings, &QPushButton::clicked, this, &MainWindow::SendSettings);
  connect(print_, &QPushButton::clicked, this, &MainWindow::Print);

  setCentralWidget(central);
  statusBar()->setSizeGripEnabled(true);
  // controls_ is what SetControlsEnabled switches off during a send or a printer query. A control
  // added to the window but left out of this list stays usable then.
  controls_ = {view_,          addFiles,          addFolder,       remove,         removeAll,
               moveUp,         moveDown,          printer_,        printerNumber_, owner_,
               settings_,      editSettings,      collate_,        commonCopies_,  reverseOrder_,
               securityPrint_, securitySettings_, privateSettings, optionsButton,  sendSettings,
               print_};
}

void MainWindow::BuildMenus() {
  // Each command is kept in commands_ so that SetControlsEnabled disables the menus along with the
  // buttons. Quit, Help and About are among them, so a close during a send reaches the window only
  // as a close event.
  auto add = [this](QMenu* menu, int textId, const char* name, QKeySequence keys, auto slot) {
    QAction* action = menu->addAction(ResText(textId));
    action->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    commands_ << action;
    return action;
  };
  QMenu* file = menuBar()->addMenu(ResText(res::kFileMenu));
  add(file, res::kAddFilesButton, "actionAddFiles", QKeySequence::Open, &MainWindow::AddFiles);
  add(file, res::kAddFolderButton, "actionAddFolder",
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &MainWindow::AddFolder);
  file->addSeparator();
  add(file, res::kPrintButton, "actionPrint", QKeySequence::Print, &MainWindow::Print);
  add(file, res::kSendSettingsButton, "actionSendSettings", QKeySequence(),
      &MainWindow::SendSettings);
  file->addSeparator();
  add(file, res::kQuitCommand, "actionQuit", QKeySequence::Quit, &QWidget::close);

  QMenu* job = menuBar()->addMenu(ResText(res::kJobMenu));
  add(job, res::kRemoveButton, "actionRemove", QKeySequence::Delete, &MainWindow::RemoveSelected);
  add(job, res::kRemoveAllButton, "actionRemoveAll", QKeySequence(), &MainWindow::RemoveAll);
  job->addSeparator();
  add(job, res::kMoveUpButton, "actionMoveUp", QKeySequence(Qt::CTRL | Qt::Key_Up),
      &MainWindow::MoveUp);
  add(job, res::kMoveDownButton, "actionMoveDown", QKeySequence(Qt::CTRL | Qt::Key_Down),
      &MainWindow::MoveDown);

  QMenu* tools = menuBar()->addMenu(ResText(res::kToolsMenu));
  add(tools, res::kPrinterSettingsButton, "actionPrinterSettings", QKeySequence(),
      &MainWindow::EditPrinterSettings);
  add(tools, res::kOptionsButton, "actionOptions", QKeySequence::Preferences,
      &MainWindow::ShowOptions);
  tools->addSeparator();
  add(tools, res::kHomePageCommand, "actionHomePage", QKeySequence(),
      [this] { OpenWebPage(WebPage::Home); });
  add(tools, res::kStatusPageCommand, "actionStatusPage", QKeySequence(),
      [this] { OpenWebPage(WebPage::Second); });
  add(tools, res::kJobsPageCommand, "actionJobsPage", QKeySequence(),
      [this] { OpenWebPage(WebPage::Third); });

  QMenu* help = menuBar()->addMenu(ResText(res::kHelpMenu));
  add(help, res::kHelpCommand, "actionHelp", QKeySequence::HelpContents, &MainWindow::ShowHelp);
  help->addSeparator();
  add(help, res::kAboutCommand, "actionAbout", QKeySequence(), &MainWindow::ShowAbout);
}

void MainWindow::FillLists() {
  const KeptValues kept = LoadKeptValues();
  FillNameLists(kept.printerName, kept.ownerName);
  FillSettingsList(kept.printerSetting);
  // The kept number is clamped to the box's range, so a kept 150 shows as 99. setValue emits
  // valueChanged only when the value differs, so the job list's number and host are set explicitly
  // afterwards in any case.
  printerNumber_->setValue(std::clamp(kept.printerNo, 0, 99));
  app_.jobList.SetQueueNumber(printerNumber_->value());
  app_.jobList.SetHost(S(printer_->currentText()));
}

// ----- the job list ---------------------------------------------------------------

int MainWindow::NewEntryCopies() const {
  // The count for new entries is left to the core's DefaultCopies, given the collate state and the
  // common copies text as typed.
  return DefaultCopies(collate_->isChecked(), S(commonCopies_->cleanText()));
}

void MainWindow::AddToJob(const std::vector<std::string>& paths, int insertAt) {
  if (paths.empty()) return;
  const int before = app_.jobList.GetCount();
  // AddFilesToJob changes the job list behind the model, so the model is reset around it; the
  // reset also clears the view's selection.
  model_->BeginReset();
  AddFilesToJob(app_.jobList, paths, insertAt, NewEntryCopies(), *ui_);
  model_->EndReset();
  const int added = app_.jobList.GetCount() - before;
  if (added > 0) {
    // A negative insertAt appends, so the new rows start at the old count. With 3 entries and 2
    // added at the end, row 4, the last new one, is scrolled to.
    const int first = insertAt < 0 ? before : insertAt;
    view_->scrollTo(model_->index(first + added - 1, 0));
  }
}

void MainWindow::AddFiles() {
  const QStringList chosen =
      FileDialogs::OpenFiles(this, ResText(res::kAddFilesButton), ResText(res::kAddFilesFilter));
  std::vector<std::string> paths;
  for (const QString& path : chosen) paths.push_back(S(path));
  // Inserted one by one where the list ended when the dialog closed: reverse dialog order.
  AddToJob(paths, app_.jobList.GetCount());
}

void MainWindow::AddFolder() {
  // An empty result means the folder dialog was cancelled.
  const QString folder = FileDialogs::OpenFolder(this, ResText(res::kAddFolderTitle));
  if (folder.isEmpty()) return;
  AddToJob(ListFolderFiles(S(folder)), -1);
}

void MainWindow::AddPaths(const QStringList& dropped) {
  // Ignored during a send, which still uses the job list.
  if (sending_) return;
  std::vector<std::string> paths;
  for (const QString& path : dropped) {
    // A dropped folder is expanded into its files by ListFolderFiles; any other path is passed on
    // as it is.
    if (QFileInfo(path).isDir()) {
      for (std::string& file : ListFolderFiles(S(path))) paths.push_back(std::move(file));
    } else {
      paths.push_back(S(path));
    }
  }
  AddToJob(paths, -1);
}

QList<int> MainWindow::SelectedRows() const {
  QList<int> rows;
  // With whole-row selection, selectedRows yields each selected row once. The rows are returned in
  // ascending order.
  for (const QModelIndex& index : view_->selectionModel()->selectedRows()) rows << index.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void MainWindow::SelectRows(const QList<int>& rows) {
  QItemSelection selection;
  for (int row : rows) {
    // Each row is selected from its first to its last column, matching the view's whole-row
    // selection. ClearAndSelect replaces whatever was selected before.
    selection.select(model_->index(row, 0), model_->index(row, JobListModel::ColumnCount - 1));
  }
  view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (!rows.isEmpty()) view_->scrollTo(model_->index(rows.first(), 0));
}

// An empty selection gives an empty list and removes nothing.
void MainWindow::RemoveSelected() { model_->RemoveRows(SelectedRows()); }

void MainWindow::RemoveAll() { model_->RemoveAll(); }

void MainWindow::MoveSelection(bool up) {
  const QList<int> selected = SelectedRows();
  if (selected.isEmpty()) return;
  // The selection moves with the entries.
  SelectRows(model_->MoveRows(selected, up));
}

void MainWindow::MoveUp() { MoveSelection(true); }
void MainWindow::MoveDown() { MoveSelection(false); }

void MainWindow::OnCopiesMessages(const QList<int>& ids) {
  for (int id : ids) MessageBoxes::Show(this, id, MessageIcon::Warning);
  // All the rule's messages are shown, in the order it gave them, before the box is compared with
  // the job list's collate state.
  if (!app_.jobList.GetCollate() && collate_->isChecked()) {
    // The rule switched collate off (message 515): the box and the copies field follow.
    const QSignalBlocker block(collate_);
    collate_->setChecked(false);
    commonCopies_->setEnabled(false);
  }
}

void MainWindow::ApplyCommonCopies(const QString& text) {
  // Qualified with qndv:: to call the core function, not this member of the same name. The core
  // returns the count to show and a message id, 0 for none.
  const CommonCopies result = qndv::ApplyCommonCopies(app_.jobList, S(text));
  if (result.messageId != 0) {
    MessageBoxes::Show(this, result.messageId, MessageIcon::Warning);
  }
  // The field shows the count the core settled on, which may differ from the typed text. Every
  // row's copies may have changed, so the whole column is refreshed.
  commonCopies_->setValue(result.copies);
  model_->CopiesChanged();
}

void MainWindow::OnCollateToggled(bool on) {
  app_.jobList.SetCollate(on);
  // The copies field stays disabled while a send runs, even if collate is switched.
  commonCopies_->setEnabled(on && !sending_);
  // Turning collate on applies the field's current count to the whole job at once.
  if (on) ApplyCommonCopies(commonCopies_->cleanText());
}

void MainWindow::OnPrinterNumberLeft(const QString& text) {
  // Only an empty field is answered here. The field is put back to the job list's queue number,
  // which is the last value valueChanged passed on.
  if (!text.isEmpty()) return;
  MessageBoxes::Show(this, res::kPrinterNumberEmpty, MessageIcon::Warning);
  printerNumber_->setValue(app_.jobList.GetQueueNumber());
}

// ----- secure print ---------------------------------------------------------------

void MainWindow::OnSecurityToggled(bool on) {
  // The button and the job list follow the box at once, and every switch on opens the dialog.
  securitySettings_->setEnabled(on);
  app_.jobList.SetSecurityPrint(on);
  if (!on) return;
  SecurityPrintDialog dialog(app_.securityPrint, this);
  // A cancel turns security print off again only when no values were ever accepted (set is 0).
  // With values from earlier, it stays on and uses them.
  if (dialog.exec() != QDialog::Accepted && app_.securityPrint.set == 0) {
    MessageBoxes::Show(this, res::kSecurityPrintNotSet, MessageIcon::Information);
    securityPrint_->setChecked(false);
    securitySettings_->setEnabled(false);
    app_.jobList.SetSecurityPrint(false);
  }
}

void MainWindow::EditSecuritySettings() {
  // The dialog writes app_.securityPrint only when accepted, so nothing needs doing after a
  // cancel.
  SecurityPrintDialog dialog(app_.securityPrint, this);
  dialog.exec();
}

void MainWindow::EditPrivateSettings() {
  // app_.privatePrint is what RunSend hands to each new driver, so values stored here apply from
  // the next send on.
  PrivatePrintDialog dialog(PrivatePrintDialog::Mode::Settings, app_.privatePrint, this);
  dialog.exec();
}

// ----- commands without a send ------------------------------------------------------

void MainWindow::EditPrinterSettings() {
  // The host is taken from the box as it reads now, so the job list carries the printer shown
  // before ResolveSettings is given it. When the choice cannot be resolved, nothing opens.
  app_.jobList.SetHost(S(printer_->currentText()));
  if (!ResolveSettings(S(settings_->currentText()), app_.jobList, app_.firmwareInstallMode)) {
    MessageBoxes::Show(this, res::kInvalidSettingsFile, MessageIcon::Error);
    return;
  }
  const std::string opened = app_.jobList.GetSettingsFilePath();
  // The editor works on a plotter loaded from its default configuration and is opened on the file
  // ResolveSettings put into the job list.
  CPlotter plotter(CPlotter::DefaultPath(), app_.edition);
  plotter.LoadConfig();
  SettingsEditor editor(plotter, app_.edition);
  editor.Open(opened);
  SettingsSheet sheet(editor, app_.firmwareInstallMode, this);
  // The stamp tabs open the stamp registration page of the job list's printer.
  for (auto index : {SettingsEditor::kStamp1, SettingsEditor::kStamp2}) {
    if (auto* stamp = qobject_cast<StampTab*>(sheet.Tab(index)))
      stamp->SetPrinterContact(app_.jobList.GetHost(), ui_);
  }
  sheet.exec();
  // The list is read again (the sheet may have saved a new file) and shows the file the
  // sheet ended on: the one it last saved, else the one it was opened on. A file saved
  // into another folder is no preset of the list: the choice then stays.
  const std::filesystem::path ended(editor.Sheet().CurrentFile());
  // weakly_canonical lets folders written differently compare equal. If the sheet last saved a
  // copy into the settings folder, the list is refilled with that copy's name chosen. If it saved
  // elsewhere or ended on the opened file, the current choice is kept.
  const bool savedPreset =
      ended != std::filesystem::path(opened) &&
      std::filesystem::weakly_canonical(ended.parent_path()) ==
          std::filesystem::weakly_canonical(std::filesystem::path(GetSettingsFolder()));
  FillSettingsList(savedPreset ? editor.Sheet().GetSettingsName() : S(settings_->currentText()));
}

void MainWindow::FillSettingsList(const std::string& choice) {
  // The list is rebuilt from scratch and the previous choice selected again by title. settings_ is
  // not editable, so an unknown title falls back to the first entry.
  settings_->clear();
  for (const std::string& title : SettingsChoices(app_.firmwareInstallMode)) {
    settings_->addItem(Q(title));
  }
  SelectText(settings_, choice);
}

void MainWindow::ShowOptions() {
  // The current texts are taken before the sheet runs, because FillNameLists clears both boxes.
  const std::string printer = S(printer_->currentText());
  const std::string owner = S(owner_->currentText());
  COptionsPSheet sheet(app_.edition, app_.pdfAvailable, this);
  sheet.exec();
  // Closed either way: a printer entry is written as soon as it is added, so the lists
  // are read again, the current choices kept.
  FillNameLists(printer, owner);
}

void MainWindow::FillNameLists(const std::string& printer, const std::string& owner) {
  // Clearing and refilling fires currentTextChanged on the printer box, which sets the job list's
  // host each time. SelectText leaves it on the kept name.
  printer_->clear();
  for (const std::string& entry : ReadPrinterEntries()) printer_->addItem(Q(entry));
  SelectText(printer_, printer);
  owner_->clear();
  for (const std::string& name : OfferedOwnerNames()) owner_->addItem(Q(name));
  SelectText(owner_, owner);
}

void MainWindow::OpenWebPage(WebPage page) {
  if (sending_) return;
  // The printer is asked who it is first; the window waits, as it does for a send.
  SetControlsEnabled(false);
  // The cancel state is reset before the query, because closeEvent uses ui_->Cancel to stop the
  // query.
  ui_->ClearCancel();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  statusBar()->showMessage(ResText(res::kAskingPrinter));
  // repaint paints the message now, before the query holds up the window.
  statusBar()->repaint();
  askingPrinter_ = true;
  OpenPrinterHomePage(page, S(printer_->currentText()), webPagePrinter_, *ui_);
  askingPrinter_ = false;
  statusBar()->clearMessage();
  QApplication::restoreOverrideCursor();
  SetControlsEnabled(true);
  // A close asked for during the query was postponed; it runs from the event loop once this
  // function returns.
  if (closeAfterSend_) QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::ShowHelp() {
  const QString path = Q(app_.helpFile);
  // A missing help file is reported with its path as the message argument, and nothing is opened.
  if (!QFileInfo::exists(path)) {
    MessageBoxes::Show(this, res::kHelpFileMissing, MessageIcon::Error, {app_.helpFile});
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::ShowAbout() {
  const QString text = ResFormat(res::kAboutText, {Q(AboutVersionText(app_.firmwareInstallMode))});
  // The first line (the program's name) in bold, the rest as it is.
  QStringList lines = text.toHtmlEscaped().split('\n');
  if (!lines.isEmpty()) lines.first() = QStringLiteral("<b>%1</b>").arg(lines.first());
  QMessageBox box(QMessageBox::NoIcon, ResText(res::kAboutCommand), lines.join("<br>"),
                  QMessageBox::Ok, this);
  box.setTextFormat(Qt::RichText);
  box.setIconPixmap(windowIcon().pixmap(64, 64));
  box.setAccessibleName(ResText(res::kAboutCommand));
  box.exec();
}

// ----- sending ----------------------------------------------------------------------

SendWindowValues MainWindow::WindowValues() const {
  SendWindowValues v;
  v.printer = S(printer_->currentText());
  v.queueNumber = printerNumber_->value();
  v.owner = S(owner_->currentText());
  v.collate = collate_->isChecked();
  v.reverseOrder = reverseOrder_->isChecked();
  v.securityPrint = securityPrint_->isChecked();
  // Private print is decided by a marker in the printer name itself, not by a control.
  v.privatePrint = HasPrivatePrintMarker(v.printer);
  v.settingsChoice = S(settings_->currentText());
  // The document monitor switch is read from the configuration at each call, not from the window.
  v.documentMonitor = ReadSwitch(ConfigId::DocumentMonitor);
  return v;
}

void MainWindow::SetControlsEnabled(bool on) {
  // Enabling restores every control and command first. The two controls below are then corrected,
  // since the loop alone would leave them enabled with their check box off.
  for (QWidget* control : controls_) control->setEnabled(on);
  for (QAction* command : commands_) command->setEnabled(on);
  // Two controls follow their check boxes.
  commonCopies_->setEnabled(on && collate_->isChecked());
  securitySettings_->setEnabled(on && securityPrint_->isChecked());
}

void MainWindow::Print() {
  if (sending_) return;
  const SendWindowValues values = WindowValues();
  // No message is shown for an empty list.
  if (app_.jobList.GetCount() == 0) return;  // an empty list sends nothing
  RunSend(&SendDriver::PrintCommand, app_.jobList, values);
}

void MainWindow::SendSettings() {
  if (sending_) return;
  // Sends app_.settingsJob, not the file list, so it runs even when the list is empty.
  RunSend(&SendDriver::SetupPrintCommand, app_.settingsJob, WindowValues());
}

void MainWindow::RunSend(bool (SendDriver::*command)(CPrintJob&, const SendWindowValues&),
                         CPrintJob& job, const SendWindowValues& values) {
  // A driver still busy from an earlier send blocks a new one, in addition to the callers'
  // sending_ checks.
  if (driver_ && driver_->IsBusy()) return;
  sending_ = true;
  // sending_ is set before anything else, so drops, commands and closes arriving meanwhile see the
  // send.
  SetControlsEnabled(false);
  statusBar()->clearMessage();
  // A new driver for every send: it reads the configuration as it is now, with the
  // current secure print values.
  qndv::SendSettings settings = LoadSendSettings();
  settings.privatePrint = app_.privatePrint;
  settings.securityPrint = app_.securityPrint;
  // Replacing driver_ destroys the previous driver, which the check above found not busy.
  driver_ = std::make_unique<SendDriver>(*ui_, std::move(settings));
  // Called on the upload thread: the report is made on the window's thread.
  driver_->SetFinishedCallback([this] {
    QMetaObject::invokeMethod(this, &MainWindow::OnUploadEnded, Qt::QueuedConnection);
  });
  // The command is chosen through the member pointer: PrintCommand for Print, SetupPrintCommand
  // for SendSettings. A false result ends the send here; after true, it ends later in
  // OnUploadEnded.
  if (!((*driver_).*command)(job, values)) {
    if (driver_->WasCancelled()) statusBar()->showMessage(ResText(res::kSendCancelledStatus));
    EndSend();
  }
}

void MainWindow::OnUploadEnded() {
  // A callback that arrives after the send has already ended is ignored.
  if (!driver_ || !sending_) return;
  const SendOutcome outcome = driver_->OnSendFinished();
  // Outcomes other than Sent and Cancelled leave the status bar empty, as RunSend cleared it.
  if (outcome == SendOutcome::Sent) {
    statusBar()->showMessage(ResFormat(res::kJobSentStatus, {printer_->currentText()}));
  } else if (outcome == SendOutcome::Cancelled) {
    statusBar()->showMessage(ResText(res::kSendCancelledStatus));
  }
  EndSend();
}

void MainWindow::EndSend() {
  // Values entered at print time are the current ones from now on.
  app_.privatePrint = driver_->CurrentPrivatePrint();
  sending_ = false;
  SetControlsEnabled(true);
  emit sendEnded();
  // A close postponed by closeEvent runs from the event loop, after the window has been
  // re-enabled.
  if (closeAfterSend_) QTimer::singleShot(0, this, &QWidget::close);
}

// ----- window events ----------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
  if (askingPrinter_) {
    // Only a question to the printer is under way: it is cancelled, then the window closes.
    event->ignore();
    // OpenWebPage sees this flag when the query returns and closes the window then.
    closeAfterSend_ = true;
    ui_->Cancel();
    return;
  }
  if (sending_) {
    // The send still uses the job list and this window: it ends first.
    event->ignore();
    // A second close while a cancel-and-close is pending is ignored without asking again.
    if (closeAfterSend_) return;
    if (MessageBoxes::AskYesNo(this, res::kCloseDuringSend)) {
      closeAfterSend_ = true;
      ui_->Cancel();
      // Should the send already have ended during Cancel, a close is queued here as well.
      if (!sending_) QTimer::singleShot(0, this, &QWidget::close);
    }
    return;
  }
  // Kept values are saved only on a close that goes through; a close postponed until after a send
  // also reaches this point.
  SaveKeptValues();
  event->accept();
}

void MainWindow::SaveKeptValues() {
  KeptValues kept;
  kept.printerName = S(printer_->currentText());
  kept.ownerName = S(owner_->currentText());
  kept.printerNo = printerNumber_->value();
  kept.printerSetting = S(settings_->currentText());
  // Qualified to reach the core function rather than this member of the same name.
  qndv::SaveKeptValues(kept);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The columns keep their shares of the list's width whenever it changes.
  if (watched == view_->viewport() && event->type() == QEvent::Resize) SizeColumns();
  // The event is passed on, so the viewport still handles its own resize.
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SizeColumns() {
  // With a viewport 500 pixels wide, the columns get 285, 145 and 50. The shares add up to 0.96
  // and the horizontal scroll bar is off, so the columns stay inside the width.
  const int width = view_->viewport()->width();
  for (int column = 0; column < JobListModel::ColumnCount; ++column) {
    view_->setColumnWidth(column, static_cast<int>(width * kColumnFractions[column]));
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Drags carrying URLs are taken over the window except during a send; whether any URL is a local
  // file is checked only on drop.
  if (!sending_ && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  // Drops on the list view are handled by the model; this covers the rest of the window. Only
  // local file URLs count, and with none of them, or during a send, the drop is not accepted.
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  if (paths.isEmpty() || sending_) return;
  event->acceptProposedAction();
  AddPaths(paths);
}

}  // namespace qndv::gui
