#pragma once

#include "ui/popup/Popup.h"

class QuestItemUI;

// The list of the quests that are not claimed yet: the daily ones first, and of each kind those nearest their target.
class PopupQuest final : public PopupOf<Popup::Type::Quest> {
 public:
  static constexpr int kMostRows = 26;

  void Open() override;
  void Prepare() override;

 private:
  void Build() override;
  void Update() override;
  void SetDatas();
  bool IsEmpty() const;

  ScrollView* scroll = nullptr;
  Node* content = nullptr;
  Node* allDone = nullptr;
  std::vector<QuestItemUI*> questItemUIs;
  float restY = 0;
};
