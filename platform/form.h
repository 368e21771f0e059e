#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace brenvik {

// No window can be resized, and each opens in the middle of the screen.
enum class WindowStyle {
    Main,        // title bar with minimise and close
    Dialog,      // title bar with close
    Tool,        // thin title bar with close
    Borderless,  // no frame at all
    FullScreen,
};

// A window as data and event handlers. A desktop loads, shows and unloads it.
class Form {
public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    std::string Caption;
    WindowStyle Style = WindowStyle::Dialog;
    PictureName Icon;
    bool ShowInTaskbar = true;

    PictureBox Client{{}, ButtonFace};
    std::vector<Menu*> MenuBar;
    // They run from the form's load to its unload, whether it is shown or not.
    std::vector<Timer*> Timers;

    CommandButton* DefaultButton = nullptr;  // Enter
    CommandButton* CancelButton = nullptr;   // Esc

    // Kept up to date by the desktop.
    bool Minimised = false;

    // The desktop takes the request when it next shows the form's changes.
    std::optional<Control> FocusRequest;
    void SetFocus(Control control) { FocusRequest = control; }

    virtual void Form_Load() {}
    // Raised when the form is first shown and when a modal form above it has closed. Not raised
    // by a switch of application, a message box, a file dialog or the help viewer.
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    // Returns false to stay loaded.
    virtual bool Form_Unload() { return true; }
};

}  // namespace brenvik
