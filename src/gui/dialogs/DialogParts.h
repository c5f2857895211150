#pragma once

class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace qndv::gui {

/// Adds a row of `form`: a label with resource text `textId` and `control`. The control
/// takes the label's text as its accessible name, so a screen reader names it as the
/// user sees it. Returns the label, which is enabled and disabled with its control.
QLabel* AddLabelledRow(QFormLayout* form, int textId, QWidget* control);

/// A line edit that takes at most `maxLength` characters (the checks on OK count bytes).
QLineEdit* NewLineEdit(int maxLength);

/// OK and Cancel with the program's texts, wired to `dialog`'s accept and reject.
QDialogButtonBox* AddOkCancel(QDialog* dialog);

/// Enables or disables `control` and the label that names it.
void EnableWithLabel(QWidget* control, QLabel* label, bool enabled);

}  // namespace qndv::gui
