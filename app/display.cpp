// Finding a display before Qt looks for one: Qt ends the program with an
// abort and a plugin report when its platform plugin cannot connect.
#include "app/display.h"

#include "data/printable_text.h"
#include "words/start_sentences.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#ifdef __linux__
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

#ifdef __linux__
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// A connection to the socket at `path`, or none (-1). `abstract` names a
// socket of Linux's abstract namespace, which X servers also listen on.
int Connect(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof(address.sun_path))
        return -1;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0)
        return fd;
    ::close(fd);
    return -1;
}

bool Socket_Accepts(const std::string& path)
{
    int fd = Connect(path, false);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool Wayland_Answers()
{
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
        return false;
    if (name[0] == '/')
        return Socket_Accepts(name);
    std::string runtime = Environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && Socket_Accepts(runtime + "/" + name);
}

// Nothing when no X server answers; a connection without a socket for a
// remote display, which only Qt can try.
std::optional<Probe_Connection> X_Server_Connection()
{
    std::string display = Environment("DISPLAY");
    std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return std::nullopt;
    std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix")
        return Probe_Connection();
    std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    std::string socket = "/tmp/.X11-unix/X" + number;
    int fd = Connect(socket, false);
    if (fd < 0)
        fd = Connect(socket, true);
    if (fd < 0)
        return std::nullopt;
    return Probe_Connection(fd);
}
#endif

// What Qt says while the display opens, printed once the game goes on: a
// start that ends says its one sentence, not Qt's account of the display.
std::string& Held_Messages()
{
    static std::string held;
    return held;
}

void Display_Opening_Message(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, No_Display_Sentence, "kramikon");
        std::_Exit(1);
    }
    // Qt's messages may quote the environment or the command line.
    Held_Messages() += Printable_Lines(qFormatLogMessage(type, context, message).toStdString()) + '\n';
}

} // namespace

void Probe_Connection::Close()
{
#ifdef __linux__
    if (socket_ >= 0)
        ::close(socket_);
#endif
    socket_ = -1;
}

#ifdef __linux__
std::optional<Probe_Connection> Choose_Display(bool platform_given)
{
    if (platform_given || !Environment("QT_QPA_PLATFORM").empty())
        return Probe_Connection();
    std::optional<Probe_Connection> x11 = X_Server_Connection();
    if (Wayland_Answers()) {
        // Native Wayland; X (XWayland) only if the Wayland plugin cannot start.
        qputenv("QT_QPA_PLATFORM", x11 ? "wayland;xcb" : "wayland");
        if (!x11)
            return Probe_Connection();
        return x11;
    }
    if (!x11)
        return std::nullopt;
    // A Wayland session type with a dead Wayland socket would send Qt to Wayland alone.
    qputenv("QT_QPA_PLATFORM", "xcb");
    return x11;
}
#else
std::optional<Probe_Connection> Choose_Display(bool)
{
    // Qt looks for a display itself; the guard turns its failure into the game's sentence.
    return Probe_Connection();
}
#endif

void Report_No_Display(const char* program)
{
    std::fprintf(stderr, No_Display_Sentence, Printable_Text(program).c_str());
}

void Report_No_Screen()
{
    std::fputs(No_Screen_Sentence, stderr);
}

void Guard_Display_Opening()
{
    qInstallMessageHandler(Display_Opening_Message);
}

void End_Display_Guard()
{
    qInstallMessageHandler(nullptr);
    std::fputs(Held_Messages().c_str(), stderr);
    Held_Messages().clear();
}
