#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/qt/convert.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/surface.h"
#include "platform/qt/taskbar.h"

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
    const QRect whole = screen()->geometry();
    if (form_.Style == WindowStyle::FullScreen) {
        setGeometry(whole);
        setWindowState(Qt::WindowFullScreen);
    } else {
        layout()->activate();
        setGeometry(QRect(rect()).translated(whole.center() - rect().center()));
    }
    if (!form_.ShowInTaskbar) {
        KeepOutOfTaskbar(*this);
    }
    setVisible(true);
    activateWindow();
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

void FormWindow::Press(CommandButton* button) {
    if (button != nullptr && button->Enabled) {
        Deliver(button->OnClick);
    }
}

}  // namespace brenvik::qt
