/*
 * Brings a dog onto the field from time to time and, when the mouse's nose comes near enough,
 * hides both dog and cat and starts the timer that brings the cat back.
 */
#include "game/form_cat.h"

#include "game/actors.h"
#include "game/room.h"
#include "game/schedule.h"

namespace brenvik {
namespace {

// In ticks: at 50 ms each, a visit lasts 1 to 6 seconds.
constexpr Visits DogVisits{.ShownFor = {20, 120}, .HiddenFor = {60, 1140}};
constexpr int DogDistance = 350;
constexpr int CatAwayMilliseconds = 5000;

}  // namespace

void FormCat::SubDogShow() {
    if (!DogVisits.Changes(desktop_, DogShown, DogShownTicks, DogHiddenTicks, DogPeriod)) {
        return;
    }
    if (DogShown) {
        ImgDog.MoveTo(RandomPlace(desktop_, GameField.Extent(), ImgDog.Extent()));
        MiceSub1::PushOutOfRoom(vars_.Room, ImgDog);
    }
    // A hit hides the picture but leaves DogShown alone, so the dog stays away until its next
    // visit.
    ImgDog.Visible = DogShown;
}

void FormCat::SubDogHit(MoveDir dir) {
    if (ImgDog.Visible && CloserThan(DogDistance, ImgDog.Centre(), NosePoint(dir))) {
        ImgCat.Visible = false;
        ImgDog.Visible = false;
        SendCatAway();
    }
}

// The absence runs on real time: it does not wait for a paused game.
void FormCat::SendCatAway() {
    TimerCotic.SetInterval(CatAwayMilliseconds);
    CatPresent = 0;
}

void FormCat::TimerCotic_Timer() {
    CatPresent = 1;
    ImgCat.Visible = true;
    TimerCotic.SetInterval(0);
}

}  // namespace brenvik
