#pragma once

#include "content/sounds/Percussion.h"
#include "content/sounds/SoundBuffer.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace content {

// The centres of the three strongest resonances of a vowel, which is all that tells an
// "aah" from an "ohh" when a whole stand sings it.
struct Vowel {
    float first, second, third;
};

// The stadium crowd: its steady murmur, its roar at a goal and its groan at a near miss.
// Stereo, so the stands surround the pitch.
class CrowdVoices {
public:
    explicit CrowdVoices(std::uint64_t seed);

    // Chatter with slow swells and the odd distant shout and clapping, looping seamlessly.
    SoundBuffer murmurLoop(double seconds);
    // The crowd erupting: a fast rise, a held cheer, then easing off.
    SoundBuffer roar(double seconds);
    // A falling "ohh".
    SoundBuffer groan(double seconds);

private:
    // Pitch, as a factor of each singer's own, for the part of the sound gone by (0..1).
    using Contour = std::function<double(double along)>;
    struct Singers {
        int count;
        float lowHz, highHz;
        // Share of breathy noise against sung tone: a big crowd is mostly breath.
        float breath;
    };

    // One more voice in `sung`, at a pitch of its own between lowHz and highHz that follows
    // the contour (one factor a frame) and wobbles as a voice does.
    void addSinger(SoundBuffer& sung, const std::vector<float>& contour, float lowHz, float highHz);
    // Many people sounding one vowel together, each at a pitch of their own.
    SoundBuffer chorus(const Vowel& vowel, const Singers& singers, double seconds, const Contour& contour);
    // Left and right: a chorus per side.
    SoundBuffer stereoChorus(const Vowel& vowel, const Singers& singers, double seconds, const Contour& contour);
    // Mono: one stand's talk.
    SoundBuffer chatter(double seconds);
    void addShouts(SoundBuffer& loop, int count);
    void addClapping(SoundBuffer& loop, int bouts);

    platform::Random random_;
    Percussion hands_;
    std::uint64_t noiseSeed_;
};

}  // namespace content
