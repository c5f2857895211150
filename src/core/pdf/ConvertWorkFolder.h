#pragma once

#include <string>

namespace qndv {

/// The name of the converter printer's output in the work folder: the pages of one run of
/// PageRender as one multi-page TIFF file.
inline constexpr char kConverterOutputName[] = "QNDVConvert.tif";

/// The PDF conversion's work folder, with a trailing '/': the user's documents folder +
/// "Merrow Tavrin/QN-Dravelle/ConvertData/". The converter printer leaves its output there
/// and the PDF converter keeps the TIFF files it made there until they are sent. Empty
/// when not even the home folder is known.
std::string ConvertWorkFolder();

}  // namespace qndv
