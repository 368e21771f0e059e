/*
 * Shows a picture box by splitting its controls in two: images, labels, lines and shapes are
 * painted here, while buttons, text boxes and inner boxes become child widgets. The constructor
 * walks the controls once and hands each to an Add. Sync() later carries changes in the model to
 * the screen through SyncBackground() and syncSteps_, which mark areas for repainting or update
 * the child widgets; paintEvent() then draws from the model. Input goes the other way, through
 * dispatch_. Steps and connections keep pointers to the controls, so these must stay where they
 * are while the surface lives.
 */
#include "platform/qt/surface.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <utility>

#include "platform/qt/convert.h"
#include "platform/qt/painting.h"

namespace brenvik::qt {
namespace {

constexpr QPoint FrameInset{2, 2};
constexpr QSize ToolIconSize{20, 20};
// At a fractional screen scale an edge falls between pixels, and the paint just outside its box.
constexpr QMargins Overhang{1, 1, 1, 1};

Key KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
            return KeySpace;
        case Qt::Key_Left:
            return KeyLeft;
        case Qt::Key_Up:
            return KeyUp;
        case Qt::Key_Right:
            return KeyRight;
        case Qt::Key_Down:
            return KeyDown;
        default:
            return KeyOther;
    }
}

}  // namespace

Surface::Surface(const Form& form, PictureBox& box, Dispatcher dispatch, QWidget* parent)
    : QWidget(parent), form_(form), box_(box), dispatch_(std::move(dispatch)) {
    // With a back colour paintEvent() fills the whole dirty area itself, so Qt need not erase it
    // first. Without one Qt must still do so.
    setAttribute(Qt::WA_OpaquePaintEvent, box.BackColor.has_value());
    // The handlers are looked at only here, so they must be set before the surface is made. A box
    // without them leaves the focus where it was when clicked.
    setFocusPolicy(box.OnGotFocus || box.OnKeyDown ? Qt::ClickFocus : Qt::NoFocus);
    for (const Control& control : box.Controls) {
        std::visit([this](auto* kind) { this->Add(kind); }, control);
    }
}

template <typename Painted>
void Surface::Add(Painted* control) {
    // The step owns a copy of the control as last shown, and compares it with the live one at each
    // Sync().
    syncSteps_.emplace_back([this, control, shown = *control]() mutable {
        if (shown != *control) {
            // The old place is marked before the copy is replaced, or a control that moved would
            // leave its image behind.
            UpdateAround(Bounds(shown));
            shown = *control;
            UpdateAround(Bounds(shown));
        }
    });
}

void Surface::Add(CommandButton* button) {
    auto* widget = new QPushButton(Text(button->Caption), this);
    widget->setFont(ToQt(button->Font));
    connect(widget, &QPushButton::clicked, this, [this, button] { dispatch_(button->OnClick); });
    syncSteps_.emplace_back([this, button, widget] {
        widget->setEnabled(button->Enabled);
        // Compared by address at each Sync(), so the mark follows when the form names another
        // default button.
        widget->setDefault(button == form_.DefaultButton);
    });
    Adopt(button, *button, widget);
}

void Surface::Add(ToolButton* button) {
    auto* widget = new QToolButton(this);
    widget->setIcon(RenderPicture(button->Picture, ToolIconSize, devicePixelRatio()));
    widget->setIconSize(ToolIconSize);
    widget->setToolTip(Text(button->ToolTip));
    widget->setFocusPolicy(Qt::NoFocus);
    connect(widget, &QToolButton::clicked, this, [this, button] { dispatch_(button->OnClick); });
    Adopt(button, *button, widget);
}

void Surface::Add(TextBox* box) {
    // The first text and the length limit are set before the connection below, so neither counts
    // as a change by the user.
    auto* widget = new QLineEdit(Text(box->Text), this);
    widget->setFont(ToQt(TextFont{}));
    widget->setMaxLength(box->MaxLength);
    connect(widget, &QLineEdit::textChanged, this, [this, box](const QString& text) {
        // Stored before the handler runs, because OnChange reads the new text from the control.
        box->Text = text.toStdString();
        dispatch_(box->OnChange);
    });
    syncSteps_.emplace_back([box, widget] {
        widget->setVisible(box->Visible);
        // SelectAll is a request that is used up here. Were it left on, the next Sync() would
        // select the text again while the user types.
        if (std::exchange(box->SelectAll, false)) {
            widget->selectAll();
        }
    });
    Adopt(box, *box, widget);
}

void Surface::Add(PictureBox* box) {
    auto* inner = new Surface(form_, *box, dispatch_, this);
    syncSteps_.emplace_back([box, inner] {
        inner->setVisible(box->Visible);
        inner->Sync();
    });
    // The inner surface has built its whole subtree by now, so copying its map lets WidgetOf() on
    // the outermost surface find controls at any depth.
    widgets_.insert(inner->widgets_.begin(), inner->widgets_.end());
    Adopt(box, *box, inner);
}

void Surface::Adopt(const Control& control, const Box& place, QWidget* widget) {
    QRect rect = ToQt(place).translated(Origin());
    if (box_.Border == Frame::Inset) {
        // Keeps a child off the sunken frame: a box 100 by 60 pixels leaves it the 96 by 56 that
        // begin at (2, 2).
        rect &= QRect(Origin(), ToQt(box_.Extent()) - 2 * QSize(Origin().x(), Origin().y()));
    }
    widget->setGeometry(rect);
    widgets_.emplace(control, widget);
}

QWidget* Surface::WidgetOf(const Control& control) const {
    const auto found = widgets_.find(control);
    return found == widgets_.end() ? nullptr : found->second;
}

