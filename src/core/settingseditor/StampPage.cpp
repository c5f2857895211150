/*
 * Models one of the two stamp pages: stamp_ picks the "Stamp" or "Stamp2" prefix that every key of
 * the page carries. The constructor takes the number, position and numbering limits and the
 * rotation list from the plotter once. LoadKeys turns the file's words into indexes and texts, the
 * Set and Commit methods take the user's edits and return a message id when they refuse, Check
 * refuses again at save time, and SaveKeys writes the words back in the order of Keys(). Switching
 * the stamp on goes through the shared sheet, which refuses it while automatic paper is on.
 */
#include "core/settingseditor/StampPage.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/model/CPlotter.h"
#include "core/model/ColorNames.h"
#include "core/model/ListFields.h"
#include "core/settingseditor/SettingsSheetState.h"
#include "core/text/NumberText.h"

namespace qndv {

namespace {

// Indexed by switch_, in the same order as SwitchLabelIds().
constexpr std::array<const char*, 3> kSwitchWords = {"OFF", "ON", "ANYTHING"};
// Indexed by numbering_, in the same order as NumberingLabelIds().
constexpr std::array<const char*, 3> kNumberingWords = {"OFF", "LABEL", "USER"};
// A position key holding this word means the printer's own positions.
constexpr const char* kLocal = "LOCAL";
// Red: the colour a stamp gets when the file names none of the stamp colours.
constexpr int kDefaultColor = 1;

// An empty text fails, so NumberWithin refuses it.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of digits only within [min, max].
std::optional<int> NumberWithin(std::string_view text, int min, int max) {
  // Digits first: a sign or a space, as in "+5" or " 5", is refused before WholeInt sees the text.
  if (!AllDigits(text)) return std::nullopt;
  const std::optional<int> value = WholeInt(text);
  if (!value || *value < min || *value > max) return std::nullopt;
  return value;
}

// The printer gets the numbering text as a quoted PJL value: only the printable ASCII
// characters, and no double quote, which would end the value early.
bool PrintableUnquoted(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // A tab (9) is refused, while '~' (126) and the space (32) are taken.
    return byte >= 32 && byte <= 126 && c != '"';
  });
}

// The position of `word` among the stamp colours; red for any other word.
int StampColorIndex(const std::string& word) {
  // The index found here is what color_ holds and what SaveKeys turns back into a word.
  const auto colors = StampColorNames();
  for (size_t i = 0; i < colors.size(); ++i) {
    if (word == colors[i].word) return static_cast<int>(i);
  }
  return kDefaultColor;
}

template <size_t N>
int IndexOfWord(const std::array<const char*, N>& words, const std::string& word, int otherwise) {
  for (size_t i = 0; i < N; ++i) {
    if (word == words[i]) return static_cast<int>(i);
  }
  return otherwise;
}

}  // namespace

StampPage::StampPage(SettingsSheetState& sheet, const CPlotter& plotter, Stamp stamp)
    : SettingsPage(sheet), plotter_(plotter), stamp_(stamp) {
  // The limits are read once here; every later check uses these copies.
  plotter_.GetStampNoRange(numberRange_.min, numberRange_.max);
  plotter_.GetStampPositionRange(xRange_.min, xRange_.max, yRange_.min, yRange_.max);
  numberingLimit_ = plotter_.GetNumStampNumbering();
  plotter_.GetStampRotateList(rotations_.labels, rotations_.values);
  // Before any load the stamp number is the range's minimum.
  number_ = std::to_string(numberRange_.min);
}

std::string StampPage::Key(std::string_view name) const {
  // For example, Key("NO") gives "StampNO" for the first stamp and "Stamp2NO" for the second.
  return std::string(stamp_ == Stamp::kFirst ? "Stamp" : "Stamp2") + std::string(name);
}

std::string StampPage::PositionKey(int row) const {
  // For example, row 3 of the second stamp gives "Stamp2PositionXYRotate3".
  return Key("PositionXYRotate") + std::to_string(row);
}

