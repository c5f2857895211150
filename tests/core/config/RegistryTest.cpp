/*
 * Tests reg::Document, which parses and formats registry export text, and CRegistry, which keeps
 * each registry root in such a file. The parser tests pass text to Document::Parse, then check the
 * keys and values found and the count of skipped lines. They also check that Format output parses
 * back to the same text, including after random damage and from UTF-16 input. The CRegistry tests
 * point the configuration and program folders at temporary directories. They check file locations,
 * round trips of string and binary values, quiet read failures, refusal of unknown roots, file
 * modes, repair of damaged files, keys of other roots and concurrent writers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <thread>

#include "TestSupport.h"
#include "core/config/CRegistry.h"
#include "core/config/RegFile.h"

namespace qndv::test {
namespace {

// The key path used by every CRegistry test, written with single backslashes as registry paths
// are.
constexpr const char* kKey = "Software\\Merrow Tavrin\\QN-Dravelle\\1.0";

// Returns the permission, setuid, setgid and sticky bits of a path, or 0 when stat fails, so a
// missing file never matches an expected mode.
unsigned ModeOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// ---- The .reg text ----

TEST(RegFileTest, ParsesStringsDefaultsAndBinaryValues) {
  // The input uses CRLF endings, a header, a default value (@), escaped backslashes and quotes, a
  // hex value continued on a second line, an empty hex value and a dword.
  reg::Document doc = reg::Document::Parse(
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\A]\r\n"
      "@=\"default text\"\r\n"
      "\"Path\"=\"C:\\\\Program Files\\\\QN\\\\\"\r\n"
      "\"Quote\"=\"say \\\"hi\\\"\"\r\n"
      "\"Bin\"=hex:01,02,ff,\\\r\n"
      "  10,20\r\n"
      "\"Empty\"=hex:\r\n"
      "\"Count\"=dword:0000002a\r\n");
  EXPECT_EQ(doc.SkippedLines(), 0);
  // Keys are looked up without regard to case, and so are value names. The empty name means the
  // default value.
  const reg::Key* key = doc.FindKey("hkey_current_user\\software\\a");
  ASSERT_NE(key, nullptr);
  ASSERT_EQ(key->values.size(), 6u);
  EXPECT_EQ(key->Find("")->text, "default text");
  // Escapes are undone: a doubled backslash becomes one backslash, and \" becomes a quote.
  EXPECT_EQ(key->Find("path")->text, "C:\\Program Files\\QN\\");
  EXPECT_EQ(key->Find("Quote")->text, "say \"hi\"");
  EXPECT_EQ(key->Find("Bin")->type, reg::Value::Type::Binary);
  // The continuation line is joined, giving all five bytes in order.
  EXPECT_EQ(key->Find("Bin")->bytes, (std::vector<std::uint8_t>{1, 2, 0xff, 0x10, 0x20}));
  EXPECT_TRUE(key->Find("Empty")->bytes.empty());
  // Types other than string and hex are kept as Other, with their raw text after the equals sign,
  // so Format can write them back untouched.
  EXPECT_EQ(key->Find("Count")->type, reg::Value::Type::Other);
  EXPECT_EQ(key->Find("Count")->raw, "dword:0000002a");
}

TEST(RegFileTest, FormatReadsBackAsItWasAndWrapsLongBinaryValues) {
  reg::Document doc;
  reg::Key& key = doc.AddKey("HKEY_CURRENT_USER\\Software\\B");
  // The default value holds a backslash, a quote and a newline to test escaping. The next name
  // ends in a backslash and contains quotes.
  key.Set({"", reg::Value::Type::String, "at \\ and \" and\nline", {}, {}});
  key.Set({"Name \"with\" quotes\\", reg::Value::Type::String, "", {}, {}});
  // 99 bytes make a hex line longer than 80 characters, which forces wrapping. i*7 modulo 256
  // gives distinct bytes because 7 and 256 share no factor, so a shifted byte would show: 00, 07,
  // 0e, and so on.
  std::vector<std::uint8_t> bytes(99);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  key.Set({"UserSettingInfo", reg::Value::Type::Binary, {}, bytes, {}});
  key.Set({"Other", reg::Value::Type::Other, {}, {}, "hex(2):41,00,00,00"});
  doc.AddKey("HKEY_CURRENT_USER\\Software\\Empty key");

  std::string text = doc.Format();
  // Format writes LF endings and puts the header and a blank line first.
  EXPECT_EQ(text.rfind("Windows Registry Editor Version 5.00\n\n", 0), 0u);
  EXPECT_NE(text.find("@=\"at \\\\ and \\\" and\\nline\"\n"), std::string::npos);
  EXPECT_NE(text.find("\"UserSettingInfo\"=hex:00,07,0e,"), std::string::npos);
  EXPECT_NE(text.find(",\\\n  "), std::string::npos);  // continued as regedit does
  // Every output line, including continued hex lines, stays within 80 characters.
  for (size_t start = 0, nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
    EXPECT_LE(nl - start, 80u) << text.substr(start, nl - start);
  }

  reg::Document back = reg::Document::Parse(text);
  EXPECT_EQ(back.SkippedLines(), 0);
  // Formatting the parsed document gives the same text, so a second round trip changes nothing.
  EXPECT_EQ(back.Format(), text);
  const reg::Key* b = back.FindKey("HKEY_CURRENT_USER\\Software\\B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Find("")->text, "at \\ and \" and\nline");
  EXPECT_EQ(b->Find("Name \"with\" quotes\\")->text, "");
  EXPECT_EQ(b->Find("UserSettingInfo")->bytes, bytes);
  EXPECT_EQ(b->Find("Other")->raw, "hex(2):41,00,00,00");
  // A key with no values still survives the round trip.
  EXPECT_NE(back.FindKey("HKEY_CURRENT_USER\\Software\\Empty key"), nullptr);
}

// Each damaged sample, and what must still read.
TEST(RegFileTest, DamagedFilesSkipWhatTheyCannotReadAndKeepTheRest) {
  // skipped is the exact count of lines the parser cannot read. strings lists value names and the
  // text each must hold under HKEY_CURRENT_USER\K. absent lists names that must not be found
  // there.
  struct Case {
    const char* name;
    const char* text;
    int skipped;
    std::vector<std::pair<const char*, const char*>> strings;  // value name, text under K
    std::vector<const char*> absent;
  };
  // Garbage lines, a value without a name and an unknown value type each cost one line. An
  // unclosed header is skipped, and so is the value after it, because it belongs to no key; it is
  // not added to the K before it. The later [K] header then reopens K, so C joins A. Comments,
  // blank lines and blanks around headers or '=' are not counted as skipped.
  const std::vector<Case> cases = {
      {"garbage lines",
       "Windows Registry Editor Version 5.00\n\x01\x02 garbage\n[HKEY_CURRENT_USER\\K]\n"
       "what is this\n\"A\"=\"1\"\n=\"no name\"\n\"B\"=nonsense\n\"C\"=\"2\"\n",
       4,
       {{"A", "1"}, {"C", "2"}},
       {"B"}},
      {"truncated hex continuation at the end",
       "[HKEY_CURRENT_USER\\K]\n\"A\"=\"1\"\n\"Bin\"=hex:01,02,\\\n",
       1,
       {{"A", "1"}},
       {"Bin"}},
      {"truncated hex continuation before the next value",
       "[HKEY_CURRENT_USER\\K]\n\"Bin\"=hex:01,02,\\\n\"A\"=\"1\"\n",
       1,
       {{"A", "1"}},
       {"Bin"}},
      {"bad hex byte",
       "[HKEY_CURRENT_USER\\K]\n\"Bin\"=hex:01,zz,\\\n  03\n\"A\"=\"1\"\n",
       2,
       {{"A", "1"}},
       {"Bin"}},
      {"half-written key line: its values are not given to the key before",
       "[HKEY_CURRENT_USER\\K]\n\"A\"=\"1\"\n[HKEY_CURRENT_USER\\Half\n\"B\"=\"2\"\n"
       "[HKEY_CURRENT_USER\\K]\n\"C\"=\"3\"\n",
       2,
       {{"A", "1"}, {"C", "3"}},
       {"B"}},
      {"half-written string value",
       "[HKEY_CURRENT_USER\\K]\n\"A\"=\"unterminated\n\"B\"=\"2\"\n\"C\n",
       2,
       {{"B", "2"}},
       {"A"}},
      {"values before any key",
       "\"A\"=\"1\"\n[HKEY_CURRENT_USER\\K]\n\"B\"=\"2\"\n",
       1,
       {{"B", "2"}},
       {"A"}},
      {"no header, comments, blanks",
       "; note\n\n  [HKEY_CURRENT_USER\\K]  \n  \"A\" = \"1\"  \n",
       0,
       {{"A", "1"}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reg::Document doc = reg::Document::Parse(c.text);
    EXPECT_EQ(doc.SkippedLines(), c.skipped);
    const reg::Key* key = doc.FindKey("HKEY_CURRENT_USER\\K");
    ASSERT_NE(key, nullptr);
    for (auto [name, text] : c.strings) {
      ASSERT_NE(key->Find(name), nullptr) << name;
      EXPECT_EQ(key->Find(name)->text, text);
    }
    for (const char* name : c.absent) EXPECT_EQ(key->Find(name), nullptr) << name;
  }
}

// Any damage: cut short anywhere, bytes changed anywhere. The parser reads what it can,
// and what it writes back reads back the same.
TEST(RegFileTest, MangledFilesNeverFailAndWriteBackStably) {
  // The text holds escapes, a wrapped binary value, a default and an Other value, so cutting and
  // byte changes reach each form of syntax.
  reg::Document doc;
  reg::Key& key = doc.AddKey("HKEY_CURRENT_USER\\Software\\Merrow Tavrin\\QN-Dravelle\\1.0");
  key.Set({"InstallPath", reg::Value::Type::String, "/opt/qn \\ \"x\"/", {}, {}});
  key.Set(
      {"UserSettingInfo", reg::Value::Type::Binary, {}, std::vector<std::uint8_t>(99, 0xa5), {}});
  key.Set({"", reg::Value::Type::String, "default", {}, {}});
  doc.AddKey("HKEY_CURRENT_USER\\Software\\Other")
      .Set({"N", reg::Value::Type::Other, {}, {}, "dword:00000001"});
  const std::string text = doc.Format();
  std::uint32_t seed = 12345;
  // A linear congruential generator with a fixed seed, so every run mangles the text the same way
  // and a failure can be reproduced from the printed text.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 2000; ++round) {
    // Each round cuts the text to a random length, from 0 up to its full size. It then overwrites
    // zero to three random positions with a byte taken from bits 16 to 23 of the generator.
    std::string mangled = text.substr(0, next() % (text.size() + 1));
    for (int n = next() % 4; n > 0 && !mangled.empty(); --n) {
      mangled[next() % mangled.size()] = static_cast<char>(next() >> 16);
    }
    reg::Document once = reg::Document::Parse(mangled);
    std::string written = once.Format();
    // Parsing must not fail, and its output must be stable: parsing the written text again gives
    // the same text and skips no line.
    EXPECT_EQ(reg::Document::Parse(written).Format(), written) << mangled;
    EXPECT_EQ(reg::Document::Parse(written).SkippedLines(), 0) << mangled;
  }
}

TEST(RegFileTest, ReadsTheUtf16ThatRegeditWrites) {
  std::string utf8 =
      "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n"
      "\"Name\"=\"Gr\xC3\xBC\xC3\x9F\x65\"\r\n";
  // Builds UTF-16LE text, starting with the FF FE byte order mark, from the UTF-8 sample. It
  // handles only the single-byte and two-byte sequences the sample holds. For a lead byte of 0xC0
  // or more, the code point is the lead byte's low five bits shifted left six, joined with the low
  // six bits of the next byte.
  std::string utf16 = "\xFF\xFE";
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = c;
    if (c >= 0xC0) {  // the two-byte characters of this sample
      cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
    }
    // Each code unit is written low byte first, as little-endian order requires.
    utf16 += static_cast<char>(cp & 0xFF);
    utf16 += static_cast<char>(cp >> 8);
  }
  reg::Document doc = reg::Document::Parse(utf16);
  ASSERT_NE(doc.FindKey("HKEY_CURRENT_USER\\K"), nullptr);
  // The parser converts the text back to UTF-8, so the value matches the sample's own bytes.
  EXPECT_EQ(doc.FindKey("HKEY_CURRENT_USER\\K")->Find("Name")->text,
            "Gr\xC3\xBC\xC3\x9F"
            "e");
}

TEST(RegFileTest, KeyPathsAreNormalisedAndSubkeysCount) {
  // A trailing backslash in the header is dropped, and the lookup ignores a leading backslash as
  // well as case.
  reg::Document doc = reg::Document::Parse("[HKEY_LOCAL_MACHINE\\Software\\A\\B\\]\n");
  EXPECT_NE(doc.FindKey("\\HKEY_LOCAL_MACHINE\\software\\a\\b"), nullptr);
  // True for a parent of a stored key, but only whole path parts match, so A\B does not make AB
  // exist. It is false for a path below every stored key.
  EXPECT_TRUE(doc.HasKeyOrSubkey("HKEY_LOCAL_MACHINE\\Software\\A"));
  EXPECT_FALSE(doc.HasKeyOrSubkey("HKEY_LOCAL_MACHINE\\Software\\AB"));
  EXPECT_FALSE(doc.HasKeyOrSubkey("HKEY_LOCAL_MACHINE\\Software\\A\\B\\C"));
}

// ---- CRegistry on the files ----

class RegistryTest : public ::testing::Test {
 protected:
  TempDir config;
  TempDir program;
  // The configuration home does not exist yet, so writes must create it. The mode test below
  // checks the folders made that way.
  ScopedEnv configHome{"XDG_CONFIG_HOME", config / "xdg"};
  ScopedEnv programHome{"QNDV_HOME", program.Path()};
  CRegistry registry;
  // The four roots CRegistry accepts; any other value is refused.
  const std::vector<RegistryRoot> roots{RegistryRoot::CurrentUser, RegistryRoot::LocalMachine,
                                        RegistryRoot::Users, RegistryRoot::CurrentConfig};
};

TEST_F(RegistryTest, EachRootHasItsOwnFile) {
  // The user-side roots are files in a subfolder of the configuration home, while LocalMachine is
  // machine.reg in the program folder.
  EXPECT_EQ(CRegistry::FilePath(RegistryRoot::CurrentUser), config / "xdg/QN-Dravelle/user.reg");
  EXPECT_EQ(CRegistry::FilePath(RegistryRoot::LocalMachine), program / "machine.reg");
  EXPECT_EQ(CRegistry::FilePath(RegistryRoot::Users), config / "xdg/QN-Dravelle/users.reg");
  EXPECT_EQ(CRegistry::FilePath(RegistryRoot::CurrentConfig),
            config / "xdg/QN-Dravelle/current-config.reg");
}

TEST_F(RegistryTest, ValuesRoundTripInEveryRoot) {
  std::vector<std::uint8_t> bytes{0, 1, 2, 0x7f, 0x80, 0xff};
  for (RegistryRoot root : roots) {
    SCOPED_TRACE(CRegistry::FilePath(root));
    // The name "*" stands for the default value, which the file stores as @. Names are read back
    // without regard to case.
    ASSERT_TRUE(registry.SetString(root, kKey, "Text", "C:\\path\\ with \"quotes\""));
    ASSERT_TRUE(registry.SetString(root, kKey, "*", "the default"));
    ASSERT_TRUE(registry.SetBinary(root, kKey, "Bin", bytes));
    EXPECT_EQ(registry.GetString(root, kKey, "Text"), "C:\\path\\ with \"quotes\"");
    EXPECT_EQ(registry.GetString(root, kKey, "text"), "C:\\path\\ with \"quotes\"");
    EXPECT_EQ(registry.GetString(root, kKey, "*"), "the default");
    EXPECT_EQ(registry.GetBinary(root, kKey, "Bin"), bytes);
    EXPECT_TRUE(registry.KeyExists(root, kKey));
    EXPECT_NE(ReadFile(CRegistry::FilePath(root)).find("@=\"the default\""), std::string::npos);
  }
  // Each value went into its own root's file only.
  ASSERT_TRUE(registry.SetString(RegistryRoot::Users, kKey, "OnlyHere", "x"));
  // Reading the CurrentUser root does not see a value that was set only in Users.
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "OnlyHere"), "");
  EXPECT_EQ(registry.GetString(RegistryRoot::Users, kKey, "OnlyHere"), "x");
}

TEST_F(RegistryTest, StringsAreStoredWithoutTheirNulAndReadBackUnchanged) {
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "Name", "plotter-7 *"));
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Name"), "plotter-7 *");
  // Only the part before the first NUL is stored, so "ab\0cd" reads back as "ab". CRLF inside a
  // value survives.
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "Cut", std::string("ab\0cd", 5)));
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Cut"), "ab");
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "Empty", ""));
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Empty"), "");
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "Lines", "one\r\ntwo"));
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Lines"), "one\r\ntwo");
  // Overwriting keeps the other values.
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "Name", "other"));
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Name"), "other");
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Cut"), "ab");
}

TEST_F(RegistryTest, ReadsFailQuietly) {
  // A missing file, a value of the other type or an absent key gives an empty string or false,
  // never an error.
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Name"), "");  // no file
  EXPECT_FALSE(registry.GetBinary(RegistryRoot::CurrentUser, kKey, "Bin"));
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, kKey));
  ASSERT_TRUE(registry.SetBinary(RegistryRoot::CurrentUser, kKey, "Bin", {1}));
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "Text", "t"));
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Bin"), "");  // not a string
  EXPECT_FALSE(registry.GetBinary(RegistryRoot::CurrentUser, kKey, "Text"));  // not binary
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, "Software\\Other", "Text"), "");
}

TEST_F(RegistryTest, OtherRootsAreRefused) {
  // 7 is outside the four roots, so each call here fails and FilePath is empty.
  auto bad = static_cast<RegistryRoot>(7);
  EXPECT_FALSE(registry.SetString(bad, kKey, "A", "1"));
  EXPECT_EQ(registry.GetString(bad, kKey, "A"), "");
  EXPECT_FALSE(registry.SetBinary(bad, kKey, "A", {1}));
  EXPECT_FALSE(registry.GetBinary(bad, kKey, "A"));
  EXPECT_FALSE(registry.DeleteValue(bad, kKey, "A"));
  EXPECT_FALSE(registry.KeyExists(bad, kKey));
  EXPECT_FALSE(registry.CreateKey(bad, kKey));
  EXPECT_EQ(CRegistry::FilePath(bad), "");
}

TEST_F(RegistryTest, DeletesValues) {
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "A", "1"));
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "*", "d"));
  // Names match without regard to case. Deleting a value that is gone, or one under a key that is
  // absent, returns false. The key itself is never removed.
  EXPECT_TRUE(registry.DeleteValue(RegistryRoot::CurrentUser, kKey, "a"));
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "A"), "");
  EXPECT_FALSE(registry.DeleteValue(RegistryRoot::CurrentUser, kKey, "A"));  // gone already
  EXPECT_TRUE(registry.DeleteValue(RegistryRoot::CurrentUser, kKey, "*"));
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "*"), "");
  EXPECT_FALSE(registry.DeleteValue(RegistryRoot::CurrentUser, "Software\\None", "A"));
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::CurrentUser, kKey));  // the key stays
}

TEST_F(RegistryTest, KeysExistWhenCreatedOrHoldingSubkeys) {
  // The empty path names the root itself, which exists even before its file does.
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::LocalMachine, ""));  // a root always opens
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::LocalMachine, kKey));
  ASSERT_TRUE(registry.CreateKey(RegistryRoot::LocalMachine, kKey));
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::LocalMachine, kKey));
  // Parents of a created key exist whatever their case, and leading or trailing backslashes are
  // ignored. A child of the key does not exist, and the CurrentUser root does not see the key.
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::LocalMachine, "software\\merrow tavrin"));
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::LocalMachine, "\\" + std::string(kKey) + "\\"));
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::LocalMachine, std::string(kKey) + "\\Sub"));
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, kKey));
  EXPECT_NE(ReadFile(program / "machine.reg")
                .find("[HKEY_LOCAL_MACHINE\\Software\\Merrow Tavrin\\QN-Dravelle\\1.0]"),
            std::string::npos);
}

TEST_F(RegistryTest, FilesAreTheUsersAlone) {
  ASSERT_TRUE(registry.SetBinary(RegistryRoot::CurrentUser, kKey, "UserSettingInfo", {1, 2}));
  // The file gets mode 0600, and each folder created for it gets 0700. The count of one entry
  // shows that the write left no temporary file beside it.
  EXPECT_EQ(ModeOf(CRegistry::FilePath(RegistryRoot::CurrentUser)), 0600u);
  EXPECT_EQ(ModeOf(config / "xdg/QN-Dravelle"), 0700u);
  EXPECT_EQ(ModeOf(config / "xdg"), 0700u);
  ASSERT_TRUE(registry.SetString(RegistryRoot::LocalMachine, kKey, "A", "1"));
  EXPECT_EQ(ModeOf(program / "machine.reg"), 0600u);
  // Nothing is left beside them.
  EXPECT_EQ(FilesStartingWith(config / "xdg/QN-Dravelle", "").size(), 1u);
}

TEST_F(RegistryTest, DamagedFileStillReadsAndIsRepairedByTheNextWrite) {
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "Keep", "kept"));
  std::string path = CRegistry::FilePath(RegistryRoot::CurrentUser);
  // Appends a truncated hex value and an unclosed header with a value after it.
  WriteFile(path, ReadFile(path) + "\"Broken\"=hex:01,\\\n[HKEY_CURRENT_USER\\Half\n\"X\"=\"1\"\n");
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Keep"), "kept");
  EXPECT_FALSE(registry.GetBinary(RegistryRoot::CurrentUser, kKey, "Broken"));
  // A write rewrites the whole file from what was parsed, so the unreadable lines vanish while
  // Keep survives.
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "New", "n"));
  EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey, "Keep"), "kept");
  EXPECT_EQ(ReadFile(path).find("Half"), std::string::npos);
}

TEST_F(RegistryTest, KeepsKeysOfOtherRootsInAFile) {
  std::string path = CRegistry::FilePath(RegistryRoot::CurrentUser);
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "A", "1"));
  // A key under a root this file does not serve is kept through the next rewrite.
  WriteFile(path, ReadFile(path) + "[HKEY_CLASSES_ROOT\\.plt]\n@=\"plot\"\n");
  ASSERT_TRUE(registry.SetString(RegistryRoot::CurrentUser, kKey, "B", "2"));
  EXPECT_NE(ReadFile(path).find("[HKEY_CLASSES_ROOT\\.plt]\n@=\"plot\""), std::string::npos);
}

TEST_F(RegistryTest, WritersAtOnceKeepEveryChange) {
  // Six threads, each with its own CRegistry, write ten different values to the same file at once.
  // All sixty must be present afterwards, so no read-modify-write of the file may undo another
  // thread's change.
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([t] {
      CRegistry r;
      for (int i = 0; i < 10; ++i) {
        r.SetString(RegistryRoot::CurrentUser, kKey,
                    "T" + std::to_string(t) + "_" + std::to_string(i), "v");
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < 6; ++t) {
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(registry.GetString(RegistryRoot::CurrentUser, kKey,
                                   "T" + std::to_string(t) + "_" + std::to_string(i)),
                "v");
    }
  }
}

}  // namespace
}  // namespace qndv::test
