#pragma once

#include <optional>
#include <utility>

// The probe's connection to the X server, open until it is closed or goes.
// An X server resets when its last client leaves, and a reset while Qt
// connects drops Qt's connection: keep it until the application object has
// made its own.
class Probe_Connection {
public:
    Probe_Connection() = default;
    explicit Probe_Connection(int socket) : socket_(socket) {}
    Probe_Connection(Probe_Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    Probe_Connection& operator=(Probe_Connection&&) = delete;
    ~Probe_Connection() { Close(); }

    void Close();

private:
    int socket_ = -1;
};

// Picks Qt's display plugin from the displays that really answer: Wayland
// natively when its socket accepts, else X11 (probed on Linux; elsewhere Qt
// looks by itself). Leaves Qt's own choice alone when the user named a
// plugin. Nothing when there is no display; otherwise the connection the
// probe holds to the X server, if it made one.
std::optional<Probe_Connection> Choose_Display(bool platform_given);

// The one sentence for a start without any display.
void Report_No_Display(const char* program);
// The one sentence for a display with no monitor on, said within the
// guard below: Qt then gives no screen or one of no size (on X11 and on
// Wayland it stands in a screen of 0 × 0), and a window would show nowhere.
void Report_No_Screen();

// While the application object opens its display, a fatal Qt message (a
// display that vanished or refused us) ends the program with the same
// sentence and exit code 1 instead of an abort. Qt's other messages wait
// for the guard's end, so a start that ends on a missing screen says only
// its own sentence.
void Guard_Display_Opening();
void End_Display_Guard();
