#include "game/form_cat.h"

#include "game/actors.h"
#include "game/room.h"

namespace brenvik {
namespace {

Point MouseStride(MoveDir dir, int step) {
    switch (dir) {
        case DirLeft:
            return {-step, 0};
        case DirRight:
            return {step, 0};
        case DirUp:
            return {0, -step};
        case DirDown:
            return {0, step};
        default:
            return {};
    }
}

}  // namespace

void FormCat::FocusSteering() {
    SetFocus(&PicControl);
}

void FormCat::PicControl_KeyDown(Key KeyCode) {
    if (vars_.GameHalted == FlagOn) {
        return;
    }
    const auto steer = [this](MoveDir dir) {
        if (DirMouse != dir) {
            SubTurnMouse(dir);
        }
    };
    switch (KeyCode) {
        case KeySpace:
            DirMouse = DirStop;  // it keeps its shape and picture
            break;
        case KeyLeft:
            steer(DirLeft);
            break;
        case KeyUp:
            steer(DirUp);
            break;
        case KeyRight:
            steer(DirRight);
            break;
        case KeyDown:
            steer(DirDown);
            break;
        case KeyOther:
            break;
    }
}

// The turn may leave the mouse sticking out of the field.
void FormCat::SubTurnMouse(MoveDir dir) {
    const Point centre = ImgMouse.Centre();
    // In a doorway there is no room to swing sideways. The picture tells the axis, since a
    // standing mouse has no direction.
    const bool lying = ImgMouse.Width > ImgMouse.Height;
    if (MiceSub1::InWallBand(vars_.Room, centre) && IsHorizontal(dir) != lying) {
        return;
    }
    PoseMouse(dir);
    ImgMouse.SetBox(Box::Around(centre, ImgMouse.Extent()));
    MiceSub1::SubFitTurnedMouse(vars_.Room, centre, ImgMouse);
}

// Shows the mouse with this direction, keeping its top-left corner. Standing, it faces right.
void FormCat::PoseMouse(MoveDir dir) {
    const MoveDir facing = dir == DirStop ? DirRight : dir;
    ImgMouse.Resize(MouseSize(facing));
    ImgMouse.Picture = ImgCM.at(static_cast<std::size_t>(facing - DirLeft));
    ImgMouse.Visible = true;
    DirMouse = dir;
}

void FormCat::SubMoveMouse() {
    const MoveDir dir = DirMouse;
    const Point centre = ImgMouse.Centre();
    const FieldStep step(ImgMouse, MouseStride(dir, ShagMouse), GameField.Extent());
    if (step.Blocked()) {
        return;  // pressed against the field's edge it picks nothing up
    }

    if (dir != DirStop) {
        SubDogHit(dir);
        SubEatChees(dir);
        SubEatSyrok(dir);
        if (TeleHitMouse(dir)) {
            return;
        }
    }

    ImgMouse.MoveTo(step.To());
    MiceSub1::SubStopMouseAtWall(vars_.Room, centre, ImgMouse, dir);
    ImgMouse.Visible = true;
}

// The middle of the leading edge, from which every pickup is measured.
Point FormCat::NosePoint(MoveDir dir) const {
    const Point place = ImgMouse.Place();
    switch (dir) {
        case DirLeft:
            return place + Point{0, NoseOffY};
        case DirRight:
            return place + Point{MouseLength, NoseOffY};
        case DirUp:
            return place + Point{NoseOffX, 0};
        case DirDown:
            return place + Point{NoseOffX, MouseLength};
        default:
            return {};
    }
}

}  // namespace brenvik
