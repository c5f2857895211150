#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace qndv {

/// The pair lists of the model description.
enum class ModelList {
  kTiffColorMode,
  kStampDate,
  kStampDateDelimiter,
  kStampRotate,
  kFolder,
  kFolderSize,
  kFolderMargin,
  kFolderProgram,
  kStacker,
  kStackBin,
  kOutputTray,
  kMediaType,
  kJobAttr,
  kPrintAnyway,
  kInputPaperGroup,
  kOutputPaperGroup,
  kRollPaperGroup,
  kPaperCut,
  kFolderOutputBin,
};
inline constexpr size_t kModelListCount = 19;

/// The "min,max" ranges of the model description.
enum class ModelRange {
  kStampNo,
  kStampXPosition,
  kStampYPosition,
  kPenWidth,
  kFolderProgram,
  kFolderBinNo,
};
inline constexpr size_t kModelRangeCount = 6;

/// How a key's value is written.
enum class KeyForm {
  kPairList,        ///< label;value items
  kQuotedPairList,  ///< label;value items, a whole item may be in double quotes
  kPlainList,       ///< items taken whole
  kRange,           ///< min,max
  kInteger,
};

/// One key that LoadConfig reads.
struct ModelKey {
  const char* section;
  const char* key;
  KeyForm form;
  /// The ModelList (list forms) or ModelRange (kRange) that the key fills; 0 otherwise.
  int slot;
  /// The editions for which the key is read; empty: every edition.
  std::span<const std::string_view> editions;
};

/// Every held key of the model description, in the order LoadConfig reads them.
std::span<const ModelKey> ModelKeys();

/// Whether `key` is read for `edition` (exact, case-sensitive comparison).
bool IsReadForEdition(const ModelKey& key, std::string_view edition);

// The keys read on demand, per paper group: [Scale] <group>_OutputSize and
// <group>_PaperSize, and the start of the long output sizes.
inline constexpr const char* kScaleSection = "Scale";
inline constexpr const char* kOutputSizeSuffix = "_OutputSize";
inline constexpr const char* kPaperSizeSuffix = "_PaperSize";
inline constexpr const char* kLongSizePositionKey = "INDEX_LONGSIZEPSTN";

}  // namespace qndv
