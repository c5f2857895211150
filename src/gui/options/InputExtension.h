#pragma once

#include <QDialog>
#include <QString>

#include "core/config/NameLists.h"

class QCheckBox;
class QLineEdit;

namespace qndv::gui {

/// The small input dialog the options pages add and edit one entry with: an extension
/// (its field drops a typed "."), an owner name or a printer name (with the private print
/// box). OK refuses a text holding a character of its mode's refused set with the
/// message, gives the field the focus back with its text selected, and stays open.
class CInputExtension : public QDialog {
  Q_OBJECT

 public:
  /// `captionId`: the caption pattern, "%1" becoming string 209 (adding) or 210 (editing);
  /// `labelId`: the label above the field; the private print box is there for label 232.
  CInputExtension(EntryKind mode, int captionId, int labelId, bool adding,
                  QWidget* parent = nullptr);
  ~CInputExtension() override;

  void SetText(const QString& text);
  QString Text() const;
  bool PrivatePrint() const;
  void SetPrivatePrint(bool on);
  /// The private print box, or null when this dialog has none.
  QCheckBox* PrivatePrintBox() const { return privatePrint_; }
  QLineEdit* Field() const { return field_; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  EntryKind mode_;
  QLineEdit* field_ = nullptr;
  QCheckBox* privatePrint_ = nullptr;
};

}  // namespace qndv::gui
