#pragma once

namespace qndv::res {

// Resource string ids the program refers to by name.
inline constexpr int kUnknownFormat = 118;
inline constexpr int kDefaultSettingsName = 145;
inline constexpr int kInvalidSettingsFile = 480;
inline constexpr int kSettingsBlockFailed = 516;
inline constexpr int kNoTempDirectory = 517;
inline constexpr int kNoTempFile = 518;
inline constexpr int kJobFileError = 521;
inline constexpr int kPrivatePrintCancelled = 631;
inline constexpr int kFirmwareSettingsName = 690;

// The program's own messages.
inline constexpr int kControlCharacterInValue = 901;
inline constexpr int kTicketUnreadable = 902;
inline constexpr int kOutputNotSaved = 903;
inline constexpr int kCompositionCancelled = 904;
inline constexpr int kUsageError = 905;
inline constexpr int kSettingsNotFound = 906;
inline constexpr int kSecurityPinNotEncoded = 907;

// -- registry and configuration --
// -- model description --
// -- error log --
// -- secure print --

}  // namespace qndv::res
