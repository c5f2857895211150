/*
 * Checks the private print and security print entries and returns the message id of the first rule
 * broken, or 0. Each rule is a length limit plus a byte class that AllBytes tests over unsigned
 * bytes. Every class rejects bytes above 0x7E, so multi-byte characters always fail.
 */
#include "core/secureprint/SecurePrintValidation.h"

#include <algorithm>

#include "core/config/ResourceIds.h"
#include "core/secureprint/SecurePrintSettings.h"

namespace qndv {

namespace {

constexpr size_t kUserNameLimit = 32;
constexpr size_t kDaidLimit = 32;

bool AllBytes(const std::string& text, bool (*ok)(unsigned char)) {
  return std::all_of(text.begin(), text.end(),
                     [ok](char c) { return ok(static_cast<unsigned char>(c)); });
}

// Printable ASCII: what the printer's panel can show and the job header can carry.
bool Printable(unsigned char c) { return c >= 0x20 && c <= 0x7E; }
bool PrintableNoQuote(unsigned char c) { return Printable(c) && c != '"'; }
bool VisibleNoQuote(unsigned char c) { return c >= 0x21 && c <= 0x7E && c != '"'; }
// The identifier may hold spaces and punctuation but no multi-byte character, no DEL,
// and no control character, which would end its PJL line early.
bool DaidByte(unsigned char c) { return c >= 0x20 && c < 0x7F; }
bool Digit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

int ValidatePrivatePrint(const PrivatePrintInput& in, bool atPrintTime) {
  // Only the stored timing is checked unless atPrintTime is set; ValidatePrivatePrintValues always
  // sets it.
  if (in.timing != kPrivatePrintUseStored && !atPrintTime) return 0;
  if (in.userNameSource == 1) {
    // A name made only of white space counts as empty.
    if (in.userName.find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
      return res::kPrivateUserNameEmpty;
    }
    if (in.userName.size() > kUserNameLimit || !AllBytes(in.userName, PrintableNoQuote)) {
      return res::kPrivateUserNameInvalid;
    }
  }
  // An empty password passes; "abc" fails on length, and so does any password of 13 bytes or more.
  if (!in.password.empty() &&
      (in.password.size() < 4 || in.password.size() > 12 || !AllBytes(in.password, Printable))) {
    return res::kPrivatePasswordInvalid;
  }
  if (in.daid.size() > kDaidLimit || !AllBytes(in.daid, DaidByte)) return res::kPrivateDaidInvalid;
  return 0;
}

int ValidatePrivatePrintValues(const PrivatePrintSettings& v) {
  return ValidatePrivatePrint({v.userNameSource, v.enteredUserName, v.password, v.daid, v.timing},
                              true);
}

int ValidateSecurityPrint(const std::string& userName, const std::string& pin) {
  // Security print has no optional field: an empty name or PIN fails before its content is
  // checked.
  if (userName.empty()) return res::kSecurityUserNameEmpty;
  if (!AllBytes(userName, VisibleNoQuote)) return res::kSecurityUserNameInvalid;
  if (pin.empty()) return res::kSecurityPinEmpty;
  if (pin.size() < 4 || pin.size() > 12 || !AllBytes(pin, Digit)) return res::kSecurityPinInvalid;
  return 0;
}

}  // namespace qndv
