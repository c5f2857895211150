#pragma once

#include <string>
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
/// Alder: media substitution and page scaling lines; mixed output modes and page
/// scaling other than 100 are accepted.
bool IsAlder(std::string_view model);
/// Hazel: printing, settings-only jobs and the web pages are refused.
bool IsRefusedModel(std::string_view model);
/// Whether the model accepts these security print credentials (Elder, Gorse and Damson
/// have short user names, Elder a short numeric PIN).
bool CheckSecurityCredentials(std::string_view model, const std::string& userName,
                              const std::string& pin);
/// Every model but Cedar and Alder is asked with "site OP" whether security print is
/// switched on; those two always have it.
bool AsksSecurityPrint(std::string_view model);
/// The highest PDF version the model's PDF interpreter takes: Cedar "1.6", Birch and
/// Alder "1.7", every other model "1.3".
std::string_view PdfVersionOf(std::string_view model);
/// The column of the printer web page templates that holds the model's pages: 0 for
/// Gorse, Firth2nd, Elder, Damson and Cedar, 1 for Birch and Alder, 2 for every other model.
int WebPageColumn(std::string_view model);
/// The template of the model's stamp registration page: resource string 655 for Cedar and
/// Birch, 654 for Damson; 0 for every other model, which has no such page.
int StampRegistrationTemplate(std::string_view model);

}  // namespace qndv
