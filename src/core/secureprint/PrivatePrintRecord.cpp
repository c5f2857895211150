/*
 * Writes private print settings as a space-separated text of hex numbers and words, and reads such
 * a text back over existing settings. The password is stored only in its encrypted, Base64-encoded
 * form, through SecureEncoding. Missing values are written as the word NOTHING, so every field is
 * always present.
 */
#include "core/secureprint/PrivatePrintRecord.h"

#include <cstdio>
#include <cstring>

#include "core/secureprint/SecureEncoding.h"

namespace qndv {

namespace {

constexpr const char* kNoText = "NOTHING";

}  // namespace

std::optional<std::string> FormatPrivatePrintRecord(const PrivatePrintSettings& s,
                                                    const std::string& loginName) {
  std::string key;
  // Any encryption failure, an empty password included, stores NOTHING with length 0, which the
  // reader takes as no password.
  if (EncryptAndEncode(s.password, key) != 0) key = kNoText;
  const int keyLength = key == kNoText ? 0 : static_cast<int>(key.size());
  std::string user = s.userNameSource == 1 ? s.enteredUserName : loginName;
  if (user.empty()) user = kNoText;

  char text[512];
  int n =
      std::snprintf(text, sizeof text, "%2x %2x %3x %x %s %2x %s %2x %s", s.set, s.userNameSource,
                    s.timing, static_cast<unsigned>(user.size()), user.c_str(), keyLength,
                    key.c_str(), static_cast<unsigned>(s.daid.size()), s.daid.c_str());
  // snprintf returns the full length it needed, so a text longer than 99 bytes is refused even
  // though the 512-byte buffer held it.
  if (n < 0 || static_cast<size_t>(n) > kPrivatePrintRecordSize) return std::nullopt;
  return std::string(text, static_cast<size_t>(n));
}

bool ParsePrivatePrintRecord(const std::string& text, PrivatePrintSettings& settings) {
  // Every field is shorter than the record, so these buffers cannot overflow.
  char user[kPrivatePrintRecordSize + 1] = "";
  char key[kPrivatePrintRecordSize + 1] = "";
  char daid[kPrivatePrintRecordSize + 1] = "";
  unsigned set = 0, source = 0, timing = 0, userLength = 0, keyLength = 0, daidLength = 0;
  // The stored bytes are padded with NULs; the text ends at the first NUL or after 99 bytes.
  std::string record = text.substr(0, std::min(text.find('\0'), kPrivatePrintRecordSize));
  int fields = std::sscanf(record.c_str(), "%2x %2x %3x %2x %99s %2x %99s %2x %99s", &set, &source,
                           &timing, &userLength, user, &keyLength, key, &daidLength, daid);
  // The key is the seventh field, so a text that stops before it is refused, as is any unknown
  // timing.
  if (fields < 7 || (timing != kPrivatePrintUseStored && timing != kPrivatePrintAskAtPrintTime)) {
    return false;
  }

  PrivatePrintSettings loaded = settings;
  loaded.set = static_cast<int>(set);
  loaded.timing = static_cast<int>(timing);
  if (loaded.timing == kPrivatePrintAskAtPrintTime) {
    loaded.userNameSource = 0;
    loaded.enteredUserName.clear();
    loaded.password.clear();
  } else {
    loaded.userNameSource = static_cast<int>(source);
    loaded.enteredUserName = source == 1 ? user : "";
    loaded.password.clear();
    if (keyLength != 0 && DecodeAndDecrypt(key, loaded.password) != 0) loaded.password.clear();
  }
  // Without an identifier field, the identifier already in `settings` stays.
  if (daidLength != 0 && fields == 9) loaded.daid = daid;
  settings = loaded;
  return true;
}

}  // namespace qndv
