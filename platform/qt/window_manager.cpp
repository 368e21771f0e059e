#include "platform/qt/window_manager.h"

#include <QGuiApplication>

#ifdef BRENVIK_X11
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace brenvik::qt {

#ifdef BRENVIK_X11
namespace {

// Null if the desktop is not X11.
xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto length = static_cast<std::uint16_t>(name.size());
    const xcb_intern_atom_cookie_t request = xcb_intern_atom(connection, 0, length, name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, request, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace
#endif

void KeepOutOfTaskbar(QWidget& window) {
#ifdef BRENVIK_X11
    // An X11 window manager may list a tool window all the same, and may refuse it the keyboard
    // and the full screen. So it is asked outright, for which Qt has no call.
    if (xcb_connection_t* connection = Connection()) {
        const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
        xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                            static_cast<xcb_window_t>(window.winId()),
                            Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &skip);
        return;
    }
#endif
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
}

bool TellsFrame([[maybe_unused]] const QByteArray& type, [[maybe_unused]] const void* message) {
#ifdef BRENVIK_X11
    if (type == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_property_notify_event_t*>(message);
        return event->response_type == XCB_PROPERTY_NOTIFY &&
               event->atom == Atom(Connection(), "_NET_FRAME_EXTENTS");
    }
#endif
    return false;
}

}  // namespace brenvik::qt
