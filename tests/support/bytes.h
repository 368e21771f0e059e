#pragma once

#include <sstream>
#include <string>

#include "platform/desktop.h"

namespace brenvik {

// "01 ff" gives the bytes 1 and 255.
inline Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    for (unsigned byte = 0; in >> std::hex >> byte;) {
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

inline Bytes Patched(Bytes bytes, std::size_t offset, const std::string& hex) {
    for (const std::uint8_t byte : Hex(hex)) {
        bytes.at(offset++) = byte;
    }
    return bytes;
}

// Both samples are written out by hand, field by field.
inline Bytes SampleSavedGame() {
    return Hex(
        "00 00 00 00 00 60 5f 40 "              //  0 125.5 seconds
        "d2 04 00 00  1f 00 00 00 "             //  8 1234 grams, 31 pieces
        "d2 f0 e0 ec e1 ee eb 20 26 20 43 6f "  // 16 the signature
        "03 00 "                                // 28 three mice
        "64 00 58 1b  b8 0b 4c 1d "             // 30 cheeses at (7000, 100) and (7500, 3000)
        "a0 0f e8 03  a7 fe f4 01 "             // 38 cat at (1000, 4000), mouse at (500, -345)
        "94 11 70 17  c8 00 40 1f "             // 46 teleport at (6000, 4500), dog at (8000, 200)
        "05 00 "                                // 54 level 5
        "ff ff 00 00 ff ff ff ff 00 00 ff ff "  // 56 all shown but small cheese and teleport
        "01 00  ff 00 "                         // 68 cat present, tables shown
        "7d 00 00 00 "                          // 72 125 seconds on the clock
        "00 00  00 00  00 00 "                  // 76 no interlude, no pulse
        "04 00  08 00");                        // 82 mouse going down, cat right and up
}

inline Bytes SampleRecords() {
    std::string text =
        "00 00 00 00 00 00 00 00 00 00 00 00  00 00 00 00 00 00 10 40 "   // rate threshold 4
        "49 20 61 6d 20 ae 53 6e 6f 72 71 2e  00 00 00 00 00 20 7c 40 "   // grams threshold 450
        "c2 e0 f1 ff 20 20 20 20 20 20 20 20  00 00 00 00 00 40 8f 40 "   // Вася, 1000 grams
        "a8 e6 20 20 20 20 20 20 20 20 20 20  00 00 00 00 00 00 28 40 ";  // Ёж, 12 a minute
    for (int row = 1; row < 10; ++row) {
        text +=
            "41 42 43 44 45 46 47 48 49 4a 4b 4c  00 00 00 00 00 40 7f 40 "   // A to L, 500
            "7a 20 20 20 20 20 20 20 20 20 20 20  00 00 00 00 00 00 08 40 ";  // z, 3
    }
    return Hex(text);
}

}  // namespace brenvik
