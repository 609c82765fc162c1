// Synthesises the game's nine sound cues from a plain-text parameter file, so
// the sounds are rebuilt from source with every build, identical byte for byte.
// Usage: make_sounds PARAMS_FILE OUTPUT_DIR  (writes OUTPUT_DIR/0.wav … 8.wav)

#include "tools/sound_cues.h"
#include "tools/sound_synthesis.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool Write_File(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_sounds PARAMS_FILE OUTPUT_DIR\n";
        return 2;
    }
    const std::string params = argv[1];
    const std::string folder = argv[2];
    // Every cue is made before any file is written, so a faulty file leaves old cues alone.
    std::vector<std::string> files;
    try {
        for (const Cue& cue : Read_Cues(params))
            files.push_back(Wav_Bytes(Render(cue), cue.mix.rate));
    } catch (const Param_Error& error) {
        std::cerr << params << (error.line > 0 ? ":" + std::to_string(error.line) : "") << ": " << error.what()
                  << '\n';
        return 1;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = folder + "/" + std::to_string(i) + ".wav";
        if (!Write_File(path, files[i])) {
            std::cerr << "make_sounds: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
