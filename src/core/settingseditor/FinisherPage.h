#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settingseditor/FinisherNumber.h"
#include "core/settingseditor/ListChoice.h"
#include "core/settingseditor/SettingsPage.h"

namespace qndv {

class CPlotter;

/// The regional forms of the finisher page: the finishers sold in each region differ.
enum class FinisherRegion {
  kAP,  ///< folder, stacker and baler, with folder programs
  kCL,  ///< the AP form in another layout
  kJP,  ///< folder with a fold check box, stacker with stack bins, baler
  kTC,  ///< the programmable finisher: program number, margin, output bin and bin number
};

/// The form for an edition code: "JP"; "AP" and "TC_DMO_EN" the AP form; "CL"; any other TC.
FinisherRegion FinisherRegionOf(std::string_view edition);

/// The finisher page's rules in section [Finisher]: the regional form chosen by the
/// edition, its controls (only those of the form are loaded and stored), the rules that
/// enable them, and the keys it writes. The page also carries the [Finisher] keys that its
/// form does not edit from the current file, so a file saved under a new name still holds
/// every finisher key that job composition may ask for.
class FinisherPage : public SettingsPage {
 public:
  FinisherPage(SettingsSheetState& sheet, const CPlotter& plotter, std::string_view edition);

  FinisherRegion Region() const { return region_; }
  /// The AP and CL forms: folder and folder program exclude each other.
  bool HasProgramList() const {
    return region_ == FinisherRegion::kAP || region_ == FinisherRegion::kCL;
  }

  // The controls. AP and CL: folder, folderRotate, folderSize, folderMargin,
  // folderCornerFold, stacker, baler, folderProgram. JP: the same without folderProgram,
  // with stackBin and the fold check box. TC: noProgram, programNumber, folderMargin,
  // folderOutputBin, binNumber.
  ListChoice folder;
  bool folderRotate = false;
  ListChoice folderSize;
  ListChoice folderMargin;
  bool folderCornerFold = false;
  ListChoice stacker;
  ListChoice stackBin;
  bool baler = false;
  ListChoice folderProgram;
  /// JP: fold without choosing a fold type ("FOLD").
  bool fold = false;
  /// TC: no folder program ("OFF").
  bool noProgram = false;
  FinisherNumber programNumber;
  ListChoice folderOutputBin;
  FinisherNumber binNumber;

  // The enabling rules, as the form's controls follow them after loading and after each
  // change. A control that the form does not have is disabled.
  /// AP, CL: enabled unless no fold is chosen and a folder program is. JP: while the fold
  /// check box is clear.
  bool FolderListEnabled() const;
  /// AP, CL: while no fold is chosen ("UNFOLD").
  bool FolderProgramEnabled() const;
  /// JP: while it is checked or the folder list chooses no fold.
  bool FoldBoxEnabled() const;
  /// JP: while the stacker is neither "MIX" nor "SIZE".
  bool StackBinEnabled() const;
  /// TC: the margin and output bin while a program is chosen (the other forms: the margin
  /// always); the program number too, when the model description gives its range.
  bool ProgramNumberEnabled() const;
  bool FolderMarginEnabled() const;
  bool OutputBinEnabled() const;
  /// TC: while a program is chosen and the output bin is "SELECTBIN" (and the model
  /// description gives the bin range).
  bool BinNumberEnabled() const;

  /// TC: commits the typed program or bin number; 0 when taken, else 1340 or 1341 (with
  /// the number's RangeInserts) and the number stays.
  int CommitProgramNumber(std::string_view text) { return programNumber.Commit(text); }
  int CommitBinNumber(std::string_view text) { return binNumber.Commit(text); }
  /// The range of the number that 1340 or 1341 refused.
  std::vector<std::string> RefusalInserts(int messageId) const override;

  /// The Folder value the page stores (JP: the fold check box's while it is enabled, else
  /// the folder list's).
  std::string FolderValue() const;
  /// AP, CL: the FolderProgram value the page stores: the list's while it is enabled, else
  /// "BYPASS" (no program while a fold is chosen).
  std::string ProgramValue() const;
  /// TC: the FolderProgramRange value the page stores: "OFF" without a program, and in
  /// place of a program number that is not a whole number.
  std::string ProgramRangeValue() const;

  /// The keys the form edits, in writing order.
  std::vector<SettingsKeyName> EditedKeys() const override;
  /// The edited keys, then the other [Finisher] keys, which are carried from the current
  /// file.
  std::vector<SettingsKeyName> Keys() const override;

 protected:
  void LoadKeys(const CProfile& file) override;
  /// TC: 1340 for a program number the field would refuse, 1341 for a bin number.
  int Check() const override;
  bool SaveKeys(const CProfile& file) const override;

 private:
  std::vector<std::string> EditedValues() const;

  const CPlotter& plotter_;
  FinisherRegion region_;
  /// The stack bin an older "BIN<n>" stacker named, stored with the stacker it became
  /// where the form has no stack bin list (AP, CL).
  std::string legacyStackBin_;
};

}  // namespace qndv
