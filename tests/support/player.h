/*
 * Drives the program by calling its controls' handlers directly, pressing keys and advancing
 * virtual time. Dialog answers are callbacks installed on Desk before the action that opens the
 * dialog, and they stay until replaced.
 */
#pragma once

#include "records/form_ctabl.h"
#include "startup/program.h"
#include "support/headless_desktop.h"

namespace brenvik {

// A whole program on a headless desktop, and the player's ways of reaching it.
struct Player {
    static constexpr const char* RecordsPath = "/games/brenvik.snq";
    static constexpr const char* SavePath = "/saves/моя игра.bvf";

    // As the splash does it.
    void StartGame() {
        Desk.Load(Game);
        Game.SubRestartGame();
        Desk.Show(Game);
    }

    // One count is 50 virtual milliseconds, so Ticks(3) waits 150 whatever the timer's interval
    // is.
    void Ticks(int count) { Desk.Wait(50 * count); }
    void Press(Key key) { Desk.Press(Game, key); }
    void TogglePause() { Game.OptcPaus.OnClick(); }
    bool Ticking() const { return Game.TimerGame.Interval() != 0; }
    bool Halted() const { return Vars.GameHalted == FlagOn; }

    void ChooseInDialogs(const Path& file) {
        Desk.OnFileDialog = [file](FileDialogKind, const CommonDialog&) { return file; };
    }
    Bytes SaveGame() {
        ChooseInDialogs(SavePath);
        Game.MnuFileSaveAs.OnClick();
        // Empty if the program wrote nothing to this path.
        return Desk.Files[SavePath];
    }
    void LoadGame(const Bytes& bytes) {
        Desk.Files[SavePath] = bytes;
        ChooseInDialogs(SavePath);
        Game.MnuFileOpen.OnClick();
    }

    void InHighScoreWindow(const std::function<void(FormCTabl&)>& act) {
        // The reference cast throws std::bad_cast if a different form opens modally.
        Desk.OnModal = [act](Form& form) { act(dynamic_cast<FormCTabl&>(form)); };
    }

    // Declaration order matters: Running is built on Desk, and the references below bind into
    // Running.
    HeadlessDesktop Desk;
    Program Running{Desk};
    FormCat& Game = Running.Game;
    MiceConst& Vars = Running.Vars;
};

}  // namespace brenvik
