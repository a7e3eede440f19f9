/*
 * Runs the quiz through three views, for the question, success and failure, one of which is active
 * at a time. SetQuestion draws a sum and shows the first; OnClickAnswer checks the choice and
 * switches to one of the others. From there Claim pays and closes, a retry returns to SetQuestion,
 * and giving up closes without pay. despawnMathman remembers that an answer was given, and Close
 * turns it into MathMan::exit.
 */
#include "guests/quiz/PopupMathMan.h"

#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "guests/GuestPortrait.h"
#include "guests/quiz/MathMan.h"
#include "services/AdNetworkManager.h"
#include "ui/popup/PopupReward.h"

namespace {

constexpr Text::Style kChalk{.size = 54, .color = theme::kWhite, .wrap = false};
constexpr Text::Style kAmount = theme::Sized(theme::kNumber, 36);
constexpr std::string_view kPlacement = "math_man";

View Prize(View amount) { return kit::Well({kit::Row({kit::Picture("icon_heart", 44), amount})}); }

}  // namespace

void PopupMathMan::Build() {
  const View board = kit::Picture("quiz_board")
                         .With({
                             kit::Label({}, kChalk).Size(320, 70).At(anchor::kCenter, {0, 38}).As(FIELD(question)),
                             kit::Label({}, kChalk)
                                 .Tint(theme::kYellow)
                                 .Size(320, 70)
                                 .At(anchor::kCenter, {0, -28})
                                 .As(FIELD(resultDesc)),
                         });
  Window("popup_math_man_title", {.width = 640, .ribbon = kit::Ribbon::Lilac})
      .Column({
          kit::Row({board, View().Add<GuestPortrait>(6).Size(176, 200)}).Spacing(4),
          BuildQuestionView().As(FIELD(rectOnQuestion)),
          BuildSuccessView().As(FIELD(rectOnSuccess)),
          BuildFailView().As(FIELD(rectOnFail)),
      });
}

View PopupMathMan::BuildQuestionView() {
  Views buttons;
  for (size_t index = 0; index < buttonTexts.size(); ++index) {
    // The index is captured by value, as the click comes after the loop has ended. It selects the
    // same position in buttonTexts and in asked.choices, so both must keep the same length.
    buttons.push_back(kit::ButtonWith({kit::Label({}, kAmount).Grow().Bind(buttonTexts[index])}, kit::Sky)
                          .Height(100)
                          .Named(fmt::format("buttonAnswer{}", index))
                          .OnClick(this, [this, index] { OnClickAnswer(index); }));
  }
  return kit::Column({kit::Label("popup_math_man_content"), kit::Row(buttons)}).Spacing(18);
}

View PopupMathMan::BuildSuccessView() {
  return kit::Column({
                         kit::Label("popup_math_man_success", theme::Colored(theme::kHeading, theme::kGood)),
                         Prize(kit::Label({}, kAmount).As(FIELD(amountRewardOnSuccess))),
                         kit::Row({
                             kit::Button("popup_guest_collect")
                                 .Named("buttonFreeReward")
                                 .OnClick(this, [this] { Claim(MathMan::ExpectedReward()); }),
                             kit::AdvertButton("popup_guest_double")
                                 .Named("buttonDoubleReward")
                                 .OnClick(this, &PopupMathMan::OnClickDoubleReward),
                         }),
                     })
      .Spacing(18);
}

View PopupMathMan::BuildFailView() {
  return kit::Column({
                         kit::Label("popup_math_man_fail", theme::Colored(theme::kHeading, theme::kBad)),
                         Prize(kit::Label({}, kAmount).As(FIELD(amountRewardOnFail))),
                         kit::Row({
                             kit::Button("popup_math_man_give_up", kit::Quiet)
                                 .Named("buttonGiveUp")
                                 .OnClick(this, &Popup::OnClickClose),
                             kit::AdvertButton("popup_math_man_retry")
                                 .Named("buttonRetry")
                                 .OnClick(this, &PopupMathMan::OnClickRetry),
                         }),
                     })
      .Spacing(18);
}

void PopupMathMan::Open() {
  Popup::Open();
  // Both views name the same sum: what has been won, or what a right answer would have paid.
  for (Text* amount : {amountRewardOnSuccess, amountRewardOnFail}) amount->SetText("+" + N0(MathMan::ExpectedReward()));
  SetQuestion();
}

void PopupMathMan::Close() {
  Popup::Close();
  // The exchange clears the flag while reading it, so closing twice raises the signal once. If no
  // answer was given the flag is false and he stays.
  if (std::exchange(despawnMathman, false)) MathMan::exit.Raise();
}

void PopupMathMan::ShowOnly(Node& view) {
  // Compares addresses, so `view` must be one of these three nodes; any other would hide them all.
  for (Node* each : {rectOnQuestion, rectOnSuccess, rectOnFail}) each->SetActive(each == &view);
}

void PopupMathMan::SetQuestion() {
  // A retry withdraws the pending farewell, so he stays if the new sum is closed unanswered.
  despawnMathman = false;
  asked = Question::Draw();
  question->SetText(asked.text);
  resultDesc->SetText("= ?");
  for (size_t index = 0; index < buttonTexts.size(); ++index) {
    buttonTexts[index]->SetText(std::to_string(asked.choices[index]));
  }
  ShowOnly(*rectOnQuestion);
}

void PopupMathMan::OnClickAnswer(size_t index) {
  // Set for right and wrong answers alike, since either one uses up his visit unless a retry
  // follows.
  despawnMathman = true;
  // Compared by value, because the choices are sorted and the answer can be at any of the three
  // positions. For 7+3×4 the button showing 19 is the right one, wherever it stands.
  const bool right = asked.choices[index] == asked.answer;
  resultDesc->SetText(fmt::format("= {}", asked.answer));
  tween::PopIn(resultDesc->node(), 0.3f);
  ShowOnly(right ? *rectOnSuccess : *rectOnFail);
  if (right) SoundManager::PlaySFX("ui_sfx_positive_2");
}

void PopupMathMan::OnClickRetry() {
  // The new sum is drawn in the callback, so the failure view stays up until then.
  AdNetworkManager::Offer(kPlacement, [this] { SetQuestion(); });
}

void PopupMathMan::OnClickDoubleReward() {
  AdNetworkManager::Offer(kPlacement, [this] { Claim(2 * MathMan::ExpectedReward()); });
}

// Shared by the plain and the doubled reward, which differ just in the amount passed in. The same
// figure is credited and then shown in the reward window, after this one has been told to close.
void PopupMathMan::Claim(int64_t hearts) {
  Player().AddCurrency(CurrencyType::Heart, hearts);
  OnClickClose();
  PopupReward::Show(CurrencyType::Heart, hearts);
}