QPoint Surface::Origin() const {
    return box_.Border == Frame::Inset ? FrameInset : QPoint();
}

void Surface::Sync() {
    SyncBackground();
    for (const Handler& step : syncSteps_) {
        step();
    }
}

// Strokes are taken to be added at the end or cleared, so the count tells what is new. With 5
// shown and 8 present, strokes 5 to 7 are marked; with 2 present the whole surface is repainted
// and the loop does nothing.
void Surface::SyncBackground() {
    const std::vector<Stroke>& strokes = box_.Drawing;
    if (shownBackColor_ != box_.BackColor || shownPicture_ != box_.Picture ||
        shownStrokes_ > strokes.size()) {
        update();
    }
    for (std::size_t i = shownStrokes_; i < strokes.size(); ++i) {
        UpdateAround(std::visit([](const auto& kind) { return Bounds(kind); }, strokes[i]));
    }
    shownBackColor_ = box_.BackColor;
    shownPicture_ = box_.Picture;
    shownStrokes_ = strokes.size();
}

void Surface::UpdateAround(const QRect& bounds) {
    update((bounds + Overhang).translated(Origin()));
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (box_.BackColor) {
        painter.fillRect(event->rect(), Color(*box_.BackColor));
    }
    if (box_.Border != Frame::None) {
        PaintBorder(painter, rect());
    }
    // From here on coordinates are those of the box's content, which is why the dirty area is
    // shifted back below before strokes are compared with it.
    painter.translate(Origin());
    if (!box_.Picture.empty()) {
        painter.drawPixmap(0, 0, pictures_.Get(box_.Picture, QSize(), devicePixelRatio()));
    }

    const QRect dirty = event->rect().translated(-Origin());
    for (const Stroke& stroke : box_.Drawing) {
        std::visit(
            [&](const auto& kind) {
                // The margin must match the one in UpdateAround(), or a stroke that reaches the
                // dirty area only with its outermost pixels would be erased there and not redrawn.
                if ((Bounds(kind) + Overhang).intersects(dirty)) {
                    Paint(painter, kind);
                }
            },
            stroke);
    }
    for (const Control& control : box_.Controls) {
        PaintControl(painter, control);
    }
}

void Surface::PaintControl(QPainter& painter, const Control& control) {
    if (const auto* image = std::get_if<Image*>(&control); image && (*image)->Visible) {
        const QRect rect = ToQt(**image);
        painter.drawPixmap(rect.topLeft(),
                           pictures_.Get((*image)->Picture, rect.size(), devicePixelRatio()));
        if ((*image)->Border) {
            PaintBorder(painter, rect);
        }
    } else if (const auto* label = std::get_if<Label*>(&control); label && (*label)->Visible) {
        Paint(painter, **label);
    } else if (const auto* line = std::get_if<Line*>(&control)) {
        Paint(painter, **line);
    } else if (const auto* shape = std::get_if<Shape*>(&control)) {
        Paint(painter, **shape);
    }
}

// The topmost one.
template <typename Kind>
const Kind* Surface::ShownAt(QPoint position) const {
    // Later controls are painted over earlier ones, so the search runs to the end and keeps the
    // last hit.
    const Kind* found = nullptr;
    for (const Control& control : box_.Controls) {
        const auto* kind = std::get_if<Kind*>(&control);
        if (kind && (*kind)->Visible && ToQt(**kind).contains(position - Origin())) {
            found = *kind;
        }
    }
    return found;
}

bool Surface::IsOwnSurface(QPoint position) const {
    // Images and labels cover the box for the mouse; lines and shapes let a press through to it.
    return rect().contains(position) && !ShownAt<Image>(position) && !ShownAt<Label>(position);
}

bool Surface::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* hover = static_cast<QHelpEvent*>(event);
    const auto* image = ShownAt<Image>(hover->pos());
    // The tip belongs to the rectangle given here: Qt hides it when the pointer leaves that, so
    // moving from an image to the bare box can bring up the other text.
    QToolTip::showText(hover->globalPos(), Text(image ? image->ToolTip : box_.ToolTip), this,
                       image ? ToQt(*image).translated(Origin()) : rect());
    return true;
}

void Surface::mousePressEvent(QMouseEvent* event) {
    pressedOnOwnSurface_ = IsOwnSurface(event->pos());
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a press on the bare box and a release anywhere within it. Clearing the mark
    // keeps a release without such a press from counting.
    if (std::exchange(pressedOnOwnSurface_, false) && rect().contains(event->pos())) {
        dispatch_(box_.OnClick);
    }
}

// Where nobody waits for a double click, it is simply a second click.
void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!box_.OnDblClick) {
        // Qt sends the double click in place of the second press, so the mark has to be set here
        // for the second release to count.
        mousePressEvent(event);
    } else if (IsOwnSurface(event->pos())) {
        dispatch_(box_.OnDblClick);
    }
}

void Surface::keyPressEvent(QKeyEvent* event) {
    if (box_.OnKeyDown) {
        // The handler reads the event through a pointer, so the dispatcher has to run it before
        // this method returns.
        dispatch_([this, event] { box_.OnKeyDown(KeyOf(*event)); });
    }
    event->ignore();  // the window's buttons and menus get their turn
}

void Surface::focusInEvent(QFocusEvent* /*event*/) {
    if (box_.OnGotFocus) {
        dispatch_(box_.OnGotFocus);
    }
}

// A box that takes keys takes Tab too.
bool Surface::focusNextPrevChild(bool next) {
    // On false Qt passes Tab on to keyPressEvent(), where KeyOf() turns it into KeyOther.
    return !box_.OnKeyDown && QWidget::focusNextPrevChild(next);
}

}  // namespace brenvik::qt
