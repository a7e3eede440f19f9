#pragma once

#include "core/Prelude.h"
#include "data/CurrencyType.h"

// The pooled effects that carry a gain from the world to the counters. They only show; the amount is added elsewhere.

// The icon that flies from a place in the world to its counter, which then pulses.
class CurrencyGetEffect final : public Component {
 public:
  // Does nothing while the counters are hidden.
  static void Show(CurrencyType type, Sprite sprite, Vec2 worldPosition);

 private:
  void Awake() override;
  Routine Fly(CurrencyType type);

  Image* image = nullptr;
};

// "+24", rising from a place in the world in a puff of sparkles.
class CurrencyTextEffect final : public Component {
 public:
  static CurrencyTextEffect& Show(int64_t amount, Vec2 worldPosition);

  Text* text = nullptr;

 private:
  void Awake() override;
};

// The same on the interface.
class CurrencyTextUIEffect final : public Component {
 public:
  static CurrencyTextUIEffect& Show(int64_t amount, Vec2 canvasPosition);

  Text* text = nullptr;

 private:
  void Awake() override;
};
