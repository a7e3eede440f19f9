#pragma once

#include "core/Prelude.h"

// A line that counts down to the server's midnight, after the text of a key.
class DayCountdown final : public Component {
 public:
  // Binds a DayCountdown. Its text is named "remainedTime".
  static View Make(std::string key);
  explicit DayCountdown(std::string key) : key(std::move(key)) {}

 private:
  void Awake() override;
  void OnEnable() override { StartRoutine(UpdateTimer()); }
  Routine UpdateTimer();

  std::string key;
  Text* remainedTime = nullptr;
};
