/*
 * Shows and hides the teleport, and throws the mouse or the cat across the field on contact. A hit
 * stops the game tick, starts a pulse on TimerTele and throws the actor at once, while the picture
 * goes on pulsing where it was. The pulse's last step hides the picture and lets the tick resume
 * unless a halt or an interlude holds it.
 */
#include "game/form_cat.h"

#include <algorithm>
#include <cstdlib>

#include "game/actors.h"
#include "game/room.h"
#include "game/schedule.h"

namespace brenvik {
namespace {

constexpr Visits TeleVisits{.ShownFor = {20, 120}, .HiddenFor = {60, 600}};
// In twips, so 16 pixels.
constexpr int TeleDistance = 240;
constexpr int PulseStepMilliseconds = 100;
// One side per timer step: 42, 52, 42, 32 and 22 pixels, so it swells and then shrinks.
constexpr std::array PulseSides{630, 780, 630, 480, 330};

// Lopsided on purpose: left and down three times in nine, left and up never.
constexpr std::array<Point, 9> ThrowSigns{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, 1}}};
constexpr std::array MousePoses{DirStop, DirLeft, DirRight, DirUp, DirDown};
constexpr std::array CatPoses{DirDown, DirLeft, DirRight, DirUp};

template <typename Row, std::size_t Count>
Row PickFrom(Desktop& desktop, const std::array<Row, Count>& table) {
    return table.at(static_cast<std::size_t>(Pick(desktop.Random(), 0, Count - 1)));
}

// Both distances are drawn, even for a straight throw.
void Throw(Desktop& desktop, Box& actor, Point signs, Size field) {
    const int dX = Pick(desktop.Random(), field.Width / 4.0, field.Width);
    const int dY = Pick(desktop.Random(), field.Height / 4.0, field.Height);
    // From Left 5000 in a field 8000 wide, a throw of 4000 to the right gives 9000, which is cut
    // to 7400 for an actor 600 wide. The actor must fit the field, or clamp's bounds would cross.
    actor.Left = std::clamp(actor.Left + signs.X * dX, 0, field.Width - actor.Width);
    actor.Top = std::clamp(actor.Top + signs.Y * dY, 0, field.Height - actor.Height);
}

}  // namespace

void FormCat::SubTeleShow() {
    if (!TeleVisits.Changes(desktop_, TeleShown, TeleShownTicks, TeleHiddenTicks, TelePeriod)) {
        return;
    }
    // A new place is drawn only on appearing.
    if (TeleShown) {
        ImgTele.MoveTo(RandomPlace(desktop_, GameField.Extent(), TeleSize));
    }
    ImgTele.Visible = TeleShown;
}

bool FormCat::TeleHitMouse(MoveDir dir) {
    const Point centre = ImgTele.Place() + TeleSize.Half();
    if (!ImgMouse.Visible || !ImgTele.Visible ||
        !CloserThan(TeleDistance, centre, NosePoint(dir))) {
        return false;
    }
    SubTeleStart();
    SubTeleMouse();
    return true;
}

bool FormCat::TeleHitCat() {
    const Point apart = ImgCat.Centre() - ImgTele.Centre();
    // Strict, so boxes 600 and 400 wide meet at 499 apart but not at 500.
    const bool touching = std::abs(apart.X) < (ImgTele.Width + ImgCat.Width) / 2 &&
                          std::abs(apart.Y) < (ImgTele.Height + ImgCat.Height) / 2;
    if (!ImgCat.Visible || !ImgTele.Visible || !touching) {
        return false;
    }
    SubTeleStart();
    SubTeleCat();
    return true;
}

void FormCat::SubTeleStart() {
    StopTick();
    TimerTele.SetInterval(PulseStepMilliseconds);
}

void FormCat::TimerTele_Timer() {
    if (TelePhase < PulseSides.size()) {
        const int side = PulseSides[TelePhase++];
        // Sizing around the centre keeps it fixed through the pulse.
        ImgTele.SetBox(Box::Around(ImgTele.Centre(), {side, side}));
        ImgTele.Visible = true;
        return;
    }
    ImgTele.Visible = false;
    ImgTele.Resize(TeleSize);  // from its corner, so each pulse nudges it right and down
    ResumeTickIfFree();
    TimerTele.SetInterval(0);
    // The next pulse starts from the first side again.
    TelePhase = 0;
}

void FormCat::SubTeleMouse() {
    const Point signs = PickFrom(desktop_, ThrowSigns);
    PoseMouse(PickFrom(desktop_, MousePoses));
    Throw(desktop_, ImgMouse, signs, GameField.Extent());
    // Throw knows only the field's edges, so the room is dealt with last.
    MiceSub1::LandMouse(vars_.Room, ImgMouse);
}

void FormCat::SubTeleCat() {
    const Point signs = PickFrom(desktop_, ThrowSigns);
    SubTurnCat(PickFrom(desktop_, CatPoses));
    Throw(desktop_, ImgCat, signs, GameField.Extent());
    MiceSub1::PushOutOfRoom(vars_.Room, ImgCat);
}

}  // namespace brenvik
