/*
 * Tests which per-document SET lines are written for each printer model and document language, and
 * how settings values change them. DocumentSettings composes a one-document job and returns the
 * lines between its COPIES line and PSDEFAULTDMS. A direct call to WriteRasterDrawingSettings
 * shows where a missing key stops the block.
 */
#include "ComposeFixture.h"
#include "core/config/ResourceIds.h"
#include "core/jobcompose/SetSettingsLines.h"

namespace qndv::test {
namespace {

class SetLinesTest : public ComposeFixture {
 protected:
  void SetUp() override {
    ComposeFixture::SetUp();
    job.SetSettingsKind(1);
  }
  // The SET lines of the one document of the job, between COPIES and PSDEFAULTDMS.
  std::vector<std::string> DocumentSettings(const std::string& model, const std::string& name,
                                            const std::string& format) {
    job.RemoveAll();
    AddDoc(name, format);
    ctx.modelCode = model;
    std::vector<std::string> lines = Lines(Compose());
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : lines) {
      if (l == "@PJL SET PSDEFAULTDMS = ON") break;
      if (in) out.push_back(l);
      if (l.rfind("@PJL SET COPIES", 0) == 0) in = true;
    }
    return out;
  }
};

TEST_F(SetLinesTest, VectorDocumentOnBirchGetsPensThenColours) {
  std::vector<std::string> lines = DocumentSettings("Birch", "a.plt", "HPGL2");
  // 32 pens with four lines each give 128 lines, from PEN1WIDTH at index 0 to PEN32COLOR at index
  // 127. Then come PENWIDTHCHANGE, RASTERCOLOR and eight VDRAWCOLOR lines, 138 in all.
  ASSERT_EQ(lines.size(), 128u + 1 + 1 + 8);
  EXPECT_EQ(lines[0], "@PJL SET PEN1WIDTH = 2");
  EXPECT_EQ(lines[2], "@PJL SET PEN1JOINTSTYLE = MITER");
  EXPECT_EQ(lines[127], "@PJL SET PEN32COLOR = RED");
  EXPECT_EQ(lines[128], "@PJL SET PENWIDTHCHANGE = ON");
  EXPECT_EQ(lines[129], "@PJL SET RASTERCOLOR = BLACK");
  EXPECT_EQ(lines[130], "@PJL SET VDRAWCOLOR_W = WHITE");
  EXPECT_EQ(lines[137], "@PJL SET VDRAWCOLOR_C = BLACK");
}

TEST_F(SetLinesTest, LinesByLanguageAndModel) {
  struct Case {
    const char* model;
    const char* format;
    size_t count;
    const char* last;
  };
  // Alder VRF stops after pens, PENWIDTHCHANGE and RASTERCOLOR (130 lines), while Alder MGL adds
  // the vector colours (138). Birch TIFF gets 9 raster lines ending in COLORMODE. CALS, CGM, an
  // unlisted model and an empty model code get none.
  const Case cases[] = {
      {"Alder", "VRF", 130, "@PJL SET RASTERCOLOR = BLACK"},
      {"Alder", "MGL(0.025 mm/unit)", 138, "@PJL SET VDRAWCOLOR_C = BLACK"},
      {"Birch", "TIFF6", 9, "@PJL SET COLORMODE = DITHER"},
      {"Birch", "CALS", 0, nullptr},
      {"Alder", "CGM", 0, nullptr},
      {"Cedar", "HPGL2", 0, nullptr},
      {"", "TIFF6", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.format);
    std::vector<std::string> lines = DocumentSettings(c.model, "doc", c.format);
    // The MGL unit line comes before the settings lines.
    if (!lines.empty() && lines[0].rfind("@PJL SET MGLUNIT", 0) == 0) lines.erase(lines.begin());
    ASSERT_EQ(lines.size(), c.count);
    if (c.last) {
      EXPECT_EQ(lines.back(), c.last);
    }
  }
}

TEST_F(SetLinesTest, RasterColorOffLeavesOnlyThePens) {
  Set("Color", "RasterColor", "OFF");
  // With RasterColor OFF, the RASTERCOLOR line is dropped, leaving 128 pens plus PENWIDTHCHANGE,
  // 129 lines. A TIFF document then gets nothing.
  EXPECT_EQ(DocumentSettings("Alder", "a.plt", "HPGL").size(), 129u);
  EXPECT_TRUE(DocumentSettings("Alder", "p.tif", "TIFF6").empty());
}

TEST_F(SetLinesTest, WhiteOffDecidesByPenOrSendsNoRasterColours) {
  // Turning the white vector colour off replaces the colour lines with a pen-setting decision
  // line. Turning the white raster colour off removes a TIFF document's lines entirely.
  Set("Color", "VectorDrawingColorWhite", "OFF");
  EXPECT_EQ(DocumentSettings("Birch", "a.plt", "HPGL2").back(),
            "@PJL SET VCOLORDECISION = PENSETTING");
  Set("Color", "RasterDrawingColorWhite", "OFF");
  EXPECT_TRUE(DocumentSettings("Birch", "p.tif", "TIFF6").empty());
}

TEST_F(SetLinesTest, TiffColourModeDefaultsToHalftone) {
  Remove("Color", "TiffColorMode");
  EXPECT_EQ(DocumentSettings("Alder", "p.tif", "TIFF6").back(), "@PJL SET COLORMODE = HALFTONE");
}

// The function returns 0 after writing the two lines before the missing key. The inner scope
// closes the JobFile before the file is read back. In a full compose the same gap fails with only
// kSettingsBlockFailed and no file.
TEST_F(SetLinesTest, MissingRasterDrawingColourFailsAfterTwoLines) {
  Remove("Color", "RasterDrawingColorRed");
  std::string path = dir / "lines";
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  {
    JobFile f(fd, path);
    EXPECT_EQ(WriteRasterDrawingSettings(job, f, settings), 0);
    f.Close();
  }
  EXPECT_EQ(Lines(ReadFile(path)), (std::vector<std::string>{"@PJL SET RDRAWCOLOR_W = WHITE",
                                                             "@PJL SET RDRAWCOLOR_BL = BLACK"}));
  job.RemoveAll();
  AddDoc("p.tif", "TIFF6");
  ctx.modelCode = "Birch";
  EXPECT_EQ(Compose(), "");
  EXPECT_EQ(ui.Ids(), std::vector<int>{res::kSettingsBlockFailed});
  EXPECT_TRUE(LeftoverJobFiles().empty());
}

}  // namespace
}  // namespace qndv::test
