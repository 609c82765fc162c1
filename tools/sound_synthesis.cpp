// Synthesis of a cue: additive tones with envelopes, optional FM, glide and
// detune, a light room echo and soft ends, written as 16-bit PCM WAV.

#include "tools/sound_synthesis.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
// After `decay` seconds exp(-decay * Ln_1000 / decay) is exactly 1/1000, so decay is measured to a
// thousandth of the starting amplitude.
const double Ln_1000 = std::log(1000.0);  // decay times are to -60 dB

// Level while the note is held: a raised cosine from 0 up to 1 over the attack, then an
// exponential fall from 1 toward the sustain level; both branches give 1 at t == attack. With
// sustain 0 and decay 1, the level is 0.001 one second after the attack.
double Held_Level(const Voice& voice, double decay, double t)
{
    if (t < voice.attack)
        return 0.5 - 0.5 * std::cos(Pi * t / voice.attack);
    return voice.sustain + (1 - voice.sustain) * std::exp(-(t - voice.attack) * Ln_1000 / decay);
}

// Once the note is let go, it falls to zero on a cubic curve, ending without a step.
double Envelope(const Voice& voice, double decay, double t, double held)
{
    // The held curve is frozen at the moment of release, so the cubic fall starts from the level
    // reached there; with release 0.05, at 0.025 s past release gone is 0.5 and the level is an
    // eighth.
    const double level = Held_Level(voice, decay, std::min(t, held));
    if (t <= held)
        return level;
    const double gone = (t - held) / voice.release;
    if (gone >= 1)
        return 0;
    return level * (1 - gone) * (1 - gone) * (1 - gone);
}

void Add_Tone(std::vector<double>& samples, int rate, const Note& note, double cents, double level)
{
    const Voice& voice = note.voice;
    // Detune in cents, 1200 to the octave: 7 cents multiplies the frequency by about 1.004.
    const double base = note.frequency * std::pow(2.0, cents / 1200);
    // A positive glide starts the note that many semitones above base and slides down to it, so
    // the start is the top; a negative glide never goes above base.
    const double highest = base * std::pow(2.0, std::max(voice.glide, 0.0) / 12);
    // Partials above the band are left out for the whole note, not cut mid-note with a click.
    std::vector<Partial> partials;
    std::vector<double> decays;
    for (const Partial& partial : voice.partials) {
        // At 44100 Hz the limit is 19845 Hz: a third partial of a 7000 Hz note (21000 Hz) is
        // dropped.
        if (partial.ratio * highest >= 0.45 * rate)
            continue;
        partials.push_back(partial);
        // With damping above 0, higher partials die sooner: decay 1 s, damping 1, ratio 4 gives
        // 0.25 s.
        decays.push_back(voice.decay / std::pow(partial.ratio, voice.damping));
    }
    const long first = std::lround(note.start * rate);
    // The tone runs to the end of its release, cut at the end of the buffer.
    const long last = std::min<long>(first + std::lround((note.length + voice.release) * rate),
                                     static_cast<long>(samples.size()));
    double phase = 0;
    double fm_phase = 0;
    for (long i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        const double frequency = base * std::pow(2.0, voice.glide * std::exp(-t / voice.glide_time) / 12);
        // The modulation depth follows the note's envelope at the undamped decay, so the FM
        // brightness fades with the note; the same wobble shifts the phase of every partial.
        const double wobble = voice.fm_index * Envelope(voice, voice.decay, t, note.length) * std::sin(fm_phase);
        double sample = 0;
        for (std::size_t k = 0; k < partials.size(); ++k)
            sample += partials[k].level * Envelope(voice, decays[k], t, note.length)
                      * std::sin(partials[k].ratio * phase + wobble);
        samples[i] += level * sample;
        // Phase is accumulated, not computed as frequency times t, so a gliding pitch changes
        // smoothly, and every partial, reading ratio * phase, follows the glide.
        phase += 2 * Pi * frequency / rate;
        fm_phase += 2 * Pi * frequency * voice.fm_ratio / rate;
    }
}

// A detuned copy, a third as loud, thickens the tone without the deep beating
// of two equal copies.
void Add_Note(std::vector<double>& samples, int rate, const Note& note)
{
    // A detune of zero or below plays one tone at the full level; otherwise the two copies at 0.75
    // and 0.25 add up to it.
    if (note.voice.detune <= 0)
        return Add_Tone(samples, rate, note, 0, note.level);
    Add_Tone(samples, rate, note, 0, note.level * 0.75);
    Add_Tone(samples, rate, note, note.voice.detune, note.level * 0.25);
}

