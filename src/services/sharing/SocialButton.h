#pragma once

#include "core/Prelude.h"

// A row of the shop for one social app. A tap offers that app a photo of the world, and the first share that really
// goes there pays jewels and takes the row away for good. It builds itself:
//
//   for (const std::string_view key : SocialButton::Keys()) column.AddChild<SocialButton>("", key);
class SocialButton final : public Component {
 public:
  struct App;

  static std::vector<std::string_view> Keys();

  // Throws std::invalid_argument for a key that is not one of Keys. The node is named "social_KEY".
  explicit SocialButton(std::string_view key);

  std::string_view GetTarget() const;
  bool AlreadyShared() const;
  void UpdateView();

  // The row has paid and gone.
  Signal<> OnShared;

 private:
  void Awake() override;
  void OnClickShare();
  Routine TakeScreenshotAndShare();
  void ProcessReward();

  const App& app;
  Text* amount = nullptr;
};
