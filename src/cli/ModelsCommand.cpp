/*
 * Implements the models command, which prints what the printer model description offers. RunModels
 * accepts only --edition and help. It builds a CPlotter for the default description path with the
 * given edition or the installation's edition, and ends with a failure status when that path is
 * not a regular file. After LoadConfig it prints every model key through PrintKey, then the pen
 * styles and colours, then the paper groups, all to standard output. Labels and values taken from
 * the description's lists pass through TerminalSafe.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/model/CPlotter.h"
#include "core/model/ColorNames.h"
#include "core/model/PenStyles.h"

namespace qndv::cli {

namespace {

constexpr const char* kHelp = R"(Usage: qndv models [--edition TEXT]

Shows what the printer model description (PJLConfig.txt of the PrinterSetting
folder) offers: every list with the label a settings page shows and the value a
printer-settings file stores (label -> value), the ranges of the number fields,
the pen and stamp styles, and the paper groups with their output and paper
sizes.
A preset (default.org or a .prn file) should hold only these values.

Some finisher lists depend on the edition of the installation; the lists are
shown as the installation's edition reads them.

Options:
  --edition TEXT   show the lists as edition TEXT reads them (such as JP, AP,
                   TC)
  -h, --help       this text

Exit status: 0, 1 when there is no model description, 2 for wrong usage.
)";

// Every usage error names the models command.
int Usage(const std::string& why) { return UsageError("models", why); }

// Joins the items with ", ", each made terminal-safe: {"A","B"} gives "A, B", and an empty list
// reads "(none)".
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + TerminalSafe(item);
  return text.empty() ? "(none)" : text;
}

std::string EditionName(const std::string& edition) { return edition.empty() ? "(none)" : edition; }

// Iterates over the size of labels, so values must hold at least as many entries.
void PrintPairs(const PairList& list, const char* indent) {
  if (list.labels.empty()) std::cout << indent << "(empty)\n";
  for (size_t i = 0; i < list.labels.size(); ++i) {
    std::cout << indent << TerminalSafe(list.labels[i]) << " -> " << TerminalSafe(list.values[i])
              << "\n";
  }
}

// Where a preset keeps what a key offers, for the keys whose preset key has another name.
struct PresetUse {
  std::string_view key;
  const char* use;
};
// Lists only keys whose preset key has another name; PresetNote returns empty text for every other
// key.
constexpr PresetUse kPresetUses[] = {
    {"PaperSizeName", "the rows of StampPositionXYRotate1 ... 15"},
    {"StampNoRange", "StampNO, Stamp2NO"},
    {"StampDateList", "StampDate, Stamp2Date"},
    {"StampDateDelimiterList", "StampDateDelimiter, Stamp2DateDelimiter"},
    {"NumStampNumbering", "the length of StampNumberingString, Stamp2NumberingString"},
    {"StampXPositionRange", "x of StampPositionXYRotate1 ... 15 (x,y,rotation)"},
    {"StampYPositionRange", "y of StampPositionXYRotate1 ... 15 (x,y,rotation)"},
    {"StampRotate", "rotation of StampPositionXYRotate1 ... 15 (x,y,rotation)"},
    {"PenWidthRange", "the width of Pen1 ... Pen32"},
    {"InputPaperGroup", "[PaperGroup] InputPaperGroup; InputMode is AUTO_<group>"},
    {"OutputPaperGroup", "[PaperGroup] OutputPaperGroup"},
    {"RollPaperGroup", "[PaperGroup] RollPaperGroup"},
    {"PaperCut", "OutputMode as <cut>_<output group>"},
};

// The note starts with blanks because it follows the key on the same line.
std::string PresetNote(std::string_view key) {
  for (const PresetUse& u : kPresetUses) {
    if (u.key == key) return std::string("   (preset: ") + u.use + ")";
  }
  return {};
}

void PrintKey(const CPlotter& plotter, const ModelKey& key) {
  std::cout << "[" << key.section << "] " << key.key;
  // A key the plotter's edition does not read prints the editions that read it, instead of a
  // value.
  if (!IsReadForEdition(key, plotter.GetEdition())) {
    std::vector<std::string> editions(key.editions.begin(), key.editions.end());
    std::cout << ": not offered in edition " << EditionName(plotter.GetEdition()) << " (only in "
              << Joined(editions) << ")\n";
    return;
  }
  int min = 0, max = 0;
  PairList list;
  // Pair lists print their note on the key's line and then one pair per line, and return. The
  // other forms print their value on the key's line and reach the note at the end.
  switch (key.form) {
    case KeyForm::kPairList:
    case KeyForm::kQuotedPairList:
      // key.slot is cast to ModelList for lists and to ModelRange for ranges, so its meaning
      // depends on the form.
      plotter.GetList(static_cast<ModelList>(key.slot), list.labels, list.values);
      std::cout << PresetNote(key.key) << "\n";
      PrintPairs(list, "  ");
      return;
    case KeyForm::kPlainList:
      // Every plain-list key prints the stamp paper size names.
      std::cout << ": " << Joined(plotter.GetStampPaperSizeNames());
      break;
    case KeyForm::kRange:
      plotter.GetRange(static_cast<ModelRange>(key.slot), min, max);
      std::cout << ": " << min << " to " << max;
      break;
    case KeyForm::kInteger:
      // Every integer key prints the stamp numbering length.
      std::cout << ": " << plotter.GetNumStampNumbering() << " characters";
      break;
  }
  std::cout << PresetNote(key.key) << "\n";
}

void PrintColors(const char* title, std::span<const ColorName> names) {
  std::cout << title << "\n";
  for (const ColorName& c : names) {
    // Each colour shows its label from the string resources, then the word stored.
    std::cout << "  " << Resources().Get(c.stringId) << " -> " << c.word << "\n";
  }
}

void PrintStyles() {
  std::vector<std::string> ends, joints;
  for (const PenStyle& s : PenStyles()) {
    (s.kind == PenStyleKind::kEnd ? ends : joints).push_back(s.word);
  }
  std::cout << "\nPens ([HPGLPen] Pen1 ... Pen32: width,end,joint,colour)\n"
            << "  ends: " << Joined(ends) << "\n"
            << "  joints: " << Joined(joints) << "\n";
  PrintColors("Pen and drawing colours ([HPGLPen] pen colour, [Color] colour keys)",
              PenColorNames());
  PrintColors("Stamp colours ([Stamp] StampColor, Stamp2Color)", StampColorNames());
}

// Each group value once, in the order the three group lists name them, with its roles.
void PrintPaperGroups(const CPlotter& plotter) {
  struct Group {
    std::string value, label, roles;
  };
  // A vector with linear search keeps the order in which groups are first seen. A value found in
  // several lists gets one row with its roles joined, such as "(input, roll)", and keeps the label
  // from the first list that named it.
  std::vector<Group> groups;
  const std::pair<ModelList, const char*> kRoles[] = {{ModelList::kInputPaperGroup, "input"},
                                                      {ModelList::kOutputPaperGroup, "output"},
                                                      {ModelList::kRollPaperGroup, "roll"}};
  for (const auto& [list, role] : kRoles) {
    PairList l;
    plotter.GetList(list, l.labels, l.values);
    for (size_t i = 0; i < l.values.size(); ++i) {
      auto it = std::find_if(groups.begin(), groups.end(),
                             [&](const Group& g) { return g.value == l.values[i]; });
      if (it == groups.end()) it = groups.insert(groups.end(), Group{l.values[i], l.labels[i], ""});
      it->roles += (it->roles.empty() ? "" : ", ") + std::string(role);
    }
  }
  std::cout << "\nPaper groups ([Scale] <group>_OutputSize and <group>_PaperSize)\n"
               "A preset's Output1Size ... Output15Size come from the output sizes of its\n"
               "output group, Paper1Size ... Paper15Size from the paper sizes of its roll\n"
               "group (or are all AUTO_<roll group>).\n";
  if (groups.empty()) std::cout << "  (none)\n";
  for (const Group& g : groups) {
    std::cout << "  " << TerminalSafe(g.value) << ": " << TerminalSafe(g.label) << " (" << g.roles
              << ")\n";
    PairList sizes;
    plotter.GetOutputSizeList(g.value, sizes.labels, sizes.values);
    std::cout << "    output sizes\n";
    PrintPairs(sizes, "      ");
    // Reset so that the paper size list starts empty.
    sizes = {};
    plotter.GetPaperSizeList(g.value, sizes.labels, sizes.values);
    std::cout << "    paper sizes\n";
    PrintPairs(sizes, "      ");
  }
  // With p = 3, the note says rows after 3 offer the output sizes from entry 4 on. A value of 0 or
  // less prints no note.
  int p = plotter.GetLongSizePosition();
  std::cout << "[Scale] " << kLongSizePositionKey << ": " << p;
  if (p > 0)
    std::cout << " (size rows after " << p << " offer the output sizes from entry " << p + 1
              << " on)";
  std::cout << "\n";
}

}  // namespace

int RunModels(const std::vector<std::string>& args) {
  std::optional<std::string> edition;
  // Help is printed as soon as it is met, and the first bad argument ends parsing. A repeated
  // --edition keeps the last value.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-h" || args[i] == "--help") {
      std::cout << kHelp;
      return kExitOk;
    } else if (args[i] == "--edition") {
      // A trailing --edition with no value is a usage error.
      if (i + 1 >= args.size()) return Usage("--edition needs an edition text");
      edition = args[++i];
    } else {
      return Usage("unknown argument " + args[i]);
    }
  }

  // Without --edition, the edition from the resources is used.
  CPlotter plotter(CPlotter::DefaultPath(), edition.value_or(Resources().Edition()));
  std::error_code ec;
  // The error_code overload keeps a filesystem error from throwing; such an error is treated as a
  // missing file.
  if (!std::filesystem::is_regular_file(plotter.GetFile(), ec)) {
    // Writes to standard error, with the message id in brackets before the formatted text.
    std::cerr << "[" << res::kModelDescriptionMissing << "] "
              << Resources().Format(res::kModelDescriptionMissing, {plotter.GetFile()})
              << std::endl;
    return kExitFailed;
  }
  // Loaded only after the file check has passed.
  plotter.LoadConfig();

  std::cout << "Model description: " << plotter.GetFile() << "\n"
            << "Edition: " << EditionName(plotter.GetEdition()) << "\n"
            << "Lists show label -> value; a printer-settings file stores the value.\n\n";
  for (const ModelKey& key : ModelKeys()) PrintKey(plotter, key);
  PrintStyles();
  PrintPaperGroups(plotter);
  return kExitOk;
}

}  // namespace qndv::cli
