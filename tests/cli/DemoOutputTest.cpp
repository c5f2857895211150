#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"

namespace qndv::test {
namespace {

const std::string kSource = QNDV_SOURCE_DIR;

// The demo shows a job's PJL lines: every line the printer reads, and of each drawing
// only how many bytes it has.
TEST(DemoOutput, ShowsThePjlLinesAndNeverTheDrawingsBytes) {
  TempDir dir;
  std::string job = dir / "job.pjl";
  ProcessResult composed =
      RunProgram({QndvPath(), "compose", "-o", job, "-u", "Demo", "-n", "2",
                  kSource + "/data/samples/floorplan.plt", kSource + "/data/samples/detail.tif"},
                 {"TMPDIR=" + dir.Path()});
  ASSERT_EQ(composed.status, 0) << composed.err;
  ProcessResult shown = RunProgram(
      {"/usr/bin/python3", kSource + "/scripts/show-pjl-lines.py", "--without-pens", job});
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_TRUE(std::all_of(shown.out.begin(), shown.out.end(), [](char c) {
    return c == '\n' || (c >= 0x20 && c < 0x7F);
  })) << shown.out;
  for (const char* line : {"@PJL DEFAULT OWNER = \"Demo\"\n", "@PJL ENTER LANGUAGE = TIFF6\n(",
                           " bytes of TIFF6 data)\n@PJL EOJ NAME", " bytes of HPGL2 data)\n"}) {
    EXPECT_NE(shown.out.find(line), std::string::npos) << line;
  }
  EXPECT_NE(ReadFile(kSource + "/scripts/demo.sh").find("scripts/show-pjl-lines.py"),
            std::string::npos);
}

}  // namespace
}  // namespace qndv::test
