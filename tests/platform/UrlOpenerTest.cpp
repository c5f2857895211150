#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "XdgOpenStandIn.h"
#include "platform/UrlOpener.h"

namespace qndv::test {
namespace {

// PATH holds only the stand-in's folder: the real opener is never found.
class UrlOpenerTest : public ::testing::Test {
 protected:
  XdgOpenStandIn opener;
  ScopedEnv path{"PATH", opener.Folder()};
};

TEST_F(UrlOpenerTest, TheUrlReachesTheOpenerAsOneArgument) {
  opener.Install();
  // No shell in between: blanks, quotes and shell syntax arrive as they are.
  const std::string url = "http://[::1]/a b;c'd\"$(id)`id`&z=1 *";
  EXPECT_TRUE(platform::OpenUrl(url));
  EXPECT_EQ(opener.Opened(), "1\n" + url + "\n");
}

TEST_F(UrlOpenerTest, NothingStartsWithoutAnOpenerOrForAnOptionLikeText) {
  EXPECT_FALSE(platform::OpenUrl("http://127.0.0.1/"));  // none on PATH
  opener.Install();
  EXPECT_FALSE(platform::OpenUrl(""));
  EXPECT_FALSE(platform::OpenUrl("--help"));
  EXPECT_TRUE(platform::OpenUrl("http://127.0.0.1/"));
  EXPECT_EQ(opener.Opened(), "1\nhttp://127.0.0.1/\n");
}

TEST_F(UrlOpenerTest, TestsReplaceTheOpener) {
  opener.Install();
  std::string seen;
  platform::SetUrlOpenerForTesting([&](const std::string& url) {
    seen = url;
    return false;
  });
  EXPECT_FALSE(platform::OpenUrl("http://127.0.0.1/"));
  platform::SetUrlOpenerForTesting({});
  EXPECT_EQ(seen, "http://127.0.0.1/");
  EXPECT_FALSE(opener.Ran());
}

}  // namespace
}  // namespace qndv::test
