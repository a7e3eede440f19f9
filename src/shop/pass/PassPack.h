#pragma once

#include <algorithm>
#include <array>

// The ladder of the pass. The player's place on it is saved in GamePlayData.
struct PassPack {
  // The points from each level to the next. The last entry is never reached: level 8 is the top.
  static constexpr std::array needPoint{10, 12, 14, 16, 18, 20, 22, 24, 9999};

  static constexpr int GetNeedPoint(int level) { return needPoint[std::clamp<int>(level, 0, needPoint.size() - 1)]; }
  // The top is reached and every reward of both tracks is taken.
  static bool IsFinished();
};
