#pragma once

#include "core/settingseditor/ListChoice.h"
#include "core/settingseditor/SettingsPage.h"

namespace qndv {

class CPlotter;

/// The general page: media feed, output tray, media type, job attribute, print anyway,
/// and the three label switches with the label position.
class GeneralPage : public SettingsPage {
 public:
  /// Where the labels go; the file stores the words "U_LEFT", "U_RIGHT", "L_LEFT", "L_RIGHT".
  enum class LabelPosition { kUpperLeft, kUpperRight, kLowerLeft, kLowerRight };

  GeneralPage(SettingsSheetState& sheet, const CPlotter& plotter);

  std::vector<SettingsKeyName> Keys() const override;

  bool manualFeed = false;
  bool errorLabel = false;
  bool label = false;
  bool dateLabel = false;
  LabelPosition labelPosition = LabelPosition::kUpperLeft;
  ListChoice outputTray;
  ListChoice mediaType;
  ListChoice jobAttr;
  ListChoice printAnyway;

  /// Whether the print-anyway list can be changed now.
  bool PrintAnywayEnabled() const;

 protected:
  void LoadKeys(const CProfile& file) override;
  bool SaveKeys(const CProfile& file) const override;

 private:
  const CPlotter& plotter_;
};

}  // namespace qndv
