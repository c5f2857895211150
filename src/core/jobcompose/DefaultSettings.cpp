/*
 * Writes the @PJL DEFAULT block for the older models from the settings file. WriteDefaultSettings
 * opens a SettingsReader and runs the shared line writers and the local finisher writer in a fixed
 * order, so the block's lines come out in that order. The first writer that returns false ends the
 * chain, and the lines written before it stay in the job file.
 */
#include "core/jobcompose/DefaultSettings.h"

#include "core/config/Edition.h"
#include "core/jobcompose/ComposeContext.h"
#include "core/jobcompose/DefaultBlockParts.h"

namespace qndv {

namespace {

// Stack bins of the folder/stacker/baler finisher, by stack bin digit 0 to D.
constexpr const char* kStackerBins[14] = {"BIN1",  "BIN2",  "BIN3",  "BIN4", "BIN5",
                                          "BIN6",  "BIN7",  "BIN8",  "BIN9", "BIN10",
                                          "BIN11", "BIN12", "BIN13", "BIN14"};

// The margin line goes first for either finisher. Its key is FOLDMARGIN with a folder finisher and
// FINISHMARGINS otherwise.
bool WriteFinisherLines(const SettingsReader& s, JobFile& f, const ComposeContext& ctx) {
  const bool folderFinisher = HasFolderFinisher(ctx.edition);
  if (!WriteRequired(s, f, "Finisher", "FolderMargin",
                     folderFinisher ? "@PJL DEFAULT FOLDMARGIN = %s\n"
                                    : "@PJL DEFAULT FINISHMARGINS = %s\n")) {
    return false;
  }

  std::string value;
  if (!folderFinisher) {  // the programmable finisher
    if (!s.Required("Finisher", "FolderProgramRange", value)) return false;
    // An OFF program range becomes BYPASS, and any other value is prefixed, so "3" is sent as
    // PROGRAM3.
    f.Line("@PJL DEFAULT FINISHPROGID = %s\n", {value == "OFF" ? "BYPASS" : "PROGRAM" + value});
    if (!s.Required("Finisher", "FolderOutputBin", value)) return false;
    // SELECTBIN is replaced by the bin number with no separator, so bin number "2" gives BIN2.
    if (value == "SELECTBIN") value = "BIN" + s.Read("Finisher", "FolderBinNoRange");
    f.Line("@PJL DEFAULT FINISHBIN = %s\n", {value});
    // The programmable finisher ends here, because the baler, stacker and folder lines below
    // belong to the folder finisher only.
    return true;
  }

  if (!WriteRequired(s, f, "Finisher", "Baler", "@PJL DEFAULT BALER = %s\n")) return false;
  std::string stacker;
  if (!s.Required("Finisher", "Stacker", stacker)) return false;
  f.Line("@PJL DEFAULT STACKER = %s\n", {stacker});
  std::string stackBin = s.Read("Finisher", "StackBin");
  // A stacker in STACK mode with stack bin "1" or "2" gets a second STACKER line naming that bin,
  // for example BIN2.
  if (stacker == "STACK" && (stackBin == "1" || stackBin == "2")) {
    f.Line("@PJL DEFAULT STACKER = %s\n", {"BIN" + stackBin});
  }
  if (stacker == "STACK" || stacker == "SORT") {
    std::string bin = stackBin;
    // These three named bins pass as read. Any other value goes through the bin table, and a value
    // the table does not take fails the block.
    if (bin != "TOPTRAY" && bin != "FANFOLD" && bin != "BYPASS") {
      bin = StackBinName(stackBin, kStackerBins);
      if (bin.empty()) return false;
    }
    f.Line("@PJL DEFAULT STACKBIN = %s\n", {bin});
  }
  return WriteRequired(s, f, "Finisher", "Folder", "@PJL DEFAULT FOLDER = %s\n") &&
         WriteRequired(s, f, "Finisher", "FolderRotate", "@PJL DEFAULT FOLDROTATE = %s\n") &&
         WriteRequired(s, f, "Finisher", "FolderSize", "@PJL DEFAULT FOLDSIZE = %s\n") &&
         WriteRequired(s, f, "Finisher", "FolderCornerFold", "@PJL DEFAULT FOLDCORNER = %s\n");
}

}  // namespace

int WriteDefaultSettings(CPrintJob&, JobFile& f, const std::string& settingsPath,
                         const ComposeContext& ctx) {
  SettingsReader s(settingsPath);
  // Because of &&, a false from any step skips every later step, so the function returns 1 only
  // when every writer succeeded.
  bool ok = WritePenLines(s, f, "DEFAULT", false) &&
            WriteRequired(s, f, "Color", "RasterColor", "@PJL DEFAULT RASTERCOLOR = %s\n") &&
            WriteDrawingColorLines(s, f, "DEFAULT", DrawingColors::Vector, true) &&
            WriteDrawingColorLines(s, f, "DEFAULT", DrawingColors::Raster, true) &&
            WriteRequired(s, f, "MediaSource", "MediaSource", "@PJL DEFAULT MEDIASOURCE = %s\n") &&
            WriteRequired(s, f, "OutputTray", "OutputTray", "@PJL DEFAULT OUTPUTTRAY = %s\n") &&
            WriteStampLines(s, f, ctx, false) && WriteLabelAndMediaLines(s, f) &&
            WriteFinisherLines(s, f, ctx) && WriteModeAndSizeLines(s, f);
  return ok ? 1 : 0;
}

}  // namespace qndv
