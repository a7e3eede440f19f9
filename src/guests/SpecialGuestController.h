#pragma once

#include "core/Prelude.h"

class SpecialGuestModel;

// Decides when each of the eight guests visits. It keeps a next-visit time for each on the device, shows those that
// are due, and at start-up puts back those that were present. A guest ends its own visit by sending
// INACTIVATE_SPECIAL_GUEST. The keys are "1" to "8".
class SpecialGuestController final : public Component {
 public:
  // Shows a guest, walking in or at once in its place, unless its area is locked. Throws for an unknown key.
  void ActivateSpecial(std::string_view id, bool skipTween);
  // None for an unknown key.
  SpecialGuestModel* GetSpecialGuestModel(std::string_view id) const;

  // Empty while no visit is scheduled.
  static Moment NextVisit(std::string_view key);
  // Counts the guest's time away from now. Throws for the two guests that never leave.
  static void ScheduleReturn(std::string_view key);

  std::vector<SpecialGuestModel*> specialGuestModels;

 private:
  template <class Behaviour>
  void AddGuest(std::string name, std::string key, int countMax);
  void Awake() override;
  void Initialize();
  Routine CheckActivateSpecial();
  void InactivateSpecial(const std::string& id);
};
