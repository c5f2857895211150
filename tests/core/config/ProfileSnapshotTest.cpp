/*
 * Checks that CProfile::Snapshot, which reads an ini file once, answers each lookup exactly as a
 * CProfile that reads the file on every call. The sample mixes CRLF and LF endings and has a key
 * before any section, quoted and padded values, and a comment. It also has repeated keys and
 * sections that differ only in case, an empty section and a header with spaces. Each case is
 * compared both ways, and then the snapshot's behaviour after a write through it is checked.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/config/CProfile.h"

namespace qndv::test {
namespace {

// A profile read once answers as one that reads the file for every question.
TEST(ProfileSnapshotTest, ReadsAsTheFileReadEachTime) {
  TempDir dir;
  const std::string path = dir / "ticket.ini";
  WriteFile(path,
            "Loose=before any section\r\n"
            "[Job]\r\n"
            "Owner = \"Drafting office\" \r\n"
            "; Owner=comment\r\n"
            "Queue=7\r\n"
            "[entry1]\r\n"
            "Path=a.plt\r\n"
            "PATH=second.plt\r\n"
            "[Entry2]\r\n"
            "Path='b.plt'\r\n"
            "Copies=x3\r\n"
            "[ENTRY1]\r\n"
            "Path=later section of the same name.plt\r\n"
            "Extra=1\r\n"
            "[Empty]\r\n"
            "[ Spaced ]\n"
            "Key = value with = sign");
  const CProfile fresh(path);
  const CProfile once = CProfile::Snapshot(path);
  const std::pair<const char*, const char*> reads[] = {
      {"Job", "Owner"},   {"JOB", "owner"},    {"Job", "Queue"},   {"Job", "Loose"},
      {"Entry1", "Path"}, {"Entry1", "Extra"}, {"Entry2", "Path"}, {"Entry2", "Copies"},
      {"Empty", "Path"},  {"Spaced", "Key"},   {"Absent", "Path"}, {"", "Loose"}};
  for (const auto& [section, key] : reads) {
    SCOPED_TRACE(std::string(section) + "/" + key);
    // Both profiles get the same default, and both GetInt outputs start at -1. A difference in the
    // return value or in the stored number will therefore show.
    EXPECT_EQ(once.GetString(section, key, kNothing), fresh.GetString(section, key, kNothing));
    int a = -1, b = -1;
    EXPECT_EQ(once.GetInt(section, key, a), fresh.GetInt(section, key, b));
    EXPECT_EQ(a, b);
  }
  // Quotes and padding are stripped from values. For duplicates, the first key in the first
  // matching section wins, whatever the case.
  EXPECT_EQ(once.GetString("Job", "Owner", kNothing), "Drafting office");
  EXPECT_EQ(once.GetString("entry1", "path", kNothing), "a.plt");
  for (const char* section : {"Job", "ENTRY1", "Entry2", "Empty", "Absent"}) {
    std::vector<std::string> a, b;
    once.GetKeys(section, a);
    fresh.GetKeys(section, b);
    EXPECT_EQ(a, b) << section;
  }

  // Later changes of the file are not seen; a write through the profile is.
  WriteFile(path, "[Job]\nOwner=someone else\n");
  EXPECT_EQ(once.GetString("Job", "Owner", kNothing), "Drafting office");
  // WriteString returns 1 on success. After it, the snapshot also shows the Owner that was written
  // to the file by hand, so the write made it read the file again.
  ASSERT_EQ(once.WriteString("Job", "Queue", "9"), 1);
  EXPECT_EQ(once.GetString("Job", "Owner", kNothing), "someone else");
  EXPECT_EQ(once.GetString("Job", "Queue", kNothing), "9");

  // A missing file gives the default and an empty key list, yet GetKeys still returns 1.
  const CProfile missing = CProfile::Snapshot(dir / "absent.ini");
  EXPECT_EQ(missing.GetString("Job", "Owner", "def"), "def");
  std::vector<std::string> none;
  EXPECT_EQ(missing.GetKeys("Job", none), 1);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace qndv::test
