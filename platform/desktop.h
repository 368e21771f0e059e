#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"

namespace brenvik {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;

// The path as UTF-8, for messages.
std::string PathText(const Path& path);

enum class MessageStyle { Critical = 16, YesNoQuestion = 36, Information = 64 };
enum class Answer { Ok, Yes, No };

struct Message {
    std::string Text;
    MessageStyle Style;
    std::string Title;
};

struct CommonDialog {
    static constexpr unsigned OverwritePrompt = 0x2;
    static constexpr unsigned HideReadOnly = 0x4;
    static constexpr unsigned ExtensionDifferent = 0x400;
    static constexpr unsigned PathMustExist = 0x800;
    static constexpr unsigned FileMustExist = 0x1000;

    std::string DialogTitle;
    std::string Filter;  // "description|pattern"
    unsigned Flags = 0;
    Path FileName;  // the proposed name going in, the chosen full path coming out

    Path FileTitle() const { return FileName.filename(); }
};

enum class FileDialogKind { Open, Save };

inline constexpr int HelpContents = 1;

// The game's whole outside world. Message boxes, file dialogs and modal forms hold their caller
// until they close, and every timer goes on firing meanwhile.
class Desktop {
public:
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    virtual ~Desktop() = default;

    // Runs the form's load event and starts its timers, leaving it hidden. Showing a form loads
    // it first if need be.
    void Load(Form& form);
    void Show(Form& form);
    void ShowModal(Form& form);
    // Asks the form to close, as its close box does.
    void Unload(Form& form);
    bool IsLoaded(const Form& form) const;

    // Paints the form's changes now, without handling any event.
    virtual void Refresh(Form& form) = 0;
    virtual Size ScreenSize() const = 0;
    // Both count the window's frame in.
    virtual Size WindowSize(const Form& form) const = 0;
    virtual void MoveWindow(Form& form, Point place) = 0;
    virtual void SizeToText(Label& label) const = 0;

    virtual Answer ShowMessage(const Message& message) = 0;
    // False on a cancel. Choosing a file makes its folder the current one.
    bool ShowOpen(CommonDialog& dialog) { return ShowFileDialog(FileDialogKind::Open, dialog); }
    bool ShowSave(CommonDialog& dialog) { return ShowFileDialog(FileDialogKind::Save, dialog); }
    // Modeless. The viewer reports a missing file itself.
    virtual void ShowHelp(const Path& file, int topic) = 0;
    // One line on standard error.
    virtual void Warn(const std::string& line) = 0;

    virtual Path ProgramFile() const = 0;
    Path ProgramFolder() const { return ProgramFile().parent_path(); }
    void SetCurrentFolder(const Path& folder) { currentFolder_ = folder; }
    // A name without a folder is taken to be in the current one.
    Path FullPath(const Path& name) const { return currentFolder_ / name; }

    virtual bool FileExists(const Path& file) const = 0;
    // The first `count` bytes, or fewer from a shorter file; nothing if it cannot be read.
    virtual std::optional<Bytes> ReadHead(const Path& file, std::size_t count) = 0;
    // Writes over the start of the file, creating it if missing and keeping what lies beyond.
    // Atomic: after a failure the file is as it was.
    virtual bool WriteHead(const Path& file, const Bytes& head) = 0;

    virtual float SecondsSinceMidnight() const = 0;
    // Uniform in [0, 1); the same sequence on every run.
    virtual float Random() = 0;

    // Ends the program: no event is delivered after it.
    virtual void End() = 0;

protected:
    explicit Desktop(Path currentFolder) : currentFolder_(std::move(currentFolder)) {}

    virtual void AddWindow(Form& form) = 0;
    virtual void RevealWindow(Form& form) = 0;
    // Shows the window and returns once it has been removed.
    virtual void RunModalWindow(Form& form) = 0;
    virtual void RemoveWindow(Form& form) = 0;
    // The dialog's FileName is a full path by now; it names no file when nothing is proposed.
    virtual std::optional<Path> ChooseFile(FileDialogKind kind, const CommonDialog& dialog) = 0;

private:
    bool ShowFileDialog(FileDialogKind kind, CommonDialog& dialog);
    void Activate(Form& form);

    std::vector<Form*> loaded_;
    Form* active_ = nullptr;
    Path currentFolder_;
};

}  // namespace brenvik
