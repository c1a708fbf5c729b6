#include "content/sounds/SoundKit.h"

#include "content/sounds/Biquad.h"
#include "content/sounds/CrowdVoices.h"
#include "content/sounds/MenuMusic.h"
#include "content/sounds/Percussion.h"
#include "content/sounds/RefereeWhistle.h"
#include "content/sounds/SoundBuffer.h"

#include <cstdint>
#include <future>
#include <string>

namespace content {

namespace {

// Each sound draws its randomness from a seed of its own, so changing one sound leaves the
// others exactly as they were.
constexpr std::uint64_t musicSeed = 0x6d656e75, crowdSeed = 0x63726f77, roarSeed = 0x726f6172,
                        groanSeed = 0x67726f61, kickSeed = 0x6b69636b, clickSeed = 0x636c6963,
                        whistleSeed = 0x77686973;

constexpr double crowdLoopSeconds = 12.0;
constexpr double roarSeconds = 3.0, groanSeconds = 1.5;
constexpr double shortBlast = 0.3, kickOffBlast = 0.18, longBlast = 1.0, fullTimeBlast = 0.4, lastBlast = 1.3;

// Peaks under 0.9 leave the mixer headroom for a whistle over a roar over the crowd; the
// background sounds sit lower than the events that should stand out from them.
constexpr float musicPeak = 0.8f, crowdPeak = 0.5f, kickPeak = 0.9f, whistlePeak = 0.7f, roarPeak = 0.85f,
                groanPeak = 0.7f, clickPeak = 0.6f;

SoundKit::Clip finished(SoundBuffer sound, float peak, std::string name) {
    sound.normalise(peak);
    return std::move(sound).toClip(std::move(name));
}

SoundBuffer bootOnBall() {
    Percussion boot(kickSeed);
    SoundBuffer sound = Percussion::thump(170.0, 60.0, 0.2);
    // The slap of the leather over the thud.
    sound.mixIn(boot.burst(Biquad::bandPass(1400.0, 0.8), 0.03), 0, 0.6f);
    return sound;
}

SoundBuffer uiClick() {
    Percussion tick(clickSeed);
    SoundBuffer sound = Percussion::thump(2400.0, 1800.0, 0.025);
    sound.mixIn(tick.burst(Biquad::highPass(3000.0), 0.006), 0, 0.8f);
    return sound;
}

}  // namespace

SoundKit::SoundKit() {
    // The four long sounds take most of the start-up's work; each draws on a seed of its own
    // and shares nothing, so they are made side by side and start-up waits for the longest.
    auto menuMusic = std::async(std::launch::async,
                                [] { return finished(MenuMusic(musicSeed).render(), musicPeak, "menu music"); });
    auto crowd = std::async(std::launch::async, [] {
        return finished(CrowdVoices(crowdSeed).murmurLoop(crowdLoopSeconds), crowdPeak, "crowd murmur");
    });
    auto goalRoar = std::async(std::launch::async,
                               [] { return finished(CrowdVoices(roarSeed).roar(roarSeconds), roarPeak, "goal roar"); });
    missGroan_ = finished(CrowdVoices(groanSeed).groan(groanSeconds), groanPeak, "miss groan");
    kick_ = finished(bootOnBall(), kickPeak, "ball kick");
    buttonClick_ = finished(uiClick(), clickPeak, "button click");
    RefereeWhistle whistle(whistleSeed);
    pauseWhistle_ = finished(whistle.blow({shortBlast}), whistlePeak, "pause whistle");
    resumeWhistle_ = finished(whistle.blow({kickOffBlast, kickOffBlast}), whistlePeak, "resume whistle");
    restartWhistle_ = finished(whistle.blow({longBlast}), whistlePeak, "restart whistle");
    timeOver_ = finished(whistle.blow({fullTimeBlast, fullTimeBlast, lastBlast}), whistlePeak, "full-time whistle");
    menuMusic_ = menuMusic.get();
    crowd_ = crowd.get();
    goalRoar_ = goalRoar.get();
}

}  // namespace content
