/*
 * Shows and hides the two cheeses and scores the one that the mouse's nose reaches. SubCheesShow
 * and SubSyrokShow each keep their own wait and flip their cheese when it ends. SubEatChees and
 * SubEatSyrok share EatCheese, which hides the cheese, adds to the counts in vars_ and returns
 * whether it was eaten; every tenth big one raises the level.
 */
#include "game/form_cat.h"

#include "common/numbers.h"
#include "game/actors.h"
#include "game/schedule.h"

namespace brenvik {
namespace {

constexpr int EatDistance = 350;
constexpr int CheesGrams = 10;
constexpr int SyrokGrams = 5;
constexpr int CheesPerLevel = 10;
// 47 below the largest 32-bit number, where AddCapped stops, so a capped sum still exceeds it.
constexpr std::int32_t GramsLimit = 2147483600;

}  // namespace

void FormCat::SubCheesShow() {
    if (!WaitEnds(desktop_, CheesTicks, CheesPeriod, {SyrPeriodMin, SyrPeriodMax})) {
        return;
    }
    if (!ImgChees.Visible && ImgSyrok.Visible) {
        CheesPeriod = 0;  // it waits for the small one to go, trying at every tick
        return;
    }
    ToggleCheese(ImgChees);
}

void FormCat::SubSyrokShow() {
    if (WaitEnds(desktop_, SyrokTicks, SyrokPeriod, {SyrPeriodMin, SyrPeriodMax})) {
        ToggleCheese(ImgSyrok);
    }
}

void FormCat::ToggleCheese(Image& cheese) {
    cheese.Visible = !cheese.Visible;
    if (cheese.Visible) {
        cheese.MoveTo(RandomPlace(desktop_, GameField.Extent(), CheeseSize));
    }
}

void FormCat::SubEatChees(MoveDir dir) {
    // The count grows only if EatCheese returned true. Past the top, SubSetLevel brings level 12
    // back to 11.
    if (EatCheese(ImgChees, dir, CheesGrams) && ++CheesThisLevel >= CheesPerLevel) {
        ++Level;
        CheesThisLevel = 0;
        SubSetLevel();
    }
}

void FormCat::SubEatSyrok(MoveDir dir) {
    EatCheese(ImgSyrok, dir, SyrokGrams);
}

bool FormCat::EatCheese(Image& cheese, MoveDir dir, int gramsAtLevelOne) {
    const Point centre = cheese.Place() + CheeseSize.Half();
    if (!cheese.Visible || !CloserThan(EatDistance, centre, NosePoint(dir))) {
        return false;
    }
    cheese.Visible = false;
    vars_.PiecesEaten = AddCapped(vars_.PiecesEaten, 1);
    // A big cheese gives 10 grams at level 1, 30 at level 2 and 50 at level 3; a small one gives
    // half.
    vars_.GramsEaten = AddCapped(vars_.GramsEaten, (2 * Level - 1) * gramsAtLevelOne);
    if (vars_.GramsEaten > GramsLimit) {
        SubGluttonMsg();
        SubNewRecord();  // the rest of this tick runs on the new game
    }
    ShowGrams();
    return true;
}

void FormCat::ShowGrams() {
    constexpr int Gap = 20;
    LblNomSyr.Caption = std::to_string(vars_.GramsEaten);
    // Must come before Right() is read, or the unit would be placed by the width of the old
    // number.
    desktop_.SizeToText(LblNomSyr);
    LabelGram.Left = LblNomSyr.Right() + Gap;
}

}  // namespace brenvik
