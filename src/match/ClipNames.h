#pragma once

namespace game {

// The names the game plays its models' clips by, written once for the behaviours that play
// them and the content kit that makes them.
struct OutfieldClipNames {
    static constexpr const char* idle = "Idle";
    static constexpr const char* run = "Run";
    static constexpr const char* slideTackle = "Tackle";
    static constexpr const char* pass = "Pass";
    static constexpr const char* shot = "Shot";
    static constexpr const char* cornerKick = "CornerKick";
    static constexpr const char* throwIn = "ThrowIn";
    // The defender's walk backwards while it keeps its eyes on the ball.
    static constexpr const char* backpedal = "WalkBackwards";
};

struct GoalkeeperClipNames {
    static constexpr const char* idle = OutfieldClipNames::idle;
    static constexpr const char* run = OutfieldClipNames::run;
    static constexpr const char* goalKick = "GoalKick";
    static constexpr const char* smother = "KeeperSmother";
    static constexpr const char* lift = "KeeperLift";
    static constexpr const char* shuffleLeft = "KeeperShuffleLeft";
    static constexpr const char* shuffleRight = "KeeperShuffleRight";
    static constexpr const char* guard = "KeeperGuard";
    static constexpr const char* lowDiveLeft = "KeeperLowDiveLeft";
    static constexpr const char* highDiveLeft = "KeeperHighDiveLeft";
    static constexpr const char* lowDiveRight = "KeeperLowDiveRight";
    static constexpr const char* highDiveRight = "KeeperHighDiveRight";
};

struct CelebrationClipNames {
    static constexpr const char* runWaving = "CelebrationRun";
    static constexpr const char* armsSpread = "CelebrationArmsSpread";
    static constexpr const char* fistPumps = "CelebrationFistPumps";
};

// Each name fits a string's own small buffer, so a spectator switching reactions allocates
// nothing.
struct CrowdClipNames {
    static constexpr const char* idle = "Idle";
    static constexpr const char* applause = "Applause";
    static constexpr const char* applauseOverhead = "ClapOverhead";
    static constexpr const char* armsUpHops = "ArmsUpHops";
    static constexpr const char* scarfWave = "ScarfWave";
    static constexpr const char* armPumps = "ArmPumps";
};

}  // namespace game
