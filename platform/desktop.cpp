/*
 * Keeps the list of loaded forms and the active one, and puts the shared order of form events
 * around the window calls that a platform supplies. Showing a form loads it first, then activates
 * it, then reveals it.
 */
#include "platform/desktop.h"

#include <algorithm>

namespace brenvik {

std::string PathText(const Path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

void Desktop::Load(Form& form) {
    if (IsLoaded(form)) {
        return;
    }
    // Listed before Form_Load runs, so a Load of the same form from there returns at once.
    loaded_.push_back(&form);
    form.Form_Load();
    // After Form_Load, so captions set there are measured.
    ForEachControl<Label>(form.Client, [this](Label& label) {
        if (label.Extent() == Size{}) {
            SizeToText(label);
        }
    });
    AddWindow(form);
}

void Desktop::Show(Form& form) {
    Load(form);
    Activate(form);
    RevealWindow(form);
}

void Desktop::ShowModal(Form& form) {
    Form* const below = active_;
    Load(form);
    Activate(form);
    RunModalWindow(form);
    // The form below may have been unloaded meanwhile.
    if (below != nullptr && IsLoaded(*below)) {
        Activate(*below);
    }
}

void Desktop::Unload(Form& form) {
    if (!IsLoaded(form) || !form.Form_Unload()) {
        return;
    }
    std::erase(loaded_, &form);
    if (active_ == &form) {
        active_ = nullptr;
    }
    RemoveWindow(form);
}

bool Desktop::IsLoaded(const Form& form) const {
    return std::ranges::find(loaded_, &form) != loaded_.end();
}

void Desktop::Activate(Form& form) {
    active_ = &form;
    form.Form_Activate();
}

bool Desktop::ShowFileDialog(FileDialogKind kind, CommonDialog& dialog) {
    // Stays a full path even on a cancel.
    dialog.FileName = FullPath(dialog.FileName);
    const std::optional<Path> chosen = ChooseFile(kind, dialog);
    if (!chosen) {
        return false;
    }
    dialog.FileName = *chosen;
    SetCurrentFolder(chosen->parent_path());
    return true;
}

}  // namespace brenvik