std::vector<int> StampPage::SwitchLabelIds() {
  return {res::kStampSwitchOff, res::kStampSwitchOn, res::kStampSwitchAsOnPrinter};
}

std::vector<int> StampPage::NumberingLabelIds() {
  return {res::kStampNumberingNone, res::kStampNumberingLabel, res::kStampNumberingUser};
}

int StampPage::HeldValueRefusal(const SettingsKeyName& name) const {
  // Only a numbering text that LoadKeys dropped as too long has a refusal to report.
  const bool text = name.section == "Stamp" && name.key == Key("NumberingString");
  return text && numberingTextTooLong_ ? res::kStampNumberingTextRefused : 0;
}

std::vector<SettingsKeyName> StampPage::Keys() const {
  std::vector<SettingsKeyName> keys;
  for (const char* name :
       {"ID", "NO", "Color", "Date", "DateDelimiter", "Numbering", "NumberingString"}) {
    keys.push_back({kSection, Key(name)});
  }
  for (int row = 1; row <= kPositionCount; ++row) keys.push_back({kSection, PositionKey(row)});
  return keys;
}

int StampPage::SetStampOn(bool on) const {
  // The sheet applies its automatic-paper rule and returns its message, 0 when it takes the
  // switch.
  return stamp_ == Stamp::kFirst ? Sheet().SetStamp1On(on) : Sheet().SetStamp2On(on);
}

void StampPage::LoadKeys(const CProfile& file) {
  auto read = [&](std::string_view name) { return file.GetString(kSection, Key(name), kNothing); };

  const std::string id = read("ID");
  // Any word that is not known, the absent sentinel among them, reads as the printer's setting.
  switch_ = IndexOfWord(kSwitchWords, id, kAsOnPrinter);
  // The sheet takes a stamp without an ID as off, the page as the printer's setting: the
  // page's reading is what a save writes, so the sheet follows it, under its own rule.
  if (id == kNothing && SetStampOn(true) != 0) switch_ = kOff;

  const std::string number = read("NO");
  // A text whose leading number is 0 becomes the minimum. Any other text is kept as it stands, out
  // of range or not, and Check refuses it at save time.
  number_ = LeadingInt(number) == 0 ? std::to_string(numberRange_.min) : number;

  // An unknown or absent colour word becomes red.
  color_ = StampColorIndex(read("Color"));

  PairList dates;
  plotter_.GetStampDateList(dates.labels, dates.values);
  // The date and delimiter lists come from the plotter again on each load.
  date.Load(std::move(dates), read("Date"));
  PairList delimiters;
  plotter_.GetStampDateDelimiterList(delimiters.labels, delimiters.values);
  dateDelimiter.Load(std::move(delimiters), read("DateDelimiter"));

  // An unknown or absent numbering word means no numbering.
  numbering_ = IndexOfWord(kNumberingWords, read("Numbering"), kNoNumbering);
  // An absent text is no text, not the sentinel's letters.
  numberingText_ = read("NumberingString");
  // A negative limit counts as 0, so any text is too long. With a limit of 8, a 10-character text
  // is dropped and only the flag keeps it for HeldValueRefusal.
  numberingTextTooLong_ = numberingText_ != kNothing &&
                          numberingText_.size() > static_cast<size_t>(std::max(numberingLimit_, 0));
  if (numberingText_ == kNothing || numberingTextTooLong_) numberingText_.clear();

  // Reset first, so that a second load keeps nothing from the first.
  printerPositions_ = false;
  positions_.fill(Position{});
  for (int row = 1; row <= kPositionCount; ++row) {
    const std::string value = read("PositionXYRotate" + std::to_string(row));
    // The first LOCAL row ends the reading. Rows after it stay empty, and SaveKeys writes LOCAL
    // into every row anyway.
    if (value == kLocal) {
      printerPositions_ = true;
      break;
    }
    Position p;
    p.x = GetField(value, 1, kNothing);
    p.y = GetField(value, 2, kNothing);
    p.rotation = GetField(value, 3, kNothing);
    // A row that lacks any of its three fields becomes empty as a whole.
    if (value == kNothing || p.x == kNothing || p.y == kNothing || p.rotation == kNothing) {
      p = Position{};
    }
    Row(row) = std::move(p);
  }
}

