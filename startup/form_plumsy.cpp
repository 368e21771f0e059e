/*
 * Plays the intro as a chain driven by two timers. Timer1 draws one pen step or one piece of
 * underline per tick, as DrawPhase says; the end of the underline starts TimerMul, which moves the
 * figure. Once the figure is past the screen, the splash is loaded, the window fades and this form
 * is unloaded.
 */
#include "startup/form_plumsy.h"

namespace brenvik {
namespace {

constexpr int PenPixels = 4;
constexpr int UnderlineDepth = 1100;
constexpr int UnderlineLength = 5200;
constexpr int UnderlineStride = 100;
constexpr int WalkerStride = 100;
constexpr std::size_t WalkerFrames = 3;

}  // namespace

FormPlumsy::FormPlumsy(Desktop& desktop, Form& splash) : desktop_(desktop), splash_(splash) {
    Caption = "Form1";
    Style = WindowStyle::FullScreen;
    Icon = "icon";
    ShowInTaskbar = false;
    Client.BackColor = Black;
    Client.Controls = {&Label1, &Label2, &Label3, &Label4, &Image2};
    Timers = {&Timer1, &TimerMul};

    Timer1.OnTimer = [this] { Timer1_Timer(); };
    TimerMul.OnTimer = [this] { TimerMul_Timer(); };
}

void FormPlumsy::Form_Load() {
    DrawPhase = Writing;
    PenBack = *Client.BackColor;
    PenX = OriginX + 700;
    PenY = OriginY + 180;
    // The path is made from PenBack, so the back colour has to be read first.
    PenPath = MakePenPath(PenBack);
}

void FormPlumsy::Timer1_Timer() {
    if (DrawPhase == Writing) {
        WriteNextStep();
    } else if (DrawPhase == Underlining) {
        SubDrawUnderline();
    }
}

void FormPlumsy::WriteNextStep() {
    const PenStep& step = PenPath.at(PenStepNo);
    const Point end{OriginX + step.X, OriginY + step.Y};
    DrawLine({PenX, PenY}, end, step.Color);
    PenX = end.X;
    PenY = end.Y;
    // The phase changes with the last step, so the next tick does not read past the end of
    // PenPath.
    if (++PenStepNo == PenPath.size()) {
        DrawPhase = Underlining;
    }
}

void FormPlumsy::SubDrawUnderline() {
    constexpr int y = OriginY + UnderlineDepth;
    DrawLine({UnderLastX, y}, {OriginX + UnderLen, y}, PenColor6);
    UnderLastX = OriginX + UnderLen;
    // The length grows after drawing: the first piece has no length, the last one ends at 5200,
    // and the 5300 that follows ends the phase after 53 ticks.
    UnderLen += UnderlineStride;
    if (UnderLen > UnderlineLength) {
        DrawPhase = Done;
        Timer1.SetInterval(0);
        Label1.Visible = true;
        SubStartWalker();
    }
}

void FormPlumsy::DrawLine(Point from, Point to, Colour colour) {
    // Strokes pile up in the drawing, so what was written stays on the screen until FadeOut()
    // clears it.
    Client.Drawing.emplace_back(Line{from, to, colour, PenPixels});
}

void FormPlumsy::SubStartWalker() {
    Image2.Visible = true;
    TimerMul.SetInterval(50);
}

void FormPlumsy::TimerMul_Timer() {
    WalkerFrame = (WalkerFrame + 1) % WalkerFrames;
    Image2.Picture = Image1[WalkerFrame];
    Image2.Left = WalkerX;
    for (Label* caption : {&Label2, &Label3, &Label4}) {
        // A caption appears once the left edge of the figure has reached the caption's right edge,
        // as if left behind by it.
        if (caption->Right() <= WalkerX) {
            caption->Visible = true;
        }
    }
    if (WalkerX > desktop_.ScreenSize().Width) {
        // Stopped before the long fades, so that the ending is started only once.
        TimerMul.SetInterval(0);
        desktop_.Load(splash_);  // its second of waiting runs during the fades
        FadeOut();
        desktop_.Unload(*this);
    }
    WalkerX += WalkerStride;
}

// Black to white, then white to green, as fast as the screen can take it.
void FormPlumsy::FadeOut() {
    const auto fill = [this](Colour colour) {
        Client.BackColor = colour;
        // The whole fade runs within one timer tick, so each colour has to be put on the screen
        // here or only the last would be seen.
        desktop_.Refresh(*this);
    };
    Client.Drawing = {};
    for (int i = 0; i <= 255; ++i) {
        fill(Rgb(i, i, i));
    }
    for (int i = 255; i >= 0; --i) {
        // Green stays at 255 while red and blue fall, from (255, 255, 255) to (0, 255, 0).
        fill(Rgb(i, 255, i));
    }
}

}  // namespace brenvik
