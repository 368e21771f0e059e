#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/form.h"
#include "platform/qt/dispatcher.h"

namespace brenvik::qt {

class MenuBar;
class Surface;

// A loaded form: its window and its running timers.
class FormWindow : public QWidget {
public:
    FormWindow(Form& form, Dispatcher dispatch, Handler askToClose);

    void Sync();
    void PaintNow();
    void Reveal();
    // Shows the window above `owner`, if there is one, and returns once it has been retired.
    void RunModal(QWidget* owner);
    // Hides the window and stops its timers for good.
    void Retire();

    // Both count the frame in, as far as the window manager has told it.
    QSize WholeSize() const;
    void MoveFrameTo(QPoint place);

protected:
    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    struct RunningTimer {
        const Timer* Source;
        QTimer* Clock;
        unsigned Revision;
    };

    void Deliver(const Handler& handler);
    void SyncTimers();
    void Centre();
    QMargins FrameMargins() const;
    void Press(CommandButton* button);

    Form& form_;
    Dispatcher dispatch_;
    Handler askToClose_;
    MenuBar* menuBar_ = nullptr;
    Surface* client_ = nullptr;
    std::vector<RunningTimer> timers_;
    QEventLoop modalLoop_;
    bool awaitsFrame_ = false;
    bool retired_ = false;
};

}  // namespace brenvik::qt
