/*
 * Tests for ErrorLog's files. Each Log call writes one line with the time stamp, the category and
 * kind texts, the subject and, for some pages, "(page N)". The line goes to one of two files that
 * count as full at exactly 1000 lines. When both are full, the one with the older lines is emptied
 * and refilled. Other tests cover hand-edited files, a clock set ahead, and folders that cannot be
 * made or have been removed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "ErrorLogTestSupport.h"
#include "TestSupport.h"
#include "core/errorlog/ErrorLog.h"

namespace qndv::test {
namespace {

// Every line starts with this stamp under the FixedTime clock.
const std::string kStamp = "2024-03-05 14:07:09 ";

// The line expected for subject "entry i" with category 1, kind 1 and no page.
std::string Entry(int i) {
  return kStamp + "PDF conversion entry " + std::to_string(i) + " page tree unreadable";
}

TEST(ErrorLogTest, WritesBothLineFormsByteForByte) {
  struct Case {
    int category;
    std::string subject;
    int kind;
    int page;
    std::string expected;
  };
  const Case cases[] = {
      {1, "plan.pdf", 1, 0, kStamp + "PDF conversion plan.pdf page tree unreadable\n"},
      {1, "plan.pdf", 2, -3, kStamp + "PDF conversion plan.pdf PDF version unknown\n"},
      {1, "/home/u/a b.pdf", 3, 1,
       kStamp + "PDF conversion /home/u/a b.pdf page without area(page 1)\n"},
      {1, "plan.pdf", 4, 3, kStamp + "PDF conversion plan.pdf page too large(page 3)\n"},
      // Codes nobody uses log empty texts.
      {2, "plan.pdf", 9, 0, kStamp + " plan.pdf \n"},
      // A line feed in a file name must not make two entries of one.
      {1, "bad\nname\r\x1b.pdf", 4, 12,
       kStamp + "PDF conversion bad?name??.pdf page too large(page 12)\n"},
  };
  // Category 1 writes "PDF conversion" and kinds 1 to 4 their own texts. Pages 1 and 3 are
  // appended as "(page N)", but 0 and -3 are not. Unknown codes write empty texts and keep the
  // spaces around them. Line feed, carriage return and escape in the subject each become '?'.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    TempDir dir;
    ErrorLog log(dir.Path(), FixedTime);
    log.Log(c.category, c.subject, c.kind, c.page);
    EXPECT_EQ(ReadFile(dir / "QNDV_Error1.log"), c.expected);
    // The first entry leaves the second file there, empty.
    ASSERT_TRUE(FileExists(dir / "QNDV_Error2.log"));
    EXPECT_EQ(ReadFile(dir / "QNDV_Error2.log"), "");
  }
}

// Asserts the file holds exactly `count` lines, numbered from `first`.
void ExpectEntries(const std::string& path, int first, int count) {
  SCOPED_TRACE(path);
  std::vector<std::string> lines = LinesOf(path);
  ASSERT_EQ(lines.size(), static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) ASSERT_EQ(lines[i], Entry(first + i));
}

TEST(ErrorLogTest, FillsFirstThenSecondThenEmptiesTheOlderInTurn) {
  TempDir dir;
  ErrorLog log(dir.Path(), FixedTime);
  int next = 0;
  // Each call continues from `next`, so entries stay numbered in order across calls.
  auto logUpTo = [&](int end) {
    for (; next < end; ++next) log.Log(1, "entry " + std::to_string(next), 1);
  };
  const std::string first = dir / "QNDV_Error1.log", second = dir / "QNDV_Error2.log";

  logUpTo(1000);
  ExpectEntries(first, 0, 1000);
  ExpectEntries(second, 0, 0);
  // Entry 1000 finds the first file full and goes to the second.
  logUpTo(1001);
  ExpectEntries(first, 0, 1000);
  ExpectEntries(second, 1000, 1);
  logUpTo(2000);
  ExpectEntries(second, 1000, 1000);
  // Both full: the first file is the older one and starts again.
  logUpTo(2001);
  ExpectEntries(first, 2000, 1);
  ExpectEntries(second, 1000, 1000);
  logUpTo(3000);
  ExpectEntries(first, 2000, 1000);
  // At 3001 both files are full again, and now the second holds the older lines, so it is emptied
  // and takes entry 3000.
  logUpTo(3001);
  ExpectEntries(first, 2000, 1000);
  ExpectEntries(second, 3000, 1);
}

std::string OldLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "old " + std::to_string(i) + "\n";
  return text;
}

TEST(ErrorLogTest, ChoosesTheTargetFromLineCountsAndAge) {
  enum Older { kSameTime, kFirstOlder, kSecondOlder };
  struct Case {
    const char* what;
    int first;  // lines already there; -1: no file
    int second;
    Older older;
    int target;  // 1 or 2
    bool afresh;
  };
  // When both files are full the older one is emptied, and with equal ages the second is; in every
  // other row the line is appended and nothing is emptied.
  const Case cases[] = {
      {"no files yet", -1, -1, kSameTime, 1, false},
      {"first filling", 999, 0, kSameTime, 1, false},
      {"first full", 1000, 0, kSameTime, 2, false},
      {"second filling", 1000, 999, kSameTime, 2, false},
      {"first refilling after a turn", 3, 1000, kSecondOlder, 1, false},
      {"first removed by hand, second in use", -1, 5, kSameTime, 2, false},
      {"both full, first older", 1000, 1000, kFirstOlder, 1, true},
      {"both full, second older", 1000, 1000, kSecondOlder, 2, true},
      {"both full, same time", 1000, 1000, kSameTime, 2, true},
      // Full means exactly 1000 lines: a file made longer by hand is not full.
      {"first past the limit", 1001, 0, kSameTime, 1, false},
      {"first past the limit, second filling", 1500, 20, kFirstOlder, 1, false},
      {"first emptied, second past the limit", 0, 1001, kSameTime, 2, false},
      {"both past the limit", 1500, 1200, kFirstOlder, 1, false},
      {"first full, second past the limit", 1000, 1200, kFirstOlder, 2, false},
  };
  // Each case writes the files with the given line counts, 100 seconds old or 200 for the older
  // one, and logs one entry. It then checks that only the target changed, either emptied before
  // the line or appended to.
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string paths[2] = {dir / "QNDV_Error1.log", dir / "QNDV_Error2.log"};
    const int counts[2] = {c.first, c.second};
    for (int i = 0; i < 2; ++i) {
      if (counts[i] < 0) continue;
      WriteFile(paths[i], OldLines(counts[i]));
      int age = 100;
      if ((c.older == kFirstOlder && i == 0) || (c.older == kSecondOlder && i == 1)) age = 200;
      std::filesystem::last_write_time(paths[i], now - std::chrono::seconds(age));
    }
    ErrorLog log(dir.Path(), FixedTime);
    log.Log(1, "new", 1);

    const std::string line = kStamp + "PDF conversion new page tree unreadable\n";
    for (int i = 0; i < 2; ++i) {
      // A count of -1 is compared with the empty text.
      std::string before = OldLines(std::max(counts[i], 0));
      if (i + 1 != c.target) {
        EXPECT_EQ(ReadFile(paths[i]), before) << "file " << i + 1;
      } else {
        EXPECT_EQ(ReadFile(paths[i]), c.afresh ? line : before + line) << "file " << i + 1;
      }
    }
  }
}

TEST(ErrorLogTest, NeverEmptiesTheFileWrittenLastWhenTheClockRanAhead) {
  TempDir dir;
  const std::string first = dir / "QNDV_Error1.log", second = dir / "QNDV_Error2.log";
  // The first file was filled while the clock ran an hour ahead, then put right.
  const auto now = std::filesystem::file_time_type::clock::now();
  WriteFile(first, OldLines(1000));
  // An hour-ahead stamp makes the first file look newer than the second by age alone.
  std::filesystem::last_write_time(first, now + std::chrono::hours(1));
  WriteFile(second, OldLines(999));
  std::filesystem::last_write_time(second, now - std::chrono::seconds(100));
  ErrorLog log(dir.Path(), FixedTime);

  log.Log(1, "entry 0", 1);  // fills the second file
  // Entry 0 has just filled the second file, so entry 1 empties the first, whatever its stamp
  // says.
  log.Log(1, "entry 1", 1);  // the first file holds the older lines
  ExpectEntries(first, 1, 1);
  std::vector<std::string> kept = LinesOf(second);
  ASSERT_EQ(kept.size(), 1000u);
  EXPECT_EQ(kept.back(), Entry(0));
}

TEST(ErrorLogTest, HandEditedLastLineWithoutLineFeedCountsAndStaysApart) {
  TempDir dir;
  const std::string first = dir / "QNDV_Error1.log";
  WriteFile(first, "old 0\nold 1");
  ErrorLog log(dir.Path(), FixedTime);
  log.Log(1, "new", 1);
  // The unterminated "old 1" gets a line feed before the entry, so the two stay separate lines.
  EXPECT_EQ(ReadFile(first),
            "old 0\nold 1\n" + kStamp + "PDF conversion new page tree unreadable\n");

  // 999 lines and an unterminated one make 1000: the next entry goes to the second file.
  WriteFile(first, OldLines(999) + "hand made");
  log.Log(1, "new", 1);
  // The first file is left as it was, and the entry opens the second.
  EXPECT_EQ(ReadFile(first), OldLines(999) + "hand made");
  EXPECT_EQ(LinesOf(dir / "QNDV_Error2.log").size(), 1u);
}

TEST(ErrorLogTest, UnusableFolderLosesTheLineQuietly) {
  TempDir dir;
  WriteFile(dir / "plain", "a file where the folder should be");
  const std::string folder = dir / "plain/logs";
  ErrorLog log(folder, FixedTime);
  // The folder would have to sit below a plain file, so it cannot be made; Log must not throw, and
  // the plain file keeps its content.
  EXPECT_NO_THROW(log.Log(1, "plan.pdf", 1, 2));
  EXPECT_FALSE(FileExists(folder));
  EXPECT_EQ(ReadFile(dir / "plain"), "a file where the folder should be");
}

TEST(ErrorLogTest, CreatesTheFolderAndAgainWhenRemovedSince) {
  TempDir dir;
  const std::string folder = dir / "Merrow Tavrin/QN-Dravelle";
  ErrorLog log(folder, FixedTime);
  // The constructor makes the folder at once and reports it with a trailing slash.
  EXPECT_EQ(log.Folder(), folder + "/");
  EXPECT_TRUE(std::filesystem::is_directory(folder));

  std::filesystem::remove_all(dir / "Merrow Tavrin");
  // Log makes the removed folder again before writing.
  log.Log(1, "plan.pdf", 1);
  EXPECT_EQ(LinesOf(folder + "/QNDV_Error1.log").size(), 1u);
}

}  // namespace
}  // namespace qndv::test
