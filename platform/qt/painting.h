#pragma once

#include <QPainter>

#include "platform/controls.h"

// The controls and strokes that are painted on their picture box instead of being widgets.
namespace brenvik::qt {

// The pixels that painting it may touch.
QRect Bounds(const Box& box);
QRect Bounds(const Line& line);

void Paint(QPainter& painter, const Label& label);
void Paint(QPainter& painter, const Line& line);
void Paint(QPainter& painter, const Shape& shape);
void PaintBorder(QPainter& painter, const QRect& rect);

// Without control characters, which would show as boxes.
QString VisibleText(const Label& label);
QSize SizeOfText(const Label& label);

}  // namespace brenvik::qt
