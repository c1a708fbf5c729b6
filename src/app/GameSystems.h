#pragma once

#include "app/AppOptions.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class AudioBackend;
class Engine;
class GlesRenderer;
}  // namespace platform

namespace app {

// Adds the engine's systems in the order their frame hooks must run and registers the
// game's scenes. The window and the offscreen renderer add the GL renderer after this, so
// it draws last. False, with the reason, when there is nowhere to keep the settings.
bool installGameSystems(platform::Engine& engine, const AppOptions& options,
                        std::unique_ptr<platform::AudioBackend> audio, std::string& error);

// The frame-rate display (F) and the radar (R), off until their key is pressed, on an
// object that every scene keeps.
void installDeveloperTools(platform::Engine& engine);

// The names of the game's scenes, in alphabetical order.
std::vector<std::string> sceneNames();

// The scene the game starts in: the one asked for, else the start-up screen.
std::string startScene(const AppOptions& options);

// Asks for the run's first scene. The start-up screen brings the advert manager itself; a
// run that starts straight in another scene gets it now, to keep across every load after.
void loadFirstScene(platform::Engine& engine, const std::string& scene);

// Seeds the random source, installs the systems and asks for the start scene, which loads
// at the end of the first frame. False, with the reason, if any of it fails.
bool startGame(platform::Engine& engine, const AppOptions& options, std::unique_ptr<platform::AudioBackend> audio,
               std::string& error);

// Every static of the game that lives for a run, back to the start of one: for the soak and the
// tests, which play several runs in one process.
void resetGameToStartOfRun();

// Adds the GL renderer, last, for the current context; nothing, with the reason, if it fails.
platform::GlesRenderer* addRenderer(platform::Engine& engine, std::string& error);

}  // namespace app