// A small Schroeder room: parallel damped combs, then two allpasses to diffuse.
void Add_Room(std::vector<double>& samples, int rate, double amount, double seconds)
{
    if (amount <= 0)
        return;
    static const int comb_lengths[] = {1116, 1188, 1277, 1356, 1422, 1491};  // at 44100 Hz
    static const int allpass_lengths[] = {556, 225};
    constexpr double Damp = 0.3;
    std::vector<double> wet(samples.size(), 0.0);
    for (int length : comb_lengths) {
        // Lengths scale with the rate in whole samples: 1116 at 48000 Hz gives 1214.
        const std::size_t size = static_cast<std::size_t>(length) * rate / 44100;
        // Each pass round the loop scales by this, so after rate * seconds / size passes the echo
        // is 60 dB down: 1116 samples, 44100 Hz, 0.8 s gives about 0.80.
        const double feedback = std::pow(10.0, -3.0 * size / (rate * seconds));
        std::vector<double> line(size, 0.0);
        double smoothed = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double out = line[i % size];
            // A one-pole low-pass inside the loop, so high frequencies die faster than low ones.
            smoothed = out * (1 - Damp) + smoothed * Damp;
            // The slot just read is refilled, making the line a circular delay of `size` samples.
            line[i % size] = samples[i] + smoothed * feedback;
            wet[i] += out / std::size(comb_lengths);
        }
    }
    for (int length : allpass_lengths) {
        const std::size_t size = static_cast<std::size_t>(length) * rate / 44100;
        std::vector<double> line(size, 0.0);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            const double delayed = line[i % size];
            line[i % size] = wet[i] + delayed * 0.5;
            // Stores input plus half the delayed value and puts out the delayed value minus the
            // input.
            wet[i] = delayed - wet[i];
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += amount * wet[i];
}

void Fade_Ends(std::vector<double>& samples, int rate, const Mix& mix)
{
    // Lengths in samples, never longer than the buffer: a fade-in of 0.002 s at 44100 Hz covers 88
    // samples.
    const std::size_t in = std::min(samples.size(), static_cast<std::size_t>(mix.fade_in * rate));
    const std::size_t out = std::min(samples.size(), static_cast<std::size_t>(mix.fade_out * rate));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= 0.5 - 0.5 * std::cos(Pi * i / in);
    for (std::size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * i / out);
}

// Appends `size` bytes of `value`, lowest byte first (little-endian, as WAV needs).
void Put(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<std::int16_t> Render(const Cue& cue)
{
    const int rate = cue.mix.rate;
    // The buffer is as long as the cue's notes, rounded up to a whole sample.
    std::vector<double> samples(static_cast<std::size_t>(std::ceil(Cue_Seconds(cue) * rate)), 0.0);
    for (const Note& note : cue.notes)
        Add_Note(samples, rate, note);
    // The room and the fades come after all notes and before scaling, so the echo tail is faded
    // too and the loudest point of the final mix sets the gain.
    Add_Room(samples, rate, cue.mix.room, cue.mix.room_time);
    Fade_Ends(samples, rate, cue.mix);
    double peak = 0;
    for (double sample : samples)
        peak = std::max(peak, std::fabs(sample));
    // A buffer of all zeros cannot be scaled to a peak, so the cue's line is blamed.
    if (peak < 1e-9)
        throw Param_Error(cue.line, "cue " + std::to_string(cue.number) + " is silent (are its notes above the band?)");
    // Brings the loudest sample to `peak` dB below full scale: -3 dB gives about 0.708 × 32767 ≈
    // 23197.
    const double gain = std::pow(10.0, cue.mix.peak / 20) * 32767 / peak;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double sample : samples)
        pcm.push_back(static_cast<std::int16_t>(std::lround(sample * gain)));
    return pcm;
}

// Mono 16-bit PCM: the RIFF header, one fmt chunk, one data chunk.
std::string Wav_Bytes(const std::vector<std::int16_t>& pcm, int rate)
{
    // Two bytes a sample, mono.
    const std::uint32_t data_size = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size counts what follows it: 36 header bytes plus the data.
    Put(bytes, 36 + data_size, 4);
    bytes += "WAVEfmt ";
    // The fmt chunk: size 16, format 1 (PCM), 1 channel, the rate, bytes a second (rate × 2), 2
    // bytes a frame, 16 bits a sample.
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);
    Put(bytes, 1, 2);
    Put(bytes, rate, 4);
    Put(bytes, rate * 2, 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, data_size, 4);
    for (std::int16_t sample : pcm)
        Put(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}
