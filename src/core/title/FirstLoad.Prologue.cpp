/*
 * Builds the prologue's pages hidden, then runs a coroutine that shows them one at a time. The
 * full-screen button only sets a flag, and the coroutine waits on it to turn the page. Running out
 * of pages and skipping both end in EndPrologue, which hides everything and hands control to the
 * stored callback.
 */
#include "core/title/FirstLoad.h"
#include "core/SoundManager.h"
#include "core/title/PrologueImage.h"
#include "ui/kit/Kit.h"

namespace {

constexpr int kPageCount = 5;
constexpr float kPromptDelay = 3;

// A page's picture and its caption share their name.
View Page(int number) {
  const std::string name = fmt::format("prologue_{}", number);
  Views dots;
  for (int page = 1; page <= kPageCount; ++page) {
    dots.push_back(kit::Picture("fx_dot", 14).Tint(page == number ? theme::kCoral : theme::kStone));
  }
  return View().Named(name).Fill().Hidden().With({
      kit::Picture(name).CenteredAt(anchor::kCenter, {0, 170}).Add<PrologueImage>(),
      kit::Row(dots).CenteredAt(anchor::kCenter, {0, -170}),
      kit::Label(name, theme::Sized(theme::kBody, 30))
          .Size(600, 250)
          .CenteredAt(anchor::kCenter, {0, -320})
          .Add<PrologueImage>(0.5f),
  });
}

}  // namespace

View FirstLoad::Prologue() {
  const View root = View().Background("ui_blank", theme::kCream).As(FIELD(prologueRoot)).Fill().Hidden();
  for (int number = 1; number <= kPageCount; ++number) prologuePages.push_back(&Page(number).Into(root.node()).node());
  const View prompt =
      kit::Row({kit::Label("prologue_next", theme::Colored(theme::kBody, theme::kSoftInk)), kit::Picture("ui_next")});
  return root.With({
      prompt.As(FIELD(touchNext)).CenteredAt(anchor::kCenter, {0, -530}),
      View().Named("buttonNext").Fill().OnClick(this, &FirstLoad::OnClickNext),
      kit::Button("prologue_skip", kit::Quiet)
          .Bind(skip)
          .Named("buttonSkip")
          .Width(190)
          .At(anchor::kTopRight, {-28, -28})
          .OnClick(this, &FirstLoad::OnClickSkip),
  });
}

void FirstLoad::StartPrologue(std::function<void()> callback) {
  onlickSkip = std::move(callback);
  prologueRoutine = StartRoutine(PrologueRoutine());
  SoundManager::PlayMusic("bgm_prologue");
}

Routine FirstLoad::PrologueRoutine() {
  skip->alpha = 0;
  prologueRoot->SetActive(true);
  for (int page = 0; page < kPageCount; ++page) {
    // After an early tap, the fade begun for the page before may still be pending; left alive, it
    // would bring the prompt up too soon on this page.
    tween::Kill(*touchNext);
    touchNext->alpha = 0;
    tween::Fade(*touchNext, 1, 1).SetDelay(kPromptDelay);
    if (page == 1) tween::Fade(*skip, 1, 1);
    if (page > 0) prologuePages[page - 1]->SetActive(false);
    prologuePages[page]->SetActive(true);
    // Cleared for each page, so that a tap left over from earlier cannot turn this one.
    next = false;
    co_await WaitUntil([this] { return next; });
  }
  EndPrologue();
}

void FirstLoad::OnClickSkip() {
  // Stopped first, so that the routine cannot go on to turn pages or reach EndPrologue a second
  // time.
  prologueRoutine.Stop();
  EndPrologue();
}

void FirstLoad::EndPrologue() {
  prologueRoot->SetActive(false);
  // The member is emptied before the call, so the callback cannot run twice, and one that starts
  // the prologue again keeps its newly stored callback.
  if (const auto callback = std::exchange(onlickSkip, {})) callback();
}
