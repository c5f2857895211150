/*
 * Checks the values a ticket or the options supply before composing: the owner text first, then
 * the security print values when security print is on, then any given private print values.
 */
#include "cli/JobValueChecks.h"

#include "cli/JobTicket.h"
#include "core/config/ResourceIds.h"
#include "core/secureprint/SecurePrintValidation.h"
#include "core/ui/UserInterface.h"

namespace qndv::cli {

bool CheckGivenValues(const JobTicket& job, UserInterface& ui) {
  // The job header carries the owner between double quotes, which PJL cannot escape.
  const std::string& owner = job.window.owner;
  if (owner.find('"') != std::string::npos) {
    ui.ShowMessage(res::kNameRefusedCharacter, MessageIcon::Error,
                   RefusedCharacterInserts(EntryKind::OwnerName, owner));
    return false;
  }
  int id = 0;
  // Each validator returns a message id, which is 0 when the values pass. A later check runs only
  // while id is still 0, so at most one message is shown.
  if (job.window.securityPrint) id = ValidateSecurityPrint(job.security.userName, job.security.pin);
  if (id == 0 && job.privatePrintGiven) id = ValidatePrivatePrintValues(job.privatePrint);
  if (id == 0) return true;
  ui.ShowMessage(id);
  return false;
}

}  // namespace qndv::cli
