#pragma once

#include <string>

namespace qndv {

class CPrintJob;
class JobFile;

// Per-document @PJL SET lines for the models that take pens and colours with each
// document (Birch, Alder). Each reads the settings file afresh and returns 1, or 0
// when a required setting is absent.

/// Pens 1 to 32 and PENWIDTHCHANGE (vector and native languages).
int WritePenSettings(CPrintJob& job, JobFile& file, const std::string& settingsPath);
/// RASTERCOLOR unless raster colour is off.
int WriteRasterColorSetting(CPrintJob& job, JobFile& file, const std::string& settingsPath);
/// VCOLORDECISION or the eight VDRAWCOLOR lines (HP-GL and MGL documents).
int WriteVectorColorSettings(CPrintJob& job, JobFile& file, const std::string& settingsPath);
/// The eight RDRAWCOLOR lines and COLORMODE (TIFF documents).
int WriteRasterDrawingSettings(CPrintJob& job, JobFile& file, const std::string& settingsPath);

}  // namespace qndv
