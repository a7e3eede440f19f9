#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/Glyphs.h"
#include "engine/text/Typesetter.h"

using namespace engine;

namespace {

// A counter that counts up, as the hearts do when a pickup lands: a new number each time.
Paragraph Counter(int value) { return {.text = std::to_string(value), .fontSize = 28, .rich = false}; }

void CounterMeasured(benchmark::State& state) {
  Typesetter::WarmUp();
  int value = 10000;
  for (auto _ : state) benchmark::DoNotOptimize(Typesetter::Measure(Counter(++value)));
}
BENCHMARK(CounterMeasured)->Unit(benchmark::kMicrosecond);

// With and without an outline.
void CounterPrinted(benchmark::State& state) {
  Typesetter::WarmUp();
  const Typesetter::Ink ink{.color = {1, 1, 1, 1},
                            .outlineColor = {0, 0, 0, 1},
                            .outlineWidth = static_cast<float>(state.range(0)),
                            .pixelsPerUnit = 0.5f};
  int value = 10000;
  for (auto _ : state) benchmark::DoNotOptimize(Typesetter::Print(Counter(++value), ink));
}
BENCHMARK(CounterPrinted)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

// A counter at a size that no counter had before, which typesets its figures and their pairs.
void CounterAtANewSize(benchmark::State& state) {
  Typesetter::WarmUp();
  float size = 10;
  for (auto _ : state) {
    size += 0.25f;
    benchmark::DoNotOptimize(Glyphs::Set({.text = "1,280", .fontSize = size, .rich = false}));
  }
}
// Each size comes once, and the remembered glyphs may not overflow.
BENCHMARK(CounterAtANewSize)->Iterations(100)->Unit(benchmark::kMicrosecond);

// A sentence on one line, and in two lines of even length.
void SentencePrinted(benchmark::State& state) {
  Typesetter::WarmUp();
  const Typesetter::Ink ink{.color = {1, 1, 1, 1}, .pixelsPerUnit = 0.5f};
  int value = 0;
  for (auto _ : state) {
    const std::string text = "The cats love a warm seat by the window " + std::to_string(++value);
    benchmark::DoNotOptimize(
        Typesetter::Print({.text = text, .fontSize = 30, .wrapWidth = static_cast<float>(state.range(0))}, ink));
  }
}
BENCHMARK(SentencePrinted)->Arg(0)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
