/*
 * Builds the rest dial once, hidden, and redraws it from the numbers that UpdateView is given. The
 * share drives the radial fill, while the seconds drive the text and decide whether the dial is
 * seen at all.
 */
#include "staff/dogs/StaffUIElement.h"

#include "core/ResourceManager.h"
#include "ui/kit/Kit.h"

namespace {

constexpr size_t kSleepingSprite = 4;
constexpr float kEdge = 74;

}  // namespace

void StaffUIElement::Awake() {
  const View time = kit::Label({}, theme::OneLine(theme::Sized(theme::kSmall, 15))).Tint(theme::kCream);
  View(node())
      .Size(kEdge, kEdge)
      .With({
          kit::Picture("ui_circle", kEdge),
          kit::Picture("ui_disc", kEdge - 12).Tint(theme::kLilac).Offset({0, 2}).As(FIELD(blocker)),
          kit::Picture({}, kEdge - 14).Offset({1, 10}).As(FIELD(sleeper)),
          kit::Tag({time.As(FIELD(remainedTime))}, theme::kInk)
              .Size(kEdge - 4, 22)
              .Padding({4, 0})
              .CenteredAt(anchor::kBottom, {0, 6}),
      })
      .Hidden();
  // The blocker is assigned while the tree above is built, so its fill can be set only afterwards.
  blocker->fill = Image::Fill::Radial;
}

void StaffUIElement::UpdateView(double per, double sec) {
  // Read before SetActive changes it, so that the pop plays when the dial appears and not on each
  // update.
  const bool wasShown = node().ActiveSelf();
  SetActive(sec > 0);
  if (sec <= 0) return;
  if (!wasShown) tween::PopIn(node());
  sleeper->SetSprite(ResourceManager::GetCurrentDogSprite(staffId)[kSleepingSprite]);
  blocker->fillAmount = static_cast<float>(std::clamp(per, 0.0, 1.0));
  remainedTime->SetText(Localized("ui_staff_rest_seconds", SaturateCast<int>(sec)));
}
