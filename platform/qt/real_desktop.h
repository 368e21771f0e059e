#pragma once

#include <memory>

#include "platform/desktop.h"

// The way into the toolkit for code that must not see it.
namespace brenvik {

class RealDesktop : public Desktop {
public:
    // Delivers events until the program is ended, closes every window, and gives the exit status.
    virtual int Run() = 0;

protected:
    using Desktop::Desktop;
};

// One at a time.
std::unique_ptr<RealDesktop> OpenDesktop(char* programName);

}  // namespace brenvik
