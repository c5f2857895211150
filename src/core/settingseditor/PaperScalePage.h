#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/controls/CSpinButtonCtrlExDbl.h"
#include "core/settingseditor/ListChoice.h"
#include "core/settingseditor/SettingsPage.h"

namespace qndv {

class CPlotter;

/// The paper and scale page: the input, output and roll paper groups, the paper cut mode,
/// for each of fifteen size rows the output size a drawing is scaled to and the roll paper
/// it prints on, automatic paper selection and the page scaling percent.
class PaperScalePage : public SettingsPage {
 public:
  static constexpr int kRows = 15;

  PaperScalePage(SettingsSheetState& sheet, const CPlotter& plotter);

  std::vector<SettingsKeyName> Keys() const override;
  /// An output size, or a roll paper size while the printer does not pick the paper, that
  /// the chosen groups do not offer.
  bool KeepsUnofferedValue(const SettingsKeyName& name) const override;

  const ListChoice& InputGroup() const { return inputGroup_; }
  const ListChoice& OutputGroup() const { return outputGroup_; }
  const ListChoice& RollGroup() const { return rollGroup_; }
  const ListChoice& PaperCut() const { return paperCut_; }

  /// Choosing a group refills the rows that show its sizes; false when there is no such entry.
  bool SelectInputGroup(int index);
  bool SelectOutputGroup(int index);
  bool SelectRollGroup(int index);
  bool SelectPaperCut(int index) { return paperCut_.Select(index); }

  /// The labels of the input group's sizes (the rows' first column).
  std::vector<std::string> InputSizeLabels() const;
  /// The output size label of row `row` (1 to 15): "" when the file's value is not in the
  /// output group's list.
  const std::string& OutputSizeLabel(int row) const { return outputSizes_.at(Row(row)); }
  /// The roll paper label of row `row`; "" while automatic paper is on.
  const std::string& PaperSizeLabel(int row) const { return paperSizes_.at(Row(row)); }

  /// The output sizes row `row` may take: rows after the long size position only the
  /// sizes from that position on.
  std::vector<std::string> OutputSizeChoices(int row) const;
  /// The roll paper sizes any row may take.
  std::vector<std::string> PaperSizeChoices() const;
  /// Sets a row's size to one of its choices; false, and nothing changes, otherwise.
  bool SetOutputSize(int row, const std::string& label);
  bool SetPaperSize(int row, const std::string& label);

  /// The output group becomes the input group's position and the rows take its sizes in
  /// list order; the paper cut goes back to its first entry. False, and nothing changes,
  /// when the output groups do not reach that position.
  bool ResetOutputToInput();

  bool GetAutoPaper() const;
  /// Switches automatic paper selection through the sheet: 0, or the message refusing it
  /// (534) with the switch left off and the rows unchanged. On empties the roll paper rows;
  /// off refills them from the roll group.
  int SetAutoPaper(bool on);

  bool scalingOn = false;
  /// The scaling percent, 25.0 to 400.0.
  double Scaling() const { return scaling_.GetValue(); }
  /// Takes the scaling field's text when it loses the focus (clamped to the range, or the
  /// old value when it is not a number); gives the field's text.
  std::string CommitScalingText(std::string_view text) { return scaling_.TakeShownText(text); }
  std::string ScalingText() const { return scaling_.BuddyText(); }

 protected:
  void LoadKeys(const CProfile& file) override;
  int Check() const override;
  bool SaveKeys(const CProfile& file) const override;

 private:
  static size_t Row(int row);
  PairList OutputSizes(const ListChoice& group) const;
  PairList PaperSizes() const;
  void FillOutputRows();
  void FillPaperRows();

  const CPlotter& plotter_;
  ListChoice inputGroup_;
  ListChoice outputGroup_;
  ListChoice rollGroup_;
  ListChoice paperCut_;
  std::string storedInputMode_;
  std::string storedOutputMode_;
  std::array<std::string, kRows> outputSizes_;
  std::array<std::string, kRows> paperSizes_;
  std::array<std::string, kRows> storedOutputSizes_;
  std::array<std::string, kRows> storedPaperSizes_;
  CSpinButtonCtrlExDbl scaling_;
};

}  // namespace qndv
