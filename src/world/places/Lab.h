#pragma once

#include "world/places/Place.h"

// The panel of the lab, which is open from the start. It counts down the rats' fever and the flower bed's boost.
class Lab final : public Place {
 public:
  void Show() override;

 private:
  void Awake() override;
  Routine ShowFevers();

  Node* feverIcon = nullptr;
  Node* catnipFeverIcon = nullptr;
  Text* feverIconText = nullptr;
  Text* catnipFeverIconText = nullptr;
};