int StampPage::SetSwitch(int index) {
  // An index outside the choices is ignored and reports no refusal.
  if (index < kOff || index > kAsOnPrinter) return 0;
  const int refused = SetStampOn(index != kOff);
  // A refused switch leaves the page off, matching the sheet.
  switch_ = refused != 0 ? kOff : index;
  return refused;
}

bool StampPage::StampNumberTaken(std::string_view text) const {
  return NumberWithin(text, numberRange_.min, numberRange_.max).has_value();
}

int StampPage::CommitStampNumber(std::string_view text) {
  const std::optional<int> value = NumberWithin(text, numberRange_.min, numberRange_.max);
  if (!value) return res::kStampNumberOutOfRange;
  // Stored as the parsed number, so "007" is saved as "7".
  number_ = std::to_string(*value);
  return 0;
}

std::vector<std::string> StampPage::StampNumberInserts() const {
  return {std::to_string(numberRange_.min), std::to_string(numberRange_.max)};
}

int StampPage::StampNumberWidth() const {
  // The width in digits of the maximum: a maximum of 9999 gives 4.
  return static_cast<int>(std::to_string(numberRange_.max).size());
}

bool StampPage::SetColorIndex(int index) {
  // The bound is the count of stamp colour words, the list SaveKeys indexes.
  if (index < 0 || static_cast<size_t>(index) >= StampColorNames().size()) return false;
  color_ = index;
  return true;
}

const std::vector<std::string>& StampPage::ColorLabels() const {
  return plotter_.GetStampColorLabels();
}

bool StampPage::SetNumberingIndex(int index) {
  if (index < kNoNumbering || index > kUserNumbering) return false;
  numbering_ = index;
  return true;
}

bool StampPage::NumberingTextTaken(std::string_view text) const {
  // The limit counts bytes; a negative limit counts as 0 and allows only the empty text.
  return text.size() <= static_cast<size_t>(std::max(numberingLimit_, 0)) &&
         PrintableUnquoted(text);
}

int StampPage::CommitNumberingText(std::string_view text) {
  if (!NumberingTextTaken(text)) return res::kStampNumberingTextRefused;
  numberingText_ = std::string(text);
  return 0;
}

std::vector<std::string> StampPage::NumberingTextInserts() const {
  return {std::to_string(numberingLimit_)};
}

void StampPage::SetPrinterPositions(bool on) {
  // Leaving printer positions clears the rows, so no old values come back. Turning it on keeps the
  // rows, but a save writes LOCAL in their place.
  if (!on && printerPositions_) positions_.fill(Position{});
  printerPositions_ = on;
}

const std::vector<std::string>& StampPage::RowNames() const {
  return plotter_.GetStampPaperSizeNames();
}

size_t StampPage::RowIndex(int row) {
  // Rows are numbered from 1; any other row throws rather than touching memory outside the array.
  if (row < 1 || row > kPositionCount) throw std::out_of_range("stamp position row");
  return static_cast<size_t>(row - 1);
}

StampPage::Position& StampPage::Row(int row) { return positions_[RowIndex(row)]; }

const StampPage::Position& StampPage::PositionAt(int row) const {
  return positions_[RowIndex(row)];
}

const StampPage::Range& StampPage::RangeOf(Column column) const {
  // Every column other than kX gets the y range.
  return column == Column::kX ? xRange_ : yRange_;
}

