/* lmqenc: the XOR cipher and Base64 coder behind the secure print secrets.
 *
 * The printer decodes HOLDENCRYPTKEY and the private print password with the same key and
 * alphabet, so both are fixed here. Nothing is allocated and nothing is remembered between
 * calls; on -1 and -2 no output is touched at all, not even *outLen. */
#include "lmqenc.h"

#include <stddef.h>

enum {
  kOk = 0,
  kNullPointer = -1,
  kOutOfRange = -2,
  kTooSmall = -3,
};

static const uint8_t kKey[4] = {'k', 'd', 'z', 'q'};

static const char kAlphabet[64] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/* Sextet value of each 7-bit character; 0xFF for everything outside the alphabet, '='
 * included. Such characters are not rejected: they take part in the arithmetic. */
#define X 0xFF
static const uint8_t kDecode[128] = {
    X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  /* 0x00 */
    X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  /* 0x10 */
    X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  X,  62, X,  X,  X,  63, /* 0x20 */
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61, X,  X,  X,  X,  X,  X,  /* 0x30 */
    X,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, /* 0x40 */
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, X,  X,  X,  X,  X,  /* 0x50 */
    X,  26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, /* 0x60 */
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, X,  X,  X,  X,  X,  /* 0x70 */
};
#undef X

/* The largest input whose Base64 form still has a length that fits in int32_t. */
#define LMQ_MAX_B64_INPUT ((INT32_MAX / 4) * 3)

LMQENC_API int LmqEncrypt(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t* outLen,
                          int32_t outCap) {
  if (in == NULL || out == NULL || outLen == NULL) return kNullPointer;
  if (inLen <= 0 || outCap <= 0) return kOutOfRange;

  *outLen = 0;
  int32_t done = 0;
  /* Whole groups of four first, then the rest; each only if it fits completely, so that
   * on -3 the caller gets exactly the bytes that made it. */
  while (inLen - done >= 4) {
    if (done + 4 > outCap) return kTooSmall;
    for (int k = 0; k < 4; ++k) out[done + k] = (uint8_t)(in[done + k] ^ kKey[k]);
    done += 4;
    *outLen = done;
  }
  int32_t rest = inLen - done;
  if (rest > 0) {
    if (done + rest > outCap) return kTooSmall;
    for (int32_t k = 0; k < rest; ++k) out[done + k] = (uint8_t)(in[done + k] ^ kKey[k]);
    done += rest;
    *outLen = done;
  }
  return kOk;
}

LMQENC_API int LmqBinToB64(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t* outLen,
                           int32_t outCap) {
  if (in == NULL || (out == NULL && outCap != 0) || outLen == NULL) return kNullPointer;
  if (inLen <= 0 || outCap < 0) return kOutOfRange;
  /* Beyond this the size needed could not even be reported. */
  if (inLen > LMQ_MAX_B64_INPUT) return kOutOfRange;

  int32_t needed = 4 * (inLen / 3) + (inLen % 3 != 0 ? 4 : 0);
  if (outCap == 0 || outCap < needed) {
    *outLen = needed;
    return kTooSmall;
  }

  int32_t i = 0;
  int32_t o = 0;
  for (; inLen - i >= 3; i += 3) {
    uint32_t v = ((uint32_t)in[i] << 16) | ((uint32_t)in[i + 1] << 8) | in[i + 2];
    out[o++] = (uint8_t)kAlphabet[(v >> 18) & 0x3F];
    out[o++] = (uint8_t)kAlphabet[(v >> 12) & 0x3F];
    out[o++] = (uint8_t)kAlphabet[(v >> 6) & 0x3F];
    out[o++] = (uint8_t)kAlphabet[v & 0x3F];
  }
  if (inLen - i == 1) {
    uint32_t v = (uint32_t)in[i] << 16;
    out[o++] = (uint8_t)kAlphabet[(v >> 18) & 0x3F];
    out[o++] = (uint8_t)kAlphabet[(v >> 12) & 0x3F];
    out[o++] = '=';
    out[o++] = '=';
  } else if (inLen - i == 2) {
    uint32_t v = ((uint32_t)in[i] << 16) | ((uint32_t)in[i + 1] << 8);
    out[o++] = (uint8_t)kAlphabet[(v >> 18) & 0x3F];
    out[o++] = (uint8_t)kAlphabet[(v >> 12) & 0x3F];
    out[o++] = (uint8_t)kAlphabet[(v >> 6) & 0x3F];
    out[o++] = '=';
  }
  *outLen = o;
  return kOk;
}

static int IsSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static const unsigned char* SkipSpace(const unsigned char* p) {
  while (IsSpace(*p)) ++p;
  return p;
}

/* Characters of 0x80 and above are outside the alphabet like any other. */
static unsigned Sextet(unsigned char c) { return c < 0x80 ? kDecode[c] : 0xFFu; }

/* Decodes the NUL-terminated text at p into out, writing at most limit bytes; returns the
 * number written. Groups cut short by the end of the text or by '=' end the decoding. */
static int32_t DecodeText(const unsigned char* p, uint8_t* out, int32_t limit) {
  int32_t o = 0;
  p = SkipSpace(p);
  while (*p != '\0') {
    unsigned v0 = Sextet(*p++);
    p = SkipSpace(p);
    if (*p == '\0') break;
    unsigned v1 = Sextet(*p++);
    p = SkipSpace(p);
    if (*p == '\0') break;
    if (o >= limit) break;
    out[o++] = (uint8_t)((v0 << 2) | (v1 >> 4));

    unsigned char c2 = *p++;
    p = SkipSpace(p);
    if (*p == '\0' || c2 == '=') break;
    unsigned v2 = Sextet(c2);
    if (o >= limit) break;
    out[o++] = (uint8_t)((v1 << 4) | (v2 >> 2));

    unsigned char c3 = *p++;
    p = SkipSpace(p);
    if (c3 == '=') break;
    if (o >= limit) break;
    out[o++] = (uint8_t)((v2 << 6) | Sextet(c3));
  }
  return o;
}

LMQENC_API int LmqB64ToBin(const char* in, int32_t inLen, uint8_t* out, int32_t* outLen,
                           int32_t outCap) {
  if (in == NULL || (out == NULL && outCap != 0) || outLen == NULL) return kNullPointer;
  if (inLen <= 0 || outCap < 0 || inLen % 4 != 0) return kOutOfRange;

  int32_t pads = 0;
  while (pads < inLen && in[inLen - 1 - pads] == '=') ++pads;
  int32_t needed = 3 * (inLen / 4) - pads;
  /* Only a text of nothing but '=' gets here; it has nothing to give. */
  if (needed < 0) needed = 0;
  if (outCap == 0 || outCap < needed) {
    *outLen = needed;
    return kTooSmall;
  }

  /* Malformed text (one running on past inLen, say) could decode to more than the size
   * worked out above; the caller only promised room for that much. */
  *outLen = DecodeText((const unsigned char*)in, out, needed);
  return kOk;
}
