#pragma once

#include <cstdint>
#include <string>

#include "platform/desktop.h"

namespace brenvik {

struct SavedImage {
    std::int16_t Top = 0;
    std::int16_t Left = 0;
    bool Vis = false;
};

// The one record of a saved game, as it stands in the file: nothing in it is checked yet.
struct GameSnapshot {
    static constexpr std::size_t Length = 86;
    static constexpr const char* Signature = "Трамбол & Co";

    double Seconds = 0;
    std::int32_t Grams = 0;
    std::int32_t Pieces = 0;
    std::string Sign = Signature;
    std::int16_t MiceLeft = 0;
    SavedImage Chees;
    SavedImage Syrok;
    SavedImage Cat;
    SavedImage Mouse;
    SavedImage Tele;
    SavedImage Dog;
    std::int16_t Level = 0;
    std::int16_t CatPresent = 0;
    std::int16_t StolShown = 0;
    std::int32_t ShownSeconds = 0;
    bool NetMiceVis = false;
    std::int16_t PausInterv = 0;
    std::int16_t TeleInterv = 0;
    std::int16_t DirMouse = 0;
    std::int16_t DirCat = 0;
};

Bytes EncodeSnapshot(GameSnapshot snapshot);
GameSnapshot DecodeSnapshot(const Bytes& bytes);

SavedImage SaveImage(const Image& image, Size field);

// Why the snapshot cannot be played on this field; nothing if it can.
std::optional<std::string> FindFlaw(const GameSnapshot& snapshot, Size field);

}  // namespace brenvik
