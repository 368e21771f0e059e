#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/actors.h"
#include "support/player.h"

namespace brenvik {

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.X << ", " << point.Y << ')';
}

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << box.Width << 'x' << box.Height << " at (" << box.Left << ", " << box.Top << ')';
}

inline Box BoxOf(const Box& control) {
    return control;
}

// The random number for which a pick among `count` values gives the one numbered `index`, from 0.
inline float Drawing(int index, int count) {
    return static_cast<float>((index + 0.5) / count);
}

// A running game on a bare field: the schedules sleep and the cat stands in its corner without
// aiming, until the test puts in what it is about.
struct Stage : Player {
    static constexpr int Never = 1'000'000'000;

    Stage() {
        StartGame();
        Clear();
    }

    void Clear() {
        Game.CheesPeriod = Game.SyrokPeriod = Game.DogPeriod = Game.TelePeriod = Never;
        for (Image* image : {&Game.ImgChees, &Game.ImgSyrok, &Game.ImgDog, &Game.ImgTele}) {
            image->Visible = false;
        }
        StopCatAiming();
        Game.DirCat = DirStop;
    }

    void StopCatAiming() { Game.IntervCat = static_cast<float>(Never); }

    void PutMouse(Point place, MoveDir dir) {
        Game.ImgMouse.SetBox(Box::At(place, MouseSize(dir)));
        Game.DirMouse = dir;
    }
    void PutCat(Point place, MoveDir dir) {
        Game.ImgCat.MoveTo(place);
        Game.DirCat = dir;
    }
    static void PutCentreAt(Image& image, Point centre) {
        image.SetBox(Box::Around(centre, image.Extent()));
        image.Visible = true;
    }

    // One tick, in which the mouse, running right in the open, finds these at its nose.
    void RunInto(std::initializer_list<Image*> things, Point offset = {}) {
        PutMouse({6000, 1000}, DirRight);
        for (Image* thing : things) {
            PutCentreAt(*thing, Point{6990, 1150} + offset);
        }
        Ticks(1);
    }

    // One tick, in which the cat is on top of the mouse.
    void GetCaught() {
        PutMouse({1000, 1000}, DirStop);
        Game.ImgCat.MoveTo({1000, 1000});
        Ticks(1);
    }

    void LoseWith(int grams, int pieces, double seconds) {
        Game.MiceLeft = 1;
        Vars.GramsEaten = grams;
        Vars.PiecesEaten = pieces;
        Vars.GameSeconds = seconds;
        GetCaught();
    }
};

class GameTest : public testing::Test, public Stage {};

}  // namespace brenvik
