/*
 * Table-driven checks of the text rules the PDF reader applies to raw bytes: number conversion
 * with clamping, finding a dictionary after an object header by counting nested "<<" and ">>",
 * splitting boxes and kid references, and pulling the value for a key out of dictionary and
 * trailer text. Each test walks a case array and streams the input text with any failure, so the
 * failing row is named. The prefix test ties the two modes of FindDictionary together: on part of
 * a window the search must either ask for more or answer exactly as it does on the whole window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/pdf/PDFTextRules.h"

namespace qndv::pdftext {
namespace {

// Each row gives both readings of one text. ToInt skips leading whitespace, takes an optional sign
// and stops at the first non-digit. ToDecimal also accepts one decimal point. So "595.276" gives
// 595 and 595.276, and ".5" gives 0 and 0.5.
TEST(PDFTextRules, NumbersConvertAsTheReaderAlwaysHas) {
  struct Case {
    const char* text;
    std::int32_t integer;
    double decimal;
  };
  // The last two rows show the clamp. 99999999999 is above 2^31 - 1, so ToInt holds at 2147483647,
  // while the decimal reading keeps the whole value because a double represents it exactly.
  const Case cases[] = {
      {"612", 612, 612},
      {"595.276", 595, 595.276},
      {"  -12.5abc", -12, -12.5},
      {"\n3 0 R", 3, 3},
      {"+7", 7, 7},
      {".5", 0, 0.5},
      {"1.", 1, 1},
      {"abc", 0, 0},
      {"", 0, 0},
      {"-", 0, 0},
      {"1e5", 1, 1},   // no exponent
      {"0x1A", 0, 0},  // no hexadecimal
      {"inf", 0, 0},   // nothing that a decimal text is not
      {"nan", 0, 0},
      {"99999999999", 2147483647, 99999999999.0},  // held at the 32-bit limit
      {"-99999999999", -2147483647 - 1, -99999999999.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToInt(c.text), c.integer) << c.text;
    EXPECT_DOUBLE_EQ(ToDecimal(c.text), c.decimal) << c.text;
  }
  // Four hundred nines exceed the largest double (about 1.8e308), so the decimal reading treats
  // the text as malformed and gives 0, not infinity.
  EXPECT_EQ(ToDecimal(std::string(400, '9')), 0);  // beyond double: malformed
  // Truncate drops the fraction toward zero, so -3.7 becomes -3, not -4.
  EXPECT_EQ(Truncate(-3.7), -3);
  // Doubles outside the 32-bit range clamp to its limits instead of overflowing the conversion.
  EXPECT_EQ(Truncate(1e300), 2147483647);
  EXPECT_EQ(Truncate(-1e300), -2147483647 - 1);
  // NaN has no integer value and maps to 0.
  EXPECT_EQ(Truncate(std::nan("")), 0);
}

// FindDictionary starts at from and finds the first "<<". It counts the nesting depth until the
// depth is back to zero, then copies the dictionary and one byte past its closing ">>" when such a
// byte exists.
TEST(PDFTextRules, DictionaryRunsToItsMatchingEndAndOneByteMore) {
  struct Case {
    std::string window;
    std::size_t from;
    DictionaryMatch match;
    std::string dictionary;
  };
  // Offset 8 is just past "\n1 0 obj", which is eight bytes long. That is why the last row,
  // starting at 3, never sees the "<<" at offset 1.
  const Case cases[] = {
      {"\n1 0 obj\n<< /Type /Page >>\nendobj", 8, DictionaryMatch::kFound, "<< /Type /Page >>\n"},
      {"\n1 0 obj<</A<</B 1>>/C 2>>x", 8, DictionaryMatch::kFound, "<</A<</B 1>>/C 2>>x"},
      // ">>" does not skip a byte: in ">>>>" the second and third '>' close the outer one.
      {"\n1 0 obj<</A<</B 1>>>>", 8, DictionaryMatch::kFound, "<</A<</B 1>>>>"},
      {"\n1 0 obj<</A 1>>>>", 8, DictionaryMatch::kFound, "<</A 1>>>"},
      // The text ends at ">>": there is no byte after it.
      {"\n1 0 obj<</A 1>>", 8, DictionaryMatch::kFound, "<</A 1>>"},
      // The "<<" may belong to a later object: the search does not stop at "endobj".
      {"\n1 0 obj 5 endobj\n2 0 obj<</N 2>> ", 8, DictionaryMatch::kFound, "<</N 2>> "},
      {"\n1 0 obj 5 endobj", 8, DictionaryMatch::kLost, ""},
      {"\n1 0 obj<</A <</B 1>>", 8, DictionaryMatch::kLost, ""},
      {"\n1 0 obj<<>", 8, DictionaryMatch::kLost, ""},
      // The header's own text is not searched: "<<" must come after it.
      {"\n<<1>>", 3, DictionaryMatch::kLost, ""},
  };
  for (const Case& c : cases) {
    std::string dictionary;
    // The third argument true says the window is the whole text, so a dictionary left open at the
    // end is kLost rather than kNeedMore. The dictionary string is expected empty on kLost.
    EXPECT_EQ(FindDictionary(c.window, c.from, true, &dictionary), c.match) << c.window;
    EXPECT_EQ(dictionary, c.dictionary) << c.window;
  }
}

// The file is read a piece at a time: every prefix must either ask for more or give what
// the whole window gives, wherever the piece ends.
TEST(PDFTextRules, APartOfTheWindowNeverAnswersOtherwiseThanTheWhole) {
  // The windows cover a dictionary followed by more text, deep nesting, a window that ends exactly
  // at ">>", one with no "<<", one never closed, and sibling pairs inside a nest.
  const std::string windows[] = {
      "\n1 0 obj\n<< /Type /Page /MediaBox [0 0 612 792] >>\nendobj\n",
      "\n1 0 obj<</A<</B<<>>>>>>>>tail",
      "\n1 0 obj<</A 1>>",
      "\n1 0 obj no dictionary here <",
      "\n1 0 obj<< unterminated << >>",
      "\n1 0 obj<<<<<<>><<>>>>>>z",
  };
  for (const std::string& window : windows) {
    std::string whole;
    DictionaryMatch wholeMatch = FindDictionary(window, 8, true, &whole);
    // Every cut is tried, from the empty prefix up to the whole window passed as a part.
    for (std::size_t length = 0; length <= window.size(); ++length) {
      std::string part;
      // false marks the text as possibly incomplete, so the search may answer kNeedMore where the
      // whole-window mode would decide.
      DictionaryMatch partMatch = FindDictionary(window.substr(0, length), 8, false, &part);
      // A part may always ask for more. Any definite answer must match the whole window's result
      // and text, so a cut just after ">>" must not return the dictionary without the byte that
      // follows in the full window.
      if (partMatch == DictionaryMatch::kNeedMore) continue;
      EXPECT_EQ(partMatch, wholeMatch) << window << " cut at " << length;
      EXPECT_EQ(part, whole) << window << " cut at " << length;
    }
  }
}

// SplitBox trims the surrounding whitespace and line breaks, splits at each single space and reads
// four integers in order. Decimals are truncated (841.89 gives 841), missing words give 0, and
// words past the fourth are ignored.
TEST(PDFTextRules, BoxesSplitAtSingleSpaces) {
  struct Case {
    const char* text;
    PDFBox box;
  };
  const Case cases[] = {
      {"0 0 612 792", {0, 0, 612, 792}},
      {" 0 0 595.276 841.89 ", {0, 0, 595, 841}},
      {"\r\n-10 -20 30 40\n", {-10, -20, 30, 40}},
      // An empty word between two spaces counts, as 0.
      {"0  0 612 792", {0, 0, 0, 612}},
      {"0 0 612", {0, 0, 612, 0}},
      {"1 2 3 4 5", {1, 2, 3, 4}},
      {"", {0, 0, 0, 0}},
      {"0 0 99999999999 792", {0, 0, 2147483647, 792}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitBox(c.text), c.box) << c.text;
}

// SplitKids reads whitespace-separated words in groups of three and takes the first two as the
// object number and generation. A trailing group shorter than three is dropped.
TEST(PDFTextRules, KidsAreTakenInThrees) {
  struct Case {
    const char* text;
    std::vector<PDFObjectInfo> kids;
  };
  const Case cases[] = {
      {"3 0 R 4 0 R", {{3, 0}, {4, 0}}},
      {"  3 0 R\r\n\t4 1 R  ", {{3, 0}, {4, 1}}},
      {"3\n0\nR", {{3, 0}}},
      {"3 0 R 4 0", {{3, 0}}},
      {"", {}},
      {"7 0 X 8 0 R", {{7, 0}, {8, 0}}},  // the "R" is not checked
  };
  for (const Case& c : cases) EXPECT_EQ(SplitKids(c.text), c.kids) << c.text;
}

// IsPage looks for "/Page" right after "/Type", and the name must end there. That is why "/Pages"
// and "/PageX" fail, while a dictionary cut off after the name still passes.
TEST(PDFTextRules, PageIsTypePageNotPages) {
  struct Case {
    const char* dict;
    bool page;
  };
  const Case cases[] = {
      {"<< /Type /Page /Parent 2 0 R >>", true},
      {"<</Type/Page>>", true},
      {"<< /Type /Pages /Kids [] >>", false},
      {"<< /Parent 2 0 R /MediaBox [0 0 1 1] >>", false},
      {"<< /Page 1 /Type /Catalog >>", false},  // "/Page" must come after "/Type"
      {"<< /Type /Page", true},
      {"<< /Type /PageX >>", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPage(c.dict), c.page) << c.dict;
}

// The key is matched with its trailing space, and whitespace before the numbers is skipped. So
// "/Pages  4 0 R" resolves, while "/Pages\n4" does not contain the key and gives {0, 0}.
TEST(PDFTextRules, KeysAndTheirValues) {
  const std::vector<std::string> trailers = {
      "<< /Root 1 0 R /Size 9 >>", "<< /Size 12 /Prev 400 >>", "<< /Root 7 2 R /Info 3 0 R >>\n"};
  EXPECT_EQ(GetRef(trailers, "/Root "), (PDFObjectInfo{7, 2}));  // the last that has it
  EXPECT_EQ(GetRef({"<< /Size 1 >>"}, "/Root "), (PDFObjectInfo{0, 0}));
  EXPECT_EQ(GetRef({"<< /Pages  4 0 R >>"}, "/Pages "), (PDFObjectInfo{4, 0}));
  EXPECT_EQ(GetRef({"<< /Pages\n4 0 R >>"}, "/Pages "), (PDFObjectInfo{0, 0}));

  struct NumberCase {
    const char* dict;
    const char* key;
    bool isName;
    std::optional<double> value;
  };
  const NumberCase numbers[] = {
      {"<< /Type /Pages /Count 3 /Kids [] >>", "/Count", false, 3},
      {"<< /Count 3/Kids [] >>", "/Count", false, 3},
      {"<< /Kids [] /Count 12>>", "/Count", false, 12},
      {"<< /Count\n5 >>", "/Count", false, 5},
      {"<< /Kids [] >>", "/Count", false, std::nullopt},
      {"<< /Version /1.6 >>", "/Version", true, 1.6},
      {"<< /Version/1.7>>", "/Version", true, 1.7},
      {"<< /Version /X >>", "/Version", true, 0},
  };
  // NumberAfter gives nullopt only when the key is absent. With isName it steps over the value's
  // slash, and a name that is not a number, such as "/X", reads as 0.
  for (const NumberCase& c : numbers)
    EXPECT_EQ(NumberAfter(c.dict, c.key, c.isName), c.value) << c.dict;

  // The value is the text between the first "[" after the key and the next "]", even when that
  // bracket belongs to a later key, as the second check shows. An unclosed bracket or a missing
  // key gives an empty string.
  EXPECT_EQ(GetArrayText("<< /MediaBox [0 0 612 792] >>", "/MediaBox"), "0 0 612 792");
  EXPECT_EQ(GetArrayText("<< /MediaBox 9 0 R /Kids [3 0 R] >>", "/MediaBox"), "3 0 R");
  EXPECT_EQ(GetArrayText("<< /Kids [3 0 R >>", "/Kids"), "");
  EXPECT_EQ(GetArrayText("<< /Type /Page >>", "/MediaBox"), "");

  // GetRawValue returns everything after the key up to the next "/" or the end of the text, so the
  // spaces and a closing ">>" are kept. An empty string means the key is present with no value
  // before the next name; nullopt means the key is absent.
  EXPECT_EQ(GetRawValue("<< /Rotate 90 /Kids [] >>", "/Rotate"), " 90 ");
  EXPECT_EQ(GetRawValue("<< /Kids [1 0 R] /Rotate 180>>", "/Rotate"), " 180>>");
  EXPECT_EQ(GetRawValue("<< /Rotate/Kids [] >>", "/Rotate"), "");
  EXPECT_EQ(GetRawValue("<< /Kids [] >>", "/Rotate"), std::nullopt);

  // The rotation is found wherever the key sits in the dictionary.
  EXPECT_EQ(PageRotation("<< /Type /Page /Rotate 90>>"), 90);
  EXPECT_EQ(PageRotation("<< /Rotate 270 /Type /Page >>"), 270);
  EXPECT_EQ(PageRotation("<< /Type /Page /Rotate\n90 >>"), std::nullopt);  // needs its space
  EXPECT_EQ(PageRotation("<< /Type /Page >>"), std::nullopt);
}

TEST(PDFTextRules, ReferencesAndHeaders) {
  // ScanRef reads two integers after optional whitespace, and a missing second one is 0. Text that
  // starts with anything other than a number, such as a key, gives {0, 0}.
  EXPECT_EQ(ScanRef("12 0"), (PDFObjectInfo{12, 0}));
  EXPECT_EQ(ScanRef(" 12\n3"), (PDFObjectInfo{12, 3}));
  EXPECT_EQ(ScanRef("12"), (PDFObjectInfo{12, 0}));
  EXPECT_EQ(ScanRef("/Root 5 0"), (PDFObjectInfo{0, 0}));

  struct Case {
    const char* head;
    double version;
  };
  const Case cases[] = {
      {"%PDF-1.4\n%\xE2\xE3\xCF\xD3", 1.4},
      {"%PDF-1.7", 1.7},
      {"junk\n%PDF-2.0\n", 2.0},
      {"%PDF-1.4.2", 1.4},
      {"%PDF-x", 0},
      {"%!PS-Adobe-3.0", 0},
  };
  // HeaderVersion finds "%PDF-" anywhere in the head and reads the decimal after it, stopping at a
  // second dot. Any other header, or a version that is not a number, gives 0.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(HeaderVersion(c.head), c.version) << c.head;
}

}  // namespace
}  // namespace qndv::pdftext
