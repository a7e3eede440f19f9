#pragma once

#include "drive/Driver.h"
#include "support/TemporaryFolder.h"

// The real game at its busiest: fully furnished, with every dog, and with cats, trash and pickups that are topped up
// as they go. It is drawn as in a window, and keeps the cost of each frame.
class BusyGame {
 public:
  struct Frames {
    // Processor time of the frame thread for all but the graphics driver's drawing: logic, layout, typesetting,
    // loading pictures and batching.
    std::vector<double> workMs;
    int mostDrawCalls = 0;
    // In which a picture or label of what is watched had to wait for a later frame.
    int unfinished = 0;

    double LongestMs() const { return std::ranges::max(workMs); }
    void Add(const Frames& later) {
      workMs.insert(workMs.end(), later.workMs.begin(), later.workMs.end());
      mostDrawCalls = std::max(mostDrawCalls, later.mostDrawCalls);
      unfinished += later.unfinished;
    }
  };

  explicit BusyGame(Driver::Options options);
  BusyGame(const BusyGame&) = delete;
  ~BusyGame();

  Driver& driver() { return *driver_; }
  // Draws that many frames. The action counts as part of the first, as it would if a tap had caused it.
  Frames Draw(int count, std::function<void()> action = {});
  // What the frames that leave something of it unfinished are counted for, until the next call.
  void Watch(const engine::Node* node) { watched_ = node; }
  // What is in the world now, in words.
  static std::string Census();
  // Plays on without drawing.
  void Skip(double seconds);

 private:
  void RunFrame(double seconds);
  static void TopUp();

  TemporaryFolder profile_;
  bool drawing_ = false;
  const engine::Node* watched_ = nullptr;
  bool unfinished_ = false;
  std::function<void()> action_;
  Frames frames_;
  std::optional<Driver> driver_;
};
