/*
 * Simulates the clock, windows, dialogs and files that a program expects from its desktop. Wait
 * moves Now from one due time to the next and calls timer handlers, which may themselves wait,
 * open windows or close them. Modal calls run the test's callback at once and return when it does.
 * The window hooks keep the timer, visibility and focus records in step with the forms, which are
 * identified by address.
 */
#include "support/headless_desktop.h"

#include <algorithm>
#include <utility>

#include "common/cp1251.h"

namespace brenvik {

void HeadlessDesktop::Wait(int milliseconds) {
    const std::int64_t until = Now + milliseconds;
    for (RunningTimer* timer = NextDue(); !Ended && timer != nullptr && timer->Due <= until;
         timer = NextDue()) {
        // A nested Wait inside a handler may have carried Now past this due time, and the clock
        // must not run backwards.
        Now = std::max(Now, timer->Due);
        // Rescheduling comes before the call: a nested Wait would otherwise find this timer still
        // due, and the handler may close the form, which erases the entry behind the pointer. With
        // an interval of 50, a timer due in 50 fires twice in Wait(100).
        timer->Due = Now + timer->Source->Interval();
        timer->Source->OnTimer();
    }
    Now = std::max(Now, until);
}

HeadlessDesktop::RunningTimer* HeadlessDesktop::NextDue() {
    RunningTimer* first = nullptr;
    for (RunningTimer& timer : timers_) {
        // A changed revision restarts the countdown from Now.
        if (timer.Revision != timer.Source->Revision()) {
            timer.Revision = timer.Source->Revision();
            timer.Due = Now + timer.Source->Interval();
        }
        // A zero interval means stopped. On a tie the timer added first wins.
        if (timer.Source->Interval() > 0 && (first == nullptr || timer.Due < first->Due)) {
            first = &timer;
        }
    }
    return first;
}

std::optional<Control> HeadlessDesktop::FocusOf(Form& form) {
    // The request is consumed once and then remembered in focus_.
    if (const std::optional<Control> wanted = std::exchange(form.FocusRequest, std::nullopt)) {
        focus_.insert_or_assign(&form, *wanted);
    }
    const auto found = focus_.find(&form);
    return found == focus_.end() ? std::nullopt : std::optional(found->second);
}

void HeadlessDesktop::Press(Form& form, Key key) {
    // Without a recorded focus the key goes to the client area; controls other than picture boxes
    // ignore it.
    const Control focus = FocusOf(form).value_or(&form.Client);
    const auto* box = std::get_if<PictureBox*>(&focus);
    if (box != nullptr && (*box)->OnKeyDown) {
        (*box)->OnKeyDown(key);
    }
}

void HeadlessDesktop::AddWindow(Form& form) {
    for (const Timer* timer : form.Timers) {
        timers_.push_back({&form, timer});
    }
}

void HeadlessDesktop::RunModalWindow(Form& form) {
    RevealWindow(form);
    if (OnModal) {
        OnModal(form);
    }
    Unload(form);
}

void HeadlessDesktop::RemoveWindow(Form& form) {
    std::erase_if(timers_, [&form](const RunningTimer& timer) { return timer.Owner == &form; });
    shown_.erase(&form);
    focus_.erase(&form);
}

void HeadlessDesktop::Refresh(Form& form) {
    if (OnRefresh) {
        OnRefresh(form);
    }
}

Size HeadlessDesktop::WindowSize(const Form& form) const {
    return {form.Client.Width + 90, form.Client.Height + 660};
}

void HeadlessDesktop::SizeToText(Label& label) const {
    // CP1251 has one byte per letter, so four Cyrillic letters give 4 * 90 = 360.
    label.Resize({static_cast<int>(ToCp1251(label.Caption).size()) * TwipsPerLetter, 195});
}

Answer HeadlessDesktop::ShowMessage(const Message& message) {
    Messages.push_back(message);
    if (OnMessage) {
        return OnMessage(message);
    }
    return message.Style == MessageStyle::YesNoQuestion ? Answer::No : Answer::Ok;
}

std::optional<Path> HeadlessDesktop::ChooseFile(FileDialogKind kind, const CommonDialog& dialog) {
    return OnFileDialog ? OnFileDialog(kind, dialog) : std::nullopt;
}

std::optional<Bytes> HeadlessDesktop::ReadHead(const Path& file, std::size_t count) {
    if (!FileExists(file) || Unreadable.contains(file)) {
        return std::nullopt;
    }
    Bytes bytes = Files.at(file);
    bytes.resize(std::min(count, bytes.size()));
    return bytes;
}

bool HeadlessDesktop::WriteHead(const Path& file, const Bytes& head) {
    if (Unwritable.contains(file)) {
        return false;
    }
    // Creates a missing file and never shortens an existing one: a 4-byte head leaves the last 6
    // of 10 bytes alone.
    Bytes& bytes = Files[file];
    bytes.resize(std::max(bytes.size(), head.size()));
    std::ranges::copy(head, bytes.begin());
    ++Writes[file];
    return true;
}

float HeadlessDesktop::SecondsSinceMidnight() const {
    constexpr std::int64_t Day = std::int64_t{24} * 3600 * 1000;
    // Wraps to zero at midnight; 86,400,500 ms gives 0.5.
    return static_cast<float>(static_cast<double>(Now % Day) / 1000);
}

float HeadlessDesktop::Random() {
    if (NextRandoms.empty()) {
        return random_.Next();
    }
    const float next = NextRandoms.front();
    NextRandoms.pop_front();
    return next;
}

}  // namespace brenvik
