#include "app/display.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace {

// A socket in Linux's abstract namespace where an X server of a free number
// would listen, and the environment of a start on that display alone.
class Fake_X_Server {
public:
    Fake_X_Server()
    {
        for (int number = 9000 + getpid() % 1000; listener_ < 0 && number < 11000; ++number)
            Listen(number);
        if (listener_ < 0)
            throw std::runtime_error("no free display number");
        setenv("DISPLAY", (":" + std::to_string(number_)).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
    }
    ~Fake_X_Server()
    {
        Stop();
        unsetenv("QT_QPA_PLATFORM");
    }
    Fake_X_Server(const Fake_X_Server&) = delete;
    Fake_X_Server& operator=(const Fake_X_Server&) = delete;

    // The server's end of the next client's connection, or -1 after 5 s.
    int Accept() const
    {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 5000) != 1)
            return -1;
        return accept(listener_, nullptr, nullptr);
    }

    // Nothing listens on the display any more.
    void Stop()
    {
        if (listener_ >= 0)
            close(listener_);
        listener_ = -1;
    }

private:
    void Listen(int number)
    {
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
        if (access(name.c_str(), F_OK) == 0)
            return; // a real server's socket file: the probe would take it first
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(fd, 4) != 0) {
            close(fd);
            return;
        }
        listener_ = fd;
        number_ = number;
    }

    int listener_ = -1;
    int number_ = 0;
};

// Whether the client has gone from the server's end of a connection.
bool Client_Left(int connection)
{
    char byte;
    return recv(connection, &byte, 1, MSG_DONTWAIT) == 0;
}

// An X server resets when its last client leaves; were the probe's connection
// that client, Qt's connection made during the reset would be dropped.
TEST(Display_Choice, The_Probe_Stays_Connected_To_The_X_Server_Until_Closed)
{
    Fake_X_Server server;
    std::optional<Probe_Connection> probe = Choose_Display(false);
    ASSERT_TRUE(probe);
    EXPECT_STREQ(getenv("QT_QPA_PLATFORM"), "xcb");
    const int connection = server.Accept();
    ASSERT_GE(connection, 0);

    EXPECT_FALSE(Client_Left(connection));
    probe->Close();
    EXPECT_TRUE(Client_Left(connection));
    close(connection);
}

TEST(Display_Choice, No_Display_Where_No_X_Server_Answers)
{
    Fake_X_Server server;
    server.Stop();
    EXPECT_FALSE(Choose_Display(false));
}

} // namespace
