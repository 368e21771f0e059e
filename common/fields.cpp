/*
 * Turns the fields of a record into bytes and back, lowest byte first, with texts passing through
 * code page 1251.
 */
#include "common/fields.h"

#include "common/cp1251.h"

namespace brenvik {

void FieldWriter::Put(const std::string& text) {
    std::string field = ToCp1251(text);
    // Cut after the conversion, so the limit counts characters: "Мышь" is 4 bytes by now and gets
    // 8 blanks.
    field.resize(TextFieldLength, ' ');
    bytes_.insert(bytes_.end(), field.begin(), field.end());
}

void FieldWriter::PutBits(std::uint64_t bits, std::size_t byteCount) {
    for (std::size_t i = 0; i < byteCount; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void FieldReader::Take(std::string& text) {
    std::string field(TextFieldLength, '\0');
    for (char& byte : field) {
        byte = static_cast<char>(TakeBits(1));
    }
    text = FromCp1251(field);
}

std::uint64_t FieldReader::TakeBits(std::size_t byteCount) {
    std::uint64_t bits = 0;
    // At the end of the data the missing high bytes stay zero: a lone 05 read as four bytes gives
    // 5.
    for (std::size_t i = 0; i < byteCount && next_ < bytes_.size(); ++i) {
        bits |= std::uint64_t{bytes_[next_++]} << (8 * i);
    }
    return bits;
}

}  // namespace brenvik
