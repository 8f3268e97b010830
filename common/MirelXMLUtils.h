// Value routines of the XML document model: entity escaping, Base64 of byte arrays and
// streams, locale-independent Boolean and number texts, a substring search, and
// NewXMLDocument, through which the rest of the system creates documents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "MirelXMLIntf.h"

class TStream;

// A new document with the given settings, all others at their defaults.
Ref<IXMLDocument> NewXMLDocument(bool AWriteDeclaration = true, bool AFormatted = true);

// "<" "&lt;", ">" "&gt;", "&" "&amp;", "'" "&apos;", '"' "&quot;"; with EncodeLineBreaks
// each CR, LF and CR LF pair "&#xA;". Returns S itself when nothing needs escaping.
std::string XMLEncode(const std::string& S, bool EncodeLineBreaks = false);
// The five entities back, and "&#xA;" to CR when DecodeLineBreaks; no other reference.
std::string XMLDecode(const std::string& S, bool DecodeLineBreaks = false);

// Base64 text to a byte array; the empty text gives True and null, a left-over single
// character False and null.
bool Base64StrToVar(const std::string& Text, TXMLByteArray& Value);
// A byte array to Base64 text; null gives the empty text.
std::string VarToBase64Str(const TXMLByteArray& Value);
bool Base64StrToStream(const std::string& Text, TStream* Target);
// The Base64 text of Source from its position to its end.
std::string StreamToBase64Str(TStream* Source);
// Decodes Source into Target, passing over bytes outside the alphabet; False when one
// character is left over.
bool DecodeBase64Stream(TStream* Source, TStream* Target);
// Encodes Source from its position into Target, padded with "=", no line breaks.
void EncodeBase64Stream(TStream* Source, TStream* Target);

std::string BoolToXMLStr(bool Value);
// True exactly for "True" in any ASCII letter case.
bool XMLStrToBool(const std::string& S);
std::string IntToXMLStr(int32_t Value);
// 0 for the empty text; otherwise the leading integer of S (blanks, sign, decimal or
// "$"/"0x" hexadecimal), the part from the first byte that does not belong ignored.
// Values that do not fit 32 bits signed: a text without minus sign up to 4294967295
// (0xFFFFFFFF) gives its 32-bit two's-complement value, as colours are written
// ("4278190104" is -16777192, the same as "$FF000018"); a negative decimal reaches down
// to -2147483648. Anything beyond raises EXMLException "'S' is not a valid integer
// value", never a value made of part of the digits.
int32_t XMLStrToInt(const std::string& S);
// General format, 15 significant digits, "." as decimal point ("1.5", "1E20").
std::string FloatToXMLStr(long double Value);
// 0 for the empty text; "." as decimal point whatever the locale; text that is not a
// number raises Exception.
long double XMLStrToFloat(const std::string& S);

// Equal when 'a'..'z' and 'A'..'Z' fold into each other and every other byte is equal.
bool XMLSameText(std::string_view A, std::string_view B);
// First position >= Offset of SubText in S, 0 when none (or SubText empty).
int32_t XMLPosEx(const std::string& SubText, const std::string& S, int32_t Offset = 1);
