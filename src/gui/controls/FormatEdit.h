#pragma once

#include <QLineEdit>
#include <QString>

#include "core/controls/CFormatEdit.h"

namespace qndv::gui {

/// An edit field checked against a pattern of literal text and number fields ("%d x %d mm"),
/// by the rules of `CFormatEdit`: typing takes digits and one '.' (while decimals are
/// allowed); the owner sets the whole text and asks Validate() when it takes the value.
class FormatEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit FormatEdit(QWidget* parent = nullptr);
  ~FormatEdit() override;

  void SetAllowDecimal(bool allow) { rules_.SetAllowDecimal(allow); }
  void SetPattern(const QString& pattern) { rules_.SetPattern(pattern.toStdString()); }

  /// Whether the field's text follows the pattern.
  bool Validate() const { return rules_.Validate(text().toStdString()); }
  /// The first number of the field's text; false when there is none.
  bool GetNumber(double& value) const { return rules_.GetNumber(text().toStdString(), value); }
  bool GetNumberInt(int& value) const { return rules_.GetNumberInt(text().toStdString(), value); }

  const CFormatEdit& Rules() const { return rules_; }

 private:
  CFormatEdit rules_;
};

}  // namespace qndv::gui
