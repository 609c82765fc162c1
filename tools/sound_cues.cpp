// Reading the sound cue parameters: a line-based format of voice and cue
// blocks, checked as it is read so an author learns which line is wrong.

#include "tools/sound_cues.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

// One non-blank line with its comment removed. words[0] is the key, and number is the 1-based file
// line that every Param_Error reports.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};

std::string Show(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Counts the values after the key. A "room" line with one value gives "'room' takes 2 values,
// found 1". An "end" line with a value gives "'end' takes 0 values, found 1".
void Expect_Values(const Line& line, std::size_t least, std::size_t most)
{
    const std::size_t count = line.words.size() - 1;
    if (count >= least && count <= most)
        return;
    std::string wanted = std::to_string(least);
    if (most != least)
        wanted += " to " + std::to_string(most);
    wanted += most == 1 ? " value" : " values";
    throw Param_Error(line.number, "'" + line.words[0] + "' takes " + wanted + ", found " + std::to_string(count));
}

double To_Number(int line, const std::string& word, const std::string& what)
{
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The explicit empty check is needed because strtod on "" leaves end at the terminator. "1.5x"
    // fails at *end, and "inf" or "nan" parse but fail isfinite.
    if (word.empty() || *end != '\0' || !std::isfinite(value))
        throw Param_Error(line, what + " must be a number, not '" + word + "'");
    return value;
}

double Number(const Line& line, std::size_t index, const std::string& what, double low, double high)
{
    const double value = To_Number(line.number, line.words.at(index), what);
    if (value < low || value > high)
        throw Param_Error(line.number, what + " must be from " + Show(low) + " to " + Show(high)
                                           + ", not " + line.words[index]);
    return value;
}

// "A4", "F#3", "Bb5" in scientific pitch (A4 = 440 Hz), or a frequency "523.25Hz".
std::optional<double> Pitch(const std::string& word)
{
    // Frequencies must lie from 20 to 12000 Hz inclusive, and the negated test also refuses a
    // parsed NaN. A bare "Hz" is too short for this branch and fails later as a note name.
    if (word.size() > 2 && word.compare(word.size() - 2, 2, "Hz") == 0) {
        char* end = nullptr;
        const std::string digits = word.substr(0, word.size() - 2);
        const double hertz = std::strtod(digits.c_str(), &end);
        if (*end != '\0' || !(hertz >= 20 && hertz <= 12000))
            return std::nullopt;
        return hertz;
    }
    // Semitones of each letter above C, indexed from 'A'.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G')
        return std::nullopt;
    int semitone = steps[word[0] - 'A'];
    std::size_t at = 1;
    if (word[at] == '#' || word[at] == 'b')
        semitone += word[at++] == '#' ? 1 : -1;
    // Exactly one octave digit must end the word, so "A10", "Ab" and "C#" are refused.
    if (at + 1 != word.size() || !std::isdigit(static_cast<unsigned char>(word[at])))
        return std::nullopt;
    // For "F#3", semitone is 5+1=6 and midi is 12*(3+1)+6=54. The frequency is 440*2^((54-69)/12),
    // about 185.0 Hz. "A4" gives midi 69 and exactly 440 Hz.
    const int midi = 12 * (word[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Returns false for keys that are not mix settings so the caller can try other meanings. Rate is
// compared as a number, so "44100.0" is accepted but "44100.5" is not.
bool Read_Mix_Setting(const Line& line, Mix& mix)
{
    const std::string& key = line.words[0];
    if (key == "rate") {
        Expect_Values(line, 1, 1);
        const double rate = To_Number(line.number, line.words[1], "rate");
        if (rate != 22050 && rate != 44100)
            throw Param_Error(line.number, "rate must be 22050 or 44100, not " + line.words[1]);
        mix.rate = static_cast<int>(rate);
        return true;
    }
    if (key == "peak") {
        Expect_Values(line, 1, 1);
        mix.peak = Number(line, 1, "peak (dBFS)", -20, -1);
        return true;
    }
    if (key == "room") {
        Expect_Values(line, 2, 2);
        mix.room = Number(line, 1, "room amount", 0, 1);
        mix.room_time = Number(line, 2, "room time", 0.05, 3);
        return true;
    }
    if (key == "tail") {
        Expect_Values(line, 1, 1);
        mix.tail = Number(line, 1, "tail", 0, 1);
        return true;
    }
    if (key == "fade") {
        Expect_Values(line, 2, 2);
        mix.fade_in = Number(line, 1, "fade-in", 0.001, 0.1);
        mix.fade_out = Number(line, 2, "fade-out", 0.005, 0.5);
        return true;
    }
    return false;
}

// "2:0.5" gives ratio 2 and level 0.5. The split is at the first colon, so "2:0.5:1" fails because
// "0.5:1" is not a number.
Partial Read_Partial(int line, const std::string& word)
{
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos)
        throw Param_Error(line, "a partial is RATIO:LEVEL, like 2:0.5, not '" + word + "'");
    Partial partial;
    partial.ratio = To_Number(line, word.substr(0, colon), "partial ratio");
    partial.level = To_Number(line, word.substr(colon + 1), "partial level");
    if (partial.ratio <= 0 || partial.ratio > 32)
        throw Param_Error(line, "partial ratio must be above 0 and at most 32, not " + word);
    if (partial.level < 0 || partial.level > 1)
        throw Param_Error(line, "partial level must be from 0 to 1, not " + word);
    return partial;
}

void Read_Voice_Setting(const Line& line, Voice& voice)
{
    const std::string& key = line.words[0];
    // A second partials line in the same voice replaces the list rather than adding to it.
    if (key == "partials") {
        Expect_Values(line, 1, 16);
        voice.partials.clear();
        for (std::size_t i = 1; i < line.words.size(); ++i)
            voice.partials.push_back(Read_Partial(line.number, line.words[i]));
        return;
    }
    if (key == "fm") {
        Expect_Values(line, 2, 2);
        voice.fm_ratio = Number(line, 1, "fm ratio", 0, 16);
        voice.fm_index = Number(line, 2, "fm depth", 0, 10);
        return;
    }
    if (key == "glide") {
        Expect_Values(line, 2, 2);
        voice.glide = Number(line, 1, "glide (semitones)", -24, 24);
        voice.glide_time = Number(line, 2, "glide time", 0.001, 1);
        return;
    }
    // Maps each one-value key to the Voice field it sets and its inclusive range.
    struct Single {
        const char* key;
        double Voice::*field;
        double low;
        double high;
    };
    // The lower limits on attack and release keep notes from starting or stopping with a click.
    static const Single singles[] = {
        {"attack", &Voice::attack, 0.001, 1},   {"decay", &Voice::decay, 0.01, 10},
        {"sustain", &Voice::sustain, 0, 1},     {"release", &Voice::release, 0.005, 1},
        {"damping", &Voice::damping, 0, 3},     {"detune", &Voice::detune, 0, 50},
    };
    for (const Single& single : singles) {
        if (key != single.key)
            continue;
        Expect_Values(line, 1, 1);
        voice.*single.field = Number(line, 1, key, single.low, single.high);
        return;
    }
    // Every line inside a voice block reaches here, so mix keys such as rate are refused there
    // too.
    throw Param_Error(line.number, "unknown voice setting '" + key
                                       + "' (expected partials, attack, decay, sustain, release, "
                                         "damping, detune, fm or glide)");
}

// Blocks are kept only when their "end" is read, so a note can use only voices defined above it.
class Parser {
public:
    // Read takes each non-blank line in file order, and Finish is called once after the last.
    void Read(const Line& line);
    Cue_Set Finish();

private:
    enum class Block { None, Voice, Cue };

    void Open_Voice(const Line& line);
    void Open_Cue(const Line& line);
    void Read_Note(const Line& line);
    void Close(const Line& line);

    Block block_ = Block::None;
    // The line that opened the current block, used when a nested opener or a missing 'end' is
    // reported.
    int block_line_ = 0;
    std::string voice_name_;
    Voice voice_;
    Cue cue_;
    // File-level mix settings, copied into each cue when it opens. Settings above a cue are its
    // defaults, and mix lines inside a cue change only that cue.
    Mix mix_;
    // Only voices whose 'end' has been read.
    std::map<std::string, Voice> voices_;
    // Set when a cue closes, so a second cue with the same number is caught at its opening line.
    std::array<bool, Cue_Count> seen_{};
    Cue_Set cues_;
};

// Order decides meaning. 'end' comes first, then block openers. Inside a voice block every other
// key is a voice setting. In a cue block 'note' is read before mix settings, and a mix line
// between blocks changes only cues opened after it.
void Parser::Read(const Line& line)
{
    const std::string& key = line.words[0];
    if (key == "end")
        return Close(line);
    if (key == "voice" || key == "cue") {
        if (block_ != Block::None)
            throw Param_Error(line.number, "'" + key + "' inside the block opened at line "
                                               + std::to_string(block_line_) + " (is its 'end' missing?)");
        return key == "voice" ? Open_Voice(line) : Open_Cue(line);
    }
    if (block_ == Block::Voice)
        return Read_Voice_Setting(line, voice_);
    if (block_ == Block::Cue && key == "note")
        return Read_Note(line);
    if (Read_Mix_Setting(line, block_ == Block::Cue ? cue_.mix : mix_))
        return;
    if (key == "note")
        throw Param_Error(line.number, "'note' outside a cue block");
    throw Param_Error(line.number, "unknown setting '" + key + "'");
}

void Parser::Open_Voice(const Line& line)
{
    Expect_Values(line, 1, 1);
    voice_name_ = line.words[1];
    // Checked against closed voices only, and a reused name inside an open block cannot happen
    // because blocks never nest.
    if (voices_.count(voice_name_) != 0)
        throw Param_Error(line.number, "voice '" + voice_name_ + "' is defined twice");
    voice_ = Voice{};
    block_ = Block::Voice;
    block_line_ = line.number;
}

void Parser::Open_Cue(const Line& line)
{
    Expect_Values(line, 1, 2);
    const double number = To_Number(line.number, line.words[1], "cue number");
    // The cue number must be a whole number below Cue_Count, so "3.0" is accepted as 3 and "3.5"
    // is refused.
    if (number != std::floor(number) || number < 0 || number >= Cue_Count)
        throw Param_Error(line.number, "cue number must be 0 to 8, not " + line.words[1]);
    cue_ = Cue{};
    cue_.number = static_cast<int>(number);
    cue_.line = line.number;
    cue_.mix = mix_;
    if (seen_[cue_.number])
        throw Param_Error(line.number, "cue " + line.words[1] + " is defined twice");
    block_ = Block::Cue;
    block_line_ = line.number;
}

void Parser::Read_Note(const Line& line)
{
    // Words are PITCH START LENGTH VOICE with an optional LEVEL. Start and length are checked
    // against Longest_Cue here, and the whole cue is checked again at 'end'.
    Expect_Values(line, 4, 5);
    Note note;
    const std::optional<double> pitch = Pitch(line.words[1]);
    if (!pitch)
        throw Param_Error(line.number, "'" + line.words[1]
                                           + "' is not a pitch (write C4, F#5, Bb3 or 440Hz)");
    note.frequency = *pitch;
    note.start = Number(line, 2, "note start", 0, Longest_Cue);
    note.length = Number(line, 3, "note length", 0.005, Longest_Cue);
    const auto found = voices_.find(line.words[4]);
    if (found == voices_.end())
        throw Param_Error(line.number, "unknown voice '" + line.words[4] + "' (define it above this cue)");
    note.voice = found->second;
    if (line.words.size() > 5)
        note.level = Number(line, 5, "note level", 0.01, 1);
    cue_.notes.push_back(note);
}

void Parser::Close(const Line& line)
{
    Expect_Values(line, 0, 0);
    if (block_ == Block::None)
        throw Param_Error(line.number, "'end' without a 'voice' or 'cue' block to close");
    // A voice is stored under its name only now, so notes in cues above its 'end' cannot use it.
    if (block_ == Block::Voice)
        voices_[voice_name_] = voice_;
    if (block_ == Block::Cue) {
        // Cue errors found at 'end' are reported at the cue's opening line, not at the 'end'.
        if (cue_.notes.empty())
            throw Param_Error(cue_.line, "cue " + std::to_string(cue_.number) + " has no notes");
        const double seconds = Cue_Seconds(cue_);
        if (seconds >= Longest_Cue)
            throw Param_Error(cue_.line, "cue " + std::to_string(cue_.number) + " lasts " + Show(seconds)
                                            + " s with its releases and tail; it must be under 2 s");
        cues_[cue_.number] = cue_;
        seen_[cue_.number] = true;
    }
    block_ = Block::None;
}

Cue_Set Parser::Finish()
{
    // An unclosed block is reported at the line that opened it.
    if (block_ != Block::None)
        throw Param_Error(block_line_, "this block has no 'end'");
    for (int number = 0; number < Cue_Count; ++number)
        if (!seen_[number])
            throw Param_Error(0, "cue " + std::to_string(number) + " is missing (the game needs cues 0 to 8)");
    return cues_;
}

}  // namespace

double Note_End(const Note& note)
{
    // Release is counted after the written length, so a note still sounds past start + length.
    return note.start + note.length + note.voice.release;
}

double Cue_Seconds(const Cue& cue)
{
    // Notes ending at 0.8 s (start 0.4, length 0.3, release 0.1) with a tail of 0.2 give 1.0 s. A
    // cue with no notes would give the tail alone.
    double end = 0;
    for (const Note& note : cue.notes)
        end = std::max(end, Note_End(note));
    return end + cue.mix.tail;
}

// A comment starts at a word that begins with '#', so sharps like F#4 stay notes.
Line Split(int number, const std::string& text)
{
    Line line;
    line.number = number;
    std::istringstream words(text);
    // "note F#4 0 0.2 bell # soft" keeps F#4 and drops "# soft". A line starting with "#x" yields
    // no words and is skipped. "bell#x" stays one word.
    for (std::string word; words >> word && word[0] != '#';)
        line.words.push_back(word);
    return line;
}

Cue_Set Read_Cues(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Param_Error(0, "cannot open the file");
    Parser parser;
    int number = 0;
    // The counter rises for every line, blank and comment lines included, so reported numbers
    // match the file.
    for (std::string text; std::getline(file, text);) {
        const Line line = Split(++number, text);
        if (!line.words.empty())
            parser.Read(line);
    }
    // bad() is set only by a real read error, not by reaching the end of the file.
    if (file.bad())
        throw Param_Error(0, "cannot read the file");
    // Called after the last line so that a block without 'end' and any missing cue are caught.
    return parser.Finish();
}

// Attack rises on a half cosine, then the level falls exponentially to the sustain.
