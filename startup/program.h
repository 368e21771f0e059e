#pragma once

#include "common/mice_const.h"
#include "game/form_cat.h"
#include "startup/form_plumsy.h"
#include "startup/form_zastavka.h"

namespace brenvik {

// Everything that lives for a whole run.
struct Program {
    explicit Program(Desktop& desktop);

    // Plays the intro, puts up the splash and returns; events carry the program from there.
    void Main();

    MiceConst Vars;
    FormCat Game;
    FormZastavka Splash;
    FormPlumsy Intro;

private:
    void ShowAboutBox();

    Desktop& desktop_;
};

}  // namespace brenvik
