#include <gtest/gtest.h>

#include "PageFixture.h"
#include "TestSupport.h"
#include "core/config/CProfile.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/ColorPage.h"
#include "core/settingseditor/SettingsSheetState.h"

namespace qndv::test {
namespace {

using Drawing = ColorPage::Drawing;

constexpr const char* kTiffModes =
    "[Color]\nTiffColorMode=Line art;LINEART,Grayscale;GRAYSCALE,Halftone;HALFTONE\n";

// A colour page of edition `edition` on the [Color] section `color`.
struct ColorFixture {
  explicit ColorFixture(const std::string& color, const std::string& edition = "EN",
                        const std::string& description = kTiffModes)
      : plotter(LoadedDescription(dir, description, edition)) {
    WriteFile(source, "[Color]\n" + color);
    sheet.SetCurrentFile(source);
    page.Load(CProfile(source));
  }
  // Saves into a new file and gives the value of every key of the page, in writing order.
  std::vector<std::string> Saved() {
    CProfile target(dir / "Site.prn");
    EXPECT_TRUE(page.Save(target));
    std::vector<std::string> values;
    for (const SettingsKeyName& k : page.Keys()) {
      values.push_back(target.GetString(k.section, k.key, "absent"));
    }
    return values;
  }
  TempDir dir;
  std::string source = dir / "source.prn";
  CPlotter plotter;
  SettingsSheetState sheet;
  ColorPage page{sheet, plotter};
};

// RasterColor, the eight vector colours, the eight raster colours, TiffColorMode.
std::vector<std::string> Written(const std::string& raster, const std::vector<std::string>& vector,
                                 const std::vector<std::string>& rasterDrawing,
                                 const std::string& tiff) {
  std::vector<std::string> values{raster};
  values.insert(values.end(), vector.begin(), vector.end());
  values.insert(values.end(), rasterDrawing.begin(), rasterDrawing.end());
  values.push_back(tiff);
  return values;
}

const std::vector<std::string> kAllOff(8, "OFF");

TEST(ColorPage, SavesShippedFilesUnchanged) {
  for (const char* name : {"Standard.prn", "default.org"}) {
    SCOPED_TRACE(name);
    const std::string file = ShippedSettings(name);
    CPlotter shipped(ShippedSettings("PJLConfig.txt"), "EN");
    shipped.LoadConfig();
    SettingsSheetState sheet;
    ColorPage page(sheet, shipped);
    page.Load(CProfile(file));
    TempDir dir;
    CProfile target(dir / "Site.prn");
    ASSERT_TRUE(page.Save(target));
    for (const SettingsKeyName& k : page.Keys()) {
      EXPECT_EQ(target.GetString(k.section, k.key, "absent"),
                CProfile(file).GetString(k.section, k.key, "absent"))
          << k.key;
    }
  }
}

TEST(ColorPage, RasterColourOffWritesEverythingOff) {
  ColorFixture f("RasterColor=OFF\nVectorDrawingColorWhite=RED\nTiffColorMode=HALFTONE\n");
  EXPECT_TRUE(f.page.RasterColourOff());
  EXPECT_FALSE(f.page.ReplacementActive());
  EXPECT_FALSE(f.page.SetReplaceColours(true));
  EXPECT_FALSE(f.page.Cell(0, Drawing::kVector));
  EXPECT_EQ(f.Saved(), Written("OFF", kAllOff, kAllOff, "OFF"));
}

TEST(ColorPage, ReplacementOnFillsDefaults) {
  ColorFixture f("RasterColor=RED\nVectorDrawingColorWhite=OFF\n");
  EXPECT_EQ(f.page.RasterColour(), ColorPage::kRed);
  EXPECT_FALSE(f.page.ReplaceColours());
  EXPECT_EQ(f.Saved(), Written("RED", kAllOff, kAllOff, "OFF"));

  ASSERT_TRUE(f.page.SetReplaceColours(true));
  EXPECT_EQ(f.page.TiffModeSelection(), 2u);
  std::vector<std::string> black(8, "BLACK");
  std::vector<std::string> vector = black;
  vector[0] = "WHITE";
  EXPECT_EQ(f.Saved(), Written("RED", vector, black, "HALFTONE"));

  EXPECT_TRUE(f.page.SetCell(4, Drawing::kRaster, ColorPage::kRed));
  EXPECT_FALSE(f.page.SetCell(8, Drawing::kRaster, ColorPage::kRed));
  EXPECT_FALSE(f.page.SetCell(4, Drawing::kRaster, 3));
  EXPECT_TRUE(f.page.SelectTiffMode(0));
  EXPECT_FALSE(f.page.SelectTiffMode(3));
  black[4] = "RED";
  EXPECT_EQ(f.Saved(), Written("RED", vector, black, "LINEART"));
}

// Raster colour off and on again with replacement on: the raster column of the white row
// is black in the JP edition, white in the others.
TEST(ColorPage, RasterColourBackOnDependsOnEdition) {
  for (const char* edition : {"JP", "EN"}) {
    SCOPED_TRACE(edition);
    ColorFixture f("RasterColor=WHITE\nVectorDrawingColorWhite=RED\nTiffColorMode=GRAYSCALE\n",
                   edition);
    ASSERT_TRUE(f.page.ReplacementActive());
    f.page.SetRasterColourOff(true);
    EXPECT_FALSE(f.page.ReplacementActive());
    f.page.SetRasterColourOff(false);
    EXPECT_EQ(f.page.RasterColour(), ColorPage::kWhite);
    EXPECT_EQ(f.page.Cell(0, Drawing::kRaster),
              std::string(edition) == "JP" ? ColorPage::kBlack : ColorPage::kWhite);
    EXPECT_EQ(f.page.Cell(0, Drawing::kVector), ColorPage::kWhite);
    EXPECT_EQ(f.page.TiffModeValue(), "HALFTONE");
  }
}

// Unknown colour words are shown and saved as black; a TIFF colour mode the description
// does not offer, or a default entry the list lacks, is written back as the file held it
// rather than as a missing entry.
TEST(ColorPage, UnknownWordsAndModes) {
  const std::string color =
      "RasterColor=PURPLE\nVectorDrawingColorWhite=WHITE\nVectorDrawingColorRed=PINK\n"
      "RasterDrawingColorCyan=RED\nTiffColorMode=SEPIA\n";
  ColorFixture f(color);
  EXPECT_EQ(f.page.RasterColour(), ColorPage::kBlack);
  EXPECT_EQ(f.page.Cell(2, Drawing::kVector), ColorPage::kBlack);
  EXPECT_FALSE(f.page.TiffModeSelection());
  std::vector<std::string> vector(8, "BLACK");
  vector[0] = "WHITE";
  std::vector<std::string> raster(8, "BLACK");
  raster[7] = "RED";
  EXPECT_EQ(f.Saved(), Written("BLACK", vector, raster, "SEPIA"));

  ColorFixture short_("RasterColor=BLACK\nVectorDrawingColorWhite=OFF\nTiffColorMode=SEPIA\n", "EN",
                      "[Color]\nTiffColorMode=Halftone;HALFTONE\n");
  ASSERT_TRUE(short_.page.SetReplaceColours(true));
  EXPECT_FALSE(short_.page.TiffModeSelection());
  EXPECT_EQ(short_.page.TiffModeValue(), "SEPIA");
}

}  // namespace
}  // namespace qndv::test
