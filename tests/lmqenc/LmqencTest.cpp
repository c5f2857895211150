/*
 * Tests the three functions of the lmqenc library, which share one calling form: input pointer and
 * length, output buffer, outLen pointer and capacity, returning 0 on success, -1 for a null
 * pointer, -2 for a length out of range and -3 when the result does not fit. Calls go through
 * WithOutput, which pads the capacity with guard bytes set to a marker, so each test sees exactly
 * what was written and whether anything went past the capacity. Texts to decode sit in exact-size
 * heap blocks, so sanitizer builds catch reads past them. The last test checks with nm that the
 * shared library exports only these three functions.
 */
#include <gtest/gtest.h>
#include <lmqenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fill value for output buffers, so any byte that differs from it was written by the call.
constexpr std::uint8_t kUntouched = 0xA5;
// Start value of *outLen; finding it unchanged shows the call never stored a length.
constexpr std::int32_t kLenUntouched = -777;
// Count of extra bytes past the capacity that must keep kUntouched after each call.
constexpr int kGuard = 8;

Bytes ToBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }
std::string ToString(const Bytes& b) { return std::string(b.begin(), b.end()); }

/// Bytes that cover the whole range, zero and 0xFF included.
Bytes Sample(int n) {
  // The value wraps modulo 256, so i = 0 gives 0xFF, and longer samples also reach zero and the
  // bytes in between.
  Bytes b(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 73 + 255);
  return b;
}

/// The text in a heap block of exactly its length plus the NUL, so that a sanitizer build
/// reports any read past the end of the text.
std::unique_ptr<char[]> ExactText(std::string_view s) {
  // No spare room past the NUL, so reading beyond it leaves the heap block.
  auto p = std::make_unique<char[]>(s.size() + 1);
  std::memcpy(p.get(), s.data(), s.size());
  p[s.size()] = '\0';
  return p;
}

/// What one call left: its code, *outLen, what it wrote within the capacity, and whether
/// the guard bytes past the capacity are intact.
struct Call {
  // Return code of the call, 0 on success.
  int rc = 0;
  // Stays kLenUntouched unless the call stored a length.
  std::int32_t outLen = kLenUntouched;
  // Only the first `cap` bytes of the buffer; the guard bytes are checked separately.
  Bytes out;
  bool guardIntact = true;
};

// Runs `fn` on a buffer of max(cap, 0) + kGuard marker bytes; a negative capacity gives a buffer
// of just the guard, so tests can still pass it to the function.
template <typename Fn>
Call WithOutput(std::int32_t cap, Fn fn) {
  // For cap 4 this is 12 bytes: 4 the function may write and 8 guard bytes that must stay as they
  // are.
  Bytes buf(static_cast<std::size_t>(std::max(cap, 0) + kGuard), kUntouched);
  Call c;
  c.rc = fn(buf.data(), &c.outLen);
  c.out.assign(buf.begin(), buf.begin() + std::max(cap, 0));
  // Any guard byte that changed means the call wrote past the capacity it was given.
  c.guardIntact = std::all_of(buf.begin() + std::max(cap, 0), buf.end(),
                              [](std::uint8_t b) { return b == kUntouched; });
  return c;
}

// Passes `cap` to the library as the capacity, matching the buffer WithOutput made.
Call Encrypt(const Bytes& in, std::int32_t cap) {
  return WithOutput(cap, [&](std::uint8_t* out, std::int32_t* len) {
    return LmqEncrypt(in.data(), static_cast<std::int32_t>(in.size()), out, len, cap);
  });
}

Call Encode(const Bytes& in, std::int32_t cap) {
  return WithOutput(cap, [&](std::uint8_t* out, std::int32_t* len) {
    return LmqBinToB64(in.data(), static_cast<std::int32_t>(in.size()), out, len, cap);
  });
}

