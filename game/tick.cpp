#include "game/form_cat.h"

// The tick stands still for two kinds of reason. A halt (GameHalted) is for the player's sake: the
// pause, an open window, a loaded game. The interlude after a catch and the teleport's pulse are
// the game's own stops, and end by their timers. A halted game never ticks.
namespace brenvik {

// A step that stops the tick stops the next one: all seven still run.
void FormCat::TimerGame_Timer() {
    SubDogShow();
    SubCheesShow();
    SubMoveMouse();
    SubTeleShow();
    SubMoveCat();
    SubGameTime();
    SubSyrokShow();
}

void FormCat::StopTick() {
    TimerGame.SetInterval(0);
}

void FormCat::ResumeTick() {
    TimerGame.SetInterval(TimerInterv1);
}

// Only its own end or a new game cuts an interlude short. A running pulse does not hold the tick.
void FormCat::ResumeTickIfFree() {
    if (vars_.GameHalted == FlagOff && TimerPaus.Interval() == 0) {
        ResumeTick();
    }
}

void FormCat::Halt() {
    StopTick();
    vars_.GameHalted = FlagOn;
}

void FormCat::LiftHalt() {
    vars_.GameHalted = FlagOff;
    ResumeTickIfFree();
}

void FormCat::WhileHalted(const Handler& showWindow) {
    const Flag before = vars_.GameHalted;
    Halt();
    showWindow();
    if (before == FlagOff) {
        LiftHalt();
    }
}

void FormCat::Pause() {
    Halt();
    OptcPaus.Checked = true;
    PicPause.Visible = true;
}

void FormCat::MiPause() {
    if (vars_.GameHalted == FlagOff) {
        Pause();
        return;
    }
    LiftHalt();
    OptcPaus.Checked = false;
    PicPause.Visible = false;
}

void FormCat::OptcPaus_Click() {
    MiPause();
}

void FormCat::MenuOptcii_Click() {
    OptcPaus.Checked = vars_.GameHalted == FlagOn;
}

void FormCat::Form_Activate() {
    ResumeTickIfFree();
    FocusSteering();
}

void FormCat::Form_Resize() {
    if (Minimised && vars_.GameHalted == FlagOff) {
        MiPause();
    }
}

}  // namespace brenvik
