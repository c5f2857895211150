/*
 * Writes the per-document pen and colour @PJL SET lines from a printer-settings file. Each
 * function opens its own SettingsReader, and three of them first require Color/RasterColor, so an
 * absent key returns 0 and is recorded for TakeMissingSetting. A RasterColor of "OFF" ends the
 * colour writers early with success.
 */
#include "core/jobcompose/SetSettingsLines.h"

#include "core/jobcompose/DefaultBlockParts.h"

namespace qndv {

int WritePenSettings(CPrintJob&, JobFile& f, const std::string& settingsPath) {
  return WritePenLines(SettingsReader(settingsPath), f, "SET", true) ? 1 : 0;
}

int WriteRasterColorSetting(CPrintJob&, JobFile& f, const std::string& settingsPath) {
  SettingsReader s(settingsPath);
  std::string raster;
  // The RASTERCOLOR line is written only when the value is something other than "OFF".
  if (!s.Required("Color", "RasterColor", raster)) return 0;
  if (raster != "OFF") f.Line("@PJL SET RASTERCOLOR = %s\n", {raster});
  return 1;
}

int WriteVectorColorSettings(CPrintJob&, JobFile& f, const std::string& settingsPath) {
  SettingsReader s(settingsPath);
  std::string raster;
  if (!s.Required("Color", "RasterColor", raster)) return 0;
  if (raster == "OFF") return 1;
  // "OFF" for white vector drawing colour means the printer takes colours from the pen settings,
  // so the eight drawing colour lines are skipped.
  if (s.Read("Color", "VectorDrawingColorWhite") == "OFF") {
    f.Line("@PJL SET VCOLORDECISION = PENSETTING\n");
    return 1;
  }
  WriteDrawingColorLines(s, f, "SET", DrawingColors::Vector, false);
  return 1;
}

int WriteRasterDrawingSettings(CPrintJob&, JobFile& f, const std::string& settingsPath) {
  SettingsReader s(settingsPath);
  std::string raster;
  if (!s.Required("Color", "RasterColor", raster)) return 0;
  if (raster == "OFF" || s.Read("Color", "RasterDrawingColorWhite") == "OFF") return 1;
  if (!WriteDrawingColorLines(s, f, "SET", DrawingColors::Raster, true)) return 0;
  std::string mode = s.Read("Color", "TiffColorMode");
  // An absent TiffColorMode falls back to HALFTONE.
  f.Line("@PJL SET COLORMODE = %s\n", {mode == kNothing ? "HALFTONE" : mode});
  return 1;
}

}  // namespace qndv
