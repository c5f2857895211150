/*
 * Offers the registered owner names; when none is registered it offers the shown login name, and
 * an empty list when that is empty too.
 */
#include "core/secureprint/OwnerChoices.h"

#include "core/config/NameLists.h"
#include "core/secureprint/LoginName.h"

namespace qndv {

std::vector<std::string> OfferedOwnerNames() {
  std::vector<std::string> names = ReadOwnerNames();
  if (names.empty()) {
    std::string login = ShownLoginName();
    if (!login.empty()) names.push_back(std::move(login));
  }
  return names;
}

}  // namespace qndv
