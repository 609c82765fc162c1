// start_watch WIDTH HEIGHT RRGGBB PROGRAM [ARGUMENTS...]
// Starts PROGRAM on the X display of $DISPLAY and reports, in one line:
// the milliseconds from the launch to the map of its first top-level window
// of WIDTH × HEIGHT, to that window showing colour RRGGBB at its centre
// (painted), and the program's peak resident memory in KB two seconds after
// the map. The program is then ended. Run the server with -br, so that a
// window not yet painted shows black rather than the colour looked for.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds_Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long Peak_Resident_KB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Watch {
    xcb_connection_t* connection;
    xcb_window_t root;
};

// Top-level windows of the given size mapped since the last call, with the
// time of their map.
struct Mapped {
    xcb_window_t window;
    Clock::time_point at;
};

void Collect_Maps(Watch& watch, int width, int height, std::vector<Mapped>& found)
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(watch.connection)) {
        xcb_window_t mapped = 0;
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY)
            mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        std::free(event);
        if (mapped == 0)
            continue;
        const Clock::time_point at = Clock::now();
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(watch.connection, xcb_get_geometry(watch.connection, mapped), nullptr);
        bool fits = geometry != nullptr && geometry->width == width && geometry->height == height;
        std::free(geometry);
        if (fits)
            found.push_back({mapped, at});
    }
}

bool Shows_Colour(Watch& watch, xcb_window_t window, int x, int y, std::uint32_t colour)
{
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        watch.connection,
        xcb_get_image(watch.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, 0xFFFFFFFF), nullptr);
    if (image == nullptr)
        return false;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(image), std::min<int>(4, xcb_get_image_data_length(image)));
    std::free(image);
    return (pixel & 0xFFFFFF) == colour;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: start_watch WIDTH HEIGHT RRGGBB PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const auto colour = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 16));

    Watch watch{xcb_connect(nullptr, nullptr), 0};
    if (xcb_connection_has_error(watch.connection)) {
        std::fprintf(stderr, "start_watch: no X display\n");
        return 1;
    }
    watch.root = xcb_setup_roots_iterator(xcb_get_setup(watch.connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(watch.connection, watch.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(watch.connection);

    const Clock::time_point launch = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        // The program's chatter about audio and folders is not ours to show.
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execv(argv[4], argv + 4);
        _exit(127);
    }
    // Several windows of the size may map; the one that shows the colour counts.
    std::vector<Mapped> maps;
    const Mapped* shown = nullptr;
    while (shown == nullptr && Clock::now() < launch + std::chrono::seconds(20)) {
        Collect_Maps(watch, width, height, maps);
        for (const Mapped& map : maps) {
            if (Shows_Colour(watch, map.window, width / 2, height / 2, colour))
                shown = &map;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (shown == nullptr) {
        std::fprintf(stderr, "start_watch: no %dx%d window showing %06X from %s\n", width, height, colour, argv[4]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    const double painted = Milliseconds_Since(launch);
    const double mapped = std::chrono::duration<double, std::milli>(shown->at - launch).count();
    const Clock::time_point map_time = shown->at;
    std::this_thread::sleep_until(map_time + std::chrono::seconds(2));
    const long peak = Peak_Resident_KB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(watch.connection);
    std::printf("%.1f %.1f %ld\n", mapped, painted, peak);
    return 0;
}
