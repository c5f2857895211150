/*
 * Defines the fixed table of keys that the model description loader reads. Each row gives a
 * section, a key, a value form, a target slot and an optional edition filter. IsReadForEdition
 * decides whether a row applies to a given edition. The table order is the read order. The slot of
 * the kPlainList and kInteger rows is 0 and unused, since those forms fill their own fields.
 */
#include "core/model/ModelDescriptionKeys.h"

#include <algorithm>
#include <array>

namespace qndv {

namespace {

// The finisher keys differ by region: folder programs exist where the folder finisher
// takes programs, the stack bins only in JP, and the programmable finisher's numbers
// and output bins in these six.
constexpr std::string_view kFolderProgramEditions[] = {"AP", "CL", "TC_DMO_EN"};
constexpr std::string_view kStackBinEditions[] = {"JP"};
constexpr std::string_view kProgramNumberEditions[] = {"TC", "FR", "JP", "GE", "SP", "PO"};

// Slot turns an enum into the array index the loader uses, which ties the enum order to the array
// positions.
constexpr int Slot(ModelList l) { return static_cast<int>(l); }
constexpr int Slot(ModelRange r) { return static_cast<int>(r); }

using F = KeyForm;
using L = ModelList;
using R = ModelRange;

// The size 27 must equal the number of rows; with fewer initialisers the remaining rows would be
// value-initialised, with null section and key.
const std::array<ModelKey, 27> kKeys = {{
    {"Color", "TiffColorMode", F::kPairList, Slot(L::kTiffColorMode), {}},
    {"Stamp", "PaperSizeName", F::kPlainList, 0, {}},
    {"Stamp", "StampNoRange", F::kRange, Slot(R::kStampNo), {}},
    {"Stamp", "StampDateList", F::kPairList, Slot(L::kStampDate), {}},
    {"Stamp", "StampDateDelimiterList", F::kQuotedPairList, Slot(L::kStampDateDelimiter), {}},
    {"Stamp", "NumStampNumbering", F::kInteger, 0, {}},
    {"Stamp", "StampXPositionRange", F::kRange, Slot(R::kStampXPosition), {}},
    {"Stamp", "StampYPositionRange", F::kRange, Slot(R::kStampYPosition), {}},
    {"Stamp", "StampRotate", F::kPairList, Slot(L::kStampRotate), {}},
    {"Finisher", "Folder", F::kPairList, Slot(L::kFolder), {}},
    {"Finisher", "FolderSize", F::kPairList, Slot(L::kFolderSize), {}},
    {"Finisher", "FolderMargin", F::kPairList, Slot(L::kFolderMargin), {}},
    {"Finisher", "FolderProgram", F::kPairList, Slot(L::kFolderProgram), kFolderProgramEditions},
    {"Finisher", "Stacker", F::kPairList, Slot(L::kStacker), {}},
    {"Finisher", "StackBin", F::kPairList, Slot(L::kStackBin), kStackBinEditions},
    {"OutputTray", "OutputTray", F::kPairList, Slot(L::kOutputTray), {}},
    {"MediaType", "MediaType", F::kPairList, Slot(L::kMediaType), {}},
    {"JobATTR", "JobATTR", F::kPairList, Slot(L::kJobAttr), {}},
    {"PrintAnyway", "PrintAnyway", F::kPairList, Slot(L::kPrintAnyway), {}},
    {"HPGLPen", "PenWidthRange", F::kRange, Slot(R::kPenWidth), {}},
    {"Scale", "InputPaperGroup", F::kPairList, Slot(L::kInputPaperGroup), {}},
    {"Scale", "OutputPaperGroup", F::kPairList, Slot(L::kOutputPaperGroup), {}},
    {"Scale", "RollPaperGroup", F::kPairList, Slot(L::kRollPaperGroup), {}},
    {"Scale", "PaperCut", F::kPairList, Slot(L::kPaperCut), {}},
    {"Finisher", "FolderProgramRange", F::kRange, Slot(R::kFolderProgram), kProgramNumberEditions},
    {"Finisher", "FolderBinNoRange", F::kRange, Slot(R::kFolderBinNo), kProgramNumberEditions},
    {"Finisher", "FolderOutputBin", F::kPairList, Slot(L::kFolderOutputBin),
     kProgramNumberEditions},
}};

}  // namespace

std::span<const ModelKey> ModelKeys() { return kKeys; }

bool IsReadForEdition(const ModelKey& key, std::string_view edition) {
  // An empty span means no filter. Otherwise the edition must equal one entry exactly, so "jp"
  // does not match "JP".
  return key.editions.empty() ||
         std::find(key.editions.begin(), key.editions.end(), edition) != key.editions.end();
}

}  // namespace qndv
