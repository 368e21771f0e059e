#pragma once

#include <deque>
#include <map>
#include <set>

#include "platform/desktop.h"
#include "platform/random.h"

namespace brenvik {

// A desktop without a screen: time is virtual, files are in memory, and the test is the player.
class HeadlessDesktop : public Desktop {
public:
    static constexpr int TwipsPerLetter = 90;

    HeadlessDesktop() : Desktop("/home/player") {}

    // Fires the timers that fall due, in order. May be called from behind a modal window.
    void Wait(int milliseconds);
    // Sends a key to the control that has the form's focus.
    void Press(Form& form, Key key);
    std::optional<Control> FocusOf(Form& form);
    bool IsShown(const Form& form) const { return shown_.contains(&form); }

    // What the player does while something modal is open. By default a question gets "no", a file
    // dialog is cancelled, and a form that is still open afterwards is closed by its close box.
    std::function<Answer(const Message&)> OnMessage;
    std::function<std::optional<Path>(FileDialogKind, const CommonDialog&)> OnFileDialog;
    std::function<void(Form&)> OnModal;
    std::function<void(Form&)> OnRefresh;

    std::vector<Message> Messages;
    std::vector<std::string> Warnings;
    std::vector<std::pair<Path, int>> HelpShown;
    Point WindowPlace;
    bool Ended = false;

    std::map<Path, Bytes> Files;
    std::set<Path> Unreadable;
    std::set<Path> Unwritable;
    std::map<Path, int> Writes;

    Size Screen{15360, 11520};
    std::int64_t Now = std::int64_t{12} * 3600 * 1000;  // milliseconds since the first midnight
    // Drawn before the usual sequence goes on.
    std::deque<float> NextRandoms;

    void Refresh(Form& form) override;
    Size ScreenSize() const override { return Screen; }
    Size WindowSize(const Form& form) const override;
    void MoveWindow(Form& /*form*/, Point place) override { WindowPlace = place; }
    void SizeToText(Label& label) const override;
    Answer ShowMessage(const Message& message) override;
    void ShowHelp(const Path& file, int topic) override { HelpShown.emplace_back(file, topic); }
    void Warn(const std::string& line) override { Warnings.push_back(line); }
    Path ProgramFile() const override { return "/games/brenvik"; }
    bool FileExists(const Path& file) const override { return Files.contains(file); }
    std::optional<Bytes> ReadHead(const Path& file, std::size_t count) override;
    bool WriteHead(const Path& file, const Bytes& head) override;
    float SecondsSinceMidnight() const override;
    float Random() override;
    void End() override { Ended = true; }

private:
    struct RunningTimer {
        const Form* Owner;
        const Timer* Source;
        unsigned Revision = 0;
        std::int64_t Due = 0;
    };

    void AddWindow(Form& form) override;
    void RevealWindow(Form& form) override { shown_.insert(&form); }
    void RunModalWindow(Form& form) override;
    void RemoveWindow(Form& form) override;
    std::optional<Path> ChooseFile(FileDialogKind kind, const CommonDialog& dialog) override;

    RunningTimer* NextDue();

    std::vector<RunningTimer> timers_;
    std::set<const Form*> shown_;
    std::map<const Form*, Control> focus_;
    RandomSequence random_;
};

}  // namespace brenvik
