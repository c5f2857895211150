#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/jobcompose/ComposeContext.h"
#include "core/jobcompose/JobFile.h"
#include "core/jobcompose/MakeSendFile.h"
#include "core/joblist/CPrintJob.h"
#include "core/config/CProfile.h"

namespace qndv::test {

/// A copy of the settings fixture, payload files and a temporary folder of its own
/// (TMPDIR) in which no job file may be left behind.
class ComposeFixture : public ::testing::Test {
 public:
  void SetUp() override {
    settings = dir / "settings.prn";
    WriteFile(settings, ReadFile(std::string(QNDV_TEST_DATA) + "/jobcompose/full.prn"));
    tmp = dir / "tmp";
    ::mkdir(tmp.c_str(), 0700);
    tmpEnv.emplace("TMPDIR", tmp);
    ctx.ui = &ui;
    ctx.jobId = "0123456789ABCDEF0123456789ABCDEF";
    ctx.loginName = "jdoe";
    job.SetOwnerName("Owner");
    job.SetSettingsFilePath(settings);
  }

  void Set(const std::string& section, const std::string& key, const std::string& value) {
    ASSERT_TRUE(CProfile(settings).WriteString(section, key, value));
  }
  void Remove(const std::string& section, const std::string& key) {
    ASSERT_TRUE(CProfile(settings).DeleteKey(section, key));
  }

  /// Runs a settings writer into a fresh file; its text, and its result in `result`.
  std::string RunWriter(const std::function<int(CPrintJob&, JobFile&, const std::string&)>& writer,
                        int* result = nullptr) {
    std::string path = dir / "block";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int r = 0;
    {
      JobFile f(fd, path);
      r = writer(job, f, settings);
      f.Close();
    }
    if (result) *result = r;
    return ReadFile(path);
  }

  /// Adds a document with the given payload.
  void AddDoc(const std::string& name, const std::string& format, int copies = 1, int page = 0,
              const std::string& bytes = "<data>") {
    std::string path = dir / name;
    WriteFile(path, bytes);
    auto d = std::make_unique<CPrintData>();
    d->SetFile(name, path);
    d->SetFormatName(format);
    d->SetCopies(copies);
    d->SetPageNumber(page);
    job.Add(std::move(d));
  }

  /// Composes; the job file's text, or the result itself when it is "" or CANCEL.
  std::string Compose() {
    std::string path = MakeSendFile(job, ctx);
    if (path.empty() || path == kComposeCancelled) return path;
    std::string text = ReadFile(path);
    ::unlink(path.c_str());
    return text;
  }

  std::vector<std::string> LeftoverJobFiles() const { return FilesStartingWith(tmp, "KWT"); }

  TempDir dir;
  std::string settings;
  std::string tmp;
  std::optional<ScopedEnv> tmpEnv;
  FakeUserInterface ui;
  ComposeContext ctx;
  CPrintJob job;
};

/// The lines of a job text (split at line feeds, the feeds dropped).
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

/// A line without the document data and UEL that may stand before it.
inline std::string AfterUel(const std::string& line) {
  size_t uel = line.rfind(kUel);
  return uel == std::string::npos ? line : line.substr(uel + kUel.size());
}

/// PJL lines of `text` that start with `prefix`.
inline std::vector<std::string> LinesStartingWith(const std::string& text,
                                                  const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : Lines(text)) {
    if (AfterUel(l).rfind(prefix, 0) == 0) out.push_back(AfterUel(l));
  }
  return out;
}

inline bool HasLine(const std::string& text, const std::string& line) {
  for (const std::string& l : Lines(text)) {
    if (AfterUel(l) == line) return true;
  }
  return false;
}

}  // namespace qndv::test