/// Decodes `text` passing inLen (its length unless given).
Call Decode(std::string_view text, std::int32_t cap, std::int32_t inLen = -1) {
  // Kept alive until the lambda has run, since the library reads from t.get().
  auto t = ExactText(text);
  // A caller can pass an inLen that differs from the text's length to test lengths that do not
  // match the text.
  if (inLen < 0) inLen = static_cast<std::int32_t>(text.size());
  return WithOutput(cap, [&](std::uint8_t* out, std::int32_t* len) {
    return LmqB64ToBin(t.get(), inLen, out, len, cap);
  });
}

/// The written part of a successful call.
Bytes Written(const Call& c) { return Bytes(c.out.begin(), c.out.begin() + c.outLen); }

// Four characters per started group of three bytes: n = 4 gives 4 * 2 = 8, n = 3 gives 4.
std::int32_t EncodedSize(int n) { return 4 * ((n + 2) / 3); }

TEST(LmqencTest, Rfc4648VectorsBothWays) {
  struct Case {
    std::string_view plain;
    std::string_view encoded;
  };
  // Each pair is checked both ways, with capacities of exactly the encoded or plain length.
  const Case cases[] = {
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      // The two characters past the letters and digits.
      {"\xFB\xFF", "+/8="},
      {"\xFF\xFF\xFF", "////"},
      {"\xF8", "+A=="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.encoded));
    const auto encodedLen = static_cast<std::int32_t>(c.encoded.size());
    const auto plainLen = static_cast<std::int32_t>(c.plain.size());

    // The capacity is exactly the encoded length, so there is no byte spare for a terminating NUL.
    Call e = Encode(ToBytes(c.plain), encodedLen);
    ASSERT_EQ(e.rc, 0);
    EXPECT_EQ(e.outLen, encodedLen);
    EXPECT_EQ(ToString(Written(e)), c.encoded);
    EXPECT_TRUE(e.guardIntact);

    // The capacity is the plain length, which is also the size needed after the trailing '=' are
    // dropped.
    Call d = Decode(c.encoded, plainLen);
    ASSERT_EQ(d.rc, 0);
    EXPECT_EQ(ToString(Written(d)), c.plain);
    EXPECT_TRUE(d.guardIntact);
  }

  // The empty text is a length out of range, not an empty result.
  std::uint8_t out[8];
  std::int32_t len = kLenUntouched;
  const std::uint8_t none = 0;
  // Both functions reject length 0 with -2 and leave *outLen unset, as the check of len below
  // shows.
  EXPECT_EQ(LmqBinToB64(&none, 0, out, &len, 8), -2);
  EXPECT_EQ(LmqB64ToBin("", 0, out, &len, 8), -2);
  EXPECT_EQ(len, kLenUntouched);
}

