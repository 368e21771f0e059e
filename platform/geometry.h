/*
 * Integer points, sizes and boxes for placing things and testing how they meet. A box is kept as a
 * corner and a size; its far edges and centre are worked out on demand, so they cannot go stale.
 * Halving drops the remainder, but the same half is used both ways, so a box built around a centre
 * gives that centre back.
 */
#pragma once

namespace brenvik {

// Every place and size is in twips; y grows downwards.
inline constexpr int TwipsPerPixel = 15;

struct Point {
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) {
    return {a.X + b.X, a.Y + b.Y};
}

constexpr Point operator-(Point a, Point b) {
    return {a.X - b.X, a.Y - b.Y};
}

struct Size {
    int Width = 0;
    int Height = 0;

    // The way from the top-left corner to the centre.
    constexpr Point Half() const { return {Width / 2, Height / 2}; }

    bool operator==(const Size&) const = default;
};

struct Box {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    static constexpr Box At(Point place, Size size) {
        return {place.X, place.Y, size.Width, size.Height};
    }
    // A side of 45 has a half of 22, so centre 100 gives Left 78, and Centre() returns 100 again.
    static constexpr Box Around(Point centre, Size size) { return At(centre - size.Half(), size); }
    // Swapped corners give a negative size.
    static constexpr Box Between(Point topLeft, Point bottomRight) {
        return {topLeft.X, topLeft.Y, bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y};
    }

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr Point Place() const { return {Left, Top}; }
    constexpr Size Extent() const { return {Width, Height}; }
    constexpr Point Centre() const { return Place() + Extent().Half(); }

    // Called on an Image, this replaces just the four Box fields and leaves its picture and
    // visibility alone.
    constexpr void SetBox(const Box& box) { *this = box; }
    constexpr void MoveTo(Point place) { *this = At(place, Extent()); }
    // The corner stays, so the centre moves.
    constexpr void Resize(Size size) { *this = At(Place(), size); }

    // The edges count, Right() and Bottom() included.
    constexpr bool Contains(Point p) const {
        return Left <= p.X && p.X <= Right() && Top <= p.Y && p.Y <= Bottom();
    }
    constexpr bool StrictlyContains(Point p) const {
        return Left < p.X && p.X < Right() && Top < p.Y && p.Y < Bottom();
    }
    constexpr bool Contains(const Box& other) const {
        // Two opposite corners are enough, since the sides run along the axes.
        return Contains(other.Place()) && Contains(Point{other.Right(), other.Bottom()});
    }

    // Boxes that only touch do not overlap.
    constexpr bool OverlapsInX(const Box& other) const {
        return Right() > other.Left && Left < other.Right();
    }
    constexpr bool OverlapsInY(const Box& other) const {
        return Bottom() > other.Top && Top < other.Bottom();
    }
    constexpr bool Overlaps(const Box& other) const {
        return OverlapsInX(other) && OverlapsInY(other);
    }

    bool operator==(const Box&) const = default;
};

}  // namespace brenvik
