/*
 * Shows the pages that Dialogue sends on the bus and turns taps into requests for the next one.
 * Each UPDATE sets the talker and restarts the typing routine. The press and the release of a tap
 * do different jobs: the press can complete the text, and the release turns the page if the press
 * began on a complete one. The view never steps the dialogue itself; it sends NEXT and waits for
 * another UPDATE.
 */
#include "progression/dialogue/DialogueView.h"

#include "core/GameEventManager.h"
#include "core/ResourceManager.h"
#include "core/UserConfiguration.h"
#include "engine/text/RichText.h"
#include "progression/dialogue/Dialogue.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kEnglishLetterSeconds = 0.01f;
constexpr float kLetterSeconds = 0.03f;
// A second tap within this time is a bounce of the first.
constexpr double kTapInterval = 0.25;

constexpr Text::Style kSpeech = theme::Left(theme::Sized(theme::kBody, 28));
constexpr float kBoxWidth = 692;
constexpr float kTextWidth = 612;
constexpr float kLeastTextHeight = 124;
constexpr float kBottomMargin = 14;
constexpr float kSlideIn = 50;
constexpr float kPortraitScale = 1.8f;
// From the box's top right corner to the talker's feet, which the box hides.
constexpr Vec2 kPortraitPlace{-130, -44};

}  // namespace

void DialogueView::Awake() {
  // The empty view keeps the box at least 124 high for short texts, and the hidden text stretches
  // it for long ones. The typed text is pinned to the top, so its first line stays put while more
  // is added.
  const View words = kit::Stack({
      View().Size(kTextWidth, kLeastTextHeight),
      kit::Words({}, kSpeech).Bind(wholeText).Width(kTextWidth),
      kit::Words({}, kSpeech).As(FIELD(content)).Width(kTextWidth).At(anchor::kTop),
  });
  const View nameTag = kit::Row({kit::Words({}, theme::OneLine(theme::Sized(theme::kBody, 26))).As(FIELD(talkerName))})
                           .Background("ui_pill_outlined", theme::kYellow)
                           .Padding({36, 0})
                           .Height(56);
  const View box = kit::Column({words})
                       .Background("ui_speech")
                       .Padding({40, 48, 40, 40})
                       .Width(kBoxWidth)
                       .With({
                           nameTag.At(anchor::kTopLeft, {30, 28}),
                           kit::Picture("ui_next").As(FIELD(nextMark)).CenteredAt(anchor::kBottomRight, {-42, 42}),
                       });
  const View talker = kit::Picture().As(FIELD(portrait)).At(anchor::kTopRight, kPortraitPlace).Pivot(anchor::kBottom);
  View(node()).Solid().With({kit::Stack({talker, box}).Bind(panel).At(anchor::kBottom)});

  // Hidden by its visible flag and left in the stack, where it still takes up its room.
  wholeText->node().visible = false;
  tween::MoveLocalY(*nextMark, 35, 0.4f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void DialogueView::OnEnable() {
  tween::Kill(*panel);
  panel->position.y = -kSlideIn;
  // The height of the strip below the safe area, in canvas units. If it is 34 the panel comes to
  // rest at 48, and without such a strip at 14.
  const float unsafe = Screen::ToCanvas(Screen::SafeRect().min).y - Screen::CanvasRect().min.y;
  tween::MoveLocalY(*panel, unsafe + kBottomMargin, 0.2f).SetEase(Ease::OutBack);
}

void DialogueView::RegisterEvent() {
  GameEventManager::Listen(DialogueEvent::UPDATE, this, &DialogueView::OnUpdateDialogue);
}

void DialogueView::OnUpdateDialogue(const std::shared_ptr<Dialogue>& dialogue) {
  ShowTalker(dialogue->Talker());
  // Otherwise the routine of the previous page could go on writing its letters into this one.
  StopAllRoutines();
  StartRoutine(ShowText(dialogue->Content()));
}

void DialogueView::ShowTalker(const std::string& talker) {
  talkerName->SetText(ToLocalizedString(talker));
  portrait->SetSprite(ResourceManager::GetTalkerSprite(talker));
  Node& figure = portrait->node();
  figure.SetSize(portrait->sprite().Size() * kPortraitScale);
  tween::Kill(figure);
  figure.scale = {1.05f, 0.9f};
  tween::Scale(figure, 1, 0.25f).SetEase(Ease::OutBack);
}

Routine DialogueView::ShowText(std::string text) {
  const bool english = UserConfiguration::Language() == SystemLanguage::English;
  const int length = RichTextLength(text);
  // Clears what the last page left: an old tap must not complete this text, nor a press that began
  // earlier turn this page.
  mousedown = turnsPage = nextMark->visible = false;
  inputLock = true;
  wholeText->SetText(text);
  content->SetText({});
  for (int count = 0; count < length;) {
    // A tap is used up here and jumps to the full length, which ends the loop after this step.
    // Without one, 40 letters take about 0.4 s in English and 1.2 s in other languages.
    count = std::exchange(mousedown, false) ? length : count + 1;
    content->SetText(RichTextSubString(text, count));
    co_await WaitRealSeconds(english ? kEnglishLetterSeconds : kLetterSeconds);
  }
  inputLock = false;
  nextMark->visible = true;
}

void DialogueView::OnPointerDown(const Touch&) {
  // Decided at the press, because the typing may end before the finger is lifted; the tap that
  // completes a text would then turn the page as well.
  turnsPage = !inputLock;
  if (Time::Now() - lastClick <= kTapInterval) return;
  mousedown = true;
  // Counts from the last press that was accepted: after one at 0 s, a press at 0.2 s is dropped
  // and one at 0.3 s counts.
  lastClick = Time::Now();
}

void DialogueView::OnPointerClick(const Touch&) {
  if (turnsPage) GameEventManager::Send(DialogueEvent::NEXT);
}
