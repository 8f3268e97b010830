// Conversions between UTF-8, this platform's text, and other character sets (code page
// 936 and GB18030) through iconv.
#pragma once

#include <string>

#include "PlatformExport.h"

// Converts Text from the character set FromCode to ToCode (iconv names such as "UTF-8",
// "CP936", "GB18030"). A byte sequence that is not valid in FromCode, or a character that
// ToCode lacks, becomes one '?', as the run-time library's conversions give their default
// character. Raises Exception when iconv knows neither name.
MIREL_EXPORT std::string ConvertCodePage(const std::string& Text, const char* FromCode, const char* ToCode);
