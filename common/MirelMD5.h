// MD5 message digest (RFC 1321) over caller-owned memory: no allocation, no global state.
#pragma once

#include <cstdint>

// Running state of one digest. The bytes waiting in Buffer number (Count[0] / 8) mod 64.
struct TMD5Context {
  uint32_t Count[2];   // bits fed so far, low word first
  uint32_t State[4];   // chaining values A, B, C, D
  uint8_t Buffer[64];  // input not yet transformed
};

// Clears the bit count and sets the initial chaining values; Buffer is left as it is.
void MD5Init(TMD5Context& Context);
// Feeds Len bytes at Input (Len 0 adds nothing).
void MD5Update(TMD5Context& Context, const void* Input, uint32_t Len);
// Pads, appends the bit count and writes the digest. The context is not cleared.
void MD5Final(TMD5Context& Context, uint8_t Digest[16]);
// One 64-byte block, as sixteen words, through the four rounds into State.
void MD5Transform(uint32_t State[4], const uint32_t Block[16]);
// The digest of Len bytes at Input in one call.
void MD5Buffer(uint8_t Digest[16], const void* Input, uint32_t Len);
