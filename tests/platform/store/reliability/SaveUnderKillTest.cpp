#include "../StoreFixture.h"

#include "platform/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

// How many kills a run survives: a few hundred by default, as many as TOUCHLINE_KILL_ROUNDS
// says when soaking by hand.
int killRounds() {
    const char* wanted = std::getenv("TOUCHLINE_KILL_ROUNDS");
    return wanted ? std::max(1, std::atoi(wanted)) : 300;
}

std::string cupMessage(int round) { return "cup after save " + std::to_string(round) + std::string(3000, '.'); }

// What the game saves between two cup matches and on a sound switch, over and over, each save
// a whole new generation of the cup, until it is killed.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int firstGeneration) {
    SettingsStore store(folder);
    for (int generation = firstGeneration;; ++generation) {
        store.setInt("matchNumber", generation);
        for (int slot = 1; slot <= 7; ++slot) store.setInt("match" + std::to_string(slot) + "score1", generation);
        store.setString("message", cupMessage(generation));
        store.setInt("isMusicOn", generation % 2);
        if (!store.save()) std::_Exit(3);
    }
}

}  // namespace

// A phone may kill the game at any moment, saves included. Every start after a kill must read a
// whole store, the old generation or a newer one, never a mixture or a broken file, and the cup
// must go on from it.
TEST(SaveUnderKillTest, EveryStartAfterAKillReadsAWholeStore) {
    TempFolder folder;
    LogCapture log;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int generation = 0;
    const int rounds = killRounds();
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(folder.path(), generation + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;

        SettingsStore store(folder.path());
        const int now = store.getInt("matchNumber", generation);
        ASSERT_GE(now, generation) << "a kill took a saved generation back; seed " << seed << ", round " << round;
        for (int slot = 1; slot <= 7; ++slot)
            ASSERT_EQ(store.getInt("match" + std::to_string(slot) + "score1", now), now) << "seed " << seed;
        if (now > 0) {
            ASSERT_EQ(store.getString("message"), cupMessage(now)) << "seed " << seed;
        }
        ASSERT_TRUE(log.at(LogLevel::Warning).empty() && log.at(LogLevel::Error).empty())
            << "a start after a kill found a broken store; seed " << seed << ", round " << round << ": "
            << log.lines().front().text;
        generation = now;
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"settings.txt"}) << "no temporary file piles up";
    EXPECT_GT(generation, 0) << "no save ever finished before a kill";
    std::cout << "survived " << rounds << " kills mid-save; " << generation << " generations saved\n";
}
