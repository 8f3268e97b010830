// UTF-8 <-> UTF-16 conversion for the file formats that store text as UTF-16 (the
// workbook's strings). Malformed UTF-8 becomes U+FFFD; unpaired surrogates likewise.
#pragma once

#include <cstddef>
#include <string>

#include "PlatformExport.h"

// The UTF-16 code units of a UTF-8 text.
MIREL_EXPORT std::u16string Utf8ToUtf16(const std::string& Text);
// The same into Out, whose storage is reused.
MIREL_EXPORT void Utf8ToUtf16(const std::string& Text, std::u16string& Out);
// The UTF-8 text of UTF-16 code units.
MIREL_EXPORT std::string Utf16ToUtf8(const std::u16string& Text);
// How many UTF-16 code units the UTF-8 text takes (the length a workbook cell counts).
MIREL_EXPORT size_t Utf16Length(const std::string& Text);
// Whether Text is well-formed UTF-8 (no stray, overlong or truncated sequence, no
// surrogate, nothing past U+10FFFF): a text that would not come back from UTF-16 whole.
MIREL_EXPORT bool Utf8Valid(const std::string& Text);
