// String helpers over byte strings: Base64 of a byte string, the integer-text test and
// the last position of a byte. Positions count bytes from 1, 0 for none.
#pragma once

#include <string>

// RFC 4648 Base64 with "=" padding and no line breaks.
std::string Base64Encode(const std::string& S);
// Decodes the padded form Base64Encode writes. Text outside that form is decoded by the
// standard: bytes outside the alphabet are passed over and "=" ends the text.
std::string Base64Decode(const std::string& S);
// True when S, without leading and trailing bytes of code 32 or less, is a complete
// signed 32-bit decimal integer (an optional sign, then digits).
bool IsInteger(const std::string& S);
// Position of the last C in S, 0 when there is none.
int LastCharPos(char C, const std::string& S);
