/*
 * Keeps the game clock and sets the cat's pace. SubGameTime adds up tick intervals in
 * vars_.GameSeconds and rewrites the captions only when another whole second has passed.
 * SubSetLevel turns Level into the step and the decision interval that the cat's movement reads,
 * and marks the level in the menu and on the toolbar.
 */
#include "game/form_cat.h"

#include <cmath>
#include <limits>

#include "common/numbers.h"

namespace brenvik {
namespace {

constexpr int MostHours = std::numeric_limits<std::int16_t>::max();

struct CatPace {
    int Step;
    float SecondsToDecide;
};

constexpr std::array<CatPace, TopLevel> Levels{{
    {55, 1.5F},
    {70, 1.3F},
    {85, 1.1F},
    {100, 0.9F},
    {115, 0.7F},
    {130, 0.5F},
    {145, 0.3F},
    {160, 0.15F},
    {180, 0.15F},
    {210, 0.15F},
    {250, 0.15F},
}};

}  // namespace

void FormCat::SubGameTime() {
    // A tick that a catch or the teleport has stopped adds nothing: the interval is 0 by now.
    vars_.GameSeconds += TimerGame.Interval() / 1000.0;
    if (vars_.GameSeconds < ShownSeconds + 1.0) {
        return;
    }

    const std::optional<std::int32_t> seconds = Nearest(std::floor(vars_.GameSeconds));
    ShownSeconds = seconds.value_or(ShownSeconds);
    if (!seconds || *seconds / 3600 > MostHours) {
        LabHon.Caption = LabMin.Caption = LabSec.Caption = "?";
        vars_.GameSeconds = 0;
        return;
    }
    // 3725 seconds show as 1, 2 and 5.
    LabHon.Caption = std::to_string(*seconds / 3600);
    LabMin.Caption = std::to_string(*seconds / 60 % 60);
    LabSec.Caption = std::to_string(*seconds % 60);
}

void FormCat::SubSetLevel() {
    // Must come before the lookup, which does not check its index. Levels 0 and 12 both become 11;
    // level 3 reads Levels[2], a step of 85 and 1.1 seconds.
    if (Level < 1 || Level > TopLevel) {
        Level = TopLevel;
    }
    const CatPace& pace = Levels[static_cast<std::size_t>(Level - 1)];
    ShagCat = pace.Step;
    IntervCat = pace.SecondsToDecide;
    for (int item = 1; item <= TopLevel; ++item) {
        Ura(item).Checked = item == Level;
    }
    LabelUr.Caption = std::to_string(Level);
}

// Index is the level itself, not a place counted from 0. Big cheeses already counted toward the
// next level stay counted.
void FormCat::Ura_Click(int Index) {
    Level = static_cast<std::int16_t>(Index);
    SubSetLevel();
}

}  // namespace brenvik
