// Frame cost of the runtime with N objects, each with one updating component, in small trees;
// and the cost of copying a template. Simulated game seconds per wall second follow from the
// frame time (frames are 1/60 s).
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/static_state.h"
#include "engine/time.h"

namespace {

using namespace ashvale::engine;

class Mover : public Component {
  public:
    float speed = 1;

  protected:
    void Update() override {
        Vector3 p = transform()->localPosition();
        p.x += speed * static_cast<float>(Time::deltaTime);
        transform()->SetLocalPosition(p);
    }
};

void Populate(int objects) {
    // Trees of one root and four children, like small UI rows or characters with parts.
    for (int i = 0; i < objects; i += 5) {
        auto* root = GameObject::Create("Root");
        root->AddComponent<Mover>();
        for (int c = 1; c < 5 && i + c < objects; ++c)
            GameObject::Create("Part", root->transform())->AddComponent<Mover>();
    }
}

void BM_Frame(benchmark::State& state) {
    StaticState::ResetAll();
    Populate(static_cast<int>(state.range(0)));
    Engine::Step(1.0 / 60);  // starts
    for (auto _ : state) Engine::Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["sim_s_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    StaticState::ResetAll();
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    StaticState::ResetAll();
    Resources::Register("Bench/Enemy", [] {
        auto* root = GameObject::Create("Enemy");
        root->AddComponent<Mover>();
        for (int c = 0; c < 4; ++c)
            GameObject::Create("Part", root->transform())->AddComponent<Mover>();
        return root;
    });
    GameObject* t = Resources::Load("Bench/Enemy");
    for (auto _ : state) {
        Destroy(Instantiate(t));
        Engine::Step(1.0 / 60);
    }
    StaticState::ResetAll();
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
