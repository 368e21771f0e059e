#pragma once

#include <string>
#include <string_view>

namespace brenvik {

// A character that code page 1251 lacks becomes "?".
std::string ToCp1251(std::string_view utf8);

// Every byte has a character, so that any text survives the way there and back.
std::string FromCp1251(std::string_view bytes);

}  // namespace brenvik
