/*
 * Shows one grid row per pen, with columns for number, width, end style, joint style and colour,
 * and edits each editable cell through a GridCellEditor that places a field or list over it.
 * OpenCell picks the editor by column and preselects the pen's current value. The commit callbacks
 * write to the page only when the value differs, and then ShowPen redraws the row from the page. A
 * style is addressed by its position among the styles of the same kind in PenStyles(), which is
 * also the order used to fill the lists, so a list index and a page position agree. Fill redraws
 * every pen and reports a load message once, after the tab is shown.
 */
#include "gui/settingseditor/PenTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QVBoxLayout>
#include <string>

#include "core/config/ResourceIds.h"
#include "core/model/ColorNames.h"
#include "core/model/PenStyles.h"
#include "core/settingseditor/ColorPage.h"
#include "core/settingseditor/PenPage.h"
#include "core/settingseditor/SettingsEditor.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/ResourceText.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/FormatEdit.h"
#include "gui/controls/GridCellEditor.h"
#include "gui/settingseditor/SettingsTabParts.h"

namespace qndv::gui {

namespace {

constexpr int kStylesPerKind = 4;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Only the end column maps to kEnd, and any other column is treated as a joint.
PenStyleKind KindOf(int col) {
  return col == PenTab::kEndCol ? PenStyleKind::kEnd : PenStyleKind::kJoint;
}

// The position of `word` among the styles of `kind`, or -1 (an empty or unknown word).
int StylePosition(PenStyleKind kind, const std::string& word) {
  int position = 0;
  for (const PenStyle& s : PenStyles()) {
    if (s.kind != kind) continue;
    if (word == s.word) return position;
    ++position;
  }
  return -1;
}

QComboBox* NewStyleList(PenStyleKind kind, const char* objectName) {
  auto* list = new QComboBox;
  list->setObjectName(QLatin1String(objectName));
  list->setIconSize(kStylePictureSize);
  // Items are added in PenStyles() order. count() before each addItem is the new item's index, so
  // each name matches its position.
  for (const PenStyle& s : PenStyles()) {
    if (s.kind != kind) continue;
    list->addItem(PenStylePicture(kind, QLatin1String(s.word)),
                  PenStyleName(kind, static_cast<size_t>(list->count())));
  }
  return list;
}

}  // namespace

PenTab::PenTab(SettingsEditor& editor, QWidget* parent) : SettingsTab(editor, parent) {
  setObjectName(QStringLiteral("penTab"));
  auto* layout = new QVBoxLayout(this);

  grid_ = new FlexGrid;
  grid_->setObjectName(QStringLiteral("penGrid"));
  grid_->setAccessibleName(ResText(res::kPenGridName));
  // Row 0 holds the headers and column 0 holds the pen numbers, both fixed. Pen n sits in row n.
  grid_->SetRows(PenPage::kPenCount + 1);
  grid_->SetCols(5);
  grid_->SetFixedRows(1);
  grid_->SetFixedCols(1);
  grid_->setIconSize(kStylePictureSize);
  const int headers[] = {res::kPenNumberHeader, res::kPenWidthHeader, res::kPenEndHeader,
                         res::kPenJointHeader, res::kPenColorHeader};
  for (int col = 0; col < 5; ++col) {
    grid_->SetColAlignment(col, Qt::AlignCenter);
    grid_->SetTextMatrix(0, col, ResText(headers[col]));
  }
  // A row is as tall as the taller of the style picture and a text line, plus 10 pixels. With a
  // 16-pixel picture and a 13-pixel font it is 26.
  const int rowHeight = std::max(kStylePictureSize.height(), fontMetrics().height()) + 10;
  for (int n = 1; n <= PenPage::kPenCount; ++n) {
    grid_->SetTextMatrix(n, kNumberCol, QString::number(n));
    grid_->SetRowHeight(n, rowHeight);
  }
  CentrePictures(grid_, kEndCol);
  CentrePictures(grid_, kJointCol);
  ShareColumns(grid_, {10, 20, 22, 22, 25});
  OpenEditorsFromKeyboard(grid_);
  layout->addWidget(grid_, 1);

  widthChange_ = new QCheckBox(ResText(res::kPenWidthChangeBox));
  widthChange_->setObjectName(QStringLiteral("penWidthChange"));
  widthChange_->setAccessibleName(widthChange_->text());
  layout->addWidget(widthChange_);

  // The cell editors, each named by its column's header.
  widthEdit_ = new FormatEdit;
  widthEdit_->setObjectName(QStringLiteral("penWidthEdit"));
  // The width field accepts whole numbers only.
  widthEdit_->SetAllowDecimal(false);
  widthEdit_->SetPattern(QStringLiteral("%d"));
  widthEdit_->setAlignment(Qt::AlignCenter);
  endList_ = NewStyleList(PenStyleKind::kEnd, "penEndList");
  jointList_ = NewStyleList(PenStyleKind::kJoint, "penJointList");
  colorList_ = new QComboBox;
  colorList_->setObjectName(QStringLiteral("penColorList"));
  FillColorList(colorList_, PenColorNames());
  widthEdit_->setAccessibleName(ResText(res::kPenWidthHeader));
  endList_->setAccessibleName(ResText(res::kPenEndHeader));
  jointList_->setAccessibleName(ResText(res::kPenJointHeader));
  colorList_->setAccessibleName(ResText(res::kPenColorHeader));

  // The width commit can refuse a value. The lists never do, because they only offer valid
  // entries.
  widthEditor_ = new GridCellEditor(grid_, widthEdit_, [this](int row, int, const QString& text) {
    return CommitWidth(row, text);
  });
  // All three lists share one callback, which reads the list's current index and ignores the cell
  // text.
  auto listCommit = [this](int row, int col, const QString&) { return CommitList(row, col); };
  endEditor_ = new GridCellEditor(grid_, endList_, listCommit);
  jointEditor_ = new GridCellEditor(grid_, jointList_, listCommit);
  colorEditor_ = new GridCellEditor(grid_, colorList_, listCommit);

  // The column of the chosen cell decides which editor opens.
  connect(grid_, &FlexGrid::cellChosen, this, &PenTab::OpenCell);
  // The box writes straight to the page and does not redraw the grid.
  connect(widthChange_, &QCheckBox::toggled, this, [this](bool on) { Page().SetWidthChange(on); });
}

PenTab::~PenTab() = default;

PenPage& PenTab::Page() const { return Editor().Pen(); }

void PenTab::Fill() {
  // The field takes as many digits as the widest width has.
  const std::vector<std::string> range = Page().WidthRangeInserts();
  // The limit is the character count of the range's last insert, and at least 1. Inserts "1" and
  // "250" allow three digits.
  widthEdit_->setMaxLength(std::max<int>(1, static_cast<int>(range.back().size())));
  for (int n = 1; n <= PenPage::kPenCount; ++n) ShowPen(n);
  widthChange_->setChecked(Page().WidthChange());
  // unreadToldOnce_ keeps a later Fill from repeating the same warning.
  if (Page().LoadMessage() != 0 && !unreadToldOnce_) {
    unreadToldOnce_ = true;
    // Told over the tab once it shows, not while it is being built.
    QTimer::singleShot(
        0, this, [this] { MessageBoxes::Show(this, Page().LoadMessage(), MessageIcon::Warning); });
  }
}

void PenTab::ShowPen(int n) {
  const PenEntry& pen = Page().Pen(n);
  grid_->SetTextMatrix(n, kWidthCol, Q(pen.width));
  for (int col : {kEndCol, kJointCol}) {
    const PenStyleKind kind = KindOf(col);
    const std::string& word = col == kEndCol ? pen.end : pen.joint;
    // An empty or unknown word gives -1, which leaves the name and tooltip empty while the picture
    // is still drawn from the word.
    const int position = StylePosition(kind, word);
    grid_->SetCellPicture(n, col, PenStylePicture(kind, Q(word)));
    // Read out by a screen reader, and shown when the pointer rests on the picture.
    const QString name =
        position < 0 ? QString() : PenStyleName(kind, static_cast<size_t>(position));
    grid_->item(n, col)->setData(Qt::AccessibleTextRole, name);
    grid_->item(n, col)->setToolTip(name);
  }
  // An empty optional, for a pen that is not held, leaves the colour cell without a colour.
  std::optional<size_t> color;
  if (pen.held) {
    // A colour word the list lacks is saved as black, so it shows as black.
    const size_t position = Page().ColorPosition(n);
    color = position == std::string::npos ? ColorPage::kBlack : position;
  }
  ShowPenColorCell(grid_, n, kColorCol, color);
}

void PenTab::OpenCell(int row, int col) {
  GridCellEditor* editor = EditorOf(col);
  // If the editor declines to open, nothing is preselected.
  if (!editor || !editor->Open(row, col)) return;
  const PenEntry& pen = Page().Pen(row);
  // An unknown style word gives index -1, which leaves the list with no selection.
  if (col == kEndCol) endList_->setCurrentIndex(StylePosition(PenStyleKind::kEnd, pen.end));
  if (col == kJointCol) jointList_->setCurrentIndex(StylePosition(PenStyleKind::kJoint, pen.joint));
  if (col == kColorCol) {
    const size_t position = Page().ColorPosition(row);
    // A pen that is not held shows no selection, and a colour missing from the list shows as
    // black, matching ShowPen.
    colorList_->setCurrentIndex(!pen.held ? -1
                                : position == std::string::npos
                                    ? static_cast<int>(ColorPage::kBlack)
                                    : static_cast<int>(position));
  }
}

GridCellEditor* PenTab::EditorOf(int col) const {
  // Only the four editable columns have an editor. The number column and any other column get
  // null.
  switch (col) {
    case kWidthCol:
      return widthEditor_;
    case kEndCol:
      return endEditor_;
    case kJointCol:
      return jointEditor_;
    case kColorCol:
      return colorEditor_;
    default:
      return nullptr;
  }
}

bool PenTab::CommitWidth(int row, const QString& text) {
  // Leaving the field unchanged is no edit: a pen the file did not give stays unwritten.
  if (text == grid_->TextMatrix(row, kWidthCol)) return true;
  // The page answers with a message id, where 0 means the width was taken.
  const int refused = Page().CommitWidth(row, text.toStdString());
  if (refused != 0) {
    MessageBoxes::Show(this, refused, MessageIcon::Warning, Page().WidthRangeInserts());
    // The refusal is returned to the editor, after a warning that names the allowed range.
    return false;
  }
  ShowPen(row);
  return true;
}

bool PenTab::CommitList(int row, int col) {
  // Any column other than end or joint is the colour column.
  QComboBox* list = col == kEndCol ? endList_ : col == kJointCol ? jointList_ : colorList_;
  const int position = list->currentIndex();
  // With no selection there is nothing to commit, and the edit is accepted.
  if (position < 0) return true;
  const PenEntry& pen = Page().Pen(row);
  const auto chosen = static_cast<size_t>(position);
  switch (col) {
    case kEndCol:
      if (position != StylePosition(PenStyleKind::kEnd, pen.end)) Page().CommitEnd(row, chosen);
      break;
    case kJointCol:
      if (position != StylePosition(PenStyleKind::kJoint, pen.joint))
        Page().CommitJoint(row, chosen);
      break;
    default:
      // A pen that is not held is committed even when the chosen position equals the one the page
      // reports.
      if (!pen.held || chosen != Page().ColorPosition(row)) Page().CommitColor(row, chosen);
      break;
  }
  // The row is redrawn from the page, which may have changed more than the chosen cell.
  ShowPen(row);
  return true;
}

bool PenTab::CommitOpenEdit() {
  // Only open editors are committed, and the first refusal stops the loop and is reported.
  for (GridCellEditor* editor : {widthEditor_, endEditor_, jointEditor_, colorEditor_}) {
    if (editor->IsOpen() && !editor->CommitOpen()) return false;
  }
  return true;
}

void PenTab::FocusRefusal(int messageId) {
  // Only the width range message has a cell to return to.
  if (messageId != res::kPenWidthOutOfRange) return;
  const int n = Page().RefusedPen();
  // Reopens the width cell of the pen the page refused, and 0 means the page names no pen.
  if (n != 0) widthEditor_->Open(n, kWidthCol);
}

}  // namespace qndv::gui
