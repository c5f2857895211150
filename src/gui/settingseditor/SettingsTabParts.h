#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>

#include "core/model/ColorNames.h"
#include "core/model/PenStyles.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QWidget;

namespace qndv::gui {

class FlexGrid;

/// The size of the pen style pictures, in the grid and in the style lists.
inline constexpr QSize kStylePictureSize{48, 28};

/// A picture of the pen end or joint style `word` ("ROUND", "MITTER" ...), drawn on a
/// transparent ground; a null icon for a word that is no style of that kind.
QIcon PenStylePicture(PenStyleKind kind, const QString& word);

/// The name a user reads for the style at `position` of the end or joint list (a screen
/// reader says it where the grid shows a picture).
QString PenStyleName(PenStyleKind kind, size_t position);

/// The colour that a colour word ("WHITE", "BLACK", "RED", "GRAY") prints in.
QColor PrintedColor(const char* word);

/// A small square of `color` with a thin frame, for the colour lists.
QIcon ColorSwatch(const QColor& color);

/// Fills `list` with the names of `colors`, each with its swatch.
void FillColorList(QComboBox* list, std::span<const ColorName> colors);

/// Shows pen colour `position` (white, black, red) in a cell: its name on a ground of that
/// colour, in a text colour that can be read on it. Nothing clears the cell.
void ShowPenColorCell(FlexGrid* grid, int row, int col, std::optional<size_t> position);

/// Gives every row of the grid the height of a line of text with a little room, so that
/// more rows show at once.
void FitRowsToText(FlexGrid* grid);

/// Shares the grid's client width among its columns by `percents`, now and whenever the
/// grid changes size.
void ShareColumns(FlexGrid* grid, std::initializer_list<int> percents);

/// F2, Space and Return on the grid's current cell open its editor, as a double click
/// does, and Tab leaves the grid (an open editor commits) rather than moving to the next
/// cell: the grid can be worked from the keyboard alone.
void OpenEditorsFromKeyboard(FlexGrid* grid);

/// Draws the pictures of column `col` centred in their cells, as the style columns show
/// pictures without text.
void CentrePictures(FlexGrid* grid, int col);

/// Gives `grid` a look for "cannot be edited now" (the button face) or the window's, and
/// enables or disables it.
void SetGridEditable(FlexGrid* grid, bool editable);

/// A row of `form` labelled with `text`, which is also the control's accessible name
/// unless `accessibleName` is given; returns the label.
QLabel* AddNamedRow(QFormLayout* form, const QString& text, QWidget* control,
                    const QString& accessibleName = {});

}  // namespace qndv::gui
