/* lmqenc: the XOR cipher and Base64 coder that turn secure print secrets into job text.
 *
 * Every function takes caller-owned buffers, allocates nothing, keeps no state and is
 * safe on any thread. Return codes: 0 success, -1 a required pointer is null, -2 a
 * length or capacity is out of range, -3 the output buffer is too small. */
#ifndef LMQENC_H
#define LMQENC_H

#include <stdint.h>

#if defined(LMQENC_BUILDING)
#define LMQENC_API __attribute__((visibility("default")))
#else
#define LMQENC_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/** XORs inLen bytes with the fixed key; the same call encrypts and decrypts.
 *  On -3, *outLen holds the bytes already written. */
LMQENC_API int LmqEncrypt(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t* outLen,
                          int32_t outCap);

/** Base64-encodes inLen bytes (RFC 4648, padded, no line breaks, no NUL).
 *  outCap 0 is a size query: -3 with *outLen = the size needed. */
LMQENC_API int LmqBinToB64(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t* outLen,
                           int32_t outCap);

/** Decodes a NUL-terminated Base64 text of inLen characters (a multiple of 4); white
 *  space between characters is skipped. outCap 0 is a size query as above. */
LMQENC_API int LmqB64ToBin(const char* in, int32_t inLen, uint8_t* out, int32_t* outLen,
                           int32_t outCap);

#ifdef __cplusplus
}
#endif

#endif /* LMQENC_H */
