#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/settingseditor/SettingsSave.h"
#include "core/settingseditor/SettingsSheetState.h"

namespace qndv {

class CPlotter;
class ColorPage;
class FinisherPage;
class GeneralPage;
class PaperScalePage;
class PenPage;
class SettingsPage;
class StampPage;

/// The printer-settings editor as both front ends use it: the seven pages in their tab
/// order over one shared state, opened on a settings file, loaded page by page as the user
/// looks at them, and saved under a name the editor accepts.
class SettingsEditor {
 public:
  /// The pages in tab order.
  enum PageIndex { kPaperScale, kPen, kColor, kFinisher, kStamp1, kStamp2, kGeneral, kPageCount };

  /// `edition` chooses the finisher page's regional form.
  SettingsEditor(const CPlotter& plotter, std::string edition);
  ~SettingsEditor();
  SettingsEditor(const SettingsEditor&) = delete;
  SettingsEditor& operator=(const SettingsEditor&) = delete;

  /// Opens the editor on the settings file `path`: reads the shared switches; the pages
  /// load when first shown.
  void Open(const std::string& path);

  SettingsSheetState& Sheet() { return sheet_; }
  const std::string& Edition() const { return edition_; }

  /// The resource id of page `index`'s title (its tab's text).
  static int PageTitleId(PageIndex index);

  /// Page `index`; nullptr for a page this build does not have.
  SettingsPage* Page(PageIndex index) const { return pages_[index].get(); }
  /// Loads page `index` from the current file, as when its tab is first shown (once).
  void Show(PageIndex index);
  /// Shows every page.
  void ShowAll();

  PaperScalePage& PaperScale() const;
  PenPage& Pen() const;
  ColorPage& Color() const;
  FinisherPage& Finisher() const;
  GeneralPage& General() const;
  StampPage& Stamp1() const;
  StampPage& Stamp2() const;

  /// The name the save dialog proposes: the current file's name, or "*.prn" for the
  /// printer's defaults (default.org).
  std::string ProposedSaveName() const;

  /// 0 when the settings may be saved as `path`, else 542: the program's own files
  /// (default.org, FWInstall.org, PJLConfig.txt), a file that is not a ".prn", or a title
  /// that the settings list already shows for the printer's defaults (or, in firmware
  /// installation mode, for the firmware settings).
  static int CheckSaveName(const std::string& path, bool firmwareInstallMode);

  /// Saves into `path`: the name check, every shown page checked, then the version keys and
  /// every page's keys in the saving order, the file replaced in one step. On success the
  /// saved file becomes the current one and its title the settings name. A refusing page's
  /// index in `result.page` is a PageIndex.
  SettingsSaveResult Save(const std::string& path, bool firmwareInstallMode);
  /// The inserts of the message of a save into `path` that did not happen: the limits a
  /// refusing page names, or the file and the system's reason of a failed write.
  std::vector<std::string> SaveMessageInserts(const SettingsSaveResult& result,
                                              const std::string& path) const;

 private:
  const CPlotter& plotter_;
  std::string edition_;
  SettingsSheetState sheet_;
  std::array<std::unique_ptr<SettingsPage>, kPageCount> pages_;
};

}  // namespace qndv
