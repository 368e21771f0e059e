#pragma once

#include "game/form_cat.h"
#include "startup/walker.h"

namespace brenvik {

// The splash. After a second it loads the main window, hidden; then any key or a click on its own
// surface starts the game.
class FormZastavka : public Form {
public:
    FormZastavka(Desktop& desktop, FormCat& game);

    Timer TimerZast;
    Image Image1{{2625, 5925, 480, 480}, WalkerPictures[2]};
    Label Label1{{3375, 6075}, "Произведено : Plumsy Dorn Soft.Inc.", {.BackColor = Green}};

private:
    void Form_Load() override;
    bool Form_Unload() override;
    void TimerZast_Timer();
    void Form_Click() { LeaveIfReady(); }
    void Form_DblClick() { LeaveIfReady(); }
    void Form_KeyDown() { LeaveIfReady(); }
    void LeaveIfReady();
    void SubLeaveSplash();

    Desktop& desktop_;
    FormCat& game_;

    bool NotReady = true;
    bool gameStarted_ = false;
};

}  // namespace brenvik
