/*
 * Writes the @PJL DEFAULT block for the newer models. WriteDefaultSettingsNew writes the pen and
 * colour lines, media source, output tray, stamps, label and media, finisher, and mode and size
 * lines in that order. It returns 0 at the first failing step and leaves the earlier lines
 * written. The model code and the edition in ComposeContext decide which lines appear and under
 * which keys, and only Alder then gets media substitution and page scaling lines.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/config/Edition.h"
#include "core/jobcompose/ComposeContext.h"
#include "core/jobcompose/DefaultBlockParts.h"
#include "core/jobcompose/DefaultSettings.h"
#include "core/model/ModelCodes.h"
#include "core/text/NumberText.h"

namespace qndv {

namespace {

// Bins of the newer finisher, by stack bin digit 0 to D.
constexpr const char* kFinisherBins[14] = {"BIN_1",  "BIN_2",  "BIN_3",  "BIN_4", "BIN_5",
                                           "BIN_6",  "BIN_7",  "BIN_8",  "BIN_9", "BIN_10",
                                           "BIN_11", "BIN_12", "BIN_13", "BIN_14"};

// The folder program that the finisher runs for a Folder setting.
std::string FolderProgram(const std::string& folder) {
  // Each pair of settings shares one program, and the caller's cross-fold line tells the pair's
  // members apart. For example, "FAN2" gives FAN, "170mm2" gives 170mm, and an unlisted value is
  // sent as it is.
  if (folder == "UNFOLD") return "BYPASS";
  if (folder == "FAN1" || folder == "FAN2") return "FAN";
  if (folder == "CROSS1" || folder == "CROSS2") return "CROSS";
  if (folder == "OTHER1" || folder == "OTHER2" || folder == "OTHER") return "SD1";
  if (folder == "170mm2") return "170mm";
  return folder;
}

bool WriteColorLines(const SettingsReader& s, JobFile& f, const ComposeContext& ctx) {
  std::string raster;
  if (!s.Required("Color", "RasterColor", raster)) return false;
  if (raster == "OFF") return true;  // no colour line of any kind
  f.Line("@PJL DEFAULT RASTERCOLOR = %s\n", {raster});
  // Where the model supports it, a VectorDrawingColorWhite of OFF replaces the eight VDRAWCOLOR
  // lines with a single PENSETTING decision line.
  if (HasVectorColorDecision(ctx.modelCode) &&
      s.Read("Color", "VectorDrawingColorWhite") == "OFF") {
    f.Line("@PJL DEFAULT VCOLORDECISION = PENSETTING\n");
  } else {
    // Vector colours are optional here and the result is not checked, so an absent key neither
    // stops nor fails the block.
    WriteDrawingColorLines(s, f, "DEFAULT", DrawingColors::Vector, false);
  }
  // Raster drawing colours are written only for models that take them as defaults, and then every
  // key must be present.
  return !HasDefaultRasterDrawingColors(ctx.modelCode) ||
         WriteDrawingColorLines(s, f, "DEFAULT", DrawingColors::Raster, true);
}

bool WriteFinisherLines(const SettingsReader& s, JobFile& f, const ComposeContext& ctx) {
  // A model without a finisher gets no finisher line, not even the margin.
  if (!HasFinisher(ctx.modelCode)) return true;
  std::string value;
  if (!HasFolderFinisher(ctx.edition)) {  // the programmable finisher
    if (!s.Required("Finisher", "FolderProgramRange", value)) return false;
    f.Line("@PJL DEFAULT FINISHPROGID = %s\n", {value == "OFF" ? "BYPASS" : "PROGRAM" + value});
    if (!s.Required("Finisher", "FolderOutputBin", value)) return false;
    // Here the bin number is joined with an underscore, so bin number "4" gives BIN_4.
    if (value == "SELECTBIN") value = "BIN_" + s.Read("Finisher", "FolderBinNoRange");
    f.Line("@PJL DEFAULT FINISHBIN = %s\n", {value});
  } else {
    if (!WriteRequired(s, f, "Finisher", "Baler", "@PJL DEFAULT FINISHBALE = %s\n")) return false;
    std::string stacker;
    if (!s.Required("Finisher", "Stacker", stacker)) return false;
    f.Line("@PJL DEFAULT FINISHSTACKMODE = %s\n", {stacker});
    if (stacker == "STACK" || stacker == "SORT") {
      std::string stackBin = s.Read("Finisher", "StackBin");
      // TOPTRAY is sent as BYPASS. Every other value, FANFOLD and BYPASS included, must be one the
      // table takes, or the block fails.
      std::string bin = stackBin == "TOPTRAY" ? "BYPASS" : StackBinName(stackBin, kFinisherBins);
      if (bin.empty()) return false;
      f.Line("@PJL DEFAULT FINISHBIN = %s\n", {bin});
    }
    if (HasFolderProgramChoice(ctx.edition)) {
      std::string program = s.Read("Finisher", "FolderProgram");
      if (program != kNothing && program != "BYPASS") {
        // A folder program replaces the folder settings and the margin.
        f.Line("@PJL DEFAULT FINISHPROGID = %s\n", {program});
        return true;
      }
    }
    std::string folder;
    if (!s.Required("Finisher", "Folder", folder)) return false;
    f.Line("@PJL DEFAULT FINISHPROGID = %s\n", {FolderProgram(folder)});
    // Only the 1-suffixed settings fold across. "CROSS1" gives FINISHPROGID CROSS with
    // CROSSFOLDON, "CROSS2" gives CROSS with CROSSFOLDOFF, and "UNFOLD" gives BYPASS with
    // CROSSFOLDOFF.
    bool cross = folder == "FAN1" || folder == "CROSS1" || folder == "OTHER1";
    f.Line("@PJL DEFAULT FINISHCROSSFOLD = %s\n", {cross ? "CROSSFOLDON" : "CROSSFOLDOFF"});
    if (!WriteRequired(s, f, "Finisher", "FolderRotate", "@PJL DEFAULT FINISHROTATE = %s\n") ||
        !WriteRequired(s, f, "Finisher", "FolderSize", "@PJL DEFAULT FINISHSIZE = %s\n") ||
        !WriteRequired(s, f, "Finisher", "FolderCornerFold", "@PJL DEFAULT FINISHCORNER = %s\n")) {
      return false;
    }
  }
  if (!s.Required("Finisher", "FolderMargin", value)) return false;
  // Both finisher types end with the margin, unless a folder program returned early. A margin of
  // "0" is sent as MARGINSOFF, and any other value is sent as read.
  f.Line("@PJL DEFAULT FINISHMARGINS = %s\n", {value == "0" ? "MARGINSOFF" : value});
  return true;
}

// The page scaling percent as the printer takes it: the leading decimal number of the
// setting, within 25.0 to 400.0.
double PageScalingPercent(const std::string& text) {
  // A setting of "500" thus goes out as 400.0, and one of "10" as 25.0.
  return std::clamp(LeadingDecimal(text), 25.0, 400.0);
}

void WriteAlderLines(const SettingsReader& s, JobFile& f) {
  // The media substitution line is written only when the first paper size contains AUTO, the media
  // source is AUTO, and PrintAnyway has a value.
  if (s.Read("PaperSize", "Paper1Size").find("AUTO") != std::string::npos &&
      s.Read("MediaSource", "MediaSource") == "AUTO") {
    std::string printAnyway = s.Read("PrintAnyway", "PrintAnyway");
    if (printAnyway != kNothing) {
      f.Line("@PJL COMMENT MEDIASUBST NAME=\"ALL\" MISMATCHMODE=\"%s\"\n", {printAnyway});
    }
  }
  if (s.Read("PageScaling", "PageScalingEnable") == "ON") {
    std::string value = s.Read("PageScaling", "PageScalingValue");
    // An enabled scaling with no value is sent as 100.0. With %4.1f, a value of "150" is written
    // as 150.0, with a '.' decimal point whatever the locale, because FormatPjl restores it.
    if (value == kNothing) value = "100.0";
    f.Line("@PJL DEFAULT PAGESCALING = %4.1f\n", {PageScalingPercent(value)});
  }
}

}  // namespace

int WriteDefaultSettingsNew(CPrintJob&, JobFile& f, const std::string& settingsPath,
                            const ComposeContext& ctx) {
  SettingsReader s(settingsPath);
  const std::string& model = ctx.modelCode;
  if (!UsesPerDocumentPenLines(model) &&
      (!WritePenLines(s, f, "DEFAULT", true) || !WriteColorLines(s, f, ctx))) {
    return 0;
  }
  if (!WriteRequired(s, f, "MediaSource", "MediaSource", "@PJL DEFAULT MEDIASOURCE = %s\n")) {
    return 0;
  }
  std::string tray;
  if (!s.Required("OutputTray", "OutputTray", tray)) return 0;
  // The output tray must be set, but ANYTHING produces no line at all.
  if (tray != "ANYTHING") f.Line("@PJL DEFAULT OUTPUTTRAY = %s\n", {tray});
  if (!WriteStampLines(s, f, ctx, HasStampDateDelimiter(model)) || !WriteLabelAndMediaLines(s, f) ||
      !WriteFinisherLines(s, f, ctx) || !WriteModeAndSizeLines(s, f)) {
    return 0;
  }
  // Alder's lines come last, and their result cannot fail the block.
  if (IsAlder(model)) WriteAlderLines(s, f);
  return 1;
}

}  // namespace qndv
