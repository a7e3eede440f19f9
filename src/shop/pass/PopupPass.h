#pragma once

#include "ui/popup/Popup.h"

class CellPass;

// The window of the pass: the points towards the next level, and the ladder of levels between its two tracks of
// rewards.
class PopupPass final : public PopupOf<Popup::Type::Pass> {
 public:
  void Open() override;

 private:
  void Build() override;
  View BuildHeader();
  View BuildLadder();
  View BuildDescription();
  void UpdateView();
  void UpdateGauge();
  void OnClickDesc();

  Gauge* pointGauge = nullptr;
  Node* levelGauge = nullptr;
  std::vector<Image*> levelBackgrounds;
  std::vector<CellPass*> cells;
  Node* descRect = nullptr;
  Node* descCard = nullptr;
};
