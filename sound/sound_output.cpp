#include "sound/sound_output.h"

#ifdef KRAMIKON_ALSA
#include "sound/alsa_output.h"
#endif
#ifdef _WIN32
#include "sound/windows_sound_output.h"
#endif

namespace {

// A computer without a sound output the game knows plays silently.
class Silent_Output : public Sound_Output {
public:
    void Play(std::shared_ptr<const Wave>) override {}
};

} // namespace

std::unique_ptr<Sound_Output> Make_Sound_Output()
{
#if defined(KRAMIKON_ALSA)
    return std::make_unique<Alsa_Output>("default");
#elif defined(_WIN32)
    return std::make_unique<Windows_Sound_Output>();
#else
    return std::make_unique<Silent_Output>();
#endif
}
