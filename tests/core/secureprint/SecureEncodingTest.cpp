/*
 * Tests EncryptAndEncode and DecodeAndDecrypt, which turn a short secret into Base64 text and
 * back, against fixed texts and against the encryption library called directly. Output buffers are
 * first filled with a marker byte, so each check can tell which bytes were written. The decode
 * helper allocates exactly capacity + 1 bytes on the heap, so a sanitizer build reports any write
 * past the end. The cases cover the 21-byte input limit, the NUL after each result, the capacity
 * and work-buffer bounds on decoding, and the string overloads leaving their result alone on
 * failure.
 */
#include <gtest/gtest.h>
#include <lmqenc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/secureprint/SecureEncoding.h"

namespace qndv::test {
namespace {

// Buffers are filled with this marker before each call, so any byte still equal to it was not
// written.
constexpr char kUntouched = '\x5A';
// No call sets outLen to this value, so a check can tell whether outLen was written.
constexpr int kLenUntouched = -777;

std::string Digits(int n) {
  std::string s;
  // The digits cycle 1 to 9 and then 0, so Digits(12) is "123456789012".
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + (i + 1) % 10);
  return s;
}

/// The Base64 form of `plain` encrypted, however long, made with the library directly.
std::string Encoded(const std::string& plain) {
  // Encrypts into a buffer the size of the input and then Base64-encodes it into 4 × ceil(n / 3)
  // characters. For example, 30 bytes give 40 characters. This builds texts longer than
  // EncryptAndEncode accepts.
  const auto n = static_cast<std::int32_t>(plain.size());
  std::vector<std::uint8_t> work(plain.size());
  std::int32_t len = 0;
  EXPECT_EQ(
      LmqEncrypt(reinterpret_cast<const std::uint8_t*>(plain.data()), n, work.data(), &len, n), 0);
  std::string text(static_cast<std::size_t>(4 * ((n + 2) / 3)), '\0');
  EXPECT_EQ(LmqBinToB64(work.data(), n, reinterpret_cast<std::uint8_t*>(text.data()), &len,
                        static_cast<std::int32_t>(text.size())),
            0);
  return text;
}

struct Result {
  int rc = 0;
  int outLen = kLenUntouched;
  std::string out;  ///< the whole buffer, capacity + 1 bytes
};

/// Runs DecodeAndDecrypt with an out buffer of exactly capacity + 1 bytes on the heap, so
/// that a sanitizer build reports any write past it.
Result Decode(std::string_view text, int capacity, int textLen = -1) {
  // The text goes into its own heap buffer ending in NUL, so a read past its end reaches that NUL
  // or is reported.
  auto t = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(t.get(), text.data(), text.size());
  t[text.size()] = '\0';
  // A negative capacity still gets a 1-byte buffer, so the call receives valid memory while being
  // told the capacity is negative.
  const auto size = static_cast<std::size_t>(std::max(capacity, 0) + 1);
  auto out = std::make_unique<char[]>(size);
  std::fill_n(out.get(), size, kUntouched);
  Result r;
  // A textLen below 0 means the text's own length; any other value lets a case pass a shorter
  // length than the text has.
  r.rc = DecodeAndDecrypt(t.get(), textLen < 0 ? static_cast<int>(text.size()) : textLen, out.get(),
                          &r.outLen, capacity);
  r.out.assign(out.get(), size);
  return r;
}

TEST(SecureEncodingTest, EncodesWhatThePrinterDecodes) {
  struct Case {
    std::string_view plain;
    std::string_view encoded;
  };
  // A 4-digit PIN gives 8 characters, a 12-digit one 16.
  const Case cases[] = {
      {"1234", "WlZJRQ=="},
      {"123456789012", "WlZJRV5STUlSVEtD"},
      {"secret", "GAEZAw4Q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plain));
    char out[kSecureEncodedCapacity + 1];
    std::fill(std::begin(out), std::end(out), kUntouched);
    int outLen = kLenUntouched;
    ASSERT_EQ(EncryptAndEncode(c.plain.data(), static_cast<int>(c.plain.size()), out, &outLen), 0);
    ASSERT_EQ(outLen, static_cast<int>(c.encoded.size()));
    EXPECT_EQ(std::string_view(out, static_cast<std::size_t>(outLen)), c.encoded);
    // A NUL follows the encoded text, which is why out holds kSecureEncodedCapacity + 1 bytes.
    EXPECT_EQ(out[outLen], '\0');

    Result d = Decode(c.encoded, kSecureEncodedCapacity);
    ASSERT_EQ(d.rc, 0);
    EXPECT_EQ(d.out.substr(0, static_cast<std::size_t>(d.outLen)), c.plain);
    EXPECT_EQ(d.out[static_cast<std::size_t>(d.outLen)], '\0');
  }
}

TEST(SecureEncodingTest, TextsUpTo21BytesFitTheEncodedForm) {
  // For lengths 0 to 32: 0 fails with -2, 1 to 21 succeed, and 22 or more fail with -3.
  for (int n = 0; n <= 32; ++n) {
    SCOPED_TRACE(n);
    const std::string text = Digits(n);
    char out[kSecureEncodedCapacity + 1];
    std::fill(std::begin(out), std::end(out), kUntouched);
    int outLen = kLenUntouched;
    const int rc = EncryptAndEncode(text.c_str(), n, out, &outLen);
    if (n == 0 || n > 21) {
      // Failures write nothing to out; for an empty input outLen is left alone as well.
      EXPECT_EQ(rc, n == 0 ? -2 : -3);
      EXPECT_TRUE(
          std::all_of(std::begin(out), std::end(out), [](char ch) { return ch == kUntouched; }));
      if (n == 0) {
        EXPECT_EQ(outLen, kLenUntouched);
      }
      continue;
    }
    ASSERT_EQ(rc, 0);
    // The Base64 length is 4 × ceil(n / 3), so 21 bytes give 4 × 7 = 28 characters.
    ASSERT_EQ(outLen, 4 * ((n + 2) / 3));
    EXPECT_EQ(out[outLen], '\0');

    Result d =
        Decode(std::string_view(out, static_cast<std::size_t>(outLen)), kSecureEncodedCapacity);
    ASSERT_EQ(d.rc, 0);
    EXPECT_EQ(d.out.substr(0, static_cast<std::size_t>(d.outLen)), text);
    EXPECT_EQ(d.out[static_cast<std::size_t>(d.outLen)], '\0');
  }
}

TEST(SecureEncodingTest, DecodeKeepsToCapacityAndWorkBuffer) {
  struct Case {
    const char* what;
    std::string text;
    int capacity;
    int textLen;  ///< -1: the text's length
    int rc;
    std::string plain;  ///< on success
  };
  // Decoding fails with -3 when the plain text would not fit in the capacity or in the 30-byte
  // work buffer. It fails with -2 for a negative capacity, a length that is not a multiple of 4,
  // or text with nothing to decrypt.
  const Case cases[] = {
      {"exact capacity", "WlZJRQ==", 4, -1, 0, "1234"},
      {"capacity one short", "WlZJRQ==", 3, -1, -3, ""},
      {"capacity 0 is a size query", "WlZJRQ==", 0, -1, -3, ""},
      {"negative capacity", "WlZJRQ==", -1, -1, -2, ""},
      {"length not a multiple of 4", "WlZJRQ==", 30, 6, -2, ""},
      {"nothing to decrypt", "QU  ", 30, -1, -2, ""},
      // A larger capacity lets out take more, never the 30-byte work buffer.
      {"30 bytes, capacity 40", Encoded(Digits(30)), 40, -1, 0, Digits(30)},
      {"31 bytes, capacity 40", Encoded(Digits(31)), 40, -1, -3, ""},
      {"33 bytes, capacity 100", Encoded(Digits(33)), 100, -1, -3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result r = Decode(c.text, c.capacity, c.textLen);
    EXPECT_EQ(r.rc, c.rc);
    if (c.rc != 0) {
      // Every byte, including the one past the capacity, must still hold the marker.
      EXPECT_EQ(r.out, std::string(r.out.size(), kUntouched));
      continue;
    }
    ASSERT_EQ(r.outLen, static_cast<int>(c.plain.size()));
    EXPECT_EQ(r.out.substr(0, c.plain.size()), c.plain);
    EXPECT_EQ(r.out[c.plain.size()], '\0');
  }
}

TEST(SecureEncodingTest, StringFormsLeaveResultUntouchedOnFailure) {
  std::string s = "keep";
  // The string overloads return the same codes as the buffer forms: -2 for empty input or a Base64
  // length that is not a multiple of 4, and -3 for input that is too long.
  EXPECT_EQ(EncryptAndEncode(std::string_view(), s), -2);
  EXPECT_EQ(EncryptAndEncode(std::string(""), s), -2);
  EXPECT_EQ(EncryptAndEncode(Digits(22), s), -3);
  EXPECT_EQ(DecodeAndDecrypt("WlZJRQ=", s), -2);
  EXPECT_EQ(DecodeAndDecrypt(Encoded(Digits(31)), s), -3);
  EXPECT_EQ(s, "keep");

  // Lengths, not NUL bytes, bound the texts.
  const std::string withNul(
      "1\0"
      "2",
      3);
  // The three bytes "1", NUL, "2" encode to 4 characters and decode back with the NUL kept.
  ASSERT_EQ(EncryptAndEncode(withNul, s), 0);
  EXPECT_EQ(s.size(), 4u);
  std::string back;
  ASSERT_EQ(DecodeAndDecrypt(s, back), 0);
  EXPECT_EQ(back, withNul);

  ASSERT_EQ(EncryptAndEncode("1234", s), 0);
  EXPECT_EQ(s, "WlZJRQ==");
  // Thirty bytes, the size of the work buffer, also decode through the string form.
  ASSERT_EQ(DecodeAndDecrypt(Encoded(Digits(30)), back), 0);
  EXPECT_EQ(back, Digits(30));
}

}  // namespace
}  // namespace qndv::test
