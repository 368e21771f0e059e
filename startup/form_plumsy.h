/*
 * Holds the controls of the intro and the state that carries its animation from one timer tick to
 * the next. Pen, underline and walker each keep their own position, and DrawPhase chooses between
 * the first two. The captions and the figure start hidden and are shown as the animation reaches
 * them.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/desktop.h"
#include "startup/pen_path.h"
#include "startup/walker.h"

namespace brenvik {

// The maker's intro: the name is written and underlined, a figure walks across the screen, and
// the window fades. It takes no input.
class FormPlumsy : public Form {
public:
    FormPlumsy(Desktop& desktop, Form& splash);

    static constexpr std::array Image1 = WalkerPictures;
    static constexpr LabelStyle PresentStyle{.Font = {.Points = 24, .Bold = true, .Italic = true},
                                             .ForeColor = Red,
                                             .Alignment = Align::Centre};
    static constexpr LabelStyle CaptionStyle{.ForeColor = White, .Alignment = Align::Centre};

    Timer Timer1{50};  // the writing and the underline
    // Has no interval yet; SubStartWalker() gives it one when the underline is finished.
    Timer TimerMul;    // the walk
    Image Image2{{-450, 4875, 840, 840}, Image1[2], Hidden};
    Label Label1{{4005, 3150}, "Present", PresentStyle, Hidden};
    Label Label2{{3480, 5025}, "Plumsy Dorn ", CaptionStyle, Hidden};
    Label Label3{{4515, 5025}, "Soft inc.,  ", CaptionStyle, Hidden};
    Label Label4{{5355, 5025}, "Since 1996", CaptionStyle, Hidden};

private:
    // Done is also the state before Form_Load(), so a tick that came earlier would draw nothing.
    enum Phase { Done = 0, Underlining = 3, Writing = 5 };

    // Pen steps and underline are measured from this point: the pen starts at (2400 + 700, 1200 +
    // 180), which is (3100, 1380).
    static constexpr int OriginX = 2400;
    static constexpr int OriginY = 1200;

    void Form_Load() override;
    void Timer1_Timer();
    void TimerMul_Timer();
    void WriteNextStep();
    void SubDrawUnderline();
    void SubStartWalker();
    void DrawLine(Point from, Point to, Colour colour);
    void FadeOut();

    Desktop& desktop_;
    Form& splash_;

    int PenX = 0;
    int PenY = 0;
    Colour PenBack = Black;
    Phase DrawPhase = Done;
    std::array<PenStep, PenStepCount> PenPath{};
    std::size_t PenStepNo = 0;
    int UnderLen = 0;
    // Where the last piece of underline ended, so that the next one joins it without a gap.
    int UnderLastX = OriginX;
    std::int32_t WalkerX = 0;
    std::size_t WalkerFrame = 0;
};

}  // namespace brenvik
