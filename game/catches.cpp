/*
 * Handles a catch and the end of a game. SubCatchMouse takes one mouse away, stops the tick and
 * starts TimerPaus, which ends the interlude through SubCatchPauseEnd and has the actors placed
 * again. When no mice are left, SubGameOver first reports the result and starts a new game, by way
 * of SubNewRecord if the result reaches a threshold. The results window works on the same vars_ as
 * the game.
 */
#include "game/form_cat.h"

#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "game/actors.h"
#include "records/form_ctabl.h"

namespace brenvik {
namespace {

constexpr int CatchDistance = 797;
constexpr int InterludeMilliseconds = 2000;
constexpr int InterludeRetryMilliseconds = 1000;

// 12 pieces in 90 seconds make 12 / 90 * 60 = 8. No time at all, or one so short that the rate
// overflows, gives 0, so the threshold is compared with a finite number.
double RatePerMinute(std::int32_t pieces, double seconds) {
    const double rate = seconds > 0 ? pieces / seconds * 60 : 0;
    return std::isfinite(rate) ? rate : 0;
}

}  // namespace

void FormCat::SubCatchMouse() {
    // The centre comes from the fixed actor size, not from the picture's: it lies 990 / 2 = 495
    // right of and below the corner.
    const Point cat = ImgCat.Place() + CatSize.Half();
    // The direction decides, not the picture: a mouse stopped upright counts as lying.
    const Point mouse = ImgMouse.Place() + MouseSize(DirMouse).Half();
    if (!ImgMouse.Visible || !CloserThan(CatchDistance, cat, mouse)) {
        return;
    }

    // Stops at the smallest 16-bit number, so the count cannot wrap round to a positive one.
    if (MiceLeft > std::numeric_limits<std::int16_t>::min()) {
        --MiceLeft;
    }
    if (MiceLeft <= 0) {
        SubGameOver();  // the new game then opens with this catch's interlude
    }
    // Comes after the game-over branch, so that it shows the count as the new game has left it.
    ShowMiceLeft();
    for (Image* image : {&ImgCat, &ImgMouse, &ImgChees, &ImgSyrok}) {
        image->Visible = false;
    }
    PicNetMice.Visible = true;
    StopTick();
    TimerPaus.SetInterval(InterludeMilliseconds);
}

// Russian needs a different word after 1, after 2 to 4 and after 5 to 10. Any other count leaves
// the word as it was.
void FormCat::ShowMiceLeft() {
    LblNomMic.Caption = std::to_string(MiceLeft);
    if (MiceLeft == 1) {
        LblMicN.Caption = "мышка";
        LblNomMic.Style.ForeColor = Red;
    } else if (MiceLeft >= 2 && MiceLeft <= 4) {
        LblMicN.Caption = "мышки";
    } else if (MiceLeft >= 5 && MiceLeft <= 10) {
        LblMicN.Caption = "мышек";
    }
}

void FormCat::TimerPaus_Timer() {
    SubCatchPauseEnd();
}

void FormCat::SubCatchPauseEnd() {
    if (vars_.GameHalted == FlagOn) {
        // The timer keeps running during a halt, so the check repeats each second until the halt
        // is lifted.
        TimerPaus.SetInterval(InterludeRetryMilliseconds);
        return;
    }
    TimerPaus.SetInterval(0);
    PicNetMice.Visible = false;
    SubPlaceActors();
}

// Timers fire behind the boxes, hence the halt. The new game lifts it.
void FormCat::SubGameOver() {
    Halt();
    // Must precede the test below, which compares this rate with BysThreshold.
    vars_.PiecesPerMin = RatePerMinute(vars_.PiecesEaten, vars_.GameSeconds);

    const std::string pieces = std::to_string(vars_.PiecesEaten) + "  кусочков сыра";
    const std::string weight = "общим весом " + std::to_string(vars_.GramsEaten) + "  грамм.";
    const std::string time = NumberText(std::floor(vars_.GameSeconds)) + "  секунд.";

    if (vars_.GramsEaten >= vars_.ObzThreshold || vars_.PiecesPerMin >= vars_.BysThreshold) {
        Tell(MessageStyle::Information, {
                                            "Всех Ваших мышек съел хозяйский кот",
                                            "и, как это ни прискорбно, не подавился.",
                                            "",
                                            "Однако им все-таки удалось",
                                            "съесть " + pieces,
                                            weight,
                                            "Причем всего за " + time,
                                            "",
                                            "ПРИМИТЕ НАШИ ПОЗДРАВЛЕНИЯ!!!",
                                        });
        SubNewRecord();
    } else {
        Tell(MessageStyle::Information, {
                                            "Увы, но сегодня вам не везет!",
                                            "Хоть Ваши мышки и съели " + pieces,
                                            weight,
                                            "Потратив " + time,
                                            "",
                                            "ПОПРОБУЙТЕ СНОВА!!!",
                                        });
        SubNewGame();
    }
}

void FormCat::SubGluttonMsg() {
    Halt();
    Tell(MessageStyle::Critical, {
                                     "Такого обжору свет еще не видел!",
                                     "Примите наше поздравления и",
                                     "глубочайшие соболезнования вашим мышкам.",
                                     "",
                                     "(Нет, ну бывают же такие чокнутые)",
                                 });
}

// The thresholds are renewed after the window, where a new name can be entered. The new game comes
// last, once the records are written.
void FormCat::SubNewRecord() {
    ShowBestResults();
    RenewThresholds(vars_);
    SubSaveRecords();  // now, so that the result survives however the program ends
    SubNewGame();
}

void FormCat::ShowBestResults() {
    FormCTabl window(desktop_, vars_, PicNetMice);
    desktop_.Load(window);
    // Off lets the player enter a name; on, as OptciiRezalt_Click sets it, only shows the tables.
    const bool entering = vars_.TablViewOnly == FlagOff;
    window.ComTabYes.Enabled = entering;
    window.TxtEnterNew.Visible = entering;
    window.LblEnterNew.Visible = entering;
    desktop_.ShowModal(window);
}

}  // namespace brenvik
