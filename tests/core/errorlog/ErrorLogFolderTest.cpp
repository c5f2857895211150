/*
 * Checks that ErrorLog::DefaultFolder puts the log in the program's own two-level folder below the
 * user's documents folder, as named in user-dirs.dirs and answered by xdg-user-dir. It falls back
 * to Documents below the home folder when no documents folder is set up, when that folder is the
 * home folder itself, or when the program cannot be found.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TestSupport.h"
#include "core/errorlog/ErrorLog.h"

namespace qndv::test {
namespace {

// Tries each PATH entry for an executable xdg-user-dir. Because of the loop bound, a trailing
// colon or an unset PATH still tries one empty entry, which becomes "/xdg-user-dir".
bool XdgUserDirInstalled() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  size_t begin = 0;
  while (begin <= dirs.size()) {
    size_t end = dirs.find(':', begin);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(begin, end - begin) + "/xdg-user-dir";
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    begin = end + 1;
  }
  return false;
}

TEST(ErrorLogFolderTest, LivesBelowTheDocumentsFolder) {
  struct Case {
    const char* what;
    const char* userDirs;  // contents of user-dirs.dirs; nullptr: none
    bool hideProgram;
    const char* documents;  // below the home folder
  };
  const Case cases[] = {
      {"documents folder set up", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", false, "Papers"},
      // Without a set-up the program answers the home folder itself.
      {"no documents folder set up", nullptr, false, "Documents"},
      {"documents folder disabled", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", false, "Documents"},
      {"program missing", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", true, "Documents"},
  };
  const bool installed = XdgUserDirInstalled();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the program can report a configured folder, so that case is skipped where it is not
    // installed.
    if (!installed && !c.hideProgram && c.userDirs) continue;  // nothing to ask here
    TempDir home;
    std::filesystem::create_directories(home / "config");
    if (c.userDirs) WriteFile(home / "config/user-dirs.dirs", c.userDirs);
    ScopedEnv homeEnv("HOME", home.Path());
    ScopedEnv configEnv("XDG_CONFIG_HOME", home / "config");
    // HOME and XDG_CONFIG_HOME point into the temporary folder and XDG_DOCUMENTS_DIR is cleared,
    // so the outer environment takes no part. Where the program must be hidden, PATH names a
    // folder that does not exist.
    ScopedEnv documentsEnv("XDG_DOCUMENTS_DIR", std::nullopt);
    std::optional<ScopedEnv> pathEnv;
    if (c.hideProgram) pathEnv.emplace("PATH", home / "nothing");
    EXPECT_EQ(ErrorLog::DefaultFolder(),
              home.Path() + "/" + c.documents + "/Merrow Tavrin/QN-Dravelle/");
  }
}

}  // namespace
}  // namespace qndv::test