int StampPage::CommitCell(int row, Column column, std::string_view text) {
  Position& p = Row(row);
  const Range& range = RangeOf(column);
  // A refused text leaves the cell's old value in place.
  const std::optional<int> value = NumberWithin(text, range.min, range.max);
  if (!value) {
    return column == Column::kX ? res::kStampXOutOfRange : res::kStampYOutOfRange;
  }
  (column == Column::kX ? p.x : p.y) = std::to_string(*value);
  return 0;
}

std::vector<std::string> StampPage::ColumnInserts(Column column) const {
  return {std::to_string(RangeOf(column).min), std::to_string(RangeOf(column).max)};
}

bool StampPage::CommitRotation(int row, int index) {
  Position& p = Row(row);
  // With no selection, or an index past the list, the rotation is kept and false returned.
  const std::string* value = SelectedValue(rotations_.values, index);
  if (!value) return false;
  p.rotation = *value;
  return true;
}

int StampPage::RotationIndex(int row) const {
  // -1 when the rotation is not in the list, as for a row left empty by LoadKeys.
  return IndexOfValue(rotations_.values, PositionAt(row).rotation);
}

std::pair<int, StampPage::Column> StampPage::RefusedCell() const {
  // With printer positions no cell is checked; row 0 means no cell refused.
  if (printerPositions_) return {0, Column::kX};
  for (int row = 1; row <= kPositionCount; ++row) {
    const Position& p = PositionAt(row);
    for (Column column : {Column::kX, Column::kY}) {
      const Range& range = RangeOf(column);
      // Rows are checked from 1 up and x before y in each row, so the first bad cell found is the
      // one reported.
      if (!NumberWithin(column == Column::kX ? p.x : p.y, range.min, range.max)) {
        return {row, column};
      }
    }
  }
  return {0, Column::kX};
}

std::vector<std::string> StampPage::RefusalInserts(int messageId) const {
  switch (messageId) {
    case res::kStampNumberOutOfRange:
      return StampNumberInserts();
    case res::kStampNumberingTextRefused:
      return NumberingTextInserts();
    case res::kStampXOutOfRange:
      return ColumnInserts(Column::kX);
    case res::kStampYOutOfRange:
      return ColumnInserts(Column::kY);
    default:
      return {};
  }
}

int StampPage::Check() const {
  // Check's order decides which message the user sees first: the numbering text, then the stamp
  // number, then the position cells.
  if (NumberingTextEnabled() && !NumberingTextTaken(numberingText_)) {
    return res::kStampNumberingTextRefused;
  }
  if (!StampNumberTaken(number_)) return res::kStampNumberOutOfRange;
  const auto [row, column] = RefusedCell();
  if (row != 0) return column == Column::kX ? res::kStampXOutOfRange : res::kStampYOutOfRange;
  return 0;
}

bool StampPage::SaveKeys(const CProfile& file) const {
  bool ok = true;
  auto write = [&](const std::string& key, const std::string& value) {
    ok = file.WriteString(kSection, key, value) != 0 && ok;
  };
  // switch_ indexes the words directly; LoadKeys and SetSwitch keep it within them.
  write(Key("ID"), kSwitchWords[static_cast<size_t>(switch_)]);
  write(Key("NO"), number_);
  write(Key("Color"), StampColorNames()[static_cast<size_t>(color_)].word);
  write(Key("Date"), date.Value());
  write(Key("DateDelimiter"), dateDelimiter.Value());
  write(Key("Numbering"), kNumberingWords[static_cast<size_t>(numbering_)]);
  // NumberingString is written only for user numbering. Otherwise the key is left alone, and the
  // save's copy of the target keeps its old value.
  if (numbering_ == kUserNumbering) write(Key("NumberingString"), numberingText_);
  for (int row = 1; row <= kPositionCount; ++row) {
    const Position& p = PositionAt(row);
    // A row with x 10, y 20 and rotation value r is written as "10,20,r".
    write(PositionKey(row), printerPositions_ ? kLocal : p.x + "," + p.y + "," + p.rotation);
  }
  // False when any write failed; every key is still attempted.
  return ok;
}

}  // namespace qndv
