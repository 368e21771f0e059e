/*
 * Joins lines with a line break between them but none at the end: "a" and "b" give "a\r\nb".
 */
#pragma once

#include <initializer_list>
#include <string>

namespace brenvik {

inline constexpr const char* CrLf = "\r\n";

inline std::string JoinLines(std::initializer_list<std::string> lines) {
    std::string text;
    const char* separator = "";
    for (const std::string& line : lines) {
        text += separator + line;
        separator = CrLf;
    }
    return text;
}

}  // namespace brenvik
