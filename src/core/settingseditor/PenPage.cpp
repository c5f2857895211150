/*
 * Holds the 32 pens of [HPGLPen] and the width-change switch. LoadKeys splits each pen's value
 * into four fields (width, end, joint, colour); a pen with all four becomes held, one with a field
 * missing is listed as unread, and its raw text is kept either way. Every commit goes through
 * Edited, which gives an unheld pen default styles and colour first, so an edited pen becomes held
 * and is rebuilt on save while the others are written as read. The width range comes from the
 * plotter once, at construction.
 */
#include "core/settingseditor/PenPage.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/CProfile.h"
#include "core/config/ResourceIds.h"
#include "core/model/CPlotter.h"
#include "core/model/ColorNames.h"
#include "core/model/ListFields.h"
#include "core/model/PenStyles.h"
#include "core/text/NumberText.h"

namespace qndv {

namespace {

// Each style kind offers four positions; StyleWord refuses 4 and above.
constexpr size_t kStylesPerKind = 4;

// The word of the style at `position` of the end (or joint) list; nullptr past its end.
const char* StyleWord(PenStyleKind kind, size_t position) {
  // Positions count only styles of `kind`: `seen` grows just when the kind matches, so position 1
  // of the end styles is the second end style whatever lies between.
  if (position >= kStylesPerKind) return nullptr;
  size_t seen = 0;
  for (const PenStyle& s : PenStyles()) {
    if (s.kind == kind && seen++ == position) return s.word;
  }
  return nullptr;
}

bool IsPenStyle(const std::string& word, PenStyleKind kind) {
  const auto styles = PenStyles();
  return std::any_of(styles.begin(), styles.end(),
                     [&](const PenStyle& s) { return s.kind == kind && word == s.word; });
}

// An empty text, a sign or a space is refused before WholeInt sees it: "-5" and " 5" fail.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

PenPage::PenPage(SettingsSheetState& sheet, const CPlotter& plotter) : SettingsPage(sheet) {
  plotter.GetPenWidthRange(widthMin_, widthMax_);
}

// Pen 1 is index 0 and pen 32 index 31; anything else throws.
size_t PenPage::Index(int n) {
  if (n < 1 || n > kPenCount) throw std::out_of_range("pen number");
  return static_cast<size_t>(n - 1);
}

std::string PenPage::PenKey(int n) { return "Pen" + std::to_string(n); }

std::vector<SettingsKeyName> PenPage::Keys() const {
  std::vector<SettingsKeyName> keys;
  for (int n = 1; n <= kPenCount; ++n) keys.push_back({kSection, PenKey(n)});
  keys.push_back({kSection, kWidthChangeKey});
  return keys;
}

void PenPage::LoadKeys(const CProfile& settings) {
  // Reset so a second Load does not add to the last one's report.
  loadMessage_ = 0;
  unreadPens_.clear();
  for (int n = 1; n <= kPenCount; ++n) {
    // A fresh entry, so nothing of a previous Load's pen survives.
    PenEntry pen;
    pen.stored = settings.GetString(kSection, PenKey(n), kNothing);
    if (pen.stored != kNothing) {
      std::array<std::string, 4> fields;
      for (size_t f = 0; f < fields.size(); ++f) {
        fields[f] = GetField(pen.stored, static_cast<int>(f + 1), kNothing);
      }
      // A missing field leaves the pen unheld; SaveKeys then writes its stored text back
      // unchanged.
      if (std::find(fields.begin(), fields.end(), kNothing) == fields.end()) {
        pen.width = fields[0];
        pen.end = fields[1];
        pen.joint = fields[2];
        pen.color = fields[3];
        pen.held = true;
      } else {
        unreadPens_.push_back(n);
        loadMessage_ = res::kPenValueUnreadable;
      }
    }
    pens_[Index(n)] = std::move(pen);
  }
  widthChange_ = settings.GetString(kSection, kWidthChangeKey, kNothing) == "ON";
}

bool PenPage::WidthTaken(std::string_view text) const {
  if (!AllDigits(text)) return false;
  const std::optional<int> width = WholeInt(text);
  // With a range of 1 to 10, "7" is taken and "12", "" and "0" are refused.
  return width && *width >= widthMin_ && *width <= widthMax_;
}

PenEntry& PenPage::Edited(int n) {
  PenEntry& pen = pens_.at(Index(n));
  // Only a pen not yet held is seeded; its width stays empty, so Check refuses it until a width is
  // committed.
  if (!pen.held) {
    // A pen the file did not give starts from the lists' first styles and black.
    pen.end = StyleWord(PenStyleKind::kEnd, 0);
    pen.joint = StyleWord(PenStyleKind::kJoint, 0);
    // Entry 1 of the colour list is black.
    pen.color = PenColorNames()[1].word;
    pen.held = true;
  }
  return pen;
}

int PenPage::CommitWidth(int n, std::string_view text) {
  // Called for its range check, so a bad pen number throws before the width is judged.
  Index(n);
  if (!WidthTaken(text)) return res::kPenWidthOutOfRange;
  Edited(n).width = std::string(text);
  return 0;
}

bool PenPage::CommitEnd(int n, size_t position) {
  const char* word = StyleWord(PenStyleKind::kEnd, position);
  if (!word) return false;
  Edited(n).end = word;
  return true;
}

bool PenPage::CommitJoint(int n, size_t position) {
  const char* word = StyleWord(PenStyleKind::kJoint, position);
  if (!word) return false;
  Edited(n).joint = word;
  return true;
}

bool PenPage::CommitColor(int n, size_t position) {
  const auto colors = PenColorNames();
  if (position >= colors.size()) return false;
  Edited(n).color = colors[position].word;
  return true;
}

size_t PenPage::ColorPosition(int n) const {
  const auto colors = PenColorNames();
  for (size_t i = 0; i < colors.size(); ++i) {
    if (Pen(n).color == colors[i].word) return i;
  }
  return std::string::npos;
}

int PenPage::RefusedPen() const {
  for (int n = 1; n <= kPenCount; ++n) {
    const PenEntry& pen = Pen(n);
    // Only held pens are checked, since the rest are written as read.
    if (pen.held && !WidthTaken(pen.width)) return n;
  }
  return 0;
}

int PenPage::Check() const { return RefusedPen() != 0 ? res::kPenWidthOutOfRange : 0; }

int PenPage::HeldValueRefusal(const SettingsKeyName& name) const {
  if (name.section != kSection) return 0;
  for (int n : unreadPens_) {
    // A pen that LoadKeys listed as unread.
    if (PenKey(n) == name.key) return res::kPenValueUnreadable;
  }
  return 0;
}

bool PenPage::KeepsUnofferedValue(const SettingsKeyName& name) const {
  if (name.section != kSection) return false;
  for (int n = 1; n <= kPenCount; ++n) {
    if (PenKey(n) == name.key) {
      // True for a pen whose end or joint word is not in the style lists, pens left empty at load
      // included.
      return !IsPenStyle(Pen(n).end, PenStyleKind::kEnd) ||
             !IsPenStyle(Pen(n).joint, PenStyleKind::kJoint);
    }
  }
  return false;
}

std::vector<std::string> PenPage::RefusalInserts(int messageId) const {
  return messageId == res::kPenWidthOutOfRange ? WidthRangeInserts() : std::vector<std::string>{};
}

std::vector<std::string> PenPage::WidthRangeInserts() const {
  return {std::to_string(widthMin_), std::to_string(widthMax_)};
}

bool PenPage::SaveKeys(const CProfile& target) const {
  for (int n = 1; n <= kPenCount; ++n) {
    const PenEntry& pen = Pen(n);
    std::string value = pen.stored;
    if (pen.held) {
      // A colour word the list lacks is written as black.
      const size_t color = ColorPosition(n);
      // A colour word the list lacks (npos) is written as entry 1.
      const char* word = PenColorNames()[color == std::string::npos ? 1 : color].word;
      value = pen.width + "," + pen.end + "," + pen.joint + "," + word;
    }
    // The first failed write ends the save, leaving the remaining pens unwritten.
    if (!target.WriteString(kSection, PenKey(n), value)) return false;
  }
  return target.WriteString(kSection, kWidthChangeKey, widthChange_ ? "ON" : "OFF") != 0;
}

}  // namespace qndv
