/*
 * Answers two questions about the display for the rest of the game through XCB on Qt's own X11
 * connection: whether a window manager that keeps the desktop conventions runs and lists full
 * screen, and how to mark a window for every desktop. Each helper interns atoms by name and waits
 * for every reply in turn. Without xcb in Qt, or on another platform, the full-screen question
 * answers true and the desktop mark does nothing.
 */
#include "ui/platform/window_manager.h"

#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // With only_if_exists set, a name the server has never interned is not created, and the reply
    // carries XCB_ATOM_NONE.
    const auto cookie = xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    // A failed request gives XCB_ATOM_NONE as well, so callers then read a property that is not
    // there.
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window a window manager names in its check property, if it does.
std::optional<xcb_window_t> Checked_Window(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t check)
{
    const auto cookie = xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A window id takes 4 bytes; a missing property, another type or a shorter value names no
    // window.
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool Net_Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    // The length counts 32-bit units, so up to 4096 atoms are read.
    const auto cookie = xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->type != XCB_ATOM_ATOM)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes; dividing by the atom's size gives the atom count.
    const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

xcb_connection_t* X11_Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    // Null when the application has no X11 interface, and then no connection either.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace
#endif

bool Window_Manager_Sizes_Full_Screen()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    xcb_connection_t* connection = X11_Connection();
    if (connection == nullptr)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // A manager that has gone leaves its properties on the root window; the
    // convention's check is a window of its own that names itself.
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::optional<xcb_window_t> named = Checked_Window(connection, root, check);
    // A property missing at either read, or a check window that names another, counts as no
    // manager.
    if (!named || Checked_Window(connection, *named, check) != named)
        return false;
    return Net_Supported(connection, root, Atom(connection, "_NET_WM_STATE_FULLSCREEN"));
#else
    return true;
#endif
}

void Show_On_Every_Desktop(QWindow& window)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = X11_Connection();
    if (connection == nullptr)
        return;
    // The conventions' "all desktops", read by the manager when it maps the
    // window (measured with openbox: enough, no message to the manager).
    constexpr std::uint32_t Every_Desktop = 0xFFFFFFFF;
    // One 32-bit item that replaces any desktop set before.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        Atom(connection, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1, &Every_Desktop);
    // Sent now, so the property reaches the server before Qt maps the window.
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}
