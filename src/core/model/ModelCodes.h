#pragma once

#include <string_view>

namespace qndv {

// The printer's model code name decides every model-dependent behaviour; these are the
// only places that compare it. An empty or unknown code matches none of them.

/// Gorse, Firth2nd, Damson, Elder, Cedar, Birch, Alder: the newer DEFAULT block.
bool IsNewerModel(std::string_view model);
/// Birch, Alder: pens and colours go with each document as SET lines.
bool UsesPerDocumentPenLines(std::string_view model);
/// Cedar, Birch, Alder: the current generation (stamp numbers above 30 and more).
bool IsCurrentGeneration(std::string_view model);
/// Elder, Cedar, Damson: vector colours can give way to the pen settings.
bool HasVectorColorDecision(std::string_view model);
/// Gorse, Firth2nd: raster drawing colours in the DEFAULT block of the newer models.
bool HasDefaultRasterDrawingColors(std::string_view model);
/// Elder, Cedar, Damson, Birch: stamps carry a date delimiter.
bool HasStampDateDelimiter(std::string_view model);
/// Every newer model but Gorse has a finisher.
bool HasFinisher(std::string_view model);
/// Alder: media substitution and page scaling lines.
bool IsAlder(std::string_view model);

}  // namespace qndv
