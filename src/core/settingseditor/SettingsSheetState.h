#pragma once

#include <functional>
#include <string>

namespace qndv {

class CProfile;

/// What the pages of the printer-settings editor share: the settings file the sheet
/// edits, the name it last saved under, automatic paper selection and the two stamp
/// switches, with the rules between them. Pages never talk to each other; they go
/// through this.
class SettingsSheetState {
 public:
  /// The settings file the sheet edits; pages that were never shown copy their keys
  /// from it. A save moves it to the saved file.
  void SetCurrentFile(std::string path) { currentFile_ = std::move(path); }
  const std::string& CurrentFile() const { return currentFile_; }

  /// The title (file name without extension) of the file the sheet last saved.
  void SetSettingsName(std::string name) { settingsName_ = std::move(name); }
  const std::string& GetSettingsName() const { return settingsName_; }

  /// Reads the shared switches as the file holds them: a stamp is on unless its ID is
  /// "OFF" or absent; automatic paper is on when Paper1Size contains "AUTO". Taken as
  /// they are, even when the file breaks the rules below.
  void Load(const CProfile& file);

  bool GetAutoPaper() const { return autoPaper_; }
  bool GetStamp1On() const { return stamp1On_; }
  bool GetStamp2On() const { return stamp2On_; }
  bool NoStampOn() const { return !stamp1On_ && !stamp2On_; }

  /// Switches automatic paper selection. Switching it on while a stamp is on is refused:
  /// the id of the message (534) comes back and the switch stays off. 0 when taken.
  int SetAutoPaper(bool on);
  /// Switches a stamp. Switching it on while automatic paper is on is refused (535) and
  /// the stamp stays off. 0 when taken.
  int SetStamp1On(bool on);
  int SetStamp2On(bool on);

  /// 0 when the shared switches may be saved together, else the message that refuses
  /// them (a file that came in with automatic paper and a stamp both on).
  int Validate() const;

  /// The general page's print-anyway choice applies only while the printer picks the
  /// paper and the media is not fed by hand.
  bool PrintAnywayEnabled(bool manualFeed) const { return autoPaper_ && !manualFeed; }

  /// Called after every change of automatic paper selection (the general page refreshes
  /// its print-anyway control).
  void SetAutoPaperListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  int SetStampOn(bool on, bool& stamp);

  std::string currentFile_;
  std::string settingsName_;
  bool autoPaper_ = false;
  bool stamp1On_ = false;
  bool stamp2On_ = false;
  std::function<void()> listener_;
};

}  // namespace qndv
