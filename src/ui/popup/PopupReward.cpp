/*
 * Fills the one reward window, opens it and runs its animations. The other ways to show it end in
 * the Show that takes a size and a whole line, which sets picture and text before opening. Open
 * starts the pop-ins, and Celebrate follows once the window's own has finished. A Show while the
 * window is open replaces its content without playing the opening again, as OpenPopup ignores an
 * open window.
 */
#include "ui/popup/PopupReward.h"

#include "core/SoundManager.h"
#include "core/util/Utils.h"
#include "ui/popup/FramePopIn.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr Vec2 kDefaultPictureSize{243, 276};
constexpr float kRayDegreesPerSecond = 18;

// The localisation key for a line with the amount in it, and the name of the sprite.
struct CurrencyLook {
  const char* amountKey;
  const char* picture;
};

CurrencyLook LookOf(CurrencyType type) {
  switch (type) {
    case CurrencyType::Heart: return {"shop_5", "reward_hearts"};
    case CurrencyType::FootPrint: return {"foot_print_count", "reward_paws"};
    case CurrencyType::Jewel: return {"shop_4", "reward_jewels"};
    case CurrencyType::Clam: return {"currency_clam_cnt", "reward_clams"};
    default: return {"reward_points", "reward_gift"};
  }
}

// A single burst that waits for Celebrate to play it, whereas Twinkles emits at a steady rate.
ParticleSystem::Settings Confetti() {
  return {.sprites = {"fx_confetti", "fx_confetti", "fx_dot"},
          .colors = {theme::kYellow, theme::kCoral, theme::kMint, theme::kSky, theme::kLilac, theme::kPink},
          .burst = 90,
          .area = {120, 40},
          .seconds = {1.4f, 2.4f},
          .speed = {450, 1250},
          .degrees = {25, 155},
          .scale = {0.7f, 1.3f},
          .spin = {-420, 420},
          .gravity = {0, -700},
          .drag = 1.9f,
          .playOnEnable = false};
}

ParticleSystem::Settings Twinkles() {
  return {.sprites = {"fx_sparkle"},
          .colors = {theme::kYellow, theme::kWhite},
          .rate = 7,
          .area = {340, 260},
          .seconds = {0.6f, 1.1f},
          .speed = {5, 25},
          .scale = {0.7f, 1.4f},
          .endScale = 0.2f};
}

}  // namespace

PopupReward& PopupReward::Show(Sprite sprite, float size, std::string text) {
  // Get throws std::logic_error if no template was added for this window.
  PopupReward& window = PopupManager::Get<PopupReward>().SetImage(sprite, size).SetContent(std::move(text));
  PopupManager::OpenPopup(kType);
  return window;
}

PopupReward& PopupReward::Show(Sprite sprite, std::string_view what) {
  return Show(sprite, kPictureEdge, Localized("popup_reward_content", what));
}

PopupReward& PopupReward::Show(CurrencyType type, int64_t amount) {
  // The line is localised twice: for 1200 hearts, "shop_5" receives the formatted number, and the
  // result goes into "popup_reward_content".
  return Show(LookOf(type).picture, AmountText(type, amount));
}
void PopupReward::ShowClams(int64_t amount) {
  Show("reward_clams", kPictureEdge, Localized("reward_clam", N0(amount)));
}

std::string PopupReward::AmountText(CurrencyType type, int64_t amount) {
  return Localized(LookOf(type).amountKey, N0(amount));
}

void PopupReward::Build() {
  Window("popup_reward_title", {.width = 540})
      .Column({
          View().Height(330).With({
              kit::Picture("reward_rays").As(FIELD(rays)),
              View().Add<ParticleSystem>(Twinkles()),
              View().As(FIELD(prize)).With({kit::Picture().As(FIELD(icon))}),
          }),
          kit::Label({}, theme::Sized(theme::kHeading, 30)).As(FIELD(content)),
          kit::Button("popup_reward_thanks").Named("buttonConfirm").OnClick(this, &Popup::OnClickClose),
      });
  // Goes on the popup's own node, not in the column, so that it takes no part in the column's
  // layout.
  View().Add<ParticleSystem>(Confetti()).Bind(confetti).Offset({0, 40}).Into(node());
  SetImage({});
}

PopupReward& PopupReward::SetImage(Sprite sprite, float size) {
  icon->SetSprite(sprite ? sprite : "reward_gift");
  sprite ? Utils::SetNativeSize(*icon, size) : icon->node().SetSize(kDefaultPictureSize);
  // Icons and characters are drawn small, and would be lost in the sunburst.
  const Vec2 shown = icon->node().RequestedSize();
  // Enlarges by what the longer edge lacks: at size 213, an edge of 150 gives 1.42, while 100
  // would give 2.13 and is held at 2. The lower bound keeps larger pictures from shrinking, and
  // the 1 in the max prevents division by zero.
  icon->node().SetScale(std::clamp(size / std::max({shown.x, shown.y, 1.f}), 1.f, 2.f));
  return *this;
}

PopupReward& PopupReward::SetContent(std::string text) {
  content->SetText(std::move(text));
  return *this;
}

void PopupReward::Open() {
  Popup::Open();
  SoundManager::PlaySFX("ui_sfx_positive_2");
  tween::PopIn(*prize, 0.8f).SetEase(Ease::OutElastic).SetDelay(0.08f);
  PopInOnScreen(*popupRect).OnComplete([this] { Celebrate(); });
}

void PopupReward::Celebrate() {
  SoundManager::PlaySFX("ui_sfx_firecracker");
  confetti->Play();
}

void PopupReward::Update() {
  // Scaled by the frame's time, so a full turn takes 20 seconds at any frame rate.
  rays->rotation -= kRayDegreesPerSecond * Time::Delta();
  // Swings 5 units either way about every 2.5 seconds. It sets y outright, so another offset given
  // to the prize's y would be lost.
  prize->position.y = 5 * static_cast<float>(std::sin(Time::Now() * 2.5));
}
