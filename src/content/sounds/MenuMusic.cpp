#include "content/sounds/MenuMusic.h"

#include "content/sounds/Biquad.h"

#include <array>
#include <cmath>

namespace content {

namespace {

struct Chord {
    int bassRoot;
    std::array<int, 3> voicing;
};

// One chord a bar, voiced close together so the hands barely move between them.
constexpr std::array<Chord, MenuMusic::bars> progression{{
    {50, {62, 66, 69}},  // D
    {45, {61, 64, 69}},  // A
    {47, {62, 66, 71}},  // Bm
    {43, {62, 67, 71}},  // G
    {50, {62, 66, 69}},  // D
    {45, {61, 64, 69}},  // A
    {43, {62, 67, 71}},  // G
    {45, {61, 64, 69}},  // A, back to D at the top
}};

struct Note {
    double beat;
    double beats;
    int pitch;
};

// Notes by keyboard number (74 is the D above middle C), beats from the top of the tune.
constexpr Note melody[] = {
    {0.0, 1.0, 78},  {1.0, 0.5, 81},  {1.5, 0.5, 78},  {2.0, 1.0, 76},  {3.0, 1.0, 74},
    {4.0, 1.5, 76},  {5.5, 0.5, 73},  {6.0, 0.5, 76},  {6.5, 1.5, 81},
    {8.0, 1.0, 78},  {9.0, 0.5, 74},  {9.5, 0.5, 78},  {10.0, 1.5, 83}, {11.5, 0.5, 81},
    {12.0, 1.0, 79}, {13.0, 0.5, 78}, {13.5, 0.5, 76}, {14.0, 2.0, 74},
    {16.0, 1.0, 78}, {17.0, 0.5, 81}, {17.5, 0.5, 83}, {18.0, 1.0, 81}, {19.0, 1.0, 78},
    {20.0, 1.0, 76}, {21.0, 0.5, 73}, {21.5, 0.5, 76}, {22.0, 1.0, 81}, {23.0, 1.0, 76},
    {24.0, 0.5, 74}, {24.5, 0.5, 76}, {25.0, 1.0, 79}, {26.0, 0.5, 78}, {26.5, 0.5, 76}, {27.0, 1.0, 74},
    {28.0, 1.5, 76}, {29.5, 0.5, 78}, {30.0, 1.0, 76}, {31.0, 1.0, 73},
};

// Beat in the bar, length in beats, steps above the chord's root.
constexpr Note bassLine[] = {
    {0.0, 0.9, 0}, {1.0, 0.4, 0}, {1.5, 0.4, 0}, {2.0, 0.9, 7}, {3.0, 0.4, 12}, {3.5, 0.4, 0},
};
constexpr std::array<double, 4> offBeats{0.5, 1.5, 2.5, 3.5};

// The mixing desk: how loud each part sits, and where it stands from left (-1) to right (+1).
constexpr float kickLevel = 0.55f, skipKickLevel = 0.4f, snareLevel = 0.3f, fillLevel = 0.18f;
constexpr float hatLevel = 0.06f, offBeatHatLevel = 0.1f;
constexpr float bassLevel = 0.45f, padLevel = 0.07f, keysLevel = 0.14f, melodyLevel = 0.35f;
constexpr float snarePan = 0.1f, hatPan = 0.4f, padSpread = 0.7f, keysPan = -0.35f, melodyPan = 0.25f;
// The melody comes back from the stands three eighths later, softer, from the other side.
constexpr double echoBeats = 0.75;
constexpr float echoLevel = 0.3f * melodyLevel, echoPan = -0.45f;
constexpr float padDetuneCents = 5.0f;
constexpr double keysBeats = 0.3, hatDecay = 0.035, openHatDecay = 0.15;

// A soft swell under each chord.
Instrument pad() { return Instrument({{1, 1.0f}, {2, 0.3f}, {3, 0.1f}}, Envelope(0.3, 0.8, 0.75f, 0.6)); }
// Bright, short, struck: the off-beat chords that make it bounce.
Instrument keys() {
    const Envelope struck(0.003, 0.35, 0.2f, 0.12);
    return Instrument({{1, 1.0f}, {2, 0.5f}, {3, 0.3f}, {4, 0.15f}}, struck).withDamping(5.0f);
}
// Round but with enough upper partials to be heard on a phone's small speaker.
Instrument bass() {
    const Envelope plucked(0.004, 0.35, 0.5f, 0.05);
    return Instrument({{1, 1.0f}, {2, 0.5f}, {3, 0.25f}}, plucked).withDamping(3.0f);
}
// A whistled, flute-like tune with a little vibrato.
Instrument whistle() {
    const Envelope blown(0.015, 0.2, 0.7f, 0.12);
    return Instrument({{1, 1.0f}, {2, 0.25f}, {3, 0.1f}}, blown).withVibrato(5.2f, 0.12f);
}

}  // namespace

MenuMusic::MenuMusic(std::uint64_t seed)
    : drums_(seed), pad_(pad()), keys_(keys()), bass_(bass()), whistle_(whistle()) {}

double MenuMusic::secondsOf(double beats) { return beats * 60.0 / beatsPerMinute; }

int MenuMusic::frameOfBeat(double beat) { return SoundBuffer::framesFor(secondsOf(beat)); }

const SoundBuffer& MenuMusic::note(const Instrument& instrument, double frequency, double beats) {
    const auto key = std::make_tuple(&instrument, frequency, beats);
    auto found = notes_.find(key);
    if (found == notes_.end()) found = notes_.emplace(key, instrument.play(frequency, secondsOf(beats))).first;
    return found->second;
}

void MenuMusic::play(SoundBuffer& song, const Instrument& instrument, double frequency, double beat, double beats,
                     float gain, float pan) {
    song.mixIn(note(instrument, frequency, beats), frameOfBeat(beat), gain, pan, Edge::Wrap);
}

void MenuMusic::addDrums(SoundBuffer& song) {
    const SoundBuffer kick = Percussion::thump(110.0, 45.0, 0.3);
    SoundBuffer snare = drums_.burst(Biquad::bandPass(2000.0, 0.7), 0.13);
    snare.mixIn(Percussion::thump(220.0, 170.0, 0.09), 0, 0.6f);
    for (int bar = 0; bar < bars; ++bar) {
        const double top = bar * beatsPerBar;
        for (double beat : {0.0, 2.0}) song.mixIn(kick, frameOfBeat(top + beat), kickLevel, 0.0f, Edge::Wrap);
        // Every other bar the kick skips ahead once, to keep the groove from plodding.
        if (bar % 2 == 1) song.mixIn(kick, frameOfBeat(top + 2.5), skipKickLevel, 0.0f, Edge::Wrap);
        for (double beat : {1.0, 3.0}) song.mixIn(snare, frameOfBeat(top + beat), snareLevel, snarePan, Edge::Wrap);
        for (int eighth = 0; eighth < 2 * beatsPerBar; ++eighth) {
            const bool open = eighth == 2 * beatsPerBar - 1;
            const SoundBuffer hat = drums_.burst(Biquad::highPass(7000.0), open ? openHatDecay : hatDecay);
            const float level = eighth % 2 == 1 ? offBeatHatLevel : hatLevel;
            song.mixIn(hat, frameOfBeat(top + 0.5 * eighth), level, hatPan, Edge::Wrap);
        }
    }
    // A little fill into the top of the loop.
    const double fill = (bars - 1) * beatsPerBar;
    for (double beat : {3.5, 3.75}) song.mixIn(snare, frameOfBeat(fill + beat), fillLevel, snarePan, Edge::Wrap);
}

void MenuMusic::addBass(SoundBuffer& song) {
    for (int bar = 0; bar < bars; ++bar)
        for (const Note& n : bassLine)
            play(song, bass_, Instrument::pitchOf(progression[bar].bassRoot + n.pitch), bar * beatsPerBar + n.beat,
                 n.beats, bassLevel, 0.0f);
}

void MenuMusic::addHarmony(SoundBuffer& song) {
    const double detune = padDetuneCents / 1200.0;
    for (int bar = 0; bar < bars; ++bar) {
        const double top = bar * beatsPerBar;
        for (int tone : progression[bar].voicing) {
            // Two pad voices a hair apart in pitch, one each side, make the chord wide.
            for (float side : {-1.0f, 1.0f})
                play(song, pad_, Instrument::pitchOf(tone) * std::exp2(side * detune), top, beatsPerBar, padLevel,
                     side * padSpread);
            for (double beat : offBeats)
                play(song, keys_, Instrument::pitchOf(tone), top + beat, keysBeats, keysLevel, keysPan);
        }
    }
}

void MenuMusic::addMelody(SoundBuffer& song) {
    for (const Note& n : melody) {
        // Slightly detached, as a player takes breath between notes.
        const SoundBuffer& sound = note(whistle_, Instrument::pitchOf(n.pitch), 0.9 * n.beats);
        song.mixIn(sound, frameOfBeat(n.beat), melodyLevel, melodyPan, Edge::Wrap);
        song.mixIn(sound, frameOfBeat(n.beat + echoBeats), echoLevel, echoPan, Edge::Wrap);
    }
}

SoundBuffer MenuMusic::render() {
    SoundBuffer song(2, frameOfBeat(bars * beatsPerBar));
    addDrums(song);
    addBass(song);
    addHarmony(song);
    addMelody(song);
    return song;
}

}  // namespace content
