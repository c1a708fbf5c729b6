#pragma once

namespace game {

// The splash network's templates for its start-up advert.
enum class SplashTheme { Dark, Light };

}  // namespace game
