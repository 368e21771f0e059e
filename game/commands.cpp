/*
 * Answers the toolbar and the menus, mostly by calling methods that both share. The toolbar
 * handlers finish with FocusSteering; the menu handlers do not. The results and about windows run
 * inside WhileHalted, while the question in Form_Unload does not. Messages go through Tell, which
 * joins the lines and adds the window's caption.
 */
#include "game/form_cat.h"

#include <cmath>

#include "common/text.h"

namespace brenvik {
namespace {

constexpr const char* HelpFile = "BRENVIK.HLP";
constexpr int HelpOnControls = 2;

}  // namespace

void FormCat::ComLoad_Click() {
    SubOpenGame();
    FocusSteering();
}

void FormCat::ComSave_Click() {
    SubSaveGame();
    FocusSteering();
}

void FormCat::ComStart_Click() {
    SubRestartGame();
    FocusSteering();
}

void FormCat::ComWindPos_Click() {
    const Size screen = desktop_.ScreenSize();
    const Size window = desktop_.WindowSize(*this);
    // floor matters when the window is larger than the screen: a spare of -5 gives -3, where
    // integer division would give -2.
    const auto half = [](int spare) { return static_cast<int>(std::floor(spare / 2.0)); };
    desktop_.MoveWindow(*this,
                        {half(screen.Width - window.Width), half(screen.Height - window.Height)});
    FocusSteering();
}

void FormCat::ComHelp_Click() {
    ShowHelp(HelpOnControls);
    FocusSteering();
}

void FormCat::ButStol_Click() {
    ShowTables(StolShown == FlagOff);
    FocusSteering();
}

void FormCat::MnuFileOpen_Click() {
    SubOpenGame();
}

void FormCat::MnuFileSaveAs_Click() {
    SubSaveGame();
}

void FormCat::FileExit_Click() {
    SubSaveRecords();
    desktop_.Unload(*this);
}

void FormCat::FileRestart_Click() {
    SubRestartGame();
}

void FormCat::OptciiRezalt_Click() {
    WhileHalted([this] {
        // Set only around the call: ShowBestResults reads the flag to hide the name entry, and the
        // next finished game needs it off again.
        vars_.TablViewOnly = FlagOn;
        ShowBestResults();
        vars_.TablViewOnly = FlagOff;
    });
}

void FormCat::MnuHelpHelp_Click() {
    ShowHelp(HelpContents);
}

void FormCat::MnuAbout_Click() {
    WhileHalted(showAboutBox_);
}

// The game runs on behind the question. The window never unloads: it stays, or the program ends.
bool FormCat::Form_Unload() {
    SubSaveRecords();
    const Answer answer =
        Tell(MessageStyle::YesNoQuestion, {"Вы действительно хотите ", "выйти из ИГРЫ ?!"});
    // With any other answer the game simply goes on; the records are already written by then.
    if (answer == Answer::Yes) {
        desktop_.End();
    }
    return false;
}

// The button's picture and StolShown must change together with the two images, because
// ButStol_Click takes the next state from StolShown.
void FormCat::ShowTables(bool shown) {
    ImageBot2.Visible = shown;
    ImageRight.Visible = shown;
    ButStol.Picture = PicButStol[shown ? 1 : 0];
    StolShown = shown ? FlagOn : FlagOff;
}

// The file dialogs move the current folder, so the program's own is the second place to look.
void FormCat::ShowHelp(int topic) {
    const Path nearby = desktop_.FullPath(HelpFile);
    desktop_.ShowHelp(desktop_.FileExists(nearby) ? nearby : desktop_.ProgramFolder() / HelpFile,
                      topic);
}

Answer FormCat::Tell(MessageStyle style, std::initializer_list<std::string> lines) {
    return desktop_.ShowMessage({JoinLines(lines), style, Caption});
}

void FormCat::SubLoadRecords() {
    records_.Read();
}

void FormCat::SubSaveRecords() {
    records_.Write();
}

}  // namespace brenvik