// Every case must return its code without writing to out or *outLen; -1 cases have a null pointer,
// -2 cases have a length or capacity out of range.
TEST(LmqencTest, BadArgumentsLeaveEverythingUntouched) {
  enum Fn { kEncrypt, kEncode, kDecode };
  struct Case {
    const char* what;
    Fn fn;
    bool nullIn, nullOut, nullOutLen;
    std::int32_t inLen, outCap;
    int rc;
  };
  // Encrypt rejects capacity 0 with -2, while encode and decode treat a null output with capacity
  // 0 as a size query returning -3.
  const Case cases[] = {
      {"encrypt: no input", kEncrypt, true, false, false, 8, 8, -1},
      {"encrypt: no output", kEncrypt, false, true, false, 8, 8, -1},
      {"encrypt: no output, capacity 0", kEncrypt, false, true, false, 8, 0, -1},
      {"encrypt: no outLen", kEncrypt, false, false, true, 8, 8, -1},
      {"encrypt: inLen 0", kEncrypt, false, false, false, 0, 8, -2},
      {"encrypt: inLen negative", kEncrypt, false, false, false, -1, 8, -2},
      {"encrypt: capacity 0 is no size query", kEncrypt, false, false, false, 8, 0, -2},
      {"encrypt: capacity negative", kEncrypt, false, false, false, 8, -1, -2},
      {"encode: no input", kEncode, true, false, false, 8, 12, -1},
      {"encode: no output with a capacity", kEncode, false, true, false, 8, 12, -1},
      {"encode: no outLen", kEncode, false, false, true, 8, 12, -1},
      {"encode: inLen 0", kEncode, false, false, false, 0, 12, -2},
      {"encode: inLen negative", kEncode, false, false, false, -3, 12, -2},
      {"encode: capacity negative", kEncode, false, false, false, 8, -1, -2},
      // Its encoded size would not fit the 32-bit outLen.
      {"encode: inLen too large", kEncode, false, false, false, INT32_MAX, 0, -2},
      {"decode: no input", kDecode, true, false, false, 8, 6, -1},
      {"decode: no output with a capacity", kDecode, false, true, false, 8, 6, -1},
      {"decode: no outLen", kDecode, false, false, true, 8, 6, -1},
      {"decode: inLen 0", kDecode, false, false, false, 0, 6, -2},
      {"decode: inLen negative", kDecode, false, false, false, -4, 6, -2},
      {"decode: inLen 6", kDecode, false, false, false, 6, 6, -2},
      {"decode: inLen 7", kDecode, false, false, false, 7, 6, -2},
      {"decode: capacity negative", kDecode, false, false, false, 8, -1, -2},
  };
  // Eight base64 characters; decode cases expect inLen 6 and 7 over this text to be rejected with
  // -2.
  const char text[] = "Zm9vYmFy";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint8_t out[16];
    std::memset(out, kUntouched, sizeof out);
    std::int32_t len = kLenUntouched;
    const auto* in = c.nullIn ? nullptr : reinterpret_cast<const std::uint8_t*>(text);
    std::uint8_t* o = c.nullOut ? nullptr : out;
    std::int32_t* l = c.nullOutLen ? nullptr : &len;
    int rc = 0;
    switch (c.fn) {
      case kEncrypt:
        rc = LmqEncrypt(in, c.inLen, o, l, c.outCap);
        break;
      case kEncode:
        rc = LmqBinToB64(in, c.inLen, o, l, c.outCap);
        break;
      case kDecode:
        // The decoder takes characters, so it is given the text itself rather than the byte view
        // used above.
        rc = LmqB64ToBin(c.nullIn ? nullptr : text, c.inLen, o, l, c.outCap);
        break;
    }
    EXPECT_EQ(rc, c.rc);
    // Unchanged for every case, including the -2 ones, where the call could have known a size.
    EXPECT_EQ(len, kLenUntouched);
    EXPECT_TRUE(std::all_of(std::begin(out), std::end(out),
                            [](std::uint8_t b) { return b == kUntouched; }));
  }
}

// A zero input XORed with a key gives the key, so these outputs show the key bytes directly; n up
// to 9 reaches past two full rounds of four.
TEST(LmqEncryptTest, XorsWithKeyInOrder) {
  // Zero bytes show the key itself, repeating from its first byte every four bytes.
  for (int n = 1; n <= 9; ++n) {
    Call c = Encrypt(Bytes(static_cast<std::size_t>(n), 0), n);
    ASSERT_EQ(c.rc, 0);
    EXPECT_EQ(ToString(Written(c)),
              std::string("kdzqkdzqk").substr(0, static_cast<std::size_t>(n)));
    EXPECT_TRUE(c.guardIntact);
  }
  // Encrypting a known four-byte text pins the key against nonzero input too.
  Call c = Encrypt(ToBytes("1234"), 4);
  EXPECT_EQ(Written(c), (Bytes{0x5A, 0x56, 0x49, 0x45}));
}

