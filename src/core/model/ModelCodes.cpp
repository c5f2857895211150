/*
 * Answers each model-dependent question by comparing the model code with fixed lists of names,
 * using exact, case-sensitive comparison. Every function is stateless and independent of the
 * others.
 */
#include "core/model/ModelCodes.h"

#include <initializer_list>

#include "core/config/ResourceIds.h"

namespace qndv {

namespace {

bool OneOf(std::string_view model, std::initializer_list<std::string_view> codes) {
  for (std::string_view code : codes) {
    if (model == code) return true;
  }
  return false;
}

}  // namespace

bool IsNewerModel(std::string_view m) {
  return OneOf(m, {"Gorse", "Firth2nd", "Damson", "Elder", "Cedar", "Birch", "Alder"});
}
bool UsesPerDocumentPenLines(std::string_view m) { return OneOf(m, {"Birch", "Alder"}); }
bool IsCurrentGeneration(std::string_view m) { return OneOf(m, {"Cedar", "Birch", "Alder"}); }
bool HasVectorColorDecision(std::string_view m) { return OneOf(m, {"Elder", "Cedar", "Damson"}); }
bool HasDefaultRasterDrawingColors(std::string_view m) { return OneOf(m, {"Gorse", "Firth2nd"}); }
bool HasStampDateDelimiter(std::string_view m) {
  return OneOf(m, {"Elder", "Cedar", "Damson", "Birch"});
}
// This test is negative: every code other than Gorse gives true, empty and unknown codes included.
bool HasFinisher(std::string_view m) { return m != "Gorse"; }
bool IsAlder(std::string_view m) { return m == "Alder"; }
bool IsRefusedModel(std::string_view m) { return m == "Hazel"; }

bool CheckSecurityCredentials(std::string_view m, const std::string& userName,
                              const std::string& pin) {
  if (m == "Elder") {
    // find_first_not_of returns npos when every character is a digit, which is also true for an
    // empty PIN; the length check then refuses the empty one.
    bool digits = pin.find_first_not_of("0123456789") == std::string::npos;
    return pin.size() >= 4 && pin.size() <= 7 && digits && userName.size() <= 7;
  }
  if (m == "Gorse" || m == "Damson") return userName.size() <= 7;
  // A model not named above accepts any credentials.
  return true;
}

// This test is also negative, so empty and unknown codes are asked.
bool AsksSecurityPrint(std::string_view m) { return !OneOf(m, {"Cedar", "Alder"}); }
std::string_view PdfVersionOf(std::string_view m) {
  if (m == "Cedar") return "1.6";
  if (OneOf(m, {"Birch", "Alder"})) return "1.7";
  // Any code not listed, empty included, gets "1.3".
  return "1.3";
}

int WebPageColumn(std::string_view m) {
  if (OneOf(m, {"Gorse", "Firth2nd", "Elder", "Damson", "Cedar"})) return 0;
  if (OneOf(m, {"Birch", "Alder"})) return 1;
  return 2;
}

int StampRegistrationTemplate(std::string_view m) {
  if (OneOf(m, {"Cedar", "Birch"})) return res::kStampRegistrationUrl;
  if (m == "Damson") return res::kStampRegistrationUrlDamson;
  return 0;
}

}  // namespace qndv
