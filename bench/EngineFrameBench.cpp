/*
 * Times a single engine step over 100 objects, each with a small behaviour, 20 of which also run
 * an endless sequence. The allocation counter is read around the timed loop, and the difference is
 * divided by the iterations to give allocations per frame.
 */
#include "AllocationCounter.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// A behaviour with the weight of a typical player script: reads the clock, moves a little.
class Runner : public Behaviour {
public:
    void update() override {
        transform().translate(Vec3::forward() * (clock().deltaTime() * 3.25f));
        if (transform().position().z > 50) transform().setPosition({0, 0, 0});
    }
    void fixedUpdate() override { heading_ += 0.1f; }
    Sequence dribble() {
        // Never finishes, so a started sequence stays live and keeps adding its waits to the
        // frames being measured.
        for (;;) {
            co_await waitSeconds(0.05f);
            transform().rotate({0, 1, 0});
            co_await nextFrame();
        }
    }

private:
    float heading_ = 0;
};

void BM_HeadlessFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 100; ++i) {
        auto& r = engine.createObject("player" + std::to_string(i)).addComponent<Runner>();
        if (i < 20) r.startSequence(r.dribble());
    }
    // Taken before the counter is read, so what the first step allocates stays out of the figure.
    engine.step(1.0f / 60);
    long before = allocations.load();
    for (auto _ : state) engine.step(1.0f / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["sequences"] = static_cast<double>(engine.sequences().size());
}
BENCHMARK(BM_HeadlessFrame);

}  // namespace
