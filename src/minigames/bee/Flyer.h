#pragma once

#include "core/Prelude.h"

// A creature of the bee game. It roams the meadow from one random point to the next, and turns up somewhere else
// each time it is shown.
class Flyer : public Component {
 protected:
  struct Kind {
    // Its two wing beats are this name with 0 and 1.
    const char* sprite;
    float slowest, fastest;
    float beatsPerSecond;
    bool drawnFacingLeft;
  };

  explicit Flyer(Kind kind) : kind(kind) {}

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  const Kind kind;
  std::array<Sprite, 2> wings;
  SpriteRenderer* picture = nullptr;
  float speed = 0;
  Vec2 targetPosition;
};

// The one to catch.
class Bee final : public Flyer {
 public:
  Bee() : Flyer({.sprite = "bee_", .slowest = 75, .fastest = 90, .beatsPerSecond = 14, .drawnFacingLeft = true}) {}
};

// The one that gets in the way.
class Butterfly final : public Flyer {
 public:
  Butterfly()
      : Flyer({.sprite = "butterfly_", .slowest = 55, .fastest = 70, .beatsPerSecond = 5, .drawnFacingLeft = false}) {}
};
