/*
 * Writes default-setting blocks of a job as "@PJL DEFAULT ..." or "@PJL <verb> ..." lines, each
 * value read through SettingsReader and emitted into JobFile. Each writer returns false at the
 * first required key that is missing or malformed; lines written before that point stay in the
 * file. WriteStampLines writes the first stamp, runs EnsureSecondStampKeys on the profile, then
 * writes the second with the tag "2".
 */
#include "core/jobcompose/DefaultBlockParts.h"

#include <cstdlib>

#include "core/jobcompose/ComposeContext.h"
#include "core/model/ModelCodes.h"
#include "core/model/SettingsFiles.h"
#include "core/text/NumberText.h"

namespace qndv {

namespace {

// kColorKeys and kColorCodes run in parallel: entry i gives both the settings key suffix and the
// keyword suffix of the same colour.
constexpr const char* kColorKeys[8] = {"White", "Black",  "Red",     "Green",
                                       "Blue",  "Yellow", "Magenta", "Cyan"};
constexpr const char* kColorCodes[8] = {"W", "BL", "R", "G", "B", "Y", "M", "C"};

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so "MITTERMITTER" becomes "MITERMITER" and no
  // replacement is searched again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The stamp number as the range check reads it: its leading decimal digits.
int StampNumber(const std::string& text) { return LeadingInt(text); }

// One stamp; `tag` is "" for the first and "2" for the second, in keys and keywords.
bool WriteStamp(const SettingsReader& s, JobFile& f, const ComposeContext& ctx, bool dateDelimiter,
                const std::string& tag) {
  // With tag "2", the key "Stamp2ID" is read and "@PJL DEFAULT STAMP2ID = ..." is written.
  const std::string key = "Stamp" + tag;
  const std::string line = "@PJL DEFAULT STAMP" + tag;
  std::string id;
  if (!s.Required("Stamp", key + "ID", id)) return false;
  if (id == "OFF") {
    f.Line(line + "ID = OFF\n");
    return true;
  }
  // An ID other than OFF or ON writes nothing for this stamp and still succeeds.
  if (id != "ON") return true;

  std::string number = s.Read("Stamp", key + "NO");
  // Outside the current generation, stamp numbers above 30 fail the block; "31abc" reads as 31.
  if (!IsCurrentGeneration(ctx.modelCode) && StampNumber(number) > 30) return false;
  f.Line(line + "ID = %s\n", {number});
  // A stamp number of OFF ends the stamp after its ID line.
  if (number == "OFF") return true;

  if (!WriteRequired(s, f, "Stamp", key + "Color", line + "COLOR = %s\n")) return false;
  std::string date;
  if (!s.Required("Stamp", key + "Date", date)) return false;
  f.Line(line + "DATE = %s\n", {date});
  // The delimiter is written only when the caller asks for it and the date is not OFF; a value
  // equal to kNothing is left out.
  if (dateDelimiter && date != "OFF") {
    std::string delimiter = s.Read("Stamp", key + "DateDelimiter");
    if (delimiter != kNothing) f.Line(line + "DATEDELIMITER = %s\n", {delimiter});
  }

  std::string numbering;
  if (!s.Required("Stamp", key + "Numbering", numbering)) return false;
  // The user's numbering text stands between double quotes, where a quote is refused.
  if (numbering == "USER") {
    f.Line(line + "LABEL = \"%s\"\n", {s.Read("Stamp", key + "NumberingString")});
  } else {
    f.Line(line + "LABEL = %s\n", {numbering});
  }

  // Each of the 15 positions writes LOCX, LOCY and ROTATE. "LOCAL" passes to all three; any other
  // value needs three comma fields, so "10,20,90" gives 10, 20 and 90.
  for (int n = 1; n <= 15; ++n) {
    std::string position;
    if (!s.Required("Stamp", key + "PositionXYRotate" + std::to_string(n), position)) {
      return false;
    }
    std::string x = "LOCAL", y = "LOCAL", rotate = "LOCAL";
    if (position != "LOCAL") {
      x = CommaField(position, 1);
      y = CommaField(position, 2);
      rotate = CommaField(position, 3);
      if (x == kNothing || y == kNothing || rotate == kNothing) return false;
    }
    f.Line(line + "%dLOCX = %s\n", {n, x});
    f.Line(line + "%dLOCY = %s\n", {n, y});
    f.Line(line + "%dROTATE = %s\n", {n, rotate});
  }
  return true;
}

}  // namespace

// All 32 pens are required; the first four comma fields of each value become its WIDTH, ENDSTYLE,
// JOINTSTYLE and COLOR lines.
bool WritePenLines(const SettingsReader& s, JobFile& f, std::string_view verb, bool mitterAsMiter) {
  const std::string line = "@PJL " + std::string(verb) + " PEN";
  for (int n = 1; n <= 32; ++n) {
    std::string pen;
    if (!s.Required("HPGLPen", "Pen" + std::to_string(n), pen)) return false;
    if (mitterAsMiter) pen = ReplaceAll(pen, "MITTER", "MITER");
    f.Line(line + "%dWIDTH = %s\n", {n, CommaField(pen, 1)});
    f.Line(line + "%dENDSTYLE = %s\n", {n, CommaField(pen, 2)});
    f.Line(line + "%dJOINTSTYLE = %s\n", {n, CommaField(pen, 3)});
    f.Line(line + "%dCOLOR = %s\n", {n, CommaField(pen, 4)});
  }
  // The block ends with the PenWidthChange line, which is also required.
  return WriteRequired(s, f, "HPGLPen", "PenWidthChange", line + "WIDTHCHANGE = %s\n");
}

bool WriteDrawingColorLines(const SettingsReader& s, JobFile& f, std::string_view verb,
                            DrawingColors which, bool required) {
  // `which` picks both the key and the keyword: Vector reads "VectorDrawingColorRed" and writes
  // "VDRAWCOLOR_R".
  const bool vector = which == DrawingColors::Vector;
  const std::string keyPrefix = vector ? "VectorDrawingColor" : "RasterDrawingColor";
  const std::string line = "@PJL " + std::string(verb) + (vector ? " VDRAWCOLOR_" : " RDRAWCOLOR_");
  for (int i = 0; i < 8; ++i) {
    std::string value = s.Read("Color", keyPrefix + kColorKeys[i]);
    // When not required, a missing colour is still written, with the kNothing value.
    if (required && value == kNothing) return false;
    f.Line(line + kColorCodes[i] + " = %s\n", {value});
  }
  return true;
}

bool WriteStampLines(const SettingsReader& s, JobFile& f, const ComposeContext& ctx,
                     bool dateDelimiter) {
  if (!WriteStamp(s, f, ctx, dateDelimiter, "")) return false;
  EnsureSecondStampKeys(s.Profile());
  return WriteStamp(s, f, ctx, dateDelimiter, "2");
}

bool WriteLabelAndMediaLines(const SettingsReader& s, JobFile& f) {
  // The chain stops at the first missing key, so the lines after it are not written.
  return WriteRequired(s, f, "Label", "ErrorLabel", "@PJL DEFAULT LABELERROR = %s\n") &&
         WriteRequired(s, f, "Label", "Label", "@PJL DEFAULT LABELNAME = %s\n") &&
         WriteRequired(s, f, "Label", "DateLabel", "@PJL DEFAULT LABELDATE = %s\n") &&
         WriteRequired(s, f, "Label", "LabelLocation", "@PJL DEFAULT LABELLOC = %s\n") &&
         WriteRequired(s, f, "MediaType", "MediaType", "@PJL DEFAULT MEDIATYPE = %s\n");
}

bool WriteModeAndSizeLines(const SettingsReader& s, JobFile& f) {
  if (!WriteRequired(s, f, "Input/Output Mode", "InputMode", "@PJL DEFAULT INPUTMODE = %s\n") ||
      !WriteRequired(s, f, "Input/Output Mode", "OutputMode", "@PJL DEFAULT OUTPUTMODE = %s\n")) {
    return false;
  }
  // SCALE = ON is written as soon as both modes are present.
  f.Line("@PJL DEFAULT SCALE = ON\n");
  struct SizeRows {
    const char* section;
    const char* key;
    const char* line;
  };
  // Output sizes come before paper sizes, 15 of each: the key "Output3Size" gives "@PJL DEFAULT
  // OUTPUT3SIZE = ...".
  for (const SizeRows& rows : {SizeRows{"OutputSize", "Output", "@PJL DEFAULT OUTPUT%dSIZE = %s\n"},
                               SizeRows{"PaperSize", "Paper", "@PJL DEFAULT PAPER%dSIZE = %s\n"}}) {
    for (int n = 1; n <= 15; ++n) {
      std::string value;
      if (!s.Required(rows.section, rows.key + std::to_string(n) + "Size", value)) return false;
      f.Line(rows.line, {n, value});
    }
  }
  return true;
}

// The first character '0'-'9' maps to entries 0-9 and 'A'-'D' to 10-13, so "B" gives table[11].
// Empty text, lowercase letters or any other first character give an empty name.
std::string StackBinName(const std::string& stackBin, const char* const (&table)[14]) {
  if (stackBin.empty()) return {};
  char c = stackBin[0];
  int index = -1;
  if (c >= '0' && c <= '9') index = c - '0';
  if (c >= 'A' && c <= 'D') index = c - 'A' + 10;
  return index < 0 ? std::string() : table[index];
}

}  // namespace qndv
