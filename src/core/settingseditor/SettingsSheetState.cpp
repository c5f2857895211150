/*
 * Holds the rule that automatic paper and a stamp are never switched on together: the setters
 * refuse the later switch, while Load takes the file as it is and Validate reports the clash at
 * save time. The listener runs after each Load and each SetAutoPaper, refused or not, and never
 * after a stamp change.
 */
#include "core/settingseditor/SettingsSheetState.h"

#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"

namespace qndv {

namespace {

bool StampIdOn(const CProfile& file, const char* key) {
  const std::string id = file.GetString("Stamp", key, kNothing);
  // An absent ID reads as the sentinel and so counts as off.
  return id != "OFF" && id != kNothing;
}

}  // namespace

void SettingsSheetState::Load(const CProfile& file) {
  stamp1On_ = StampIdOn(file, "StampID");
  stamp2On_ = StampIdOn(file, "Stamp2ID");
  autoPaper_ =
      file.GetString("PaperSize", "Paper1Size", kNothing).find("AUTO") != std::string::npos;
  if (listener_) listener_();
}

int SettingsSheetState::SetAutoPaper(bool on) {
  int refused = 0;
  // A refusal still stores false and calls the listener, so the page's control goes back to off.
  if (on && !NoStampOn()) {
    refused = res::kAutoPaperWhileStampOn;
    on = false;
  }
  autoPaper_ = on;
  if (listener_) listener_();
  return refused;
}

int SettingsSheetState::SetStampOn(bool on, bool& stamp) {
  // A refused stamp is forced off, not left at its earlier value.
  if (on && autoPaper_) {
    stamp = false;
    return res::kStampWhileAutoPaper;
  }
  stamp = on;
  return 0;
}

int SettingsSheetState::SetStamp1On(bool on) { return SetStampOn(on, stamp1On_); }

int SettingsSheetState::SetStamp2On(bool on) { return SetStampOn(on, stamp2On_); }

int SettingsSheetState::Validate() const {
  return autoPaper_ && !NoStampOn() ? res::kAutoPaperWhileStampOn : 0;
}

}  // namespace qndv
