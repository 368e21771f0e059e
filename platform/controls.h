#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"

// Controls are plain values: a handler changes them, and the desktop shows the result once the
// handler returns or opens a modal window. Texts are UTF-8 and, except in menus, free of markup.
namespace brenvik {

using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue) {
    return static_cast<Colour>(red + 256 * green + 65536 * blue);
}

inline constexpr Colour Black = Rgb(0, 0, 0);
inline constexpr Colour White = Rgb(255, 255, 255);
inline constexpr Colour Red = Rgb(255, 0, 0);
inline constexpr Colour Green = Rgb(0, 255, 0);
inline constexpr Colour Blue = Rgb(0, 0, 255);
inline constexpr Colour Yellow = Rgb(255, 255, 0);
inline constexpr Colour Cyan = Rgb(0, 255, 255);
inline constexpr Colour LightCyan = Rgb(128, 255, 255);
inline constexpr Colour ButtonFace = Rgb(239, 239, 239);

// The name of a file in assets/pictures, without its extension; empty for no picture.
using PictureName = std::string_view;

using Handler = std::function<void()>;

enum Key { KeyOther = 0, KeySpace = 32, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40 };

// For the Visible column of a window's design.
inline constexpr bool Shown = true;
inline constexpr bool Hidden = false;

struct TextFont {
    double Points = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TextFont&) const = default;
};

// A picture stretched to its box.
struct Image : Box {
    PictureName Picture;
    bool Visible = Shown;
    std::string_view ToolTip{};
    bool Border = false;

    bool operator==(const Image&) const = default;
};

enum class Align { Left, Centre, Right };

struct LabelStyle {
    TextFont Font{};
    Colour ForeColor = Black;
    std::optional<Colour> BackColor{};
    Align Alignment = Align::Left;
    bool Border = false;
    bool MultiLine = false;

    bool operator==(const LabelStyle&) const = default;
};

// A label designed without a size is sized to its text when its form has loaded.
struct Label : Box {
    std::string Caption;
    LabelStyle Style{};
    bool Visible = Shown;

    bool operator==(const Label&) const = default;
};

struct Line {
    Point From;
    Point To;
    Colour Color = Black;
    int PenPixels = 1;

    bool operator==(const Line&) const = default;
};

// A rectangle: an outline, or filled when it has no pen.
struct Shape : Box {
    Colour Color = Black;
    int PenPixels = 0;

    bool operator==(const Shape&) const = default;
};

struct CommandButton : Box {
    std::string_view Caption;
    TextFont Font{};
    bool Enabled = true;
    Handler OnClick{};
};

// A command button that shows a picture. It never keeps the keyboard, so no key presses it.
struct ToolButton : Box {
    PictureName Picture;
    std::string_view ToolTip;
    Handler OnClick{};
};

struct TextBox : Box {
    std::string Text;
    int MaxLength = 0;
    bool Visible = Shown;
    // Set to select the whole text; the desktop clears it when it has done so.
    bool SelectAll = false;
    Handler OnChange{};
};

struct PictureBox;

using Control =
    std::variant<Image*, Label*, Line*, Shape*, CommandButton*, ToolButton*, TextBox*, PictureBox*>;

// A lasting mark on a picture box's background.
using Stroke = std::variant<Line, Shape>;

enum class Frame {
    None,
    Flush,  // takes no room: the whole box is there for the controls
    Inset,  // the controls are placed from its inner edge
};

struct PictureBox : Box {
    std::optional<Colour> BackColor{};
    Frame Border = Frame::None;
    // Drawn at its own size from the top-left corner.
    PictureName Picture{};
    bool Visible = Shown;
    std::string_view ToolTip{};

    // Strokes are added at the end or cleared all together.
    std::vector<Stroke> Drawing{};
    // From back to front, which is also the Tab order. Buttons, text boxes and picture boxes
    // always lie above the other kinds.
    std::vector<Control> Controls{};

    // Clicks on the box's own surface, not on its controls.
    Handler OnClick{};
    Handler OnDblClick{};
    Handler OnGotFocus{};
    std::function<void(Key)> OnKeyDown{};
};

struct Menu {
    // "&" marks the access letter; "-" is a separator.
    std::string_view Caption;
    std::string_view Shortcut{};
    bool Checked = false;
    std::vector<Menu*> Items{};
    // For a menu that has items: it is about to drop down.
    Handler OnClick{};
};

class Timer {
public:
    explicit Timer(int milliseconds = 0) : interval_(milliseconds) {}

    int Interval() const { return interval_; }

    // Starts the count over, also with an unchanged interval; 0 stops the timer.
    void SetInterval(int milliseconds) {
        interval_ = milliseconds;
        ++revision_;
    }

    // Tells the desktop that the interval has been set since it last looked.
    unsigned Revision() const { return revision_; }

    Handler OnTimer;

private:
    int interval_;
    unsigned revision_ = 1;
};

// Calls `visit` with every control of the given kind in `box`, however deeply nested.
template <typename Kind, typename Visitor>
void ForEachControl(const PictureBox& box, const Visitor& visit) {
    for (const Control& control : box.Controls) {
        if (const auto* wanted = std::get_if<Kind*>(&control)) {
            visit(**wanted);
        }
        if (const auto* inner = std::get_if<PictureBox*>(&control)) {
            ForEachControl<Kind>(**inner, visit);
        }
    }
}

}  // namespace brenvik
