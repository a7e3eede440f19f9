#pragma once

#include <cstdint>

namespace engine {

// The clock of the frame loop. It stands still in the background and is never scaled, so game time and real time
// are one and the same.
class Time {
 public:
  static constexpr float kFixedStep = 1.f / 60;

  // Seconds since the first frame.
  static double Now() { return now_; }
  // The length of this frame, or of the fixed step during one.
  static float Delta() { return delta_; }
  static int64_t Frame() { return frame_; }

 private:
  friend class Loop;
  static inline double now_ = 0;
  static inline float delta_ = 0;
  static inline int64_t frame_ = 0;
};

}  // namespace engine
