// Runs a fuzz target over saved inputs once each, without a fuzzing engine:
// the sanitized suite replays the corpora this way. Arguments are files or
// folders of files. Fails when an input could not be read or the peak
// resident memory passed 1 GB (a small input once made libpng take 2 GB).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Inputs(const fs::path& argument)
{
    if (!fs::is_directory(argument))
        return {argument};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(argument))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool Replay(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

long Peak_Megabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6) / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int replayed = 0;
    bool all_read = true;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& file : Inputs(argv[i])) {
            all_read = Replay(file) && all_read;
            ++replayed;
        }
    }
    const long peak = Peak_Megabytes();
    std::printf("%d inputs replayed, peak memory %ld MB\n", replayed, peak);
    constexpr long Most_Megabytes = 1024;
    return all_read && replayed > 0 && peak <= Most_Megabytes ? 0 : 1;
}
