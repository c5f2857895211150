#pragma once

#include <string>

#include "core/model/PairList.h"

namespace qndv {

class ListChoice;

// The words of section [Finisher] that the finisher page and job composition share: what a
// check box stores, and how an older settings file stored a stacker that stacks into a bin.

/// The section the finisher page edits.
inline constexpr const char* kFinisherSection = "Finisher";

/// A check box stored as "ON"/"OFF" (FolderRotate, FolderCornerFold, Baler): on only for
/// "ON" exactly; "OFF" and any other text (also "on") load as off.
bool LoadOnOff(const std::string& stored);
const char* StoreOnOff(bool on);

/// The fold check box stored in Folder as "FOLD"/"UNFOLD": checked only for "FOLD".
bool LoadFold(const std::string& stored);
const char* StoreFold(bool fold);

/// Whether a Stacker text is the older form of a stacker that stacks into a bin ("BIN1",
/// "BIN2").
bool IsLegacyStacker(const std::string& stored);

/// Loads the Stacker list: the entry whose value is `stored` exactly. True when one was
/// found. An older "BIN1"/"BIN2" that the list lacks selects the "STACK" entry instead.
bool LoadStacker(ListChoice& stacker, PairList items, const std::string& stored);

/// Loads the StackBin list. After an exact Stacker match (or a Stacker text that is not
/// the older form) the entry whose value is `storedStackBin`; after an older "BIN<n>" the
/// bin it named: the entry whose value is that text, else the stack bin digit the printer
/// takes as bin n ("BIN2": "1"), else entry 1.
void LoadStackBin(ListChoice& stackBin, PairList items, const std::string& storedStackBin,
                  const std::string& storedStacker, bool stackerMatched);

/// The stack bin digit for an older "BIN<n>" Stacker text ("BIN1": "0", "BIN2": "1"),
/// "" for any other text.
std::string LegacyStackBinDigit(const std::string& storedStacker);

}  // namespace qndv
