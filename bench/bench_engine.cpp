// Engine frame costs: behaviours, pending named calls, tweens and circle queries; allocations per frame.
// The replaced global allocator pairs malloc and free itself.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Tween.h"

// Counts every allocation so the benchmarks can report allocations per frame.
static std::atomic<long> g_allocs{0};
// Plain array new ends up here as well, so containers and arrays are counted. A request for 0
// bytes asks malloc for 1, because malloc(0) may return null, which would be taken for a failure.
// Relaxed order is enough for a bare counter.
void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

class Spinner : public Behaviour {
  public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

// The call first comes due after half a second and then only every 1000 seconds, so nearly all
// timed frames pay for holding a pending call, not for running it.
class Waiter : public Behaviour {
  public:
    int fired = 0;
    void Awake() override {
        Bind("Tick", [this] { ++fired; });
        InvokeRepeating("Tick", 0.5f, 1000.0f);  // pending for the whole run
    }
};

// The engine is a member, so it exists before the constructor body creates objects in it and lives
// as long as the frames are timed.
struct World {
    Engine eng;
    World(int behaviours, int calls, int tweens) {
        for (int i = 0; i < behaviours; ++i) GameObject::Create("b").AddComponent<Spinner>();
        for (int i = 0; i < calls; ++i) GameObject::Create("c").AddComponent<Waiter>();
        for (int i = 0; i < tweens; ++i) {
            auto& o = GameObject::Create("t");
            // Endless back-and-forth loops keep each tween running however many frames the
            // benchmark asks for.
            DOLocalMove(o.transform(), {1, 1, 0}, 2).SetLoops(-1, LoopType::Yoyo);
        }
        for (int i = 0; i < 3; ++i) eng.Step(1.0f / 60);  // everything started
    }
};

void RunFrames(benchmark::State& state, World& w) {
    // Read after the world is built and has run its three frames, so set-up allocations stay out
    // of the average.
    long before = g_allocs.load();
    int64_t frames = 0;
    for (auto _ : state) {
        w.eng.Step(1.0f / 60);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(frames);
}

void BM_EmptyFrame(benchmark::State& state) {
    World w(0, 0, 0);
    RunFrames(state, w);
}
void BM_UpdatedBehaviours(benchmark::State& state) {
    World w(1000, 0, 0);
    RunFrames(state, w);
}
void BM_PendingCalls(benchmark::State& state) {
    World w(0, 1000, 0);
    RunFrames(state, w);
}
void BM_RunningTweens(benchmark::State& state) {
    World w(0, 0, 500);
    RunFrames(state, w);
}
void BM_Combined(benchmark::State& state) {
    World w(1000, 1000, 500);
    RunFrames(state, w);
}
void BM_CircleQueries(benchmark::State& state) {
    Engine eng;
    for (int i = 0; i < 200; ++i) {
        auto& o = GameObject::Create("c");
        // Lays the circles out in 10 rows of 20: circle 25 is column 5, row 1, at x = 5 * 0.3 - 3
        // = -1.5 and y = 0.5 - 2 = -1.5.
        o.transform().SetLocalPosition(
            {static_cast<float>(i % 20) * 0.3f - 3, static_cast<float>(i / 20) * 0.5f - 2, 0});
        o.AddComponent<CircleCollider2D>().radius = 0.2f;
    }
    std::vector<Collider2D*> out;
    // Room for all 200 colliders, so the vector does not have to grow during the timed queries.
    out.reserve(200);
    for (auto _ : state) {
        size_t hits = 0;
        // One iteration is 200 queries, each centred on one of the circles, so the reported time
        // is for the whole batch.
        for (int q = 0; q < 200; ++q) {
            eng.physics().OverlapCircleInto(
                {static_cast<float>(q % 20) * 0.3f - 3, static_cast<float>(q / 20) * 0.5f - 2}, 0.6f, out);
            hits += out.size();
        }
        benchmark::DoNotOptimize(hits);
    }
}

}  // namespace

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_UpdatedBehaviours);
BENCHMARK(BM_PendingCalls);
BENCHMARK(BM_RunningTweens);
BENCHMARK(BM_Combined);
BENCHMARK(BM_CircleQueries);
