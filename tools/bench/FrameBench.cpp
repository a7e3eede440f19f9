#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Gpu.h"
#include "engine/render/Stage.h"

using namespace engine;

namespace {

constexpr int kSprites = 500;
constexpr int kRoutines = 1000;

// Walks to and fro across the screen, breathing.
class Walker final : public Component {
  void Awake() override {
    tween::Scale(node(), 1.1f, Random::Range(0.5f, 1.f)).SetLoops(Tween::kForever, LoopType::Yoyo);
  }
  void Update() override {
    node().position += velocity_ * Time::Delta();
    if (!Camera::Main()->View().Contains(node().position)) velocity_ = -velocity_;
  }

  Vec2 velocity_ = Random::InsideUnitCircle() * 2;
};

Routine Doze(float seconds) {
  for (;;) co_await WaitSeconds(seconds);
}

// 500 moving sprites of one sheet, 500 tweens and 1,000 waiting routines, for as long as it lives.
struct Crowd {
  Crowd() {
    Random::Seed(1);
    Node& scene = Scene::Load("Crowd");
    Camera& camera = scene.AddChild<Camera>("camera");
    const std::vector<Sprite> poses = Sprite::AllWithPrefix("cat01_");
    for (int i = 0; i < kSprites; ++i) {
      Node& cat = scene.AddChild("cat", camera.View().At({Random::Value(), Random::Value()}));
      cat.Add<SpriteRenderer>(Random::Pick(poses));
      cat.Add<Walker>();
    }
    for (int i = 0; i < kRoutines; ++i) camera.StartRoutine(Doze(Random::Range(0.5f, 4.f)));
  }
  ~Crowd() {
    Scene::Unload("Crowd");
    Loop::Step();
  }
};

// The aim is at most 0.5 ms.
void CrowdLogic(benchmark::State& state) {
  const Crowd crowd;
  for (auto _ : state) Loop::Step();
}
BENCHMARK(CrowdLogic)->Unit(benchmark::kMillisecond);

// The aim is at most 5 draw calls. Without a graphics card the time is that of drawing in software.
void CrowdDrawn(benchmark::State& state) {
  const Crowd crowd;
  Stage::Draw();
  for (auto _ : state) {
    Loop::Step(Time::kFixedStep, Stage::Draw);
    Gpu::Present();
  }
  state.counters["drawCalls"] = Stage::LastDrawCalls();
}
BENCHMARK(CrowdDrawn)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
