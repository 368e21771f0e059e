/*
 * Paints labels, lines and shapes straight onto a painter and works out how much room they need.
 * Positions arrive in twips and become pixels here, while pen widths are pixels already. Painting
 * and measuring a label share VisibleText(), the font and BorderPadding, so a change to one side
 * must be matched on the other, or text no longer fits a label sized by SizeOfText().
 */
#include "platform/qt/painting.h"

#include <QFontMetricsF>
#include <QtMath>

#include "platform/qt/convert.h"

namespace brenvik::qt {
namespace {

constexpr QMargins BorderPadding{3, 2, 3, 2};
constexpr Colour BorderColour = Rgb(150, 150, 150);

void PaintOutline(QPainter& painter, const QRect& rect, int pen, const QColor& colour) {
    painter.fillRect(rect.left(), rect.top(), rect.width(), pen, colour);
    // bottom() is the last row inside: with rows 0 to 9 and a pen of 2 the lower strip starts at
    // row 8, so the outline stays within the rect.
    painter.fillRect(rect.left(), rect.bottom() + 1 - pen, rect.width(), pen, colour);
    painter.fillRect(rect.left(), rect.top(), pen, rect.height(), colour);
    painter.fillRect(rect.right() + 1 - pen, rect.top(), pen, rect.height(), colour);
}

Qt::Alignment TextAlignment(const LabelStyle& style) {
    const Qt::Alignment vertical = style.Border ? Qt::AlignVCenter : Qt::AlignTop;
    if (style.Alignment == Align::Right) {
        return vertical | Qt::AlignRight;
    }
    return vertical | (style.Alignment == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

}  // namespace

QRect Bounds(const Box& box) {
    return ToQt(box);
}

QRect Bounds(const Line& line) {
    const int pen = line.PenPixels;
    // span() takes the ends in either order. A round cap reaches half a pen past them; a whole pen
    // on each side leaves room for smoothed edges too.
    return QRect::span(ToQt(line.From), ToQt(line.To)).adjusted(-pen, -pen, pen, pen);
}

void Paint(QPainter& painter, const Label& label) {
    const LabelStyle& style = label.Style;
    QRect rect = ToQt(label);
    if (style.BackColor) {
        painter.fillRect(rect, Color(*style.BackColor));
    }
    if (style.Border) {
        PaintBorder(painter, rect);
        rect -= BorderPadding;
    }
    painter.setFont(ToQt(style.Font));
    painter.setPen(Color(style.ForeColor));
    painter.drawText(rect, static_cast<int>(TextAlignment(style)), VisibleText(label));
}

void Paint(QPainter& painter, const Line& line) {
    const QColor colour = Color(line.Color);
    // Level and upright one-pixel lines are filled, since smoothing could blur them over two rows
    // of pixels.
    if (line.PenPixels == 1 && (line.From.X == line.To.X || line.From.Y == line.To.Y)) {
        painter.fillRect(QRect::span(ToQt(line.From), ToQt(line.To)), colour);
        return;
    }
    // Handwriting keeps its fractions of a pixel.
    const QPointF from = QPointF(line.From.X, line.From.Y) / TwipsPerPixel;
    const QPointF to = QPointF(line.To.X, line.To.Y) / TwipsPerPixel;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, line.PenPixels, Qt::SolidLine, Qt::RoundCap));
    // A dot of one pixel was already filled above, so this serves the other pen widths.
    if (line.From == line.To) {
        painter.drawPoint(from);
    } else {
        painter.drawLine(from, to);
    }
    painter.restore();
}

void Paint(QPainter& painter, const Shape& shape) {
    // Corner by corner, so that shapes which meet in twips meet on the screen.
    const QPoint end = ToQt(Point{shape.Right(), shape.Bottom()});
    // QRect counts its last pixel in: of two shapes that meet at pixel 40, one ends at 39 and the
    // other starts at 40.
    const QRect rect(ToQt(shape.Place()), end - QPoint(1, 1));
    if (shape.PenPixels == 0) {
        painter.fillRect(rect, Color(shape.Color));
    } else {
        PaintOutline(painter, rect, shape.PenPixels, Color(shape.Color));
    }
}

void PaintBorder(QPainter& painter, const QRect& rect) {
    PaintOutline(painter, rect, 1, Color(BorderColour));
}

QString VisibleText(const Label& label) {
    QString text = Text(label.Caption);
    text.removeIf([&label](QChar character) {
        const bool lineBreak = character == '\n' && label.Style.MultiLine;
        return character.category() == QChar::Other_Control && !lineBreak;
    });
    return text;
}

QSize SizeOfText(const Label& label) {
    const QSizeF exact = QFontMetricsF(ToQt(label.Style.Font)).size(0, VisibleText(label));
    // Slanted letters lean out past the measured width. A height of 17 adds 3 pixels: 17 / 8 is
    // 2.125, rounded up.
    const int slant = label.Style.Font.Italic ? qCeil(exact.height() / 8) : 0;
    const QSize size(qCeil(exact.width()) + slant, qCeil(exact.height()));
    return label.Style.Border ? size.grownBy(BorderPadding) : size;
}

}  // namespace brenvik::qt
