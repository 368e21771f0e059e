#pragma once

#include <vector>

#include "common/mice_const.h"
#include "platform/controls.h"

// The room in the middle of the field, and what its walls do to the actors. A `centre` is always
// the actor's centre before the move or turn, and its box is the one after.
namespace brenvik::MiceSub1 {

RoomGeometry MakeRoom(Point fieldCentre, int shagMouse);
std::vector<Stroke> DrawRoom(const RoomGeometry& room);

// Within the thickness of the walls, doorways included.
bool InWallBand(const RoomGeometry& room, Point point);

void SubFitTurnedMouse(const RoomGeometry& room, Point centre, Box& mouse);
void SubStopMouseAtWall(const RoomGeometry& room, Point centre, Box& mouse, MoveDir dir);

// A stopped cat gets a new direction, the way round the room towards the mouse.
void SubStopCatAtWall(const RoomGeometry& room, Point centre, Box& cat, MoveDir& dir,
                      const Box& mouse);

// Moves a box that overlaps the room out through the side of the quarter, between the room's
// diagonals, in which its centre lies.
void PushOutOfRoom(const RoomGeometry& room, Box& box);

// Moves a thrown mouse off the walls: outwards, or to the middle if its centre is in the room.
void LandMouse(const RoomGeometry& room, Box& mouse);

}  // namespace brenvik::MiceSub1
