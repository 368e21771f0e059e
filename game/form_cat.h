#pragma once

#include <cstdint>
#include <initializer_list>

#include "common/mice_const.h"
#include "game/design.h"
#include "platform/desktop.h"
#include "records/records_file.h"

namespace brenvik {

struct GameSnapshot;

// The main window and the game played in it. The actors' places and visibility live in their
// controls and nowhere else. Each role has a source file of its own, named below.
class FormCat : public FormCatDesign {
public:
    FormCat(Desktop& desktop, MiceConst& vars, Handler showAboutBox);

    void SubRestartGame();
    void MiPause();

    int ShagCat = 0;       // the cat's straight step, twips per tick
    int TimerInterv1 = 0;  // the tick's interval, ms; 0 until the first game
    MoveDir DirMouse = DirStop;
    MoveDir DirCat = DirStop;
    int ShagMouse = 0;
    float IntervCat = 0;  // least seconds between two decisions of the cat
    int NoseOffY = 0;
    int NoseOffX = 0;
    int SyrPeriodMin = 0;  // bounds of a cheese's wait, ticks
    int SyrPeriodMax = 0;
    std::int16_t MiceLeft = 0;
    std::int16_t Level = 0;
    int CheesThisLevel = 0;  // big cheeses since the level last rose by eating
    Flag StolShown = FlagOff;
    std::int16_t CatPresent = 0;  // 0 while the dog keeps it away
    Path SaveFile;
    Path DefSaveFile;
    std::int32_t ShownSeconds = 0;

    // These last for the whole run: neither a new game nor a loaded one resets them.
    float CatDecidedAt = 0;  // seconds since midnight
    int CheesPeriod = 0;
    int CheesTicks = 0;
    int SyrokPeriod = 0;
    int SyrokTicks = 0;
    int DogPeriod = 0;
    int DogHiddenTicks = 0;
    int DogShownTicks = 0;
    bool DogShown = false;
    int TelePeriod = 0;
    int TeleHiddenTicks = 0;
    int TeleShownTicks = 0;
    bool TeleShown = false;
    std::size_t TelePhase = 0;  // step of the pulse

private:
    // form_cat.cpp: set-up and new games
    void ConnectEvents();
    void Form_Load() override;
    void SubNewGame();
    void SubPlaceActors();

    // tick.cpp: the tick, pausing and halting
    void TimerGame_Timer();
    void StopTick();
    void ResumeTick();
    void ResumeTickIfFree();
    void Halt();
    void LiftHalt();
    void WhileHalted(const Handler& showWindow);
    void Pause();
    void OptcPaus_Click();
    void MenuOptcii_Click();
    void Form_Activate() override;
    void Form_Resize() override;

    // mouse.cpp
    void FocusSteering();
    void GameField_GotFocus() { FocusSteering(); }
    void PicBots_GotFocus() { FocusSteering(); }
    void PicTops_GotFocus() { FocusSteering(); }
    void PicControl_KeyDown(Key KeyCode);
    void SubTurnMouse(MoveDir dir);
    void PoseMouse(MoveDir dir);
    void SubMoveMouse();
    Point NosePoint(MoveDir dir) const;

    // cat.cpp
    void SubMoveCat();
    bool CatMayDecide();
    void SubTurnCat(MoveDir dir);

    // cheeses.cpp
    void SubCheesShow();
    void SubSyrokShow();
    void ToggleCheese(Image& cheese);
    void SubEatChees(MoveDir dir);
    void SubEatSyrok(MoveDir dir);
    bool EatCheese(Image& cheese, MoveDir dir, int gramsAtLevelOne);
    void ShowGrams();

    // dog.cpp
    void SubDogShow();
    void SubDogHit(MoveDir dir);
    void SendCatAway();
    void TimerCotic_Timer();

    // teleport.cpp
    void SubTeleShow();
    bool TeleHitMouse(MoveDir dir);
    bool TeleHitCat();
    void SubTeleStart();
    void TimerTele_Timer();
    void SubTeleMouse();
    void SubTeleCat();

    // catches.cpp: catches, the end of a game and its entry in the tables
    void SubCatchMouse();
    void ShowMiceLeft();
    void TimerPaus_Timer();
    void SubCatchPauseEnd();
    void SubGameOver();
    void SubGluttonMsg();
    void SubNewRecord();
    void ShowBestResults();

    // clock_and_levels.cpp
    void SubGameTime();
    void SubSetLevel();
    void Ura_Click(int Index);

    // commands.cpp: toolbar, menus and exit
    void ComLoad_Click();
    void ComSave_Click();
    void ComStart_Click();
    void ComWindPos_Click();
    void ComHelp_Click();
    void ButStol_Click();
    void MnuFileOpen_Click();
    void MnuFileSaveAs_Click();
    void FileExit_Click();
    void FileRestart_Click();
    void OptciiRezalt_Click();
    void MnuHelpHelp_Click();
    void MnuAbout_Click();
    bool Form_Unload() override;
    void ShowTables(bool shown);
    void ShowHelp(int topic);
    Answer Tell(MessageStyle style, std::initializer_list<std::string> lines);
    void SubLoadRecords();
    void SubSaveRecords();

    // saved_games.cpp
    void SubOpenGame();
    void SubSaveGame();
    void SubReadGameFile();
    void SubWriteGameFile();
    GameSnapshot TakeSnapshot() const;
    void Restore(const GameSnapshot& saved);

    Desktop& desktop_;
    MiceConst& vars_;
    Handler showAboutBox_;
    RecordsFile records_;
    CommonDialog OpenSaveDlg;
};

}  // namespace brenvik
