/*
 * Turns a saved game into bytes and back, and judges whether a decoded one can be played. Both
 * directions run through one field list, so they agree on the order. Decoding passes no judgement
 * on the values, so FindFlaw has to run before a snapshot is played. Places are clamped on saving
 * to the same area that FindFlaw accepts.
 */
#include "game/snapshot.h"

#include <algorithm>
#include <cmath>

#include "common/fields.h"
#include "common/mice_const.h"

namespace brenvik {
namespace {

// The order of these calls is the file format: moving a field misreads existing saves. The record
// is not const because a reader fills it in.
template <typename Stream>
void Transfer(Stream& stream, GameSnapshot& s) {
    stream.Fields(s.Seconds, s.Grams, s.Pieces, s.Sign, s.MiceLeft);
    for (SavedImage* image : {&s.Chees, &s.Syrok, &s.Cat, &s.Mouse, &s.Tele, &s.Dog}) {
        stream.Fields(image->Top, image->Left);
    }
    stream.Fields(s.Level);
    // Here the mouse comes before the cat.
    stream.Fields(s.Chees.Vis, s.Syrok.Vis, s.Mouse.Vis, s.Cat.Vis, s.Tele.Vis, s.Dog.Vis);
    stream.Fields(s.CatPresent, s.StolShown, s.ShownSeconds, s.NetMiceVis);
    stream.Fields(s.PausInterv, s.TeleInterv, s.DirMouse, s.DirCat);
}

// Turns and pulses leave things a little off the field; this is well beyond either.
Box PlayableArea(Size field) {
    constexpr int Margin = 2000;
    // A field 9000 wide gives -2000 to 11000.
    return Box::Between({-Margin, -Margin}, {field.Width + Margin, field.Height + Margin});
}

}  // namespace

// Taken by value because Transfer needs a record it may write to.
Bytes EncodeSnapshot(GameSnapshot snapshot) {
    FieldWriter writer;
    Transfer(writer, snapshot);
    return writer.Written();
}

GameSnapshot DecodeSnapshot(const Bytes& bytes) {
    FieldReader reader(bytes);
    GameSnapshot snapshot;
    Transfer(reader, snapshot);
    return snapshot;
}

// Held to the playable area, so that whatever the game saves it can load again.
SavedImage SaveImage(const Image& image, Size field) {
    const Box area = PlayableArea(field);
    // The far edge fits 16 bits while the field's side is at most 30767.
    return {.Top = static_cast<std::int16_t>(std::clamp(image.Top, area.Top, area.Bottom())),
            .Left = static_cast<std::int16_t>(std::clamp(image.Left, area.Left, area.Right())),
            .Vis = image.Visible};
}

std::optional<std::string> FindFlaw(const GameSnapshot& snapshot, Size field) {
    const GameSnapshot& s = snapshot;
    if (s.Sign != GameSnapshot::Signature) {
        return "it is not a saved game";
    }
    // NaN is not less than 0, so only isfinite catches it.
    if (!std::isfinite(s.Seconds) || s.Seconds < 0 || s.ShownSeconds < 0) {
        return "its time is negative or not finite";
    }
    if (s.Grams < 0 || s.Pieces < 0) {
        return "its cheese count is negative";
    }
    if (s.PausInterv < 0 || s.TeleInterv < 0) {
        return "a timer interval is negative";
    }
    if (s.DirMouse < DirStop || s.DirMouse > DirDown || s.DirCat < DirStop ||
        s.DirCat > DirRightUp) {
        return "a direction is unknown";
    }
    // Edges count as inside, so a place clamped by SaveImage passes.
    for (const SavedImage& image : {s.Chees, s.Syrok, s.Cat, s.Mouse, s.Tele, s.Dog}) {
        if (!PlayableArea(field).Contains(Point{image.Left, image.Top})) {
            return "a place is far off the field";
        }
    }
    return std::nullopt;
}

}  // namespace brenvik
