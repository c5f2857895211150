#include "gui/settingseditor/SettingsTabParts.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <vector>

#include "core/config/ResourceIds.h"
#include "gui/common/ResourceText.h"
#include "gui/controls/FlexGrid.h"

namespace qndv::gui {

namespace {

// The ink of the pictures and where a line's own end or corner lies.
const QColor kInk(70, 70, 70);
const QColor kAxis(230, 60, 40);

// The position of `word` among the styles of `kind`, or -1.
int StylePosition(PenStyleKind kind, const QString& word) {
  int position = 0;
  for (const PenStyle& s : PenStyles()) {
    if (s.kind != kind) continue;
    if (word == QLatin1String(s.word)) return position;
    ++position;
  }
  return -1;
}

// A line coming in from the left that ends at x = 28 with the end style `word`; the thin
// axis shows where the line itself stops, so the part of the stroke beyond it is the
// end's shape.
void DrawEnd(QPainter& p, const QString& word) {
  const qreal y = kStylePictureSize.height() / 2.0;
  const qreal to = 28, width = 14;
  QPen pen(kInk, width, Qt::SolidLine, Qt::FlatCap);
  if (word == QLatin1String("ROUND")) pen.setCapStyle(Qt::RoundCap);
  if (word == QLatin1String("EXTEND")) pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  p.drawLine(QPointF(-width, y), QPointF(to, y));  // its other end lies outside
  if (word == QLatin1String("TRIANGLE")) {
    QPainterPath tip;
    tip.moveTo(to, y - width / 2);
    tip.lineTo(to + width / 2, y);
    tip.lineTo(to, y + width / 2);
    tip.closeSubpath();
    p.fillPath(tip, kInk);
  }
  p.setPen(QPen(kAxis, 1.5));
  p.drawLine(QPointF(0, y), QPointF(to, y));
  p.drawLine(QPointF(to, y - width / 2 - 3), QPointF(to, y + width / 2 + 3));
}

// Two lines meeting at a sharp corner with the joint style `word`.
void DrawJoint(QPainter& p, const QString& word) {
  const qreal h = kStylePictureSize.height();
  const QPointF a(12, h - 2), corner(24, h * 0.36), b(36, h - 2);
  QPen pen(kInk, 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setMiterLimit(8);  // the mitre's point, not a bevel, at this angle
  if (word == QLatin1String("BEVEL")) pen.setJoinStyle(Qt::BevelJoin);
  if (word == QLatin1String("ROUND")) pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  const QPointF corners[] = {a, corner, b};
  if (word == QLatin1String("UNJOINT")) {
    // Two lines that are not joined: each stops square at the corner.
    p.drawLine(a, corner);
    p.drawLine(corner, b);
  } else {
    p.drawPolyline(corners, 3);
  }
  p.setPen(QPen(kAxis, 1.5));
  p.drawPolyline(corners, 3);
}

// Sets the grid's columns to their shares of its client width each time it is resized.
class ColumnSharer : public QObject {
 public:
  ColumnSharer(FlexGrid* grid, std::vector<int> percents)
      : QObject(grid), grid_(grid), percents_(std::move(percents)) {
    grid->viewport()->installEventFilter(this);
    Share();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) Share();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Share() {
    const int width = grid_->ClientWidth();
    for (size_t col = 0; col < percents_.size() && static_cast<int>(col) < grid_->Cols(); ++col)
      grid_->SetColWidth(static_cast<int>(col), width * percents_[col] / 100);
  }

  FlexGrid* grid_;
  std::vector<int> percents_;
};

// Opens the current cell's editor on F2, Space and Return.
class KeyboardOpener : public QObject {
 public:
  explicit KeyboardOpener(FlexGrid* grid) : QObject(grid), grid_(grid) {
    grid->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if ((key == Qt::Key_F2 || key == Qt::Key_Space || key == Qt::Key_Return ||
           key == Qt::Key_Enter) &&
          grid_->Row() >= 0 && grid_->Col() >= 0 && !grid_->IsFixed(grid_->Row(), grid_->Col())) {
        emit grid_->cellChosen(grid_->Row(), grid_->Col());
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  FlexGrid* grid_;
};

// Paints a cell's picture in the middle of the cell (the text, if any, as usual).
class CentredPictureDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem look = option;
    initStyleOption(&look, index);
    const QIcon picture = look.icon;
    look.icon = QIcon();
    look.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &look, painter, view);
    if (picture.isNull()) return;
    const QSize size = option.decorationSize.boundedTo(option.rect.size());
    QRect place(QPoint(), size);
    place.moveCenter(option.rect.center());
    const QIcon::Mode mode = option.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled;
    picture.paint(painter, place, Qt::AlignCenter, mode);
  }
};

}  // namespace

void CentrePictures(FlexGrid* grid, int col) {
  grid->setItemDelegateForColumn(col, new CentredPictureDelegate(grid));
}

QIcon PenStylePicture(PenStyleKind kind, const QString& word) {
  if (StylePosition(kind, word) < 0) return {};
  QPixmap picture(kStylePictureSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  if (kind == PenStyleKind::kEnd) {
    DrawEnd(painter, word);
  } else {
    DrawJoint(painter, word);
  }
  painter.end();
  return QIcon(picture);
}

QString PenStyleName(PenStyleKind kind, size_t position) {
  const int id = kind == PenStyleKind::kEnd ? res::kPenEndStyleNames : res::kPenJointStyleNames;
  const QStringList names = ResText(id).split(QLatin1Char(','));
  return position < static_cast<size_t>(names.size()) ? names[static_cast<int>(position)].trimmed()
                                                      : QString();
}

QColor PrintedColor(const char* word) {
  const QString w = QLatin1String(word);
  if (w == QLatin1String("WHITE")) return QColor(0xFF, 0xFF, 0xFF);
  if (w == QLatin1String("RED")) return QColor(0xFF, 0x00, 0x00);
  if (w == QLatin1String("GRAY")) return QColor(0x80, 0x80, 0x80);
  return QColor(0x01, 0x01, 0x01);
}

QIcon ColorSwatch(const QColor& color) {
  QPixmap swatch(16, 16);
  swatch.fill(Qt::transparent);
  QPainter painter(&swatch);
  painter.setPen(QColor(90, 90, 90));
  painter.setBrush(color);
  painter.drawRect(1, 1, 13, 13);
  painter.end();
  return QIcon(swatch);
}

void FillColorList(QComboBox* list, std::span<const ColorName> colors) {
  list->clear();
  for (const ColorName& c : colors)
    list->addItem(ColorSwatch(PrintedColor(c.word)), ResText(c.stringId));
}

void ShowPenColorCell(FlexGrid* grid, int row, int col, std::optional<size_t> position) {
  const auto colors = PenColorNames();
  if (!position || *position >= colors.size()) {
    grid->SetTextMatrix(row, col, QString());
    if (QTableWidgetItem* cell = grid->item(row, col)) {
      cell->setBackground(Qt::NoBrush);
      cell->setForeground(Qt::NoBrush);
    }
    return;
  }
  const ColorName& color = colors[*position];
  const QColor ground = PrintedColor(color.word);
  grid->SetTextMatrix(row, col, ResText(color.stringId));
  grid->SetCellBackColor(row, col, ground);
  grid->SetCellForeColor(row, col,
                         ground.lightness() > 160 ? QColor(Qt::black) : QColor(Qt::white));
}

void FitRowsToText(FlexGrid* grid) {
  const int height = grid->fontMetrics().height() + 8;
  for (int row = 0; row < grid->Rows(); ++row) grid->SetRowHeight(row, height);
}

void ShareColumns(FlexGrid* grid, std::initializer_list<int> percents) {
  new ColumnSharer(grid, std::vector<int>(percents));
}

void OpenEditorsFromKeyboard(FlexGrid* grid) {
  // Tab leaves the grid (and an open editor, which commits) instead of moving the cell.
  grid->setTabKeyNavigation(false);
  new KeyboardOpener(grid);
}

void SetGridEditable(FlexGrid* grid, bool editable) {
  grid->SetBackColor(editable ? QApplication::palette().color(QPalette::Base)
                              : QApplication::palette().color(QPalette::Button));
  grid->setEnabled(editable);
}

QLabel* AddNamedRow(QFormLayout* form, const QString& text, QWidget* control,
                    const QString& accessibleName) {
  auto* label = new QLabel(text);
  label->setBuddy(control);
  control->setAccessibleName(accessibleName.isEmpty() ? text : accessibleName);
  form->addRow(label, control);
  return label;
}

}  // namespace qndv::gui
