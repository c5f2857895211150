/*
 * Tests the block of "@PJL DEFAULT" lines that the settings writers build from the fixture's
 * settings file. Block picks WriteDefaultSettingsNew for seven model codes and
 * WriteDefaultSettings for every other code, runs it through RunWriter into a fresh file, and
 * returns the text along with the writer's integer result. One test pins exact line positions for
 * an older model. Another checks that absent second-stamp keys are written back into the settings
 * file once. A parameterized table edits settings keys, then checks the result, lines that must
 * appear in order, and prefixes no line may start with.
 */
#include "ComposeFixture.h"
#include "core/jobcompose/DefaultSettings.h"

namespace qndv::test {
namespace {

// Adds only Block; the fixture supplies the settings copy, the job and ctx.
class DefaultBlockTest : public ComposeFixture {
 protected:
  /// The block for `model` and `edition`, through the writer the composer would pick.
  std::string Block(const std::string& model, const std::string& edition, int* result = nullptr) {
    // The lambda captures ctx by reference, so the model and edition set here are what the writer
    // sees, and they stay set for any later call in the same test.
    ctx.modelCode = model;
    ctx.edition = edition;
    // Only these seven codes take the newer writer; any other code, "Others" included, is tested
    // against the older one, so a model left off this list gets the older block's expectations.
    bool newer = model == "Gorse" || model == "Firth2nd" || model == "Damson" || model == "Elder" ||
                 model == "Cedar" || model == "Birch" || model == "Alder";
    // RunWriter opens the same path truncated on each call, so text from an earlier Block call
    // never carries over into this one.
    return RunWriter(
        [&](CPrintJob& j, JobFile& f, const std::string& p) {
          return newer ? WriteDefaultSettingsNew(j, f, p, ctx) : WriteDefaultSettings(j, f, p, ctx);
        },
        result);
  }
};

TEST_F(DefaultBlockTest, OlderModelBlockFollowsTheSettingsInOrder) {
  // Starts at 0 so the check below shows the writer itself returned 1, the value every passing
  // table row also expects.
  int result = 0;
  std::string block = Block("Others", "EN", &result);
  ASSERT_EQ(result, 1);
  std::vector<std::string> lines = Lines(block);
  ASSERT_GE(lines.size(), 129u);
  // Indices are zero-based positions in the whole block, so a line added or dropped early in the
  // writer shifts every later expectation here.
  EXPECT_EQ(lines[0], "@PJL DEFAULT PEN1WIDTH = 2");
  EXPECT_EQ(lines[2], "@PJL DEFAULT PEN1JOINTSTYLE = MITTER");  // sent as stored here
  EXPECT_EQ(lines[128], "@PJL DEFAULT PENWIDTHCHANGE = ON");
  EXPECT_EQ(lines[129], "@PJL DEFAULT RASTERCOLOR = BLACK");
  EXPECT_EQ(lines[130], "@PJL DEFAULT VDRAWCOLOR_W = WHITE");
  EXPECT_EQ(lines[137], "@PJL DEFAULT VDRAWCOLOR_C = BLACK");
  EXPECT_EQ(lines[138], "@PJL DEFAULT RDRAWCOLOR_W = WHITE");
  EXPECT_EQ(lines[146], "@PJL DEFAULT MEDIASOURCE = AUTO");
  EXPECT_EQ(lines[147], "@PJL DEFAULT OUTPUTTRAY = REAR");
  EXPECT_EQ(lines[148], "@PJL DEFAULT STAMPID = 7");
  EXPECT_EQ(lines[149], "@PJL DEFAULT STAMPCOLOR = RED");
  EXPECT_EQ(lines[150], "@PJL DEFAULT STAMPDATE = YMD");  // no delimiter on older models
  EXPECT_EQ(lines[151], "@PJL DEFAULT STAMPLABEL = LABEL");
  EXPECT_EQ(lines[152], "@PJL DEFAULT STAMP1LOCX = 1");
  EXPECT_EQ(lines[153], "@PJL DEFAULT STAMP1LOCY = 11");
  EXPECT_EQ(lines[154], "@PJL DEFAULT STAMP1ROTATE = 0");
  EXPECT_EQ(lines[197], "@PJL DEFAULT STAMP2ID = OFF");
  EXPECT_EQ(lines[198], "@PJL DEFAULT LABELERROR = ON");
  EXPECT_EQ(lines[202], "@PJL DEFAULT MEDIATYPE = TRACING");
  // The programmable finisher of an ordinary edition.
  EXPECT_EQ(lines[203], "@PJL DEFAULT FINISHMARGINS = 20");
  EXPECT_EQ(lines[204], "@PJL DEFAULT FINISHPROGID = PROGRAM5");
  EXPECT_EQ(lines[205], "@PJL DEFAULT FINISHBIN = BIN2");
  EXPECT_EQ(lines[206], "@PJL DEFAULT INPUTMODE = AUTO_A");
  EXPECT_EQ(lines[208], "@PJL DEFAULT SCALE = ON");
  // From here the block lists fifteen output sizes, then fifteen paper sizes, which end the older
  // block.
  EXPECT_EQ(lines[209], "@PJL DEFAULT OUTPUT1SIZE = A0");
  EXPECT_EQ(lines[224], "@PJL DEFAULT PAPER1SIZE = A0");
  EXPECT_EQ(lines.back(), "@PJL DEFAULT PAPER15SIZE = A4");
  // Worked count: output sizes start at 209, and 209 + 15 reaches 224 where paper sizes start; 224
  // + 15 gives 239 lines in all.
  EXPECT_EQ(lines.size(), 239u);
  // Lines end in bare line feeds; a carriage return anywhere in the block fails this.
  EXPECT_EQ(block.find('\r'), std::string::npos);
}

// Removing the second stamp's seven settings and its fifteen position keys makes the file look
// like an older one. Writing a block must put keys back (21 more than before), with defaults such
// as GRAY and "0,0,0", and a later run must find nothing left to add.
TEST_F(DefaultBlockTest, SecondStampKeysAreAddedOnceToOlderFiles) {
  CProfile profile(settings);
  for (std::string key : {"Stamp2ID", "Stamp2NO", "Stamp2Color", "Stamp2Date",
                          "Stamp2DateDelimiter", "Stamp2Numbering", "Stamp2NumberingString"}) {
    Remove("Stamp", key);
  }
  // Positions 1 through 15, matching the fifteen STAMPn location groups of the block.
  for (int n = 1; n <= 15; ++n) Remove("Stamp", "Stamp2PositionXYRotate" + std::to_string(n));
  std::vector<std::string> before;
  profile.GetKeys("Stamp", before);

  // The block still carries the second stamp, switched off, even though its keys were absent
  // before this call.
  std::string block = Block("Others", "EN");
  EXPECT_TRUE(HasLine(block, "@PJL DEFAULT STAMP2ID = OFF"));
  std::vector<std::string> after;
  profile.GetKeys("Stamp", after);
  EXPECT_EQ(after.size(), before.size() + 21);
  EXPECT_EQ(profile.GetString("Stamp", "Stamp2Color", ""), "GRAY");
  EXPECT_EQ(profile.GetString("Stamp", "Stamp2PositionXYRotate15", ""), "0,0,0");

  // Snapshot of the upgraded file. The newer writer run next is compared byte for byte, so any
  // rewrite of the file at all, even the same values in another order, would fail.
  std::string upgraded = ReadFile(settings);
  Block("Birch", "EN");
  EXPECT_EQ(ReadFile(settings), upgraded);  // the second reading changes nothing
}

// One table row: name becomes the test suffix, model and edition go to Block, set is applied to
// the settings file first, result is the writer's expected return, present must appear as whole
// lines in the given order, and absent lists prefixes matched after any UEL is stripped.
struct BlockCase {
  const char* name;
  const char* model;
  const char* edition;
  std::vector<std::pair<std::string, std::string>> set;  // "Section/Key" -> value ("" removes)
  int result;
  std::vector<std::string> present;  // lines, in this order
  std::vector<std::string> absent;   // prefixes no line may start with
};

// gtest calls this when it prints a parameter, so a failure shows the row's name instead of the
// struct's raw bytes.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class DefaultBlockCases : public DefaultBlockTest,
                          public ::testing::WithParamInterface<BlockCase> {};

TEST_P(DefaultBlockCases, WritesWhatTheSettingsSay) {
  const BlockCase& c = GetParam();
  // Each key is split at its first '/', so a section whose name contains a slash, such as the
  // fixture's "Input/Output Mode", cannot be written through this table.
  for (const auto& [where, value] : c.set) {
    size_t slash = where.find('/');
    std::string section = where.substr(0, slash), key = where.substr(slash + 1);
    // An empty value means removal, so a row cannot store an empty string in a key.
    if (value.empty())
      Remove(section, key);
    else
      Set(section, key, value);
  }
  int result = -1;
  std::string block = Block(c.model, c.edition, &result);
  EXPECT_EQ(result, c.result);
  std::vector<std::string> lines = Lines(block);
  // present is matched as an ordered subsequence: at moves forward past each match. Example:
  // wanting A then B in lines [B, A] finds A at index 1, then searches from 2 and reports B
  // missing. Lines are compared whole here, UEL included, unlike the absent check below.
  size_t at = 0;
  for (const std::string& want : c.present) {
    while (at < lines.size() && lines[at] != want) ++at;
    EXPECT_LT(at, lines.size()) << "missing or out of order: " << want;
    // After a miss the search restarts at 0, so each later wanted line is still looked for, only
    // no longer ordered against the missing one.
    at = at < lines.size() ? at + 1 : 0;
  }
  for (const std::string& prefix : c.absent) {
    // Prefix matching lets one entry exclude a whole family: "@PJL DEFAULT FOLD" rules out
    // FOLDMARGIN, FOLDER and FOLDSIZE lines alike.
    EXPECT_TRUE(LinesStartingWith(block, prefix).empty()) << "unexpected: " << prefix;
  }
}

// Each row changes only what it names in the fixture's settings, so rows with an empty set check
// the stored values. The rows pin down several mappings. Stack bin B becomes BIN12 and D becomes
// BIN14, while E, F and lowercase b fail with result 0. On Alder, page scaling of 1000 is sent as
// 400.0, 12.5 as 25.0, and an absent value as 100.0. A stamp number of 31 fails Others and Elder
// but passes Cedar. Failing rows also show that lines written before the failure stay in the
// block, such as PAPER14SIZE when Paper15Size is missing.
const BlockCase kBlockCases[] = {
    {"StampNumberOffEndsTheFirstStamp",
     "Others",
     "EN",
     {{"Stamp/StampNO", "OFF"}},
     1,
     {"@PJL DEFAULT STAMPID = OFF", "@PJL DEFAULT STAMP2ID = OFF"},
     {"@PJL DEFAULT STAMPCOLOR", "@PJL DEFAULT STAMP1LOCX"}},
    {"StampNumberAbove30FailsOlderModels",
     "Others",
     "EN",
     {{"Stamp/StampNO", "31"}},
     0,
     {},
     {"@PJL DEFAULT STAMPID"}},
    {"StampNumberAbove30FailsElder", "Elder", "EN", {{"Stamp/StampNO", "31"}}, 0, {}, {}},
    {"StampNumberAbove30PassesCedar",
     "Cedar",
     "EN",
     {{"Stamp/StampNO", "31"}},
     1,
     {"@PJL DEFAULT STAMPID = 31"},
     {}},
    {"StampNumberAbove30PassesAlder",
     "Alder",
     "EN",
     {{"Stamp/StampNO", "45"}},
     1,
     {"@PJL DEFAULT STAMPID = 45"},
     {}},
    {"StampAnythingWritesNoFirstStamp",
     "Others",
     "EN",
     {{"Stamp/StampID", "ANYTHING"}},
     1,
     {"@PJL DEFAULT OUTPUTTRAY = REAR", "@PJL DEFAULT STAMP2ID = OFF"},
     {"@PJL DEFAULT STAMPID", "@PJL DEFAULT STAMP1"}},
    {"UserNumberingIsQuoted",
     "Others",
     "EN",
     {{"Stamp/StampNumbering", "USER"}, {"Stamp/StampNumberingString", "ABC"}},
     1,
     {"@PJL DEFAULT STAMPLABEL = \"ABC\""},
     {}},
    {"LocalStampPositions",
     "Others",
     "EN",
     {{"Stamp/StampPositionXYRotate4", "LOCAL"}},
     1,
     {"@PJL DEFAULT STAMP4LOCX = LOCAL", "@PJL DEFAULT STAMP4LOCY = LOCAL",
      "@PJL DEFAULT STAMP4ROTATE = LOCAL"},
     {}},
    {"StampPositionWithTwoFieldsFails",
     "Others",
     "EN",
     {{"Stamp/StampPositionXYRotate2", "5,5"}},
     0,
     {"@PJL DEFAULT STAMP1ROTATE = 0"},
     {"@PJL DEFAULT STAMP2LOCX"}},
    {"PenWithThreeFieldsSendsTheSentinel",
     "Others",
     "EN",
     {{"HPGLPen/Pen5", "3,ROUND,BEVEL"}},
     1,
     {"@PJL DEFAULT PEN5JOINTSTYLE = BEVEL", "@PJL DEFAULT PEN5COLOR = HP-PJL_NOTHING"},
     {}},
    {"MissingPenFails",
     "Others",
     "EN",
     {{"HPGLPen/Pen17", ""}},
     0,
     {"@PJL DEFAULT PEN16COLOR = RED"},
     {"@PJL DEFAULT PEN17"}},
    {"JapaneseStackerWithBinOne",
     "Others",
     "JP",
     {{"Finisher/Stacker", "STACK"}, {"Finisher/StackBin", "1"}},
     1,
     {"@PJL DEFAULT FOLDMARGIN = 20", "@PJL DEFAULT BALER = OFF", "@PJL DEFAULT STACKER = STACK",
      "@PJL DEFAULT STACKER = BIN1", "@PJL DEFAULT STACKBIN = BIN2", "@PJL DEFAULT FOLDER = FAN1",
      "@PJL DEFAULT FOLDROTATE = ON", "@PJL DEFAULT FOLDSIZE = A4",
      "@PJL DEFAULT FOLDCORNER = OFF"},
     {"@PJL DEFAULT FINISH"}},
    {"StackBinBIsTheTwelfthBin",
     "Others",
     "AP",
     {{"Finisher/StackBin", "B"}},
     1,
     {"@PJL DEFAULT STACKBIN = BIN12"},
     {}},
    {"StackBinDIsTheLastBin",
     "Others",
     "CL",
     {{"Finisher/StackBin", "D"}},
     1,
     {"@PJL DEFAULT STACKBIN = BIN14"},
     {}},
    {"StackBinBeyondTheTableFails",
     "Others",
     "JP",
     {{"Finisher/StackBin", "E"}},
     0,
     {},
     {"@PJL DEFAULT STACKBIN", "@PJL DEFAULT FOLDER"}},
    {"LowerCaseStackBinFails", "Others", "TC_DMO_EN", {{"Finisher/StackBin", "b"}}, 0, {}, {}},
    {"StackBinNamedTrayIsSentAsIs",
     "Others",
     "JP",
     {{"Finisher/Stacker", "SORT"}, {"Finisher/StackBin", "FANFOLD"}},
     1,
     {"@PJL DEFAULT STACKBIN = FANFOLD"},
     {}},
    {"OtherStackerWritesNoBin",
     "Others",
     "JP",
     {{"Finisher/Stacker", "OFF"}, {"Finisher/StackBin", "Z"}},
     1,
     {"@PJL DEFAULT STACKER = OFF"},
     {"@PJL DEFAULT STACKBIN"}},
    {"ProgrammableFinisherBypass",
     "Others",
     "FR",
     {{"Finisher/FolderProgramRange", "OFF"}, {"Finisher/FolderOutputBin", "TOPTRAY"}},
     1,
     {"@PJL DEFAULT FINISHPROGID = BYPASS", "@PJL DEFAULT FINISHBIN = TOPTRAY"},
     {"@PJL DEFAULT BALER", "@PJL DEFAULT STACKER", "@PJL DEFAULT FOLD"}},
    {"MissingPaper15FailsAfterFourteen",
     "Others",
     "EN",
     {{"PaperSize/Paper15Size", ""}},
     0,
     {"@PJL DEFAULT OUTPUT15SIZE = A3X7", "@PJL DEFAULT PAPER14SIZE = A3"},
     {"@PJL DEFAULT PAPER15SIZE"}},
    // The newer models.
    {"BirchStartsWithMediaSource",
     "Birch",
     "EN",
     {},
     1,
     {"@PJL DEFAULT MEDIASOURCE = AUTO"},
     {"@PJL DEFAULT PEN", "@PJL DEFAULT RASTERCOLOR", "@PJL DEFAULT VDRAWCOLOR",
      "@PJL DEFAULT RDRAWCOLOR"}},
    {"BirchStampCarriesItsDateDelimiter",
     "Birch",
     "EN",
     {},
     1,
     {"@PJL DEFAULT STAMPDATE = YMD", "@PJL DEFAULT STAMPDATEDELIMITER = /",
      "@PJL DEFAULT STAMPLABEL = LABEL"},
     {}},
    {"AlderStampHasNoDateDelimiter",
     "Alder",
     "EN",
     {},
     1,
     {"@PJL DEFAULT STAMPDATE = YMD"},
     {"@PJL DEFAULT STAMPDATEDELIMITER"}},
    {"NoDelimiterLineWithoutADate",
     "Cedar",
     "EN",
     {{"Stamp/StampDate", "OFF"}},
     1,
     {},
     {"@PJL DEFAULT STAMPDATEDELIMITER"}},
    {"AbsentDelimiterIsNoFailure",
     "Damson",
     "EN",
     {{"Stamp/StampDateDelimiter", ""}},
     1,
     {"@PJL DEFAULT STAMPDATE = YMD"},
     {"@PJL DEFAULT STAMPDATEDELIMITER"}},
    {"SecondStampDelimiter",
     "Elder",
     "EN",
     {{"Stamp/Stamp2ID", "ON"}, {"Stamp/Stamp2NO", "2"}, {"Stamp/Stamp2Date", "DMY"}},
     1,
     {"@PJL DEFAULT STAMP2ID = 2", "@PJL DEFAULT STAMP2COLOR = GRAY",
      "@PJL DEFAULT STAMP2DATE = DMY", "@PJL DEFAULT STAMP2DATEDELIMITER = .",
      "@PJL DEFAULT STAMP2LABEL = OFF", "@PJL DEFAULT STAMP21LOCX = 0"},
     {}},
    {"ElderMitterIsSentAsMiter",
     "Elder",
     "EN",
     {},
     1,
     {"@PJL DEFAULT PEN1WIDTH = 2", "@PJL DEFAULT PEN1ENDSTYLE = ROUND",
      "@PJL DEFAULT PEN1JOINTSTYLE = MITER", "@PJL DEFAULT PEN1COLOR = BLACK"},
     {}},
    {"ElderWhiteOffDecidesByPen",
     "Elder",
     "EN",
     {{"Color/VectorDrawingColorWhite", "OFF"}},
     1,
     {"@PJL DEFAULT RASTERCOLOR = BLACK", "@PJL DEFAULT VCOLORDECISION = PENSETTING"},
     {"@PJL DEFAULT VDRAWCOLOR", "@PJL DEFAULT RDRAWCOLOR"}},
    {"ElderWritesVectorColors",
     "Elder",
     "EN",
     {},
     1,
     {"@PJL DEFAULT VDRAWCOLOR_W = WHITE", "@PJL DEFAULT VDRAWCOLOR_C = BLACK"},
     {"@PJL DEFAULT RDRAWCOLOR", "@PJL DEFAULT VCOLORDECISION"}},
    {"DamsonRasterColorOffWritesNoColor",
     "Damson",
     "EN",
     {{"Color/RasterColor", "OFF"}},
     1,
     {"@PJL DEFAULT PENWIDTHCHANGE = ON", "@PJL DEFAULT MEDIASOURCE = AUTO"},
     {"@PJL DEFAULT RASTERCOLOR", "@PJL DEFAULT VDRAWCOLOR", "@PJL DEFAULT VCOLORDECISION"}},
    {"GorseAlwaysWritesAllColors",
     "Gorse",
     "EN",
     {{"Color/VectorDrawingColorWhite", "OFF"}},
     1,
     {"@PJL DEFAULT VDRAWCOLOR_W = OFF", "@PJL DEFAULT RDRAWCOLOR_W = WHITE",
      "@PJL DEFAULT RDRAWCOLOR_C = RED"},
     {"@PJL DEFAULT VCOLORDECISION", "@PJL DEFAULT FINISH"}},
    {"AbsentVectorColorIsSentAsRead",
     "Firth2nd",
     "EN",
     {{"Color/VectorDrawingColorRed", ""}},
     1,
     {"@PJL DEFAULT VDRAWCOLOR_R = HP-PJL_NOTHING"},
     {}},
    {"AbsentRasterDrawingColorFailsGorse",
     "Gorse",
     "EN",
     {{"Color/RasterDrawingColorRed", ""}},
     0,
     {"@PJL DEFAULT RDRAWCOLOR_BL = BLACK"},
     {"@PJL DEFAULT RDRAWCOLOR_R"}},
    {"OutputTrayAnythingWritesNoLine",
     "Cedar",
     "EN",
     {{"OutputTray/OutputTray", "ANYTHING"}},
     1,
     {"@PJL DEFAULT MEDIASOURCE = AUTO", "@PJL DEFAULT STAMPID = 7"},
     {"@PJL DEFAULT OUTPUTTRAY"}},
    {"NewerProgrammableFinisher",
     "Cedar",
     "EN",
     {},
     1,
     {"@PJL DEFAULT MEDIATYPE = TRACING", "@PJL DEFAULT FINISHPROGID = PROGRAM5",
      "@PJL DEFAULT FINISHBIN = BIN_2", "@PJL DEFAULT FINISHMARGINS = 20",
      "@PJL DEFAULT INPUTMODE = AUTO_A"},
     {"@PJL DEFAULT FOLDMARGIN"}},
    {"NewerFinisherMarginZeroIsOff",
     "Elder",
     "EN",
     {{"Finisher/FolderMargin", "0"}},
     1,
     {"@PJL DEFAULT FINISHMARGINS = MARGINSOFF"},
     {}},
    {"ApFolderProgramEndsTheFinisher",
     "Cedar",
     "AP",
     {{"Finisher/FolderProgram", "3"}},
     1,
     {"@PJL DEFAULT FINISHBALE = OFF", "@PJL DEFAULT FINISHSTACKMODE = STACK",
      "@PJL DEFAULT FINISHBIN = BIN_4", "@PJL DEFAULT FINISHPROGID = 3",
      "@PJL DEFAULT INPUTMODE = AUTO_A"},
     {"@PJL DEFAULT FINISHMARGINS", "@PJL DEFAULT FINISHCROSSFOLD"}},
    {"JpIgnoresTheFolderProgram",
     "Cedar",
     "JP",
     {{"Finisher/FolderProgram", "3"}, {"Finisher/Folder", "CROSS2"}},
     1,
     {"@PJL DEFAULT FINISHPROGID = CROSS", "@PJL DEFAULT FINISHCROSSFOLD = CROSSFOLDOFF",
      "@PJL DEFAULT FINISHROTATE = ON", "@PJL DEFAULT FINISHSIZE = A4",
      "@PJL DEFAULT FINISHCORNER = OFF", "@PJL DEFAULT FINISHMARGINS = 20"},
     {"@PJL DEFAULT FINISHPROGID = 3"}},
    {"CrossOneFoldsCrosswise",
     "Birch",
     "JP",
     {{"Finisher/Folder", "CROSS1"}},
     1,
     {"@PJL DEFAULT FINISHPROGID = CROSS", "@PJL DEFAULT FINISHCROSSFOLD = CROSSFOLDON"},
     {}},
    {"Folder170mm",
     "Birch",
     "CL",
     {{"Finisher/Folder", "170mm2"}},
     1,
     {"@PJL DEFAULT FINISHPROGID = 170mm", "@PJL DEFAULT FINISHCROSSFOLD = CROSSFOLDOFF"},
     {}},
    {"TopTrayIsTheBypassBin",
     "Alder",
     "JP",
     {{"Finisher/StackBin", "TOPTRAY"}},
     1,
     {"@PJL DEFAULT FINISHBIN = BYPASS"},
     {}},
    {"NewerStackBinBeyondTheTableFails",
     "Alder",
     "JP",
     {{"Finisher/StackBin", "F"}},
     0,
     {"@PJL DEFAULT FINISHSTACKMODE = STACK"},
     {"@PJL DEFAULT FINISHBIN"}},
    {"GorseHasNoFinisher",
     "Gorse",
     "JP",
     {},
     1,
     {"@PJL DEFAULT MEDIATYPE = TRACING"},
     {"@PJL DEFAULT FINISH", "@PJL DEFAULT FOLD", "@PJL DEFAULT STACK"}},
    {"AlderPageScalingClampsHigh",
     "Alder",
     "EN",
     {{"PageScaling/PageScalingEnable", "ON"}, {"PageScaling/PageScalingValue", "1000"}},
     1,
     {"@PJL DEFAULT PAPER15SIZE = A4", "@PJL DEFAULT PAGESCALING = 400.0"},
     {}},
    {"AlderPageScalingClampsLow",
     "Alder",
     "EN",
     {{"PageScaling/PageScalingEnable", "ON"}, {"PageScaling/PageScalingValue", "12.5"}},
     1,
     {"@PJL DEFAULT PAGESCALING = 25.0"},
     {}},
    {"AlderPageScalingWidth",
     "Alder",
     "EN",
     {{"PageScaling/PageScalingEnable", "ON"}, {"PageScaling/PageScalingValue", "100"}},
     1,
     {"@PJL DEFAULT PAGESCALING = 100.0"},
     {}},
    {"AlderPageScalingAbsentIsHundred",
     "Alder",
     "EN",
     {{"PageScaling/PageScalingEnable", "ON"}, {"PageScaling/PageScalingValue", ""}},
     1,
     {"@PJL DEFAULT PAGESCALING = 100.0"},
     {}},
    {"PageScalingOnlyOnAlder",
     "Birch",
     "EN",
     {{"PageScaling/PageScalingEnable", "ON"}},
     1,
     {},
     {"@PJL DEFAULT PAGESCALING"}},
    {"AlderMediaSubstitution",
     "Alder",
     "EN",
     {{"PaperSize/Paper1Size", "AUTO_ROLL1"}},
     1,
     {"@PJL DEFAULT PAPER15SIZE = A4",
      "@PJL COMMENT MEDIASUBST NAME=\"ALL\" MISMATCHMODE=\"WAIT\""},
     {}},
    {"AlderMediaSubstitutionNeedsPrintAnyway",
     "Alder",
     "EN",
     {{"PaperSize/Paper1Size", "AUTO_ROLL1"}, {"PrintAnyway/PrintAnyway", ""}},
     1,
     {},
     {"@PJL COMMENT"}},
    {"AlderMediaSubstitutionNeedsAutoSource",
     "Alder",
     "EN",
     {{"PaperSize/Paper1Size", "AUTO_ROLL1"}, {"MediaSource/MediaSource", "MANUAL_FD"}},
     1,
     {},
     {"@PJL COMMENT"}},
};

// The generator names each instance after its row, so names must stay unique and use only letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Table, DefaultBlockCases, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qndv::test
