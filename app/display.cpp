// Finding a display before Qt looks for one: Qt ends the program with an
// abort and a plugin report when its platform plugin cannot connect.
#include "app/display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char No_Display_Sentence[] =
    "Kramikon potrzebuje ekranu graficznego, a nie znalazł żadnego; bez ekranu uruchom go "
    "przez xvfb-run, na przykład: xvfb-run -s \"-screen 0 1024x768x24\" %s\n";

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// `abstract` names a socket of Linux's abstract namespace, which X servers also listen on.
bool Socket_Accepts(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return accepted;
}

bool Wayland_Answers()
{
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
        return false;
    if (name[0] == '/')
        return Socket_Accepts(name, false);
    std::string runtime = Environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && Socket_Accepts(runtime + "/" + name, false);
}

bool X_Server_Answers()
{
    std::string display = Environment("DISPLAY");
    std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix")
        return true; // a remote display: only Qt can try it
    std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    std::string socket = "/tmp/.X11-unix/X" + number;
    return Socket_Accepts(socket, false) || Socket_Accepts(socket, true);
}

void Display_Opening_Message(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, No_Display_Sentence, "kramikon");
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

bool Choose_Display(bool platform_given)
{
    if (platform_given || !Environment("QT_QPA_PLATFORM").empty())
        return true;
    bool x11 = X_Server_Answers();
    if (Wayland_Answers()) {
        // Native Wayland; X (XWayland) only if the Wayland plugin cannot start.
        qputenv("QT_QPA_PLATFORM", x11 ? "wayland;xcb" : "wayland");
        return true;
    }
    if (!x11)
        return false;
    // A Wayland session type with a dead Wayland socket would send Qt to Wayland alone.
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void Report_No_Display(const char* program)
{
    std::fprintf(stderr, No_Display_Sentence, program);
}

void Guard_Display_Opening()
{
    qInstallMessageHandler(Display_Opening_Message);
}

void End_Display_Guard()
{
    qInstallMessageHandler(nullptr);
}
