#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/PairList.h"
#include "core/settingseditor/ListChoice.h"
#include "core/settingseditor/SettingsPage.h"

namespace qndv {

class CPlotter;

/// One of the two stamp pages: the stamp switch, number, colour, date and its delimiter,
/// the numbering and its text, and where the stamp goes on each of the fifteen stamp paper
/// sizes (or the printer's own positions). Both stamps keep their keys in [Stamp]; the
/// second stamp's keys begin with "Stamp2" instead of "Stamp".
class StampPage : public SettingsPage {
 public:
  enum class Stamp { kFirst, kSecond };
  /// The stamp switch: its list entries in order.
  enum Switch { kOff, kOn, kAsOnPrinter };
  /// The numbering list's entries in order.
  enum Numbering { kNoNumbering, kLabelNumbering, kUserNumbering };
  /// The position grid's number columns.
  enum class Column { kX, kY };

  static constexpr int kPositionCount = 15;
  static constexpr const char* kSection = "Stamp";

  /// Where the stamp goes on one stamp paper size: X, Y and the rotation's value, as the
  /// settings file stores them.
  struct Position {
    std::string x = "0";
    std::string y = "0";
    std::string rotation = "0";
  };

  StampPage(SettingsSheetState& sheet, const CPlotter& plotter, Stamp stamp);

  Stamp Which() const { return stamp_; }
  /// The page's key `name` ("ID", "NO", ...): "StampID" or "Stamp2ID".
  std::string Key(std::string_view name) const;
  /// "StampPositionXYRotate<row>" (or "Stamp2...").
  std::string PositionKey(int row) const;

  /// The resource ids of the switch's entries (off, on, as set on the printer).
  static std::vector<int> SwitchLabelIds();
  /// The resource ids of the numbering list's entries (none, label, user text).
  static std::vector<int> NumberingLabelIds();

  // The stamp switch. Switching the stamp on (or to the printer's setting) goes through
  // the sheet: while automatic paper is on it is refused with 535 and the switch goes
  // back to off. 0 when taken; an index the list does not have changes nothing.
  int SwitchIndex() const { return switch_; }
  int SetSwitch(int index);

  // The stamp number, between the model's smallest and largest.
  const std::string& StampNumber() const { return number_; }
  /// Takes a typed stamp number: a whole number within the range, kept as plain decimal.
  /// 441 (with StampNumberInserts) and the number stays when refused.
  int CommitStampNumber(std::string_view text);
  /// The inserts of 441: the smallest and the largest stamp number.
  std::vector<std::string> StampNumberInserts() const;
  /// How many characters the number field takes: the digits of the largest number.
  int StampNumberWidth() const;

  // The colour, by its position in the stamp colours (black, red, gray).
  int ColorIndex() const { return color_; }
  bool SetColorIndex(int index);
  const std::vector<std::string>& ColorLabels() const;

  ListChoice date;
  ListChoice dateDelimiter;
  /// The delimiter applies only to a stamp that carries a date.
  bool DelimiterEnabled() const { return date.Selected() > 0; }

  // The numbering and the user's numbering text.
  int NumberingIndex() const { return numbering_; }
  bool SetNumberingIndex(int index);
  bool NumberingTextEnabled() const { return numbering_ == kUserNumbering; }
  const std::string& NumberingText() const { return numberingText_; }
  /// Takes the numbering text: at most NumberingTextLimit() printable ASCII characters
  /// without a double quote (the printer gets it between double quotes). 442 (with
  /// NumberingTextInserts) and the text stays when refused.
  int CommitNumberingText(std::string_view text);
  int NumberingTextLimit() const { return numberingLimit_; }
  /// The insert of 442: the longest text.
  std::vector<std::string> NumberingTextInserts() const;

  // The printer's own positions, or the grid.
  bool PrinterPositions() const { return printerPositions_; }
  /// Setting it makes the grid read-only; clearing it resets every cell to 0.
  void SetPrinterPositions(bool on);
  bool GridEditable() const { return !printerPositions_; }

  /// The row names (the stamp paper sizes); may have fewer than kPositionCount names.
  const std::vector<std::string>& RowNames() const;
  /// Row `row`, counting from 1 (std::out_of_range for a row the grid does not have).
  const Position& PositionAt(int row) const;
  /// Takes a typed X or Y: a whole number within the column's range, kept as plain
  /// decimal. 439 (X) or 440 (Y) with ColumnInserts, and the cell stays, when refused.
  int CommitCell(int row, Column column, std::string_view text);
  /// The inserts of 439 or 440: the column's smallest and largest value.
  std::vector<std::string> ColumnInserts(Column column) const;
  /// The limits that a refusal of Validate() (441, 442, 439, 440) names.
  std::vector<std::string> RefusalInserts(int messageId) const override;
  /// 442 for a numbering text longer than the stamp takes (the page drops it on loading).
  int HeldValueRefusal(const SettingsKeyName& name) const override;
  /// The rotation labels and values.
  const PairList& Rotations() const { return rotations_; }
  /// Stores the value of rotation entry `index` in row `row`; false for no such entry.
  bool CommitRotation(int row, int index);
  /// The position of the row's rotation in Rotations(), -1 when the list lacks it.
  int RotationIndex(int row) const;

  /// The first refused value at save as the row (from 1) and column of a grid cell; row 0
  /// when no cell is refused.
  std::pair<int, Column> RefusedCell() const;

  /// ID, NO, Color, Date, DateDelimiter, Numbering, NumberingString, the fifteen positions.
  std::vector<SettingsKeyName> Keys() const override;

 protected:
  /// Reads the stamp's keys. A stamp without an ID shows the printer's setting, which
  /// counts as on for the sheet, so it is switched on there; while automatic paper is on
  /// that is refused and the stamp shows off.
  void LoadKeys(const CProfile& file) override;
  /// 442 for a numbering text that will be written and is refused, 441 for a refused
  /// stamp number, 439 or 440 for a refused grid cell (see RefusedCell).
  int Check() const override;
  bool SaveKeys(const CProfile& file) const override;

 private:
  struct Range {
    int min = 0;
    int max = 0;
  };
  bool StampNumberTaken(std::string_view text) const;
  bool NumberingTextTaken(std::string_view text) const;
  const Range& RangeOf(Column column) const;
  static size_t RowIndex(int row);
  Position& Row(int row);
  int SetStampOn(bool on) const;

  const CPlotter& plotter_;
  Stamp stamp_;
  Range numberRange_;
  Range xRange_;
  Range yRange_;
  int numberingLimit_ = 0;
  PairList rotations_;

  int switch_ = kAsOnPrinter;
  std::string number_;
  int color_ = 1;
  int numbering_ = kNoNumbering;
  std::string numberingText_;
  bool numberingTextTooLong_ = false;  ///< the file's text was longer than the stamp takes
  bool printerPositions_ = false;
  std::array<Position, kPositionCount> positions_;
};

}  // namespace qndv
