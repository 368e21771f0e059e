#pragma once

#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QRect>
#include <QString>
#include <cmath>

#include "platform/desktop.h"

// From the game's units and types to the toolkit's, and back.
namespace brenvik::qt {

inline int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / double{TwipsPerPixel}));
}

inline QPoint ToQt(Point point) {
    return {Pixels(point.X), Pixels(point.Y)};
}

inline QSize ToQt(Size size) {
    return {Pixels(size.Width), Pixels(size.Height)};
}

// Place and size are rounded apart, so that a moving picture keeps its size.
inline QRect ToQt(const Box& box) {
    return {ToQt(box.Place()), ToQt(box.Extent())};
}

inline Size ToTwips(QSize size) {
    return {size.width() * TwipsPerPixel, size.height() * TwipsPerPixel};
}

inline QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString FileName(const Path& path) {
    return QFileInfo(path).filePath();
}

inline Path ToPath(const QString& fileName) {
    return QFileInfo(fileName).filesystemAbsoluteFilePath();
}

inline QColor Color(Colour colour) {
    const auto channel = [colour](int shift) { return static_cast<int>(colour >> shift & 0xFF); };
    return {channel(0), channel(8), channel(16)};
}

// In pixels at 96 dpi, as the windows are designed. Wider faces overrun the labels' places.
inline QFont ToQt(const TextFont& design) {
    QFont font(QStringList{"Liberation Sans", "Arial"});
    font.setPixelSize(static_cast<int>(std::lround(design.Points * 96 / 72)));
    font.setBold(design.Bold);
    font.setItalic(design.Italic);
    font.setUnderline(design.Underline);
    return font;
}

}  // namespace brenvik::qt
