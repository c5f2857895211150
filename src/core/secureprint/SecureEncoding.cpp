#include "core/secureprint/SecureEncoding.h"

#include <lmqenc.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace qndv {
namespace {

// The library's own code for a length it cannot take.
constexpr int kLengthOutOfRange = -2;

}  // namespace

int EncryptAndEncode(const char* text, int textLen, char* out, int* outLen) {
  std::uint8_t work[kSecureWorkSize];
  std::int32_t n = 0;
  int rc =
      LmqEncrypt(reinterpret_cast<const std::uint8_t*>(text), textLen, work, &n, kSecureWorkSize);
  if (rc != 0) return rc;
  rc = LmqBinToB64(work, n, reinterpret_cast<std::uint8_t*>(out), outLen, kSecureEncodedCapacity);
  if (rc != 0) return rc;
  out[*outLen] = '\0';
  return 0;
}

int DecodeAndDecrypt(const char* text, int textLen, char* out, int* outLen, int capacity) {
  std::uint8_t work[kSecureWorkSize];
  std::int32_t n = 0;
  // A larger capacity only says that out has room; the work buffer does not grow with it.
  int workCapacity = std::min(capacity, kSecureWorkSize);
  int rc = LmqB64ToBin(text, textLen, work, &n, workCapacity);
  if (rc != 0) return rc;
  rc = LmqEncrypt(work, n, reinterpret_cast<std::uint8_t*>(out), outLen, capacity);
  if (rc != 0) return rc;
  out[*outLen] = '\0';
  return 0;
}

int EncryptAndEncode(std::string_view text, std::string& encoded) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return kLengthOutOfRange;
  // An empty view may carry no pointer at all; it must still count as an empty text.
  const char* data = text.empty() ? "" : text.data();
  char out[kSecureEncodedCapacity + 1];
  int outLen = 0;
  int rc = EncryptAndEncode(data, static_cast<int>(text.size()), out, &outLen);
  if (rc != 0) return rc;
  encoded.assign(out, static_cast<std::size_t>(outLen));
  return 0;
}

int DecodeAndDecrypt(std::string_view text, std::string& decoded) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return kLengthOutOfRange;
  const std::string terminated(text);  // the decoder reads up to the NUL
  char out[kSecureEncodedCapacity + 1];
  int outLen = 0;
  int rc = DecodeAndDecrypt(terminated.c_str(), static_cast<int>(terminated.size()), out, &outLen,
                            kSecureEncodedCapacity);
  if (rc != 0) return rc;
  decoded.assign(out, static_cast<std::size_t>(outLen));
  return 0;
}

}  // namespace qndv
