// Turns what the synthesiser played into a finished clip: looped or trimmed, levelled, and written as a WAV file.
// See content/sound/README.md.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Left and right in turn.
using Samples = std::vector<float>;

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// Levels in dB below full scale: music over its whole length, an effect over its loudest moment.
constexpr double kMusicLevel = -24;
constexpr double kEffectLevel = -17;
constexpr double kPeakLevel = -1.5;
constexpr double kMomentSeconds = 0.1;
// What lies this far below an effect's peak is silence.
constexpr double kSilence = -42;
constexpr double kFadeSeconds = 0.04;

size_t SampleCount(double seconds) { return size_t(std::lround(seconds * kRate)) * kChannels; }
double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

double Peak(const Samples& samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

double Rms(std::span<const float> samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double LoudestMoment(std::span<const float> samples) {
  const size_t moment = std::min(SampleCount(kMomentSeconds), samples.size());
  double loudest = 0;
  for (size_t at = 0; at + moment <= samples.size(); at += SampleCount(kMomentSeconds / 10)) {
    loudest = std::max(loudest, Rms(samples.subspan(at, moment)));
  }
  return loudest;
}

// The length that a score states in a line "% loop SECONDS".
std::optional<double> LoopSeconds(const fs::path& score) {
  constexpr std::string_view kMark = "% loop ";
  std::ifstream input(score);
  for (std::string line; std::getline(input, line);) {
    if (line.starts_with(kMark)) return std::stod(line.substr(kMark.size()));
  }
  return {};
}

Samples ReadRaw(const fs::path& file) {
  Samples samples(fs::file_size(file) / sizeof(float));
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
  if (samples.empty() || Peak(samples) < Amplitude(-80)) throw std::runtime_error("the score is silent");
  return samples;
}

// What rings on after the last bar is laid over the first, as it would be if the band played on.
void CloseLoop(Samples& samples, double seconds) {
  const size_t length = SampleCount(seconds);
  if (length == 0 || length > samples.size()) throw std::runtime_error("the loop does not fit the score");
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void TrimSilence(Samples& samples) {
  const auto audible = [floor = Peak(samples) * Amplitude(kSilence)](float sample) { return std::abs(sample) > floor; };
  const size_t first = std::ranges::find_if(samples, audible) - samples.begin();
  const size_t last = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible) - 1;
  samples.resize((last / kChannels + 1) * kChannels);
  samples.erase(samples.begin(), samples.begin() + first / kChannels * kChannels);
  const size_t fade = std::min(SampleCount(kFadeSeconds), samples.size() / 2);
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / fade;
}

// As much of the gain as the peak allows.
void Amplify(Samples& samples, double gain) {
  gain = std::min(gain, Amplitude(kPeakLevel) / Peak(samples));
  for (float& sample : samples) sample *= gain;
}

void WriteWav(const Samples& samples, const fs::path& file) {
  constexpr int kSampleBytes = 2;
  std::string wav;
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += char(value >> 8 * i);
  };
  const uint32_t dataBytes = samples.size() * kSampleBytes;
  wav += "RIFF";
  put(36 + dataBytes, 4);  // all that follows
  wav += "WAVEfmt ";
  put(16, 4);  // the size of the format
  put(1, 2);   // plain PCM
  put(kChannels, 2);
  put(kRate, 4);
  put(kRate * kChannels * kSampleBytes, 4);
  put(kChannels * kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  wav += "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(std::lround(sample * INT16_MAX), kSampleBytes);

  fs::create_directories(file.parent_path());
  std::ofstream output(file, std::ios::binary);
  if (!(output << wav).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: tibblefold-master SCORE.abc SAMPLES.raw CLIP.wav\n");
    return 2;
  }
  try {
    Samples samples = ReadRaw(argv[2]);
    if (const auto seconds = LoopSeconds(argv[1])) {
      CloseLoop(samples, *seconds);
      Amplify(samples, Amplitude(kMusicLevel) / Rms(samples));
    } else {
      TrimSilence(samples);
      Amplify(samples, Amplitude(kEffectLevel) / LoudestMoment(samples));
    }
    WriteWav(samples, argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
}
