/*
 * Opens the desktop, puts up the program's first windows and runs the event loop.
 */
#include "platform/qt/real_desktop.h"
#include "startup/program.h"

int main(int /*argc*/, char* argv[]) {
    const std::unique_ptr<brenvik::RealDesktop> desktop = brenvik::OpenDesktop(argv[0]);
    brenvik::Program program(*desktop);
    program.Main();
    return desktop->Run();
}
