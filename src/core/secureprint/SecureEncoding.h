#pragma once

#include <string>
#include <string_view>

namespace qndv {

/// Size of the working buffer between the cipher and the Base64 step; the longest secret
/// that fits the encoded form is therefore 21 bytes.
inline constexpr int kSecureWorkSize = 30;
/// Characters of encoded text (and bytes of decoded text) the program works with.
inline constexpr int kSecureEncodedCapacity = 30;

/// Encrypts textLen bytes of text and Base64-encodes the result into out, which must hold
/// kSecureEncodedCapacity + 1 bytes; the text is NUL-terminated and *outLen is its length.
/// Returns 0, or the first non-zero code of the encryption library unchanged (-3 for texts
/// longer than 21 bytes, -2 for an empty one). On failure out is left as it was.
int EncryptAndEncode(const char* text, int textLen, char* out, int* outLen);

/// Decodes the NUL-terminated Base64 text of textLen characters and decrypts it into out,
/// which must hold capacity + 1 bytes; the result is NUL-terminated and *outLen is its
/// length. The program passes kSecureEncodedCapacity. Returns 0, or the first non-zero
/// code of the encryption library unchanged.
int DecodeAndDecrypt(const char* text, int textLen, char* out, int* outLen, int capacity);

/// EncryptAndEncode of `text` into `encoded`, which is left untouched on failure.
int EncryptAndEncode(std::string_view text, std::string& encoded);

/// DecodeAndDecrypt of `text` with kSecureEncodedCapacity into `decoded`, which is left
/// untouched on failure.
int DecodeAndDecrypt(std::string_view text, std::string& decoded);

}  // namespace qndv
