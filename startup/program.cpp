/*
 * Builds the windows so that each can refer to the one it leads to, then shows the intro and the
 * splash.
 */
#include "startup/program.h"

#include "startup/frm_about.h"

namespace brenvik {

Program::Program(Desktop& desktop)
    : Game(desktop, Vars, [this] { ShowAboutBox(); }),
      Splash(desktop, Game),
      Intro(desktop, Splash),
      desktop_(desktop) {}

void Program::Main() {
    desktop_.ShowModal(Intro);
    desktop_.Show(Splash);
}

void Program::ShowAboutBox() {
    FrmAbout box(desktop_, Game);
    desktop_.ShowModal(box);
}

}  // namespace brenvik
