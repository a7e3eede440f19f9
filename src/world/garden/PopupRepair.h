#pragma once

#include "ui/popup/Popup.h"
#include "world/garden/Repair.h"

// The window of a broken pot or of the broken pool: repair it on a timer, or at once through a rewarded offer.
class PopupRepair : public Popup {
 public:
  void Open() override;

 protected:
  struct Look {
    std::string_view titleKey, contentKey, remainingKey;
    std::string_view placement;
    int decorationType;
    float pictureScale;
    kit::Ribbon ribbon;
  };

  explicit PopupRepair(const Look& look) : look(look) {}

  virtual Repair Subject() const = 0;
  // The paw prints that it takes to begin.
  virtual int64_t NeededFootPrints() const { return 0; }

 private:
  void Build() override;
  View BeforeAndAfter() const;
  View Controls();
  View LockNotice();
  void UpdateView();
  Routine UpdateTimer();
  void OnStartFix();
  void OnStartFixAd();
  void FinishAndClose();

  const Look look;
  Text* content = nullptr;
  Node* onAble = nullptr;
  Node* onDisable = nullptr;
  Text* neededText = nullptr;
  Node* timeTextRect = nullptr;
  Gauge* progress = nullptr;
  Text* remainedTimeForUse = nullptr;
  Text* durationText = nullptr;
  Button* button = nullptr;
  Button* adButton = nullptr;
  RoutineHandle timeUpdateRoutine;
};

// For the pot `Selected`. The later pots take paw prints.
class PopupFlowerPot final : public PopupOf<Popup::Type::FlowerPot, PopupRepair> {
 public:
  PopupFlowerPot();

  static inline int Selected = 1;

 private:
  Repair Subject() const override { return Repair::OfPot(Selected); }
  int64_t NeededFootPrints() const override;
};

class PopupWaterPool final : public PopupOf<Popup::Type::WaterPool, PopupRepair> {
 public:
  PopupWaterPool();

 private:
  Repair Subject() const override { return Repair::OfPool(); }
};
