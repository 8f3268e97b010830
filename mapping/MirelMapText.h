// Text helpers of the mapping rules: widths as the Chinese code page counts them, the
// blank handling of header and cell texts, and the comma-delimited text of string lists
// in which rules store their key lists.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mapping_text {

// Width of a UTF-8 text in code page 936 bytes: an ASCII character counts 1, any other
// character 2 (every Chinese character is a double-byte character there).
size_t AnsiLength(const std::string& S);

// The text without the characters at or below the blank (control characters and the
// blank) at both ends.
std::string TrimBlanks(const std::string& S);

// The text with every blank and every full-width blank "　" removed.
std::string RemoveBlanks(const std::string& S);

// True when Key occurs in Text (case-sensitive). An empty key or text never matches.
// Both are UTF-8, so an occurrence always starts on a character boundary.
bool ContainsKey(const std::string& Text, const std::string& Key);

// Length(Key) x 100 div Length(Text), both in code page 936 bytes; Text holds Key.
unsigned char KeyScore(const std::string& Key, const std::string& Text);

// The delimited text of a string list: items joined by ","; an item holding a character
// up to the blank, a double quote or a comma is quoted, its double quotes doubled; a list
// of one empty item gives "\"\"".
std::string GetDelimitedText(const std::vector<std::string>& Items);

// Replaces Items with the items of a delimited text. Unquoted blanks and control
// characters separate items as commas do; a comma that ends the text adds an empty item.
void SetDelimitedText(std::vector<std::string>& Items, const std::string& Text);

// The item at Index, or the string list's index error "List index out of bounds (%d)".
const std::string& ItemAt(const std::vector<std::string>& Items, int Index);

}  // namespace mapping_text
