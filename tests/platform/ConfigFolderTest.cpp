/*
 * Tests the platform helpers for the configuration folder and profile files: where the
 * configuration home is found, how folder paths are created, and how one section of an INI file is
 * replaced. Environment variables are set through ScopedEnv and files live in a TempDir, so each
 * test leaves the process and disk as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "TestSupport.h"
#include "platform/ConfigFolder.h"
#include "platform/PrivateProfile.h"

namespace qndv::test {
namespace {

TEST(ConfigFolderTest, FollowsXdgConfigHomeElseTheHomeFolder) {
  ScopedEnv home("HOME", "/home/ann");
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(platform::ConfigHomeFolder(), "/tmp/cfg/");
  }
  {
    // A relative XDG_CONFIG_HOME is ignored, and the folder falls back to .config under HOME.
    ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");  // invalid by the XDG rules
    EXPECT_EQ(platform::ConfigHomeFolder(), "/home/ann/.config/");
  }
  {
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(platform::ConfigHomeFolder(), "/home/ann/.config/");
  }
}

TEST(ConfigFolderTest, CreatesMissingParentsWithTheMode) {
  TempDir dir;
  std::string path = dir / "a/b/c";
  ASSERT_TRUE(platform::CreateFolderPath(path, 0700));
  // An existing folder, written with a trailing slash, still counts as success.
  ASSERT_TRUE(platform::CreateFolderPath(path + "/", 0700));  // there already
  struct stat st {};
  ASSERT_EQ(::stat((dir / "a").c_str(), &st), 0);
  // The first missing parent, not only the last folder, gets the requested mode.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  WriteFile(dir / "file", "x");
  // A file in the way, or in the middle of the path, makes creation fail.
  EXPECT_FALSE(platform::CreateFolderPath(dir / "file", 0700));
  EXPECT_FALSE(platform::CreateFolderPath(dir / "file/sub", 0700));
}

TEST(ProfileSectionTest, ReplacesTheSectionInOneWrite) {
  TempDir dir;
  std::string ini = dir / "user.ini";
  // Section "a" appears twice, once as "[A]"; the file uses CRLF line ends and has a comment and a
  // blank line inside the first section.
  WriteFile(ini, "; top\r\n[A]\r\nold=1\r\n; note\r\n\r\n[b]\r\nx=1\r\n[a]\r\nlater=2\r\n");
  ASSERT_TRUE(
      platform::WriteProfileSection(ini, "a", {{"one", "1"}, {" two ", "2"}, {"ONE", "3"}}));
  // In place, its line ends kept, later sections of the name gone, a repeated key merged.
  EXPECT_EQ(ReadFile(ini), "; top\r\n[A]\r\none=3\r\ntwo=2\r\n\r\n[b]\r\nx=1\r\n");
  ASSERT_TRUE(platform::WriteProfileSection(ini, "New", {}));
  // A section that is not there yet is appended after a blank line, with the file's CRLF line
  // ends.
  EXPECT_EQ(ReadFile(ini), "; top\r\n[A]\r\none=3\r\ntwo=2\r\n\r\n[b]\r\nx=1\r\n\r\n[New]\r\n");
  // Keys holding '=' or starting with '#', values with a line break and section names with ']' are
  // each refused.
  EXPECT_FALSE(platform::WriteProfileSection(ini, "A", {{"a=b", ""}}));
  EXPECT_FALSE(platform::WriteProfileSection(ini, "A", {{"#c", ""}}));
  EXPECT_FALSE(platform::WriteProfileSection(ini, "A", {{"k", "line\nbreak"}}));
  EXPECT_FALSE(platform::WriteProfileSection(ini, "A]", {}));
  EXPECT_NE(ReadFile(ini).find("one=3"), std::string::npos);  // refused writes change nothing
}

}  // namespace
}  // namespace qndv::test
