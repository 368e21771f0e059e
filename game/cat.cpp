#include "game/form_cat.h"

#include <cstdlib>

#include "game/actors.h"
#include "game/room.h"

namespace brenvik {
namespace {

constexpr int DiagonalLeeway = 1500;
constexpr std::size_t FirstCatPicture = 4;

// `offset` runs from the mouse's centre to the cat's.
MoveDir AimAtMouse(Point offset) {
    const bool left = offset.X >= 0;
    const bool up = offset.Y >= 0;
    // The signed difference is meant: the cat takes the left-down and right-up diagonals only
    // from close by, the other two from any distance.
    if (std::abs(offset.X - offset.Y) <= DiagonalLeeway) {
        if (left) {
            return up ? DirLeftUp : DirLeftDown;
        }
        return up ? DirRightUp : DirRightDown;
    }
    if (std::abs(offset.Y) <= std::abs(offset.X)) {
        return left ? DirLeft : DirRight;
    }
    return up ? DirUp : DirDown;
}

Point CatStride(MoveDir dir, int step) {
    const int DiagStep = static_cast<int>(static_cast<float>(step) / 1.4142F);
    const std::array<Point, DirRightUp + 1> strides{{
        {0, 0},
        {-step, 0},
        {step, 0},
        {0, -step},
        {0, DiagStep},      // The cat is slower going down: it takes the diagonal step.
        {-step, DiagStep},  // And faster going left and down: it takes the full step left.
        {-DiagStep, -DiagStep},
        {DiagStep, DiagStep},
        {DiagStep, -DiagStep},
    }};
    return strides.at(static_cast<std::size_t>(dir));
}

}  // namespace

void FormCat::SubMoveCat() {
    if (CatPresent != 0) {
        SubCatchMouse();  // the step goes on after a catch, so the cat shows in the interlude
        if (TeleHitCat()) {
            return;
        }
    }

    const Point centre = ImgCat.Centre();
    if (CatMayDecide() && ImgMouse.Visible && CatPresent != 0) {
        const MoveDir aim = AimAtMouse(centre - ImgMouse.Centre());
        if (aim != DirCat) {
            SubTurnCat(aim);
        }
    }

    const Point stride = CatStride(DirCat, ShagCat);
    const FieldStep step(Box::At(ImgCat.Place(), CatSize), stride, GameField.Extent());
    if (step.Blocked()) {
        // A diagonal turns along the edge. The turn shows the cat, even one that is away.
        if (stride.X != 0 && stride.Y != 0) {
            const MoveDir vertical = stride.Y < 0 ? DirUp : DirDown;
            const MoveDir horizontal = stride.X < 0 ? DirLeft : DirRight;
            SubTurnCat(step.X.Blocked() ? vertical : horizontal);
        }
        return;
    }

    ImgCat.MoveTo(step.To());
    // A wall changes the cat's direction but not its picture.
    MiceSub1::SubStopCatAtWall(vars_.Room, centre, ImgCat, DirCat, ImgMouse);
    ImgCat.Visible = CatPresent != 0;
}

// Starts the next interval when this one has passed, whether or not the cat can use its chance.
bool FormCat::CatMayDecide() {
    const float elapsed = desktop_.SecondsSinceMidnight() - CatDecidedAt;
    const bool pastMidnight = elapsed < 0;
    if (elapsed < IntervCat && !pastMidnight) {
        return false;
    }
    CatDecidedAt = desktop_.SecondsSinceMidnight();
    return true;
}

// On a diagonal the cat keeps its last straight picture.
void FormCat::SubTurnCat(MoveDir dir) {
    if (dir == DirStop) {
        return;
    }
    ImgCat.Resize(CatSize);
    if (IsHorizontal(dir) || IsVertical(dir)) {
        ImgCat.Picture = ImgCM.at(FirstCatPicture + static_cast<std::size_t>(dir - DirLeft));
    }
    ImgCat.Visible = true;
    DirCat = dir;
}

}  // namespace brenvik
