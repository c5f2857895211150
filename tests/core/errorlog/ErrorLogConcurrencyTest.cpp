#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <latch>
#include <map>
#include <thread>

#include "ErrorLogTestSupport.h"
#include "TestSupport.h"
#include "core/errorlog/ErrorLog.h"

namespace qndv::test {
namespace {

// Entry `seq` of writer `writer` uses the page form, so both forms take part.
void LogEntry(ErrorLog& log, int writer, int seq) {
  log.Log(ErrorLog::kCategoryPdf, "w" + std::to_string(writer) + " " + std::to_string(seq),
          ErrorLog::kKindPageTooLarge, seq % 2 ? seq : 0);
}

std::string ExpectedLine(int writer, int seq) {
  std::string line = "2024-03-05 14:07:09 PDF conversion w" + std::to_string(writer) + " " +
                     std::to_string(seq) + " page too large";
  if (seq % 2) line += "(page " + std::to_string(seq) + ")";
  return line;
}

// Checks that `lines` (in the order they were written) are whole entries and that what
// is left of each writer is the end of its sequence, in order, each entry once. Returns
// how many entries each writer lost from its start.
std::map<int, int> CheckWriters(const std::vector<std::string>& lines, int writers, int perWriter) {
  const std::string marker = "PDF conversion w";
  std::map<int, int> firstSeq, nextSeq;
  for (const std::string& line : lines) {
    int writer = -1, seq = -1;
    size_t at = line.find(marker);
    if (at == std::string::npos ||
        std::sscanf(line.c_str() + at + marker.size(), "%d %d", &writer, &seq) != 2 || writer < 0 ||
        writer >= writers || line != ExpectedLine(writer, seq)) {
      ADD_FAILURE() << "not a whole entry: " << line;
      continue;
    }
    if (nextSeq.count(writer)) {
      EXPECT_EQ(seq, nextSeq[writer]) << "writer " << writer << ": out of order or twice";
    } else {
      firstSeq[writer] = seq;
    }
    nextSeq[writer] = seq + 1;
  }
  std::map<int, int> lost;
  for (int w = 0; w < writers; ++w) {
    EXPECT_EQ(nextSeq.count(w) ? nextSeq[w] : perWriter, perWriter)
        << "writer " << w << ": its last entries are missing";
    lost[w] = firstSeq.count(w) ? firstSeq[w] : perWriter;
  }
  return lost;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ErrorLogConcurrencyTest, ThreadsLoggingAtOnceKeepEveryLineAndTheRotation) {
  TempDir dir;
  ErrorLog log(dir.Path(), FixedTime);
  constexpr int kThreads = 8, kPerThread = 300;
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int i = 0; i < kPerThread; ++i) LogEntry(log, t, i);
    });
  }
  for (std::thread& t : threads) t.join();

  // 2400 entries: the first file filled, then the second, then the first started again
  // with the last 400; the first 1000 are gone.
  std::vector<std::string> first = LinesOf(dir / "QNDV_Error1.log");
  std::vector<std::string> second = LinesOf(dir / "QNDV_Error2.log");
  EXPECT_EQ(second.size(), 1000u);
  EXPECT_EQ(first.size(), 400u);
  std::map<int, int> lost = CheckWriters(Concat(second, first), kThreads, kPerThread);
  int lostInAll = 0;
  for (const auto& [writer, count] : lost) lostInAll += count;
  EXPECT_EQ(lostInAll, 1000);
}

TEST(ErrorLogConcurrencyTest, OtherProcessesLoggingAtOnceNeitherMixNorLoseLines) {
  TempDir dir;
  // Each turn of the files is a chance for two processes to count the same file full
  // or not full at once; 4000 entries make three turns.
  constexpr int kChildren = 3, kPerProcess = 1000;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> children;
  for (int c = 1; c <= kChildren; ++c) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(go[1]);
      char byte;
      (void)!::read(go[0], &byte, 1);  // returns when the parent closes its end
      ErrorLog log(dir.Path(), FixedTime);
      for (int i = 0; i < kPerProcess; ++i) LogEntry(log, c, i);
      ::_exit(0);
    }
    children.push_back(child);
  }
  ::close(go[0]);
  ErrorLog log(dir.Path(), FixedTime);
  ::close(go[1]);
  for (int i = 0; i < kPerProcess; ++i) LogEntry(log, 0, i);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  // Counting and writing happen under the lock in every process: the first file holds
  // entries 2000 to 2999, the second 3000 to 3999, and what each process lost is the
  // start of its entries.
  std::vector<std::string> first = LinesOf(dir / "QNDV_Error1.log");
  std::vector<std::string> second = LinesOf(dir / "QNDV_Error2.log");
  EXPECT_EQ(first.size(), 1000u);
  EXPECT_EQ(second.size(), 1000u);
  std::map<int, int> lost = CheckWriters(Concat(first, second), kChildren + 1, kPerProcess);
  int lostInAll = 0;
  for (const auto& [writer, count] : lost) lostInAll += count;
  EXPECT_EQ(lostInAll, 2000);
}

}  // namespace
}  // namespace qndv::test
