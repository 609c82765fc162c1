#include "sound/windows_sound_output.h"

#include <windows.h>
#include <mmsystem.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

// A device that answers stops at once; closing the game must not wait for
// one that does not.
constexpr std::chrono::milliseconds Longest_Stop{300};

// A chunk's four-letter name.
void Put_Text(std::vector<unsigned char>& image, const char (&text)[5])
{
    for (int i = 0; i < 4; ++i)
        image.push_back(static_cast<unsigned char>(text[i]));
}

void Put_Number(std::vector<unsigned char>& image, unsigned long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        image.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

// Nothing plays any more, after which the last image may go.
void Stop_Playing()
{
    PlaySoundW(nullptr, nullptr, 0);
}

} // namespace

std::vector<unsigned char> Wave_File_Image(const Wave& wave)
{
    constexpr unsigned long Format_Chunk_Bytes = 16;
    constexpr unsigned long Pcm = 1;
    const unsigned long data_bytes = static_cast<unsigned long>(wave.samples.size());
    const unsigned long frame_bytes = static_cast<unsigned long>(wave.Frame_Bytes());
    std::vector<unsigned char> image;
    image.reserve(44 + wave.samples.size());
    Put_Text(image, "RIFF");
    Put_Number(image, 36 + data_bytes, 4);
    Put_Text(image, "WAVE");
    Put_Text(image, "fmt ");
    Put_Number(image, Format_Chunk_Bytes, 4);
    Put_Number(image, Pcm, 2);
    Put_Number(image, static_cast<unsigned long>(wave.channels), 2);
    Put_Number(image, static_cast<unsigned long>(wave.rate), 4);
    Put_Number(image, static_cast<unsigned long>(wave.rate) * frame_bytes, 4);
    Put_Number(image, frame_bytes, 2);
    Put_Number(image, static_cast<unsigned long>(wave.bytes_per_sample) * 8, 2);
    Put_Text(image, "data");
    Put_Number(image, data_bytes, 4);
    image.insert(image.end(), wave.samples.begin(), wave.samples.end());
    return image;
}

Windows_Sound_Output::~Windows_Sound_Output()
{
    if (!playing_)
        return;
    // The stopper holds the image, so a stop left behind in the device never
    // reads freed memory.
    std::promise<void> stopped;
    std::future<void> done = stopped.get_future();
    std::thread stopper([image = playing_, previous = previous_, stopped = std::move(stopped)]() mutable {
        Stop_Playing();
        stopped.set_value();
    });
    if (done.wait_for(Longest_Stop) == std::future_status::ready)
        stopper.join();
    else
        stopper.detach(); // the process may end with it still inside the device
}

void Windows_Sound_Output::Play(std::shared_ptr<const Wave> wave)
{
    if (!wave || wave->samples.empty()) {
        if (playing_)
            Stop_Playing();
        previous_.reset();
        playing_.reset();
        return;
    }
    auto image = std::make_shared<const std::vector<unsigned char>>(Wave_File_Image(*wave));
    // SND_NODEFAULT: a cue the device refuses stays silent rather than
    // sounding the system's beep. PlaySound stops the playing cue as it
    // starts this one; its image is kept one cue longer all the same, in
    // case the player lets go of it only after the call.
    // A device that fails (unplugged, or its sound service gone) refuses the
    // cue: it is dropped, the playing cue keeps its image (and this one's is
    // kept a cue longer, as above), and the next cue asks the device again.
    if (!PlaySoundW(reinterpret_cast<LPCWSTR>(image->data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT)) {
        previous_ = std::move(image);
        return;
    }
    previous_ = std::move(playing_);
    playing_ = std::move(image);
}
