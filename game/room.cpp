/*
 * Works out the room's walls and doorways, draws them, and corrects the boxes of actors that a
 * move, turn or random placement has put into them. The functions keep no state: they read a
 * RoomGeometry made by MakeRoom and change the box, and for the cat the direction, that they are
 * given. The mouse may walk in through a doorway, while the cat is held at the outer faces and
 * sent along the wall. Y grows downwards, so bottom faces have the larger values.
 */
#include "game/room.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "game/actors.h"

namespace brenvik::MiceSub1 {
namespace {

constexpr int WallThickness = 30;

enum class Face { Left, Right, Top, Bottom };

void PutAgainst(const RoomGeometry& room, Face face, Box& box) {
    switch (face) {
        case Face::Left:
            box.Left = room.RoomOutLeft - box.Width;
            break;
        case Face::Right:
            box.Left = room.RoomOutRight;
            break;
        case Face::Top:
            box.Top = room.RoomOutTop - box.Height;
            break;
        case Face::Bottom:
            box.Top = room.RoomOutBottom;
            break;
    }
}

// The outer face that someone walking straight runs into.
Face FaceAhead(MoveDir dir) {
    if (IsHorizontal(dir)) {
        return dir == DirLeft ? Face::Right : Face::Left;
    }
    return dir == DirUp ? Face::Bottom : Face::Top;
}

bool IsBeyond(const RoomGeometry& room, Face face, Point point) {
    switch (face) {
        case Face::Left:
            return point.X <= room.RoomOutLeft;
        case Face::Right:
            return point.X >= room.RoomOutRight;
        case Face::Top:
            return point.Y <= room.RoomOutTop;
        case Face::Bottom:
            return point.Y >= room.RoomOutBottom;
    }
    return false;
}

// Looks only across the direction of walking, so it holds along the whole lane through two
// opposite doorways, however far the mouse is from the room.
bool FitsDoorway(const RoomGeometry& room, const Box& mouse, MoveDir dir) {
    if (IsHorizontal(dir)) {
        return mouse.Top >= room.RoomDoorTop && mouse.Bottom() <= room.RoomDoorBottom;
    }
    return mouse.Left >= room.RoomDoorLeft && mouse.Right() <= room.RoomDoorRight;
}

// The one face that the cat may run into. On a diagonal that depends on where the 45-degree line
// through its centre meets the room.
std::optional<Face> FaceInCatsWay(const RoomGeometry& room, Point centre, int width, MoveDir dir) {
    const int xL = room.RoomOutLeft;
    const int xR = room.RoomOutRight;
    const int yT = room.RoomOutTop;
    const int yB = room.RoomOutBottom;
    // Constant along a 45-degree walk: the sum going left-down or right-up, the difference going
    // right-down or left-up.
    const int sum = centre.X + centre.Y;
    const int difference = centre.Y - centre.X;

    // The sums or differences for which the cat's line meets this side, widened at one end by the
    // cat's width, because the body can catch a corner that the line misses.
    struct Span {
        Face Side;
        int From;
        int To;
    };
    // Picks the face whose span holds the line. In a room from 100 to 300 both ways, a cat 40 wide
    // with its centre at (350, 80) going left-down has the sum 430: too much for the top, 160 to
    // 400, but within the right face's 400 to 640, which the line meets at y 130. On the shared
    // corner value the first span wins if the cat is beyond its side.
    const auto firstMet = [&](int line, Span first, Span second) -> std::optional<Face> {
        for (const Span& span : {first, second}) {
            if (IsBeyond(room, span.Side, centre) && span.From <= line && line <= span.To) {
                return span.Side;
            }
        }
        return std::nullopt;
    };

    switch (dir) {
        case DirStop:
            return std::nullopt;
        case DirLeftDown:
            // This walk is flatter than 45 degrees, so the cat may clip the bottom-right corner.
            return firstMet(sum, {Face::Top, xL + yT - width, yT + xR},
                            {Face::Right, yT + xR, xR + width + yB});
        case DirLeftUp:
            return firstMet(difference, {Face::Bottom, yB - xR, yB + width - xL},
                            {Face::Right, yT - width - xR, yB - xR});
        case DirRightDown:
            return firstMet(difference, {Face::Top, yT - width - xR, yT - xL},
                            {Face::Left, yT - xL, yB + width - xL});
        case DirRightUp:
            return firstMet(sum, {Face::Bottom, yB + xL, width + xR + yB},
                            {Face::Left, xL + yT - width, yB + xL});
        default:
            const Face face = FaceAhead(dir);
            return IsBeyond(room, face, centre) ? std::optional(face) : std::nullopt;
    }
}

// Touching a face is enough to stop the cat, except the right face when it walks left and down.
bool CatReaches(const RoomGeometry& room, Face face, const Box& cat, MoveDir dir) {
    // Tests one edge and not an overlap along the walk, so a step that carries the cat well past
    // the face still counts.
    const Box outer = room.Outer();
    switch (face) {
        case Face::Left:
            return cat.OverlapsInY(outer) && cat.Right() >= outer.Left;
        case Face::Right:
            return cat.OverlapsInY(outer) &&
                   (dir == DirLeftDown ? cat.Left < outer.Right() : cat.Left <= outer.Right());
        case Face::Top:
            return cat.OverlapsInX(outer) && cat.Bottom() >= outer.Top;
        case Face::Bottom:
            return cat.OverlapsInX(outer) && cat.Top <= outer.Bottom();
    }
    return false;
}

// Whether the cat should follow a wall that runs from `low` to `high` towards its high end.
bool GoesToHighEnd(int low, int high, int cat, int mouse, bool roomBetweenThem) {
    // A mouse past either end of the wall, or level with it, settles the matter: go to that end.
    if (mouse <= low || mouse >= high) {
        return mouse >= high;
    }
    // Compares the whole way round each end. On a wall from 100 to 300 with the cat at 150 and the
    // mouse at 180, the high end costs 150 + 120 = 270 and the low end 50 + 80 = 130, so the
    // answer is false. Equal ways go to the high end.
    if (roomBetweenThem) {
        return std::abs(high - cat) + std::abs(high - mouse) <=
               std::abs(low - cat) + std::abs(low - mouse);
    }
    return mouse >= cat;
}

bool OnOppositeSides(const RoomGeometry& room, Face one, Face other, Point cat, Point mouse) {
    return (IsBeyond(room, one, cat) && IsBeyond(room, other, mouse)) ||
           (IsBeyond(room, other, cat) && IsBeyond(room, one, mouse));
}

MoveDir SubCatChooseUpDown(const RoomGeometry& room, Point cat, Point mouse) {
    const bool opposite = OnOppositeSides(room, Face::Left, Face::Right, cat, mouse);
    const bool down = GoesToHighEnd(room.RoomOutTop, room.RoomOutBottom, cat.Y, mouse.Y, opposite);
    return down ? DirDown : DirUp;
}

MoveDir SubCatChooseLeftRight(const RoomGeometry& room, Point cat, Point mouse) {
    const bool opposite = OnOppositeSides(room, Face::Top, Face::Bottom, cat, mouse);
    const bool right = GoesToHighEnd(room.RoomOutLeft, room.RoomOutRight, cat.X, mouse.X, opposite);
    return right ? DirRight : DirLeft;
}

}  // namespace

RoomGeometry MakeRoom(Point fieldCentre, int shagMouse) {
    // Space for the mouse to turn round and take a step; a doorway forgives a step either way.
    const int halfInner = (shagMouse + MouseLength + MouseThickness + WallThickness) / 2;
    // With a step of 200 this is half of MouseThickness + 410, which leaves a centred mouse about
    // 205 on each side, one step and a little more.
    const int halfDoor = (2 * shagMouse + MouseThickness + 10) / 2;
    const auto [x, y] = fieldCentre;
    return {.RoomOutTop = y - halfInner - WallThickness,
            .RoomInTop = y - halfInner,
            .RoomDoorTop = y - halfDoor,
            .RoomOutBottom = y + halfInner + WallThickness,
            .RoomInBottom = y + halfInner,
            .RoomDoorBottom = y + halfDoor,
            .RoomOutLeft = x - halfInner - WallThickness,
            .RoomInLeft = x - halfInner,
            .RoomDoorLeft = x - halfDoor,
            .RoomOutRight = x + halfInner + WallThickness,
            .RoomInRight = x + halfInner,
            .RoomDoorRight = x + halfDoor};
}

std::vector<Stroke> DrawRoom(const RoomGeometry& room) {
    constexpr int JambLength = MouseThickness / 2;
    std::vector<Stroke> strokes;
    const auto onTopAndBottomWalls = [&](int from, int to, Colour colour) {
        for (const int top : {room.RoomOutTop, room.RoomInBottom}) {
            strokes.emplace_back(Shape{{from, top, to - from, WallThickness}, colour});
        }
    };
    const auto onSideWalls = [&](int from, int to, Colour colour) {
        for (const int left : {room.RoomOutLeft, room.RoomInRight}) {
            strokes.emplace_back(Shape{{left, from, WallThickness, to - from}, colour});
        }
    };

    onTopAndBottomWalls(room.RoomOutLeft, room.RoomDoorLeft, Red);
    onTopAndBottomWalls(room.RoomDoorRight, room.RoomOutRight, Red);
    onSideWalls(room.RoomOutTop, room.RoomDoorTop, Red);
    onSideWalls(room.RoomDoorBottom, room.RoomOutBottom, Red);

    // The jambs lie inside the opening that FitsDoorway allows, so they are only drawn and do not
    // stop the mouse.
    onTopAndBottomWalls(room.RoomDoorLeft, room.RoomDoorLeft + JambLength, Yellow);
    onTopAndBottomWalls(room.RoomDoorRight - JambLength, room.RoomDoorRight, Yellow);
    onSideWalls(room.RoomDoorTop, room.RoomDoorTop + JambLength, Yellow);
    onSideWalls(room.RoomDoorBottom - JambLength, room.RoomDoorBottom, Yellow);
    return strokes;
}

bool InWallBand(const RoomGeometry& room, Point point) {
    return room.Outer().StrictlyContains(point) && !room.Inner().Contains(point);
}

void SubFitTurnedMouse(const RoomGeometry& room, Point centre, Box& mouse) {
    if (room.Inner().StrictlyContains(centre)) {
        // std::clamp needs a low bound no higher than its high one. The room's inner side exceeds
        // MouseLength by a step and more, so a mouse of either shape fits.
        mouse.Top = std::clamp(mouse.Top, room.RoomInTop, room.RoomInBottom - mouse.Height);
        mouse.Left = std::clamp(mouse.Left, room.RoomInLeft, room.RoomInRight - mouse.Width);
        return;
    }

    // The square that the mouse sweeps as it turns, whichever way it ends up lying.
    const Box sweep = Box::Around(centre, {MouseLength, MouseLength});
    // The square, not the turned box, decides, so a mouse just off a corner may be shifted even
    // where it would have missed the wall.
    if (sweep.OverlapsInX(room.Outer())) {
        if (centre.Y > room.RoomOutBottom) {
            mouse.Top = std::max(mouse.Top, room.RoomOutBottom);
        } else if (centre.Y < room.RoomOutTop) {
            mouse.Top = std::min(mouse.Top, room.RoomOutTop - mouse.Height);
        }
    }
    if (sweep.OverlapsInY(room.Outer())) {
        if (centre.X > room.RoomOutRight) {
            mouse.Left = std::max(mouse.Left, room.RoomOutRight);
        } else if (centre.X < room.RoomOutLeft) {
            mouse.Left = std::min(mouse.Left, room.RoomOutLeft - mouse.Width);
        }
    }
}

void SubStopMouseAtWall(const RoomGeometry& room, Point centre, Box& mouse, MoveDir dir) {
    if (dir == DirStop || FitsDoorway(room, mouse, dir)) {
        return;
    }
    // A step can carry the centre right through a wall 30 thick, so only the old centre tells
    // whether the mouse was outside.
    if (!room.Outer().Contains(centre)) {
        if (mouse.Overlaps(room.Outer())) {
            PutAgainst(room, FaceAhead(dir), mouse);
        }
        return;
    }
    if (room.Inner().Contains(mouse)) {
        return;
    }
    if (IsHorizontal(dir)) {
        mouse.Left = dir == DirLeft ? room.RoomInLeft : room.RoomInRight - mouse.Width;
    } else {
        mouse.Top = dir == DirUp ? room.RoomInTop : room.RoomInBottom - mouse.Height;
    }
}

void SubStopCatAtWall(const RoomGeometry& room, Point centre, Box& cat, MoveDir& dir,
                      const Box& mouse) {
    // Doorways play no part here, so the cat is stopped at an opening as at a wall.
    const std::optional<Face> face = FaceInCatsWay(room, centre, cat.Width, dir);
    if (!face || !CatReaches(room, *face, cat, dir)) {
        return;
    }
    // Done before the choice, because OnOppositeSides looks at the cat's centre, which may already
    // be inside the room until this puts it back beyond the face.
    PutAgainst(room, *face, cat);
    if (face == Face::Left || face == Face::Right) {
        dir = SubCatChooseUpDown(room, cat.Centre(), mouse.Centre());
    } else {
        dir = SubCatChooseLeftRight(room, cat.Centre(), mouse.Centre());
    }
}

void PushOutOfRoom(const RoomGeometry& room, Box& box) {
    if (!box.Overlaps(room.Outer())) {
        return;
    }
    // The room is square, so its diagonals run at 45 degrees. A centre on one counts as above it.
    const Point offset = box.Centre() - room.Outer().Centre();
    // Two tests pick one of four quarters: a centre 30 right of the middle and 10 above it has the
    // offset (30, -10), which is above the falling diagonal and below the rising one, so the box
    // leaves through the right face.
    const bool aboveFalling = offset.Y <= offset.X;
    const bool aboveRising = offset.Y <= -offset.X;
    if (aboveFalling) {
        PutAgainst(room, aboveRising ? Face::Top : Face::Right, box);
    } else {
        PutAgainst(room, aboveRising ? Face::Left : Face::Bottom, box);
    }
}

void LandMouse(const RoomGeometry& room, Box& mouse) {
    if (!mouse.Overlaps(room.Outer())) {
        return;
    }
    // A centre off a corner is beyond two faces; left and right are tried first, so the mouse goes
    // out sideways.
    for (const Face face : {Face::Left, Face::Right, Face::Top, Face::Bottom}) {
        if (IsBeyond(room, face, mouse.Centre())) {
            PutAgainst(room, face, mouse);
            return;
        }
    }
    mouse = Box::Around(room.Outer().Centre(), mouse.Extent());
}

}  // namespace brenvik::MiceSub1
