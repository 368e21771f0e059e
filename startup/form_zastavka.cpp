/*
 * Shows the splash while the game form loads, then hands over to it. The timer fires once to load
 * the game; until that is done NotReady makes LeaveIfReady() do nothing.
 */
#include "startup/form_zastavka.h"

namespace brenvik {

FormZastavka::FormZastavka(Desktop& desktop, FormCat& game) : desktop_(desktop), game_(game) {
    Caption = "Zast";
    Style = WindowStyle::Borderless;
    Icon = "icon";
    ShowInTaskbar = false;
    Client.Resize({8835, 6510});
    Client.Picture = "splash";
    Client.Controls = {&Image1, &Label1};
    Timers = {&TimerZast};

    TimerZast.OnTimer = [this] { TimerZast_Timer(); };
    Client.OnClick = [this] { Form_Click(); };
    Client.OnDblClick = [this] { Form_DblClick(); };
    Client.OnKeyDown = [this](Key /*any*/) { Form_KeyDown(); };
}

void FormZastavka::Form_Load() {
    TimerZast.SetInterval(1000);
    NotReady = true;
}

// Without the splash nothing could reach the hidden main window.
bool FormZastavka::Form_Unload() {
    if (!gameStarted_) {
        desktop_.End();
    }
    return true;
}

void FormZastavka::TimerZast_Timer() {
    // Stopped first, so that the game is loaded only once.
    TimerZast.SetInterval(0);
    desktop_.Load(game_);
    NotReady = false;
}

void FormZastavka::LeaveIfReady() {
    if (!NotReady) {
        SubLeaveSplash();
    }
}

void FormZastavka::SubLeaveSplash() {
    // Must be set before Unload(), or Form_Unload() would end the program along with the splash.
    gameStarted_ = true;
    game_.SubRestartGame();
    desktop_.Show(game_);
    desktop_.Unload(*this);
}

}  // namespace brenvik
