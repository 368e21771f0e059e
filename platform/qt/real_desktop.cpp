/*
 * Runs the game's forms on Qt, with one FormWindow for each loaded form. An event goes from its
 * window through the dispatch function into the form's handler, and Sync() then carries the
 * changed state of the forms to their windows. Sync() also runs before a message box, a file
 * dialog or a modal window opens, since a handler that opens one gets no further until it is
 * closed. OpenDesktop() settles the platform before the application object is made.
 */
#include "platform/qt/real_desktop.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTime>
#include <array>
#include <iostream>
#include <map>

#include "platform/qt/convert.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/files.h"
#include "platform/qt/form_window.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/look.h"
#include "platform/qt/painting.h"
#include "platform/random.h"

namespace brenvik {
namespace {

using qt::FormWindow;

class QtDesktop : public RealDesktop {
public:
    explicit QtDesktop(char* programName)
        : RealDesktop(qt::ToPath(QDir::currentPath())),
          argv_{programName, nullptr},
          application_(argc_, argv_.data()) {
        // No window is visible between the intro and the splash.
        QApplication::setQuitOnLastWindowClosed(false);
        qt::SetLook(application_);
    }

    int Run() override {
        // QApplication::exit() does nothing to a loop that has not started, so an earlier End() is
        // remembered in ended_.
        const int status = ended_ ? 0 : QApplication::exec();
        windows_.clear();  // while their forms still exist
        return status;
    }

    void End() override {
        ended_ = true;
        for (const auto& [form, window] : windows_) {
            // This also quits the modal loops, so that waiting RunModalWindow() calls can return.
            // The entries stay in the map until those calls or Run() remove them.
            window->Retire();
        }
        QApplication::exit();
    }

    void Refresh(Form& form) override {
        Sync();
        // Delivers the window's queued repaint now instead of on the next turn of the event loop.
        WindowOf(form).PaintNow();
    }

    Size ScreenSize() const override { return qt::ToTwips(Screen().size()); }

    Size WindowSize(const Form& form) const override {
        return qt::ToTwips(WindowOf(form).WholeSize());
    }

    void MoveWindow(Form& form, Point place) override {
        // Places count from the corner of the game's own screen: on one that begins at (1920, 0),
        // pixel (100, 50) becomes (2020, 50).
        WindowOf(form).MoveFrameTo(Screen().topLeft() + qt::ToQt(place));
    }

    void SizeToText(Label& label) const override {
        label.Resize(qt::ToTwips(qt::SizeOfText(label)));
    }

    Answer ShowMessage(const Message& message) override {
        Sync();
        return qt::RunMessageBox(TopWindow(), message);
    }

    void ShowHelp(const Path& file, int topic) override {
        if (!help_) {
            help_ = std::make_unique<qt::HelpViewer>();
        }
        help_->Open(file, topic);
    }

    void Warn(const std::string& line) override { std::cerr << "brenvik: " << line << '\n'; }

    Path ProgramFile() const override { return qt::ToPath(QApplication::applicationFilePath()); }

    bool FileExists(const Path& file) const override { return qt::FileExists(file); }

    std::optional<Bytes> ReadHead(const Path& file, std::size_t count) override {
        return qt::ReadHead(file, count);
    }

    bool WriteHead(const Path& file, const Bytes& head) override {
        return qt::WriteHead(file, head);
    }

    float SecondsSinceMidnight() const override {
        return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
    }

    float Random() override { return random_.Next(); }

private:
    void AddWindow(Form& form) override {
        const auto dispatch = [this](const Handler& handler) {
            if (handler) {
                handler();
            }
            // A handler may have changed other forms than its own, so the windows are synced
            // together.
            Sync();
        };
        windows_[&form] =
            std::make_unique<FormWindow>(form, dispatch, [this, &form] { Unload(form); });
        Sync();
    }

    void RevealWindow(Form& form) override {
        Sync();
        WindowOf(form).Reveal();
    }

    void RunModalWindow(Form& form) override {
        Sync();
        // TopWindow() is asked while the new window is still hidden, so it cannot return that
        // window as its own owner.
        WindowOf(form).RunModal(TopWindow());
        windows_.erase(&form);
    }

    // The window's own event is still being handled, so it cannot be destroyed just yet.
    void RemoveWindow(Form& form) override {
        FormWindow& window = WindowOf(form);
        window.Retire();
        // A modal window stays in the map, because its RunModal() is still on the stack;
        // RunModalWindow() erases it afterwards. Others leave the map at once, so that Sync() no
        // longer reaches them, and are deleted by the event loop.
        if (!window.isModal()) {
            windows_.extract(&form).mapped().release()->deleteLater();
        }
    }

    std::optional<Path> ChooseFile(FileDialogKind kind, const CommonDialog& dialog) override {
        Sync();
        return qt::RunFileDialog(TopWindow(), kind, dialog);
    }

    void Sync() {
        for (const auto& [form, window] : windows_) {
            window->Sync();
        }
    }

    FormWindow& WindowOf(const Form& form) const { return *windows_.at(&form); }

    // The owner for a new modal window. A game that ends behind a dialog shows its boxes above it.
    QWidget* TopWindow() const {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            return modal;
        }
        for (const auto& [form, window] : windows_) {
            if (window->isVisible()) {
                return window.get();
            }
        }
        return nullptr;
    }

    QRect Screen() const {
        const QWidget* top = TopWindow();
        return (top != nullptr ? top->screen() : QApplication::primaryScreen())->geometry();
    }

    // The game takes no options, so the toolkit gets none either.
    int argc_ = 1;
    std::array<char*, 2> argv_;
    // QApplication keeps referring to argc_ and argv_, so they are declared before it. The windows
    // and the help viewer come after it, so that they are destroyed while it still exists.
    QApplication application_;
    std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
    std::unique_ptr<qt::HelpViewer> help_;
    RandomSequence random_;
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<RealDesktop> OpenDesktop(char* programName) {
#ifdef BRENVIK_X11
    // Under Wayland a window can neither place itself nor learn that it was minimised, which
    // pauses the game. Through XWayland it can.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Qt tries these in order, so Wayland is the fallback. A platform already chosen in the
        // environment is kept.
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
#endif
    // This has to be set before the QApplication is constructed.
    QApplication::setDesktopSettingsAware(false);
    return std::make_unique<QtDesktop>(programName);
}

}  // namespace brenvik
