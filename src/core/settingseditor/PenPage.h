#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/settingseditor/SettingsPage.h"

namespace qndv {

class CPlotter;
class CProfile;

/// One pen of the HP-GL pen table: its width as entered, its end and joint styles and
/// its colour, as the words a settings file stores.
struct PenEntry {
  std::string width;
  std::string end;
  std::string joint;
  std::string color;
  /// Whether the settings file gave a readable value for the pen, or the user edited it:
  /// only such pens are written; any other keeps the value it had (`stored`).
  bool held = false;
  /// The pen's value as the settings file held it (the sentinel when absent).
  std::string stored;
};

/// The pen page's rules: the 32 pens of [HPGLPen] and the switch that lets the plot file
/// change pen widths. It loads every pen it can read, refuses widths outside the model
/// description's pen width range, and writes the pens it holds.
class PenPage : public SettingsPage {
 public:
  static constexpr int kPenCount = 32;
  static constexpr const char* kSection = "HPGLPen";
  static constexpr const char* kWidthChangeKey = "PenWidthChange";

  PenPage(SettingsSheetState& sheet, const CPlotter& plotter);

  /// 359 when a pen could not be read at the last Load, else 0.
  int LoadMessage() const { return loadMessage_; }
  /// The numbers (from 1) of the pens that could not be read at the last Load.
  const std::vector<int>& UnreadPens() const { return unreadPens_; }

  /// Pen `n`, counting from 1.
  const PenEntry& Pen(int n) const { return pens_.at(Index(n)); }
  bool WidthChange() const { return widthChange_; }
  void SetWidthChange(bool on) { widthChange_ = on; }

  /// Commits a typed width: digits only, within the pen width range. 0 when taken, else
  /// 355 (with WidthRangeInserts) and the pen keeps its width.
  int CommitWidth(int n, std::string_view text);
  /// Commits a style or colour by its position in the page's list (end styles, joint
  /// styles, colours white, black, red). False, nothing changed, for a position the list
  /// does not have.
  bool CommitEnd(int n, size_t position);
  bool CommitJoint(int n, size_t position);
  bool CommitColor(int n, size_t position);

  /// The position of the pen's colour in the colour list, or npos for a word it lacks.
  size_t ColorPosition(int n) const;

  /// The pen that Validate refuses (355: a pen that will be written has a width the
  /// commit would refuse), from 1, or 0.
  int RefusedPen() const;
  /// The two inserts of message 355: the smallest and the largest width.
  std::vector<std::string> WidthRangeInserts() const;
  std::vector<std::string> RefusalInserts(int messageId) const override;
  /// 359 for a pen that could not be read.
  int HeldValueRefusal(const SettingsKeyName& name) const override;
  /// A pen whose end or joint style is no style of the lists.
  bool KeepsUnofferedValue(const SettingsKeyName& name) const override;

  /// Pen1 ... Pen32, PenWidthChange.
  std::vector<SettingsKeyName> Keys() const override;
  /// "Pen<n>".
  static std::string PenKey(int n);

 protected:
  /// Reads the 32 pens and PenWidthChange. An absent pen is left empty; a pen whose value
  /// has fewer than four fields is left empty too and reported once (LoadMessage).
  void LoadKeys(const CProfile& settings) override;
  int Check() const override;
  /// Writes the held pens and PenWidthChange, and every other pen as it was read; stops
  /// at the first write that fails.
  bool SaveKeys(const CProfile& target) const override;

 private:
  static size_t Index(int n);
  bool WidthTaken(std::string_view text) const;
  PenEntry& Edited(int n);

  int widthMin_ = 0;
  int widthMax_ = 0;
  std::array<PenEntry, kPenCount> pens_;
  bool widthChange_ = false;
  int loadMessage_ = 0;
  std::vector<int> unreadPens_;
};

}  // namespace qndv
