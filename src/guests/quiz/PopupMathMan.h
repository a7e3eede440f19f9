#pragma once

#include "guests/quiz/Question.h"
#include "ui/popup/Popup.h"

// The professor's quiz: one sum on a blackboard and three answers. A right one pays hearts and a wrong one may be
// followed by a new sum. Closing the window after an answer ends his visit.
class PopupMathMan final : public PopupOf<Popup::Type::MathMan> {
 public:
  void Open() override;
  void Close() override;
  const Question& Asked() const { return asked; }

 private:
  void Build() override;
  View BuildQuestionView();
  View BuildSuccessView();
  View BuildFailView();
  void ShowOnly(Node& view);
  void SetQuestion();
  void OnClickAnswer(size_t index);
  void OnClickRetry();
  void OnClickDoubleReward();
  void Claim(int64_t hearts);

  Question asked;
  bool despawnMathman = false;
  Text* question = nullptr;
  // The line under the sum, which gives the answer once one has been chosen.
  Text* resultDesc = nullptr;
  std::array<Text*, 3> buttonTexts{};
  Node* rectOnQuestion = nullptr;
  Node* rectOnSuccess = nullptr;
  Node* rectOnFail = nullptr;
  Text* amountRewardOnSuccess = nullptr;
  Text* amountRewardOnFail = nullptr;
};
