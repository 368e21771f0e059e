#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>

#include "platform/qt/convert.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/surface.h"
#include "platform/qt/window_manager.h"

namespace brenvik::qt {
namespace {

Qt::WindowFlags FlagsOf(WindowStyle style) {
    constexpr Qt::WindowFlags Titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (style) {
        case WindowStyle::Main:
            return Qt::Window | Titled | Qt::WindowMinimizeButtonHint;
        case WindowStyle::Dialog:
            return Qt::Dialog | Titled;
        case WindowStyle::Tool:
            return Qt::Tool | Titled;
        case WindowStyle::Borderless:
        case WindowStyle::FullScreen:
            break;
    }
    return Qt::Window | Qt::FramelessWindowHint;
}

}  // namespace

FormWindow::FormWindow(Form& form, Dispatcher dispatch, Handler askToClose)
    : QWidget(nullptr, FlagsOf(form.Style)),
      form_(form),
      dispatch_(std::move(dispatch)),
      askToClose_(std::move(askToClose)) {
    setWindowTitle(Text(form.Caption));
    setWindowIcon(PictureIcon(form.Icon));
    const Dispatcher deliver = [this](const Handler& handler) { Deliver(handler); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    if (!form.MenuBar.empty()) {
        menuBar_ = new MenuBar(form.MenuBar, deliver, this);
        column->setMenuBar(menuBar_);
    }
    client_ = new Surface(form, form.Client, deliver, this);
    column->addWidget(client_);
    if (form.Style != WindowStyle::FullScreen) {
        client_->setFixedSize(ToQt(form.Client.Extent()));
        column->setSizeConstraint(QLayout::SetFixedSize);
    }
    if (form.Client.OnKeyDown) {
        client_->setFocus();
    }

    for (const Timer* timer : form.Timers) {
        auto* clock = new QTimer(this);
        clock->setTimerType(Qt::PreciseTimer);
        connect(clock, &QTimer::timeout, this, [this, timer] { Deliver(timer->OnTimer); });
        timers_.push_back({timer, clock, 0});
    }
}

// Input that was already on its way must not reach a form that has been unloaded.
void FormWindow::Deliver(const Handler& handler) {
    if (!retired_) {
        dispatch_(handler);
    }
}

void FormWindow::Sync() {
    if (retired_) {
        return;
    }
    SyncTimers();
    if (menuBar_ != nullptr) {
        menuBar_->Sync();
    }
    client_->Sync();
    if (const std::optional<Control> wanted = std::exchange(form_.FocusRequest, std::nullopt)) {
        client_->WidgetOf(*wanted)->setFocus();
    }
}

// A timer that nobody has set is left alone, so it keeps its beat.
void FormWindow::SyncTimers() {
    for (RunningTimer& timer : timers_) {
        if (std::exchange(timer.Revision, timer.Source->Revision()) == timer.Source->Revision()) {
            continue;
        }
        if (timer.Source->Interval() > 0) {
            timer.Clock->start(timer.Source->Interval());
        } else {
            timer.Clock->stop();
        }
    }
}

void FormWindow::PaintNow() {
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void FormWindow::Reveal() {
    if (form_.Style == WindowStyle::FullScreen) {
        setGeometry(screen()->geometry());
        setWindowState(Qt::WindowFullScreen);
    } else {
        layout()->activate();
        Centre();
        awaitsFrame_ = true;
    }
    if (!form_.ShowInTaskbar) {
        KeepOutOfTaskbar(*this);
    }
    // From 150% on Qt asks for sizes in steps of two pixels, which would crop or pad an odd one.
    create();
    windowHandle()->setBaseSize(size());
    setVisible(true);
    activateWindow();
}

// The window manager tells the frame only as it puts the window up, so the window is centred again.
// That is put off until Qt has read the news too.
bool FormWindow::nativeEvent(const QByteArray& type, void* message, qintptr* /*result*/) {
    if (awaitsFrame_ && TellsFrame(type, message)) {
        QTimer::singleShot(0, this, [this] {
            if (!FrameMargins().isNull() && std::exchange(awaitsFrame_, false)) {
                Centre();
            }
        });
    }
    return false;
}

void FormWindow::Centre() {
    const QRect whole = screen()->geometry();
    const QSize spare = whole.size() - WholeSize();
    MoveFrameTo(whole.topLeft() +
                QPoint(qFloor(spare.width() / 2.0), qFloor(spare.height() / 2.0)));
}

// Not the widget's own idea of its frame: under KWin that stays empty until the window is moved.
QMargins FormWindow::FrameMargins() const {
    return windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
}

QSize FormWindow::WholeSize() const {
    return size().grownBy(FrameMargins());
}

void FormWindow::MoveFrameTo(QPoint place) {
    const QMargins frame = FrameMargins();
    setGeometry({place + QPoint(frame.left(), frame.top()), size()});
}

void FormWindow::RunModal(QWidget* owner) {
    setWindowModality(Qt::ApplicationModal);
    if (owner != nullptr) {
        setParent(owner, windowFlags());
    }
    Reveal();
    modalLoop_.exec(QEventLoop::DialogExec);
}

void FormWindow::Retire() {
    retired_ = true;
    for (const RunningTimer& timer : timers_) {
        timer.Clock->stop();
    }
    hide();
    modalLoop_.quit();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();  // the form decides
    Deliver(askToClose_);
}

void FormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && form_.Minimised != isMinimized()) {
        form_.Minimised = isMinimized();
        Deliver([this] { form_.Form_Resize(); });
    }
    QWidget::changeEvent(event);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Press(form_.CancelButton);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // As everywhere on the desktop, a button that has been tabbed to takes Enter.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            focused->click();
        } else {
            Press(form_.DefaultButton);
        }
    } else if (menuBar_ != nullptr) {
        menuBar_->TakeKey(*event);
    }
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    if (menuBar_ != nullptr) {
        menuBar_->NoteRelease(*event);
    }
}

void FormWindow::Press(CommandButton* button) {
    if (button != nullptr && button->Enabled) {
        Deliver(button->OnClick);
    }
}

}  // namespace brenvik::qt
