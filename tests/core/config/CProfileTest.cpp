/*
 * Tests CProfile, which reads and writes ini files made of sections and key=value lines. Reads
 * trim blanks, strip one matching pair of quotes and compare sections and keys without regard to
 * case. Only the first section of a name and the first matching key count, and a caller's default
 * comes back when nothing matches. Writes change only the line concerned, keep each line's ending
 * and create missing files. They refuse text that would break the format. A CProfile with no path
 * fails every call, and two objects on one file see each other's writes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestSupport.h"
#include "core/config/CProfile.h"

namespace qndv::test {
namespace {

// Each line of the sample exercises one read rule, and the text ends without a line break.
const char kSample[] =
    "; a comment line\n"
    "[General]\n"
    "  Name  =  spaced value  \n"
    "Quoted=\"  kept blanks  \"\n"
    "Single='x'\n"
    "Half=\"open\n"
    "Mixed=\"a'\n"
    "Empty=\n"
    "name=second of the same key\n"
    "NoEquals line\n"
    "Number=42abc\n"
    "Negative=-7\n"
    "\n"
    "[general]\n"
    "Other=from the second section\n"
    "[Last]\n"
    "Key=last";

TEST(CProfileTest, ReadsAsProfileCallersExpect) {
  TempDir dir;
  std::string path = dir / "a.ini";
  WriteFile(path, kSample);
  CProfile p(path);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // Half and Mixed keep their quotes because quotes are removed only when both ends carry the same
  // quote character. The comment line and the line without "=" are not keys, so the default comes
  // back for them.
  const Case cases[] = {
      {"General", "Name", "spaced value"},  // blanks trimmed
      {"GENERAL", "name", "spaced value"},  // case-blind, first match wins
      {"General", "Quoted", "  kept blanks  "},
      {"General", "Single", "x"},
      {"General", "Half", "\"open"},
      {"General", "Mixed", "\"a'"},
      {"General", "Empty", ""},
      {"General", "Other", "DEF"},  // only the first section of a name counts
      {"General", "NoEquals line", "DEF"},
      {"General", "; a comment line", "DEF"},
      {"Last", "key", "last"},  // no line end at the end of the file
      {"Missing", "Key", "DEF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.GetString(c.section, c.key, "DEF"), c.value) << c.section << "/" << c.key;
  }
  int n = -1;
  // GetInt returns 1 when the key exists and stores the leading number, so "42abc" gives 42.
  EXPECT_EQ(p.GetInt("General", "Number", n), 1);
  EXPECT_EQ(n, 42);
  p.GetInt("General", "Negative", n);
  EXPECT_EQ(n, -7);
  // A value with no leading digits, such as "spaced value", sets n to 0. So does a missing key: n
  // is not left as it was.
  p.GetInt("General", "Name", n);
  EXPECT_EQ(n, 0);
  p.GetInt("General", "Absent", n);
  EXPECT_EQ(n, 0);

  std::vector<std::string> keys;
  // Only the first [General] section is listed, in file order. Keys that differ only in case both
  // appear ("Name" and "name"), and "Other" from the second section does not.
  EXPECT_EQ(p.GetKeys("general", keys), 1);
  EXPECT_EQ(keys, (std::vector<std::string>{"Name", "Quoted", "Single", "Half", "Mixed", "Empty",
                                            "name", "Number", "Negative"}));
}

TEST(CProfileTest, CrLfFilesReadAlike) {
  TempDir dir;
  std::string path = dir / "crlf.ini";
  WriteFile(path, "[S]\r\nA = 1 \r\nB=\"q\"\r\n");
  CProfile p(path);
  EXPECT_EQ(p.GetString("S", "A", ""), "1");
  EXPECT_EQ(p.GetString("S", "B", ""), "q");
}

TEST(CProfileTest, LongValuesAreCutTo4096) {
  TempDir dir;
  std::string path = dir / "long.ini";
  WriteFile(path, "[S]\nK=" + std::string(5000, 'v') + "\n");
  // 5000 characters are stored and 4096 come back.
  EXPECT_EQ(CProfile(path).GetString("S", "K", "").size(), 4096u);
}

TEST(CProfileTest, WithoutAPathEverythingFails) {
  CProfile p;
  int n = 5;
  std::vector<std::string> keys;
  // Without a path the default is not returned either; GetString gives an empty string.
  EXPECT_EQ(p.GetString("S", "K", "default"), "");
  EXPECT_EQ(p.GetInt("S", "K", n), 0);
  EXPECT_EQ(p.GetKeys("S", keys), 0);
  EXPECT_EQ(p.WriteString("S", "K", "v"), 0);
  EXPECT_EQ(p.DeleteKey("S", "K"), 0);
  EXPECT_EQ(p.DeleteSection("S"), 0);
}

TEST(CProfileTest, WritesChangeOnlyTheLineConcerned) {
  TempDir dir;
  std::string path = dir / "w.ini";
  WriteFile(path, "; keep me\n[One]\nA=1\n; inside\nB = 2\n\n[Two]\nC=3\n");
  CProfile p(path);
  // Writes also match section and key without regard to case. The rewritten line loses the blanks
  // around "=", and the comment lines stay.
  ASSERT_EQ(p.WriteString("one", "b", "20"), 1);
  EXPECT_EQ(ReadFile(path), "; keep me\n[One]\nA=1\n; inside\nB=20\n\n[Two]\nC=3\n");
  // The new key goes after the section's last key line and before the blank line that ends the
  // section.
  ASSERT_EQ(p.WriteString("One", "New", "n"), 1);  // after the section's last line
  EXPECT_EQ(ReadFile(path), "; keep me\n[One]\nA=1\n; inside\nB=20\nNew=n\n\n[Two]\nC=3\n");
  // A missing section is appended with its key, and an empty value then reads as "" rather than as
  // the default.
  ASSERT_EQ(p.WriteString("Three", "D", ""), 1);
  EXPECT_EQ(p.GetString("Three", "D", "x"), "");
  ASSERT_EQ(p.DeleteKey("One", "A"), 1);
  // Deleting a key that is not there still reports success.
  ASSERT_EQ(p.DeleteKey("One", "Absent"), 1);
  ASSERT_EQ(p.DeleteSection("Two"), 1);
  EXPECT_EQ(ReadFile(path), "; keep me\n[One]\n; inside\nB=20\nNew=n\n\n[Three]\nD=\n");
}

TEST(CProfileTest, WritesKeepCrLfAndCreateFiles) {
  TempDir dir;
  std::string path = dir / "crlf.ini";
  WriteFile(path, "[S]\r\nA=1\r\n");
  CProfile p(path);
  ASSERT_EQ(p.WriteString("S", "B", "2"), 1);
  EXPECT_EQ(ReadFile(path), "[S]\r\nA=1\r\nB=2\r\n");

  std::string fresh = dir / "new.ini";
  ASSERT_EQ(CProfile(fresh).WriteString("S", "K", "v"), 1);
  EXPECT_EQ(ReadFile(fresh), "[S]\nK=v\n");
}

TEST(CProfileTest, WritesGiveEveryOtherLineBackByteForByte) {
  TempDir dir;
  std::string path = dir / "mixed.ini";
  // An LF file with one CRLF line and a value that holds carriage returns of its own.
  const std::string before = "[A]\nK=1\r\nR=x\r\r\n[]\n=\n";
  WriteFile(path, before);
  CProfile p(path);
  EXPECT_EQ(p.GetString("A", "K", ""), "1");
  EXPECT_EQ(p.GetString("A", "R", ""), "x");
  ASSERT_EQ(p.WriteString("B", "N", "2"), 1);
  // The new section is appended with LF endings, and every earlier byte, including "x\r\r\n", "[]"
  // and "=", comes back unchanged.
  EXPECT_EQ(ReadFile(path), before + "[B]\nN=2\n");
  ASSERT_EQ(p.WriteString("a", "k", "3"), 1);
  // Rewriting K keeps that line's own CRLF ending.
  EXPECT_EQ(ReadFile(path), "[A]\nK=3\r\nR=x\r\r\n[]\n=\n[B]\nN=2\n");
}

TEST(CProfileTest, RefusesWritesThatWouldBreakTheFile) {
  TempDir dir;
  std::string path = dir / "r.ini";
  WriteFile(path, "[S]\nK=v\n");
  CProfile p(path);
  // A line break in a value, "=" in a key, "]" in a section and "[" at the start of a key are each
  // refused with 0, and the file below stays as it was.
  EXPECT_EQ(p.WriteString("S", "K", "two\nlines"), 0);
  EXPECT_EQ(p.WriteString("S", "K=", "v"), 0);
  EXPECT_EQ(p.WriteString("S]", "K", "v"), 0);
  EXPECT_EQ(p.WriteString("S", "[K", "v"), 0);
  EXPECT_EQ(ReadFile(path), "[S]\nK=v\n");
  // A write into a directory that does not exist fails rather than creating the directory.
  EXPECT_EQ(CProfile(dir / "no/such/dir.ini").WriteString("S", "K", "v"), 0);
}

TEST(CProfileTest, WriteKeepsTheFileModeAndLeavesNoTemporaryFile) {
  TempDir dir;
  std::string path = dir / "m.ini";
  WriteFile(path, "[S]\nK=v\n");
  ::chmod(path.c_str(), 0640);
  ASSERT_EQ(CProfile(path).WriteString("S", "K", "w"), 1);
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Exactly one file whose name starts with "m.ini" remains after the write.
  EXPECT_EQ(FilesStartingWith(dir.Path(), "m.ini").size(), 1u);
}

TEST(CProfileTest, TwoProfilesOnOneFileSeeEachOthersWrites) {
  TempDir dir;
  CProfile a(dir / "s.ini"), b(dir / "s.ini");
  a.WriteString("S", "K", "1");
  EXPECT_EQ(b.GetString("S", "K", ""), "1");
  b.WriteString("S", "K", "2");
  EXPECT_EQ(a.GetString("S", "K", ""), "2");
}

}  // namespace
}  // namespace qndv::test
