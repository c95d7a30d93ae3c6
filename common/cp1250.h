// Windows-1250 (Central European) text, the encoding of the game's text files.
// Every byte value maps to one code point and back; the five bytes the code page leaves
// undefined map to the C1 control characters of the same value.
#pragma once

#include <string>
#include <string_view>

namespace kelmot {

// Windows-1250 bytes to UTF-8.
std::string Cp1250ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1250 bytes. A character the code page lacks, or a malformed UTF-8
// sequence, becomes `replacement`.
std::string Utf8ToCp1250(std::string_view utf8, char replacement = '?');

// The code point of one Windows-1250 byte.
char32_t Cp1250ToCodePoint(unsigned char byte);

} // namespace kelmot
