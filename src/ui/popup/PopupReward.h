#pragma once

#include "data/CurrencyType.h"
#include "ui/popup/Popup.h"

// The one window that celebrates a gain: a picture in a sunburst, a line of text and confetti. It only shows; the
// caller grants the reward.
class PopupReward final : public PopupOf<Popup::Type::Reward> {
 public:
  static constexpr float kPictureEdge = 213;

  // Fills and opens the window. The text is the whole line.
  static PopupReward& Show(Sprite sprite, float size, std::string text);
  // "You got <what>!"
  static PopupReward& Show(Sprite sprite, std::string_view what);
  // For hearts, paw prints, jewels and clams.
  static PopupReward& Show(CurrencyType type, int64_t amount);
  // In the words of the beach, where clams are earned.
  static void ShowClams(int64_t amount);
  // Such as "1,200 hearts".
  static std::string AmountText(CurrencyType type, int64_t amount);

  // Without a sprite it shows a present full of hearts.
  PopupReward& SetImage(Sprite sprite, float size = kPictureEdge);
  PopupReward& SetContent(std::string text);
  void Open() override;

  Image* icon = nullptr;
  Text* content = nullptr;

 private:
  void Build() override;
  void Update() override;
  void Celebrate();

  Node* rays = nullptr;
  Node* prize = nullptr;
  ParticleSystem* confetti = nullptr;
};
