#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>

#include "platform/desktop.h"

// The fields of the game's files: little-endian, without gaps, texts in code page 1251. The writer
// and the reader take the same calls, so that one function can list a record's layout for both.
namespace brenvik {

// Both files keep their texts in fields of this many characters, cut or filled with blanks.
inline constexpr std::size_t TextFieldLength = 12;

class FieldWriter {
public:
    template <typename... Values>
    void Fields(const Values&... values) {
        (Put(values), ...);
    }

    const Bytes& Written() const { return bytes_; }

private:
    void Put(std::int16_t value) { PutBits(static_cast<std::uint16_t>(value), sizeof value); }
    void Put(std::int32_t value) { PutBits(static_cast<std::uint32_t>(value), sizeof value); }
    void Put(double value) { PutBits(std::bit_cast<std::uint64_t>(value), sizeof value); }
    void Put(bool value) { Put(static_cast<std::int16_t>(value ? -1 : 0)); }
    void Put(const std::string& text);
    void PutBits(std::uint64_t bits, std::size_t byteCount);

    Bytes bytes_;
};

// What lies beyond the end reads as zero bytes.
class FieldReader {
public:
    explicit FieldReader(Bytes bytes) : bytes_(std::move(bytes)) {}

    template <typename... Values>
    void Fields(Values&... values) {
        (Take(values), ...);
    }

private:
    template <std::signed_integral Integer>
    void Take(Integer& value) {
        value = static_cast<Integer>(TakeBits(sizeof value));
    }
    void Take(double& value) { value = std::bit_cast<double>(TakeBits(sizeof value)); }
    void Take(bool& value) { value = TakeBits(sizeof(std::int16_t)) != 0; }
    void Take(std::string& text);
    std::uint64_t TakeBits(std::size_t byteCount);

    Bytes bytes_;
    std::size_t next_ = 0;
};

}  // namespace brenvik
