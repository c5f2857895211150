/*
 * Answers edition questions by exact, case-sensitive comparison of the edition name with fixed
 * lists.
 */
#include "core/config/Edition.h"

namespace qndv {

bool HasFolderFinisher(std::string_view e) {
  return e == "JP" || e == "AP" || e == "CL" || e == "TC_DMO_EN";
}

bool HasFolderProgramChoice(std::string_view e) {
  return e == "AP" || e == "CL" || e == "TC_DMO_EN";
}

}  // namespace qndv
