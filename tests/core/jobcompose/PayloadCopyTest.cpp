#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <thread>

#include "TestSupport.h"
#include "core/jobcompose/JobFile.h"

namespace qndv::test {
namespace {

std::string RandomBytes(size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The payload between two lines, as composition writes it; what the check saw.
struct Copied {
  std::string text;
  std::uint64_t reported = 0;
  int checks = 0;
};

Copied AppendBetweenLines(const std::string& jobPath, const std::string& source) {
  Copied c;
  int fd = ::open(jobPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  JobFile f(fd, jobPath);
  f.Line("@PJL ENTER LANGUAGE = %s\n", {"HPGL2"});
  EXPECT_TRUE(f.AppendFile(source, [&](std::uint64_t n) {
    c.reported += n;
    ++c.checks;
    return true;
  }));
  f.Write(kUel);
  f.Close();
  c.text = ReadFile(jobPath);
  return c;
}

TEST(PayloadCopyTest, EverySourceArrivesWholeBetweenTheLines) {
  TempDir dir;
  const std::string payload = RandomBytes((3 << 20) + 17);  // more than three blocks
  const std::string expected = "@PJL ENTER LANGUAGE = HPGL2\n" + payload + std::string(kUel);
  struct Source {
    const char* what;
    std::function<std::string()> make;  // the path; "" when this machine has no such place
  };
  std::thread feeder;
  const Source sources[] = {
      // The same file system: copied in the kernel.
      {"file beside the job", [&] { return WriteFile(dir / "a.plt", payload), dir / "a.plt"; }},
      // Another file system: the kernel may refuse, the bytes go through the buffer.
      {"file on another file system",
       [&]() -> std::string {
         struct stat st {};
         if (::stat("/dev/shm", &st) != 0) return "";
         std::string path = "/dev/shm/qndv-payload-" + std::to_string(::getpid());
         WriteFile(path, payload);
         return path;
       }},
      // A pipe is never copied in the kernel.
      {"named pipe",
       [&] {
         std::string path = dir / "pipe.plt";
         EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         feeder = std::thread([path, &payload] { WriteFile(path, payload); });
         return path;
       }},
  };
  for (const Source& s : sources) {
    SCOPED_TRACE(s.what);
    std::string path = s.make();
    if (path.empty()) continue;
    Copied c = AppendBetweenLines(dir / "job.pjl", path);
    if (feeder.joinable()) feeder.join();
    if (path.rfind("/dev/shm/", 0) == 0) ::unlink(path.c_str());
    EXPECT_TRUE(c.text == expected) << c.text.size() << " bytes instead of " << expected.size();
    EXPECT_EQ(c.reported, payload.size());
    EXPECT_GE(c.checks, 4);  // Cancel is asked at least once a megabyte
  }
}

TEST(PayloadCopyTest, CheckStopsTheCopyAndFailuresNameTheFile) {
  TempDir dir;
  WriteFile(dir / "a.plt", RandomBytes(5 << 20));
  int fd = ::open((dir / "job.pjl").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  JobFile f(fd, dir / "job.pjl");
  int checks = 0;
  EXPECT_FALSE(f.AppendFile(dir / "a.plt", [&](std::uint64_t) { return ++checks < 2; }));
  EXPECT_EQ(checks, 2);
  try {
    f.AppendFile(dir / "absent.plt", [](std::uint64_t) { return true; });
    ADD_FAILURE() << "no error for a missing payload";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(dir / "absent.plt"), std::string::npos) << e.what();
  }
  f.Abandon();
}

}  // namespace
}  // namespace qndv::test