// XOR with the same key is its own inverse, so encrypting the output again must give the input
// back.
TEST(LmqEncryptTest, TwiceRestoresTheInput) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const Bytes in = Sample(n);
    Call once = Encrypt(in, n);
    ASSERT_EQ(once.rc, 0);
    EXPECT_EQ(once.outLen, n);
    // Sample bytes never all equal the key, so one pass must change something.
    EXPECT_NE(Written(once), in);
    Call twice = Encrypt(Written(once), n);
    ASSERT_EQ(twice.rc, 0);
    EXPECT_EQ(Written(twice), in);
  }
}

// On a short capacity LmqEncrypt writes only whole four-byte groups and reports in *outLen what it
// wrote, not the size it needed.
TEST(LmqEncryptTest, WritesOnlyWholeGroupsThatFit) {
  struct Case {
    std::int32_t inLen, cap;
    int rc;
    std::int32_t outLen;
  };
  // For example inLen 8 with cap 7 fits one group and reports 4; inLen 5 with cap 3 fits no group
  // and reports 0; with cap 5 or more the trailing single byte is written too and rc is 0.
  const Case cases[] = {
      {5, 4, -3, 4},  {5, 3, -3, 0}, {3, 2, -3, 0}, {8, 7, -3, 4}, {9, 8, -3, 8},
      {10, 9, -3, 8}, {4, 4, 0, 4},  {5, 5, 0, 5},  {5, 64, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "inLen " << c.inLen << " cap " << c.cap);
    const Bytes in = Sample(c.inLen);
    Call full = Encrypt(in, c.inLen);
    Call call = Encrypt(in, c.cap);
    EXPECT_EQ(call.rc, c.rc);
    ASSERT_EQ(call.outLen, c.outLen);
    EXPECT_TRUE(call.guardIntact);
    // What was written is the start of the full result; the rest of out is as it was.
    for (std::int32_t i = 0; i < c.cap; ++i) {
      // Up to outLen the bytes must match the full-capacity result; past it they must still hold
      // the marker.
      std::uint8_t expected = i < c.outLen ? full.out[static_cast<std::size_t>(i)] : kUntouched;
      EXPECT_EQ(call.out[static_cast<std::size_t>(i)], expected) << "byte " << i;
    }
  }
}

// For a short output LmqBinToB64 reports the size needed and writes nothing, unlike LmqEncrypt.
TEST(LmqBinToB64Test, SizeQueryAndCapacity) {
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    const Bytes in = Sample(n);
    const std::int32_t needed = EncodedSize(n);

    std::int32_t len = kLenUntouched;
    // A null output with capacity 0 is a size query: rc -3 and *outLen set to the encoded size.
    EXPECT_EQ(LmqBinToB64(in.data(), n, nullptr, &len, 0), -3);
    EXPECT_EQ(len, needed);

    Call small = Encode(in, needed - 1);
    EXPECT_EQ(small.rc, -3);
    EXPECT_EQ(small.outLen, needed);
    // Even one byte short, none of the capacity is written.
    EXPECT_EQ(small.out, Bytes(static_cast<std::size_t>(needed - 1), kUntouched));

    // Room to spare: exactly the encoded characters, no NUL after them.
    Call roomy = Encode(in, needed + 4);
    ASSERT_EQ(roomy.rc, 0);
    ASSERT_EQ(roomy.outLen, needed);
    EXPECT_EQ(Bytes(roomy.out.begin() + needed, roomy.out.end()), Bytes(4, kUntouched));

    const std::string text = ToString(Written(roomy));
    // Counts the trailing '=' from the last non-'=' character; n = 4 gives (3 - 1) % 3 = 2 pads.
    const std::size_t pads = text.size() - text.find_last_not_of('=') - 1;
    EXPECT_EQ(pads, static_cast<std::size_t>((3 - n % 3) % 3)) << text;
    // Every character before the pads must be from the base64 alphabet.
    EXPECT_EQ(
        text.substr(0, text.size() - pads)
            .find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
        std::string::npos)
        << text;
  }
}

