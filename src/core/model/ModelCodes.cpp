#include "core/model/ModelCodes.h"

#include <initializer_list>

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
bool HasFinisher(std::string_view m) { return m != "Gorse"; }
bool IsAlder(std::string_view m) { return m == "Alder"; }

}  // namespace qndv
