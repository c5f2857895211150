/*
 * Table-driven tests pin down the secure-print validators. Each case passes inputs to
 * ValidatePrivatePrint, ValidateSecurityPrint or ValidatePrivatePrintValues and expects either 0,
 * meaning accepted, or the resource id of the one message to show. The tables also fix the order
 * in which the rules are checked: a case that breaks several rules expects only the id of the
 * first one.
 */
#include <gtest/gtest.h>

#include "core/config/ResourceIds.h"
#include "core/secureprint/SecurePrintSettings.h"
#include "core/secureprint/SecurePrintValidation.h"

namespace qndv {
namespace {

// The cases probe each limit at its edge and one past it. A 32-character user name passes while 33
// fails, and a 13-character password fails. A double quote or control character is refused in some
// fields but accepted in others. The leading field of the input switches the user-name check on:
// with 0 an empty name passes, and with 1 a name of only spaces counts as empty.
TEST(SecurePrintValidationTest, PrivatePrintRulesInOrder) {
  struct Case {
    PrivatePrintInput in;
    bool atPrintTime;
    int id;
  };
  // With ask, the settings-time check (atPrintTime false) accepts an input that the print-time
  // check refuses, as the last two cases show.
  const int stored = kPrivatePrintUseStored, ask = kPrivatePrintAskAtPrintTime;
  const Case cases[] = {
      {{1, "alice", "pass", "D-1", stored}, false, 0},
      {{0, "", "", "", stored}, false, 0},
      {{1, "   ", "", "", stored}, false, res::kPrivateUserNameEmpty},
      {{1, std::string(33, 'a'), "", "", stored}, false, res::kPrivateUserNameInvalid},
      {{1, std::string(32, 'a'), "", "", stored}, false, 0},
      {{1, "al\"ice", "", "", stored}, false, res::kPrivateUserNameInvalid},
      {{1, "al\xC3\xA9", "", "", stored}, false, res::kPrivateUserNameInvalid},
      {{1, "a b", "", "", stored}, false, 0},
      {{0, "", "abc", "", stored}, false, res::kPrivatePasswordInvalid},
      {{0, "", "1234567890123", "", stored}, false, res::kPrivatePasswordInvalid},
      {{0, "", "p\tss", "", stored}, false, res::kPrivatePasswordInvalid},
      {{0, "", "p ss", "", stored}, false, 0},
      {{0, "", "", std::string(33, 'd'), stored}, false, res::kPrivateDaidInvalid},
      {{0, "", "", "d\x7F", stored}, false, res::kPrivateDaidInvalid},
      {{0, "", "", "d\ne", stored}, false, res::kPrivateDaidInvalid},
      {{0, "", "", "dept \"7\"", stored}, false, 0},
      // The first rule broken decides.
      {{1, "", "x", "\x7F", stored}, false, res::kPrivateUserNameEmpty},
      // Asked at print time: nothing to check in the settings, everything when printing.
      {{1, "", "x", "", ask}, false, 0},
      {{1, "", "x", "", ask}, true, res::kPrivateUserNameEmpty},
  };
  // The streamed fields label a failing case, since the cases carry no name of their own.
  for (const Case& c : cases) {
    EXPECT_EQ(ValidatePrivatePrint(c.in, c.atPrintTime), c.id)
        << c.in.userName << "|" << c.in.password << "|" << c.in.daid;
  }
}

// Per these cases, security print needs a user name and a PIN of 4 to 12 digits only. Unlike
// private print, a space in the user name is refused. With both fields empty, the user-name error
// wins.
TEST(SecurePrintValidationTest, SecurityPrintRulesInOrder) {
  struct Case {
    const char* user;
    const char* pin;
    int id;
  };
  const Case cases[] = {
      {"alice", "1234", 0},
      {"alice", "123456789012", 0},
      {"", "1234", res::kSecurityUserNameEmpty},
      {"al ice", "1234", res::kSecurityUserNameInvalid},
      {"al\"ice", "1234", res::kSecurityUserNameInvalid},
      {"al\xC3\xA9", "1234", res::kSecurityUserNameInvalid},
      {"alice", "", res::kSecurityPinEmpty},
      {"alice", "123", res::kSecurityPinInvalid},
      {"alice", "1234567890123", res::kSecurityPinInvalid},
      {"alice", "12a4", res::kSecurityPinInvalid},
      {"", "", res::kSecurityUserNameEmpty},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValidateSecurityPrint(c.user, c.pin), c.id) << c.user << "|" << c.pin;
  }
}

// Values given outside the dialog (a ticket, the command line) are used as given: they
// are checked whatever their timing says.
TEST(SecurePrintValidation, GivenPrivatePrintValuesAreAlwaysChecked) {
  // Both timings run the same steps on one settings object. Each step undoes the previous change:
  // defaults pass, then a 26-character password fails, then the password is cleared and
  // userNameSource 1 with no name gives the empty-name error.
  for (int timing : {kPrivatePrintUseStored, kPrivatePrintAskAtPrintTime}) {
    PrivatePrintSettings v;
    v.timing = timing;
    EXPECT_EQ(ValidatePrivatePrintValues(v), 0);
    v.password = std::string(26, 'p');
    EXPECT_EQ(ValidatePrivatePrintValues(v), res::kPrivatePasswordInvalid) << timing;
    v.password.clear();
    v.userNameSource = 1;
    EXPECT_EQ(ValidatePrivatePrintValues(v), res::kPrivateUserNameEmpty) << timing;
  }
}

}  // namespace
}  // namespace qndv
