/*
 * Wires the form's controls to its methods, sets up the field once and puts the counters and
 * actors in their starting state for each game. The constructor connects the events. Form_Load
 * then derives the room, the mouse's start and the default save path, and SubRestartGame reads the
 * last two, so it must come after. SubRestartGame resets the counts before SubPlaceActors places
 * the actors and, as its last step, resumes the tick.
 */
#include "game/form_cat.h"

#include "game/actors.h"
#include "game/room.h"

namespace brenvik {
namespace {

constexpr int TickMilliseconds = 50;
constexpr int MicePerGame = 10;
constexpr Point CatStart{0, 0};
constexpr Point CheesStart{8600, 4800};

}  // namespace

FormCat::FormCat(Desktop& desktop, MiceConst& vars, Handler showAboutBox)
    : desktop_(desktop),
      vars_(vars),
      showAboutBox_(std::move(showAboutBox)),
      records_(desktop, vars) {
    ConnectEvents();
}

void FormCat::ConnectEvents() {
    const std::initializer_list<std::pair<Handler&, void (FormCat::*)()>> events{
        {TimerGame.OnTimer, &FormCat::TimerGame_Timer},
        {TimerPaus.OnTimer, &FormCat::TimerPaus_Timer},
        {TimerTele.OnTimer, &FormCat::TimerTele_Timer},
        {TimerCotic.OnTimer, &FormCat::TimerCotic_Timer},

        {GameField.OnGotFocus, &FormCat::GameField_GotFocus},
        {PicBots.OnGotFocus, &FormCat::PicBots_GotFocus},
        {PicTops.OnGotFocus, &FormCat::PicTops_GotFocus},

        {ComLoad.OnClick, &FormCat::ComLoad_Click},
        {ComSave.OnClick, &FormCat::ComSave_Click},
        {ComStart.OnClick, &FormCat::ComStart_Click},
        {ComWindPos.OnClick, &FormCat::ComWindPos_Click},
        {ComHelp.OnClick, &FormCat::ComHelp_Click},
        {ButStol.OnClick, &FormCat::ButStol_Click},

        {MnuFileOpen.OnClick, &FormCat::MnuFileOpen_Click},
        {MnuFileSaveAs.OnClick, &FormCat::MnuFileSaveAs_Click},
        {FileExit.OnClick, &FormCat::FileExit_Click},
        {MenuOptcii.OnClick, &FormCat::MenuOptcii_Click},
        {FileRestart.OnClick, &FormCat::FileRestart_Click},
        {OptcPaus.OnClick, &FormCat::OptcPaus_Click},
        {OptciiRezalt.OnClick, &FormCat::OptciiRezalt_Click},
        {MnuHelpHelp.OnClick, &FormCat::MnuHelpHelp_Click},
        {MnuAbout.OnClick, &FormCat::MnuAbout_Click},
    };
    for (const auto& event : events) {
        // The pair holds a reference, so assigning through a const pair still writes the control's
        // own handler. The closure keeps `this`, so the form must not move once it is connected.
        event.first = [this, handler = event.second] { (this->*handler)(); };
    }
    for (int level = 1; level <= TopLevel; ++level) {
        Ura(level).OnClick = [this, level] { Ura_Click(level); };
    }
    PicControl.OnKeyDown = [this](Key key) { PicControl_KeyDown(key); };
}

void FormCat::Form_Load() {
    DefSaveFile = desktop_.ProgramFolder() / "BVGame.bvf";
    CatPresent = 1;
    vars_.TablViewOnly = FlagOff;
    StolShown = FlagOff;
    ImgSyrok.Resize(CheeseSize);

    const Size field = GameField.Extent();
    // Set before MakeRoom, which sizes the room and its doorways from this step.
    ShagMouse = 200;
    const Box mouseStart = Box::Around(field.Half(), MouseSize(DirStop));
    vars_.MouseStartTop = mouseStart.Top;
    vars_.MouseStartLeft = mouseStart.Left;
    vars_.Room = MiceSub1::MakeRoom(field.Half(), ShagMouse);
    ImgMouse.MoveTo(mouseStart.Place());
    GameField.Drawing = MiceSub1::DrawRoom(vars_.Room);

    // A mouse lying pressed along an edge has its centre half its thickness away, so turning it
    // across the edge makes it stick out by half its length less that.
    constexpr int TableWidth = MouseLength / 2 - MouseThickness / 2;
    ImageRight.SetBox({field.Width - TableWidth, 0, TableWidth, field.Height});
    ImageBot2.SetBox({0, field.Height - TableWidth, field.Width, TableWidth});

    ShagCat = 50;  // gentler than level 1's step, until a level is first set
    IntervCat = 1.5F;
    // In ticks: at 50 ms each, a wait runs from 0.75 to 15.25 seconds.
    SyrPeriodMin = 15;
    SyrPeriodMax = 305;
    Level = 1;
    vars_.ObzThreshold = 30;
    vars_.BysThreshold = 1.0;
    LabHon.Caption = LabMin.Caption = LabSec.Caption = "0";

    SubLoadRecords();
}

// The level, the tables, the cat's absence and the clock's labels carry over.
void FormCat::SubRestartGame() {
    TimerInterv1 = TickMilliseconds;
    vars_.GramsEaten = 0;
    // Drops the name of a game loaded or saved earlier, so the next save dialog proposes the
    // default again.
    SaveFile = DefSaveFile;
    ShownSeconds = 0;
    vars_.GameSeconds = 0;
    vars_.GameHalted = FlagOff;
    MiceLeft = MicePerGame;
    vars_.PiecesEaten = 0;
    CheesThisLevel = 0;

    PicPause.Visible = false;
    // Stops a pause still under way, which would otherwise end in the middle of the new game.
    TimerPaus.SetInterval(0);
    PicNetMice.Visible = false;

    LblNomMic.Style.ForeColor = Black;
    ShowMiceLeft();
    ShowGrams();
    LabelUr.Caption = std::to_string(Level);

    SubPlaceActors();
}

void FormCat::SubNewGame() {
    SubRestartGame();
}

void FormCat::SubPlaceActors() {
    ImgTele.Resize(TeleSize);
    ImgTele.Visible = true;

    ImgCat.MoveTo(CatStart);
    SubTurnCat(DirRight);

    ImgChees.SetBox(Box::At(CheesStart, CheeseSize));
    ImgChees.Visible = true;

    ImgMouse.MoveTo({vars_.MouseStartLeft, vars_.MouseStartTop});
    PoseMouse(DirStop);
    // Puts the nose on the mouse's long axis: for a mouse facing right, NosePoint gives its right
    // edge at half its thickness down.
    NoseOffY = NoseOffX = MouseThickness / 2;

    ResumeTick();
}

}  // namespace brenvik
