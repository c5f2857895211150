#pragma once

#include <optional>
#include <string>

#include "core/secureprint/SecurePrintSettings.h"

namespace qndv {

/// The stored private print record is exactly this many bytes: a text padded with NULs.
inline constexpr size_t kPrivatePrintRecordSize = 99;

/// The record text of `settings`: set, owner source, timing, owner name (the login name
/// `loginName` when the source is the login, "NOTHING" when empty), encoded password
/// ("NOTHING" with length 0 when there is none) and identifier, with their lengths.
/// Nothing when the text would not fit the record: cutting it would spoil its last fields.
std::optional<std::string> FormatPrivatePrintRecord(const PrivatePrintSettings& settings,
                                                    const std::string& loginName);

/// Reads a record text over `settings`, as the program does at start. A record asked
/// at print time keeps only its identifier; a stored one gives back owner and password.
/// False, with `settings` unchanged, for a text that is no record.
bool ParsePrivatePrintRecord(const std::string& text, PrivatePrintSettings& settings);

}  // namespace qndv