// The decoder's size query must return exactly n, so the encoded length minus the pads: for n = 4
// the text is 8 characters, 8 / 4 * 3 = 6, minus 2 pads is 4.
TEST(LmqB64ToBinTest, RoundTripWithSizeQuery) {
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    const Bytes in = Sample(n);
    Call e = Encode(in, EncodedSize(n));
    ASSERT_EQ(e.rc, 0);
    const std::string text = ToString(Written(e));

    // The size needed takes the trailing '=' off: a final "=" group gives two bytes, a
    // final "==" group one.
    std::int32_t len = kLenUntouched;
    EXPECT_EQ(LmqB64ToBin(text.c_str(), e.outLen, nullptr, &len, 0), -3);
    EXPECT_EQ(len, n);

    // One byte short gives -3, the size needed, and no bytes written.
    Call small = Decode(text, n - 1);
    EXPECT_EQ(small.rc, -3);
    EXPECT_EQ(small.outLen, n);
    EXPECT_EQ(small.out, Bytes(static_cast<std::size_t>(n - 1), kUntouched));

    Call exact = Decode(text, n);
    ASSERT_EQ(exact.rc, 0);
    EXPECT_EQ(Written(exact), in);
    EXPECT_TRUE(exact.guardIntact);
  }
}

// White space is skipped, a '=' stops decoding, and characters outside the alphabet are decoded
// rather than rejected.
TEST(LmqB64ToBinTest, DecodesWhatTheTextHolds) {
  struct Case {
    const char* what;
    std::string_view text;
    Bytes expected;
  };
  // Expected bytes for "foobar" with its third character replaced by one outside the alphabet.
  const Bytes spoiled = {'f', 0x7F, 0xEF, 'b', 'a', 'r'};
  const Case cases[] = {
      {"line breaks", "Zm9v\r\nYmFy\r\n", ToBytes("foobar")},
      {"every kind of white space", "Zm\v9v\fYm\rFy\n", ToBytes("foobar")},
      {"white space first and last", "\t Zm9vYg==  ", ToBytes("foob")},
      {"white space between all", "Z m 9 v ", ToBytes("foo")},
      {"white space before '='", "Zm8\n=\n\n\n", ToBytes("fo")},
      {"white space between '='", "Zg =\t=  ", ToBytes("f")},
      {"group of three characters", "QUJ ", ToBytes("A")},
      {"group of two characters", "QU  ", {}},
      {"'=' ends the decoding", "QQ==QUJD", ToBytes("A")},
      // Characters outside the alphabet count as 0xFF and stop nothing.
      {"invalid 7-bit character", "Zm*vYmFy", spoiled},
      {"byte 0x80", "Zm\x80vYmFy", spoiled},
      {"byte 0xC1, an 'A' with the top bit set", "Zm\xC1vYmFy", spoiled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each text is padded with white space to a multiple of four, so the capacity below is the
    // size needed when no '=' ends the text.
    ASSERT_EQ(c.text.size() % 4, 0u);
    // Three bytes per four characters: "Zm9v\r\nYmFy\r\n" is 12 characters, giving capacity 9.
    const auto cap = static_cast<std::int32_t>(3 * c.text.size() / 4);
    Call d = Decode(c.text, cap);
    ASSERT_EQ(d.rc, 0);
    EXPECT_EQ(Written(d), c.expected);
    EXPECT_TRUE(d.guardIntact);
  }
}

// The size needed is three bytes per four characters of inLen, less one per '=' at the very end of
// the text.
TEST(LmqB64ToBinTest, TrailingPadsSetTheSizeNeeded) {
  struct Case {
    std::string_view text;
    std::int32_t cap;
    int rc;
    std::int32_t outLen;
  };
  // "Zm8=" needs 3 - 1 = 2, "Zg==" needs 3 - 2 = 1; "Zg==\n\n\n\n" ends in white space, so no pads
  // count and 8 characters need 6.
  const Case cases[] = {
      {"Zm8=", 1, -3, 2},
      {"Zm8=", 2, 0, 2},
      {"Zg==", 0, -3, 1},
      {"Zm9vYg==", 3, -3, 4},
      {"Zm9vYmE=", 4, -3, 5},
      {"Zm9vYmE=", 5, 0, 5},
      // Only '=' counted back from the end; white space after them hides them.
      {"Zg==\n\n\n\n", 0, -3, 6},
      {"Zg=\t", 0, -3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " cap " << c.cap);
    Call d = Decode(c.text, c.cap);
    EXPECT_EQ(d.rc, c.rc);
    EXPECT_EQ(d.outLen, c.outLen);
    if (c.rc != 0) {
      // On a failed call none of the capacity may be written.
      EXPECT_EQ(d.out, Bytes(static_cast<std::size_t>(c.cap), kUntouched));
    }
  }
}

// For texts that do not match their inLen or hold odd padding, the decoder may write fewer bytes
// than it reported, but never more.
TEST(LmqB64ToBinTest, NeverWritesPastTheSizeNeeded) {
  // Texts callers do not produce: the decoder must still stay within what it reported.
  struct Case {
    const char* what;
    std::string_view text;
    std::int32_t inLen;
    std::int32_t needed;
  };
  // "Zm9vYmFy" read only up to inLen 4 needs 3 bytes; "====" counts all four pads off three bytes
  // and needs 0.
  const Case cases[] = {
      {"text runs on past inLen", "Zm9vYmFy", 4, 3},
      {"pads only", "====", 4, 0},
      {"eight pads", "========", 8, 0},
      {"one character and pads", "A===", 4, 0},
      {"NUL before inLen", std::string_view("Zm\0v", 4), 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Call query = Decode(c.text, 0, c.inLen);
    EXPECT_EQ(query.rc, -3);
    EXPECT_EQ(query.outLen, c.needed);

    // At least 1, so the call is not a size query even where 0 bytes are needed.
    const std::int32_t cap = std::max(c.needed, 1);
    Call d = Decode(c.text, cap, c.inLen);
    EXPECT_EQ(d.rc, 0);
    EXPECT_GE(d.outLen, 0);
    EXPECT_LE(d.outLen, c.needed);
    // Bytes past what the call reports as written must still hold the marker.
    EXPECT_EQ(Bytes(d.out.begin() + std::max(d.outLen, 0), d.out.end()),
              Bytes(static_cast<std::size_t>(cap - std::max(d.outLen, 0)), kUntouched));
    EXPECT_TRUE(d.guardIntact);
  }
}

// Lists the dynamic symbols the library defines, expecting exactly the three functions as code
// symbols and nothing else.
TEST(LmqencLibraryTest, ExportsOnlyTheThreeFunctions) {
  const std::string command =
      std::string("nm -D --defined-only '") + QNDV_PROGRAM_DIR + "/liblmqenc.so' 2>&1";
  // Stderr is merged into the pipe, so a failing nm shows its message in the assertion below.
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe) != nullptr) output += buf;
  ASSERT_EQ(pclose(pipe), 0) << output;

  // Lines read "<address> <type> <name>[@@version]"; the version node itself is an
  // absolute symbol ("A") and no code.
  std::set<std::string> functions;
  std::set<std::string> others;
  std::istringstream lines(output);
  std::string address, type, name;
  while (lines >> address >> type >> name) {
    // Absolute symbols are skipped, since they name a version node and not a function or data.
    if (type == "A") continue;
    // Drops a "@@version" suffix, so the names compare as plain identifiers.
    name = name.substr(0, name.find('@'));
    (type == "T" ? functions : others).insert(name);
  }
  EXPECT_EQ(functions, (std::set<std::string>{"LmqB64ToBin", "LmqBinToB64", "LmqEncrypt"}))
      << output;
  // Any exported data or symbol of another type besides the three functions fails here.
  EXPECT_TRUE(others.empty()) << output;
}

}  // namespace
