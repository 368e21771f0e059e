#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace brenvik {

// Saved games store these numbers.
enum MoveDir : std::int16_t {
    DirStop = 0,
    DirLeft = 1,
    DirRight = 2,
    DirUp = 3,
    DirDown = 4,
    DirLeftDown = 5,
    DirLeftUp = 6,
    DirRightDown = 7,
    DirRightUp = 8,
};

constexpr bool IsHorizontal(MoveDir dir) {
    return dir == DirLeft || dir == DirRight;
}

constexpr bool IsVertical(MoveDir dir) {
    return dir == DirUp || dir == DirDown;
}

enum Flag : std::int16_t { FlagOff = 0, FlagOn = 255 };

// The walled room: the outer and inner faces of its walls, and the edges of its doorways.
struct RoomGeometry {
    int RoomOutTop = 0;
    int RoomInTop = 0;
    int RoomDoorTop = 0;
    int RoomOutBottom = 0;
    int RoomInBottom = 0;
    int RoomDoorBottom = 0;
    int RoomOutLeft = 0;
    int RoomInLeft = 0;
    int RoomDoorLeft = 0;
    int RoomOutRight = 0;
    int RoomInRight = 0;
    int RoomDoorRight = 0;

    constexpr Box Outer() const {
        return Box::Between({RoomOutLeft, RoomOutTop}, {RoomOutRight, RoomOutBottom});
    }
    constexpr Box Inner() const {
        return Box::Between({RoomInLeft, RoomInTop}, {RoomInRight, RoomInBottom});
    }
};

inline constexpr std::size_t TableRows = 10;
using TableNames = std::array<std::string, TableRows>;
using TableValues = std::array<double, TableRows>;

// What the windows share. The program owns one and hands it to each of them.
struct MiceConst {
    Flag GameHalted = FlagOff;
    Flag TablViewOnly = FlagOff;

    std::int32_t PiecesEaten = 0;
    std::int32_t GramsEaten = 0;
    double GameSeconds = 0;
    double PiecesPerMin = 0;  // of the last finished game

    // The best-ten tables, best first: Obz by grams, Bys by pieces per minute. A finished game
    // that reaches either threshold is offered for them.
    TableNames ObzNames;
    TableValues ObzGrams{};
    TableNames BysNames;
    TableValues BysPerMin{};
    std::int32_t ObzThreshold = 0;
    double BysThreshold = 0;

    RoomGeometry Room;
    int MouseStartTop = 0;
    int MouseStartLeft = 0;
};

}  // namespace brenvik
