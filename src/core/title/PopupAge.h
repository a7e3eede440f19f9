#pragma once

#include "core/Prelude.h"

// The age gate, which a device passes once: it asks for a date of birth and stores the age in whole years. It comes
// before the world exists, and so is no window of the PopupManager.
class PopupAge final : public Component {
 public:
  // Builds and shows it, once in a run at most.
  void Open();
  void Close() { SetActive(false); }

  static bool HasAge();
  // From 1 to 100, by calendar years alone. None for a date that is not plausible.
  static std::optional<int> AgeOf(int year, int month, int day, int currentYear);

 private:
  View Field(size_t index, std::string name, std::string_view placeholderKey, int digits);
  void OnClickConfirm();
  void OnClickPP();

  // Year, month and day.
  std::array<InputField*, 3> _inputField{};
  Button* buttonConfirm = nullptr;
  Button* buttonPrivacy = nullptr;
};
