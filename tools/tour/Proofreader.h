#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"

// Finds the labels that a player could not read and the buttons too small to hit, wherever a list has scrolled them to.
// It tells each fault once, as a line such as "shop-packs: overflows its box of 120 x 40: shop_5 "Buy now"
// (PopupShop/buttonBuy)".
class Proofreader {
 public:
  // In units of the canvas.
  static constexpr float kReadableSize = 15;

  // The faults under a node that have not been told yet.
  std::vector<std::string> Read(Node& root, std::string_view stop);
  // Whether a tutorial page on show hides what it points at: its message lies on the target or on what is said of it
  // around it, or its finger or the finger's ring on the labels there, at any moment of the finger's motion, through
  // which it steps by the frame.
  std::vector<std::string> ReadTutorial(std::string_view stop, const std::function<void()>& nextFrame);

 private:
  std::set<std::string> told_;
};
