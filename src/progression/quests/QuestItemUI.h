#pragma once

#include "core/Prelude.h"

class Gauge;
class Quest;

// The row of one quest, in the quest window and in the windows of the seasonal events: what to do, how far it has
// got, and its reward, which turns into the claim button. Its node is named "quest_" and the quest's id.
//
//   QuestItemUI::AddTo(column).SetData(quest);
class QuestItemUI final : public Component {
 public:
  static QuestItemUI& AddTo(Node& parent) { return parent.AddChild<QuestItemUI>("quest"); }

  // Without a quest the row is hidden.
  void SetData(Quest* quest);
  void UpdateView();

 private:
  void Awake() override;
  void OnClickButton();

  Weak<Quest> BindedData;
  Connection following;
  Image* picture = nullptr;
  Node* dailyTag = nullptr;
  Text* questName = nullptr;
  Gauge* progressBar = nullptr;
  Image* rewardIcon = nullptr;
  Text* rewardAmount = nullptr;
  Node* buttonComplete = nullptr;
  Node* claimedStamp = nullptr;
};
