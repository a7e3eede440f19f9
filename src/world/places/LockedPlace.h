#pragma once

#include "ui/kit/Kit.h"
#include "world/places/Place.h"

// The panel of a screen that has to be unlocked. Until it is, a card shows what is in store there and what it takes:
// hearts to pay, and paw prints to have. A dog comes with the place.
class LockedPlace : public Place {
 public:
  struct Kind {
    const char* key;
    const char* heartOption;
    const char* footOption;
    int dog;
    const char* titleKey;
    const char* descKey;
    kit::Ribbon ribbon;
    const char* backdrop;
    // Shown on either side of the dog.
    std::array<const char*, 2> sights;
  };

  void Show() override;
  void UpdateView() override;
  int64_t NeedHeartToUnlock() const;
  int64_t NeedFootToUnlock() const;

 protected:
  explicit LockedPlace(const Kind& kind) : kind(kind) {}

  virtual bool IsUnlocked() const = 0;
  virtual void ClaimReward() = 0;

  const Kind& kind;

 private:
  void Awake() override;
  void UpdateNeeds();
  void OnEventPurchase();

  Node* card = nullptr;
  Button* buttonUnlock = nullptr;
  Text* buttonDesc = nullptr;
  Text* needHeartText = nullptr;
  Text* needFootText = nullptr;
  Image* footState = nullptr;
};

// The left screen. Unlocking it brings out the broken pots and pool.
class Garden final : public LockedPlace {
 public:
  Garden();

 private:
  bool IsUnlocked() const override;
  void ClaimReward() override;
};

// The lower screen, the only one that shows the clam counter.
class Beach final : public LockedPlace {
 public:
  Beach();

  void Show() override;
  void Hide() override;

 private:
  bool IsUnlocked() const override;
  void ClaimReward() override;
};
