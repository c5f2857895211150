#pragma once

#include <string>
#include <vector>

#include "core/config/NameLists.h"

namespace qndv {
class UserInterface;
}

namespace qndv::cli {

struct JobTicket;

// The inserts of message 511 or 544 (the refused character and the refused set) are the
// core's, as the options sheet shows them.
using ::qndv::RefusedCharacterInserts;

/// Applies the dialogs' rules to the values a ticket or the options gave, before
/// anything is composed: the owner as the owner list would take it (544 for a double
/// quote), the security print user name and PIN when security print is on, and given
/// private print values. False after the first failing rule's message.
bool CheckGivenValues(const JobTicket& job, UserInterface& ui);

}  // namespace qndv::cli
