// Cost of one engine frame with many active components.
#include <benchmark/benchmark.h>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "platform/headless/HeadlessPlatform.hpp"

namespace {

// A little work in each hook, like a typical small game component.
class Spinner : public glumo::Component {
public:
    // Both hooks write to the transform, so a measured frame includes real transform changes and
    // not just empty virtual calls.
    void FixedUpdate() override { transform().localPosition.z += 0.1f; }
    void Update() override { transform().Rotate({0.0f, 90.0f * time().deltaTime(), 0.0f}); }
};

void BM_FrameWithActiveComponents(benchmark::State& state) {
    glumo::Log log(glumo::Log::Options{.toStderr = false, .filePath = {}, .capture = false});
    auto store = glumo::SettingsStore::InMemory(log);
    glumo::HeadlessPlatform platform;
    // The engine keeps references to the clock, log and store, so it is declared after them and
    // destroyed first.
    glumo::Engine engine(platform.clock(), log, *store);
    const auto count = static_cast<int>(state.range(0));
    engine.scenes().Register("bench", [count](glumo::Scene& scene) {
        for (int i = 0; i < count; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
    });
    // Loading happens before the timed loop, which keeps building the objects out of the result.
    engine.scenes().LoadNow("bench");
    for (auto _ : state) platform.Step(engine);
    // Counts one item per component and frame: 10 iterations with 1000 spinners make 10000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
