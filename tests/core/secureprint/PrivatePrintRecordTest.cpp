/*
 * Checks the text record that holds private-print settings. FormatPrivatePrintRecord builds it
 * from the settings and the login name, ParsePrivatePrintRecord reads it back, and the store
 * functions keep it as a 99-byte binary value in the current user's registry file. The record
 * tests work on strings alone. The store tests point XDG_CONFIG_HOME at a temporary folder, so
 * each test gets its own registry file.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/config/CRegistry.h"
#include "core/config/ResourceIds.h"
#include "core/secureprint/PrivatePrintRecord.h"
#include "core/secureprint/PrivatePrintStore.h"

namespace qndv::test {
namespace {

// Builds settings marked set with the stored timing, in field order: set, user-name source,
// timing, entered user name, password, identifier.
PrivatePrintSettings Stored(int source, std::string user, std::string password, std::string daid) {
  return {1, source, kPrivatePrintUseStored, std::move(user), std::move(password), std::move(daid)};
}

TEST(PrivatePrintRecordTest, TextHasTheStoredLayout) {
  struct Case {
    PrivatePrintSettings settings;
    std::string text;
  };
  // Empty fields are written as NOTHING. With source 0 the login name takes the place of the
  // entered one, and the password appears only in encoded form.
  const Case cases[] = {
      {Stored(1, "alice", "pass1234", "DEPT-7"), " 1  1 493 5 alice  c GwUJAlpWSUU=  6 DEPT-7"},
      {Stored(0, "ignored", "", ""), " 1  0 493 4 jdoe  0 NOTHING  0 "},
      {{0, 0, kPrivatePrintAskAtPrintTime, "", "", "X"}, " 0  0 498 4 jdoe  0 NOTHING  1 X"},
      {Stored(1, "", "1234", ""), " 1  1 493 7 NOTHING  8 WlZJRQ==  0 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatPrivatePrintRecord(c.settings, "jdoe"), c.text);
  }
}

TEST(PrivatePrintRecordTest, RoundTripsByTiming) {
  struct Case {
    const char* what;
    PrivatePrintSettings stored;
    PrivatePrintSettings loaded;
  };
  const Case cases[] = {
      {"stored values come back", Stored(1, "alice", "pass1234", "DEPT-7"),
       Stored(1, "alice", "pass1234", "DEPT-7")},
      {"the login name is not kept as an entered name", Stored(0, "x", "abcd", ""),
       Stored(0, "", "abcd", "")},
      {"an empty password stays empty", Stored(1, "bob", "", "D"), Stored(1, "bob", "", "D")},
      {"asked at print time keeps only the identifier",
       {1, 1, kPrivatePrintAskAtPrintTime, "alice", "pass1234", "DEPT-7"},
       {1, 0, kPrivatePrintAskAtPrintTime, "", "", "DEPT-7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto text = FormatPrivatePrintRecord(c.stored, "jdoe");
    ASSERT_TRUE(text);
    PrivatePrintSettings loaded;
    // The parser gets the text padded with NUL bytes to 99, the size the store writes, so it must
    // find the end of the record inside the padding.
    ASSERT_TRUE(ParsePrivatePrintRecord(*text + std::string(99 - text->size(), '\0'), loaded));
    EXPECT_EQ(loaded.set, c.loaded.set);
    EXPECT_EQ(loaded.userNameSource, c.loaded.userNameSource);
    EXPECT_EQ(loaded.timing, c.loaded.timing);
    EXPECT_EQ(loaded.enteredUserName, c.loaded.enteredUserName);
    EXPECT_EQ(loaded.password, c.loaded.password);
    EXPECT_EQ(loaded.daid, c.loaded.daid);
  }
}

TEST(PrivatePrintRecordTest, RecordThatWouldNotFitIsRefused) {
  // Two 32-character fields with a 12-character password make a record that does not fit; cutting
  // the identifier to 20 characters makes it fit.
  PrivatePrintSettings s = Stored(1, std::string(32, 'u'), "pass12345678", std::string(32, 'd'));
  EXPECT_FALSE(FormatPrivatePrintRecord(s, "jdoe"));
  s.daid = std::string(20, 'd');
  EXPECT_TRUE(FormatPrivatePrintRecord(s, "jdoe"));
  // A long login name counts too when it is the owner.
  EXPECT_FALSE(FormatPrivatePrintRecord(Stored(0, "", "", ""), std::string(90, 'l')));
}

TEST(PrivatePrintRecordTest, DamagedRecordsLeaveTheSettingsAlone) {
  const PrivatePrintSettings start;
  // Each damaged input must fail and leave the timing and the set flag as they were. The inputs
  // include an empty text, a record cut short, 99 NUL bytes and a 200-byte text.
  for (std::string damaged :
       {std::string(), std::string("garbage"), std::string(" 1  1 777 5 alice 0 NOTHING 0 "),
        std::string(" 1  1 493"), std::string(99, '\0'), std::string(200, 'f')}) {
    PrivatePrintSettings s = start;
    EXPECT_FALSE(ParsePrivatePrintRecord(damaged, s)) << damaged;
    EXPECT_EQ(s.timing, start.timing);
    EXPECT_EQ(s.set, 0);
  }
}

// The record goes through the current user's registry file.
class PrivatePrintStoreTest : public ::testing::Test {
 protected:
  TempDir config;
  ScopedEnv configEnv{"XDG_CONFIG_HOME", config.Path()};
  // The registry writes to a file under XDG_CONFIG_HOME, which the encoded-password check then
  // reads directly.
  CRegistry registry;
  const std::string key = "Software\\Merrow Tavrin\\QN-Dravelle\\1.0";
};

TEST_F(PrivatePrintStoreTest, StoresNinetyNineBytesAndLoadsThemBack) {
  PrivatePrintSettings s = Stored(1, "alice", "pass1234", "DEPT-7");
  ASSERT_EQ(StorePrivatePrintSettings(registry, key, s, "jdoe"), 0);
  auto bytes = registry.GetBinary(RegistryRoot::CurrentUser, key, kPrivatePrintValue);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 99u);
  PrivatePrintSettings loaded;
  LoadPrivatePrintSettings(registry, key, loaded);
  EXPECT_EQ(loaded.password, "pass1234");
  EXPECT_EQ(loaded.daid, "DEPT-7");
  // The password is kept encoded, never in clear.
  EXPECT_EQ(ReadFile(CRegistry::FilePath(RegistryRoot::CurrentUser)).find("pass1234"),
            std::string::npos);
}

TEST_F(PrivatePrintStoreTest, TooLongRecordKeepsTheOneStoredBefore) {
  ASSERT_EQ(StorePrivatePrintSettings(registry, key, Stored(1, "alice", "", "D"), "jdoe"), 0);
  // Storing a record that is too long returns the resource id for that error, and the value stored
  // before it is left intact, as the reload shows.
  EXPECT_EQ(StorePrivatePrintSettings(
                registry, key,
                Stored(1, std::string(32, 'u'), "pass12345678", std::string(32, 'd')), "jdoe"),
            res::kPrivatePrintRecordTooLong);
  PrivatePrintSettings loaded;
  LoadPrivatePrintSettings(registry, key, loaded);
  EXPECT_EQ(loaded.enteredUserName, "alice");
  EXPECT_EQ(loaded.daid, "D");
}

TEST_F(PrivatePrintStoreTest, NothingStoredKeepsTheStartValues) {
  PrivatePrintSettings loaded;
  // With nothing stored, loading leaves the settings as default-constructed: not set and asked at
  // print time.
  LoadPrivatePrintSettings(registry, key, loaded);
  EXPECT_EQ(loaded.set, 0);
  EXPECT_EQ(loaded.timing, kPrivatePrintAskAtPrintTime);
}

}  // namespace
}  // namespace qndv::test
