/*
 * Converts text between UTF-8 and code page 1251. Utf8Of gives the UTF-8 form of one byte, and
 * ByteOf goes the other way by trying the bytes in turn until Utf8Of yields the wanted character,
 * so both directions rest on the same table. ToCp1251 first cuts its input into characters, while
 * FromCp1251 goes byte by byte.
 */
#include "common/cp1251.h"

#include <algorithm>
#include <array>

namespace brenvik {
namespace {

constexpr unsigned FirstSign = 0x80;
constexpr unsigned FirstLetter = 0xC0;  // from here on the alphabet runs in order, А to я
constexpr unsigned LastByte = 0xFF;

constexpr std::array<char16_t, FirstLetter - FirstSign> Signs{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Takes 0 to 255. 0x88 finds 0x20AC in Signs and becomes the three bytes E2 82 AC; 0xC0 becomes
// 0x0410, the two bytes D0 90.
std::string Utf8Of(unsigned byte) {
    if (byte < FirstSign) {
        return {static_cast<char>(byte)};
    }
    const unsigned code = byte < FirstLetter ? Signs[byte - FirstSign] : u'А' + byte - FirstLetter;
    const auto trailing = [](unsigned bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
    if (code < 0x800) {
        return {static_cast<char>(0xC0 | code >> 6), trailing(code)};
    }
    return {static_cast<char>(0xE0 | code >> 12), trailing(code >> 6), trailing(code)};
}

char ByteOf(std::string_view character) {
    for (unsigned byte = 0; byte <= LastByte; ++byte) {
        if (Utf8Of(byte) == character) {
            return static_cast<char>(byte);
        }
    }
    return '?';
}

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string ToCp1251(std::string_view utf8) {
    std::string bytes;
    for (auto start = utf8.begin(); start != utf8.end();) {
        // Searching from start + 1 moves on by at least one byte, even if the text opens with a
        // stray trailing byte. A run of those becomes one "?".
        const auto next = std::find_if(start + 1, utf8.end(), StartsCharacter);
        bytes += ByteOf({start, next});
        start = next;
    }
    return bytes;
}

std::string FromCp1251(std::string_view bytes) {
    std::string utf8;
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up are negative, and without this cast they would
        // give wrong characters.
        utf8 += Utf8Of(static_cast<unsigned char>(byte));
    }
    return utf8;
}

}  // namespace brenvik
