/*
 * Maps the content kit's sounds to the audio manager's named slots and leaves the placing to
 * placeAudioManager.
 */
#include "content/scenes/SceneSound.h"

#include "content/scenes/ContentKit.h"
#include "hud_audio/AudioManagerPlacement.h"

namespace content {

void placeSceneSound(platform::Engine& engine) {
    const SoundKit& s = ContentKit::shared().sounds();
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // sound has to be inserted at its field's position.
    game::placeAudioManager(engine, {.backgroundMusic = s.menuMusic(),
                                     .footballKicked = s.kick(),
                                     .pauseWhistle = s.pauseWhistle(),
                                     .resumeWhistle = s.resumeWhistle(),
                                     .restartWhistle = s.restartWhistle(),
                                     .onGoal = s.goalRoar(),
                                     .onMiss = s.missGroan(),
                                     .onButtonClick = s.buttonClick(),
                                     .onMatchStart = s.crowd()});
}

}  // namespace content
