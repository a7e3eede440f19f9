#include "core/title/FirstLoad.h"

#include "core/GameMain.h"
#include "data/spec/SpecDataManager.h"
#include "server/NetworkManager.h"
#include "ui/kit/Kit.h"

namespace {

constexpr Vec2 kFullBar{480, 30};
// A bar this wide counts as full.
constexpr float kNearlyFullWidth = 400;
// The view comes down from the sky by this much.
constexpr float kSlide = 464.99f;

// By event type: the colour of each background's top edge, which continues the sky above it.
constexpr std::array bgColors{Color::Hex(0xa9def5), Color::Hex(0x6c5aa0), Color::Hex(0x7fa3d8),
                              Color::Hex(0xffc6d6), Color::Hex(0xb6e8f2), Color::Hex(0x7fd0f5)};

// The server may never have answered, and then no texts are loaded.
std::string PanelText(std::string_view key) {
  return SpecDataManager::Initialized ? ToLocalizedString(key) : SpecDataManager::BuiltInText(key);
}

// The start asks again at its own pace for what the server fails; the player hears of it when that has gone on for a
// while.
bool ServerLost() {
  return IRVManager::Instance().CurrentNetStatus() == IRVManager::Status::Error || NetworkManager::StartFailingLong();
}

// The Director with bad news, and the one button that is left. It lies over the age gate too.
Node& ShowQuitPanel(Component& owner, std::string name, Sprite sign, std::string_view headingKey,
                    std::string_view textKey) {
  const View frame =
      kit::Frame({}, {.width = 560})
          .Column({
              kit::Well({kit::Row({kit::Picture("dog00_00", 150), kit::Picture(sign, 96)}).Justified(Align::Center)}),
              kit::Words(PanelText(headingKey), theme::Sized(theme::kHeading, 32)).Named("heading"),
              kit::Words(PanelText(textKey)).Named("content"),
              kit::ButtonWith({kit::Words(PanelText("title_quit"), theme::kHeading)})
                  .Named("buttonQuit")
                  .OnClick(&owner, Loop::Quit),
          });
  tween::PopIn(frame.node(), 0.1f);
  return kit::CanvasIn(owner.node(), std::move(name), theme::order::kTitlePanels).With({kit::Dim(), frame}).node();
}

}  // namespace

void FirstLoad::Awake() {
  node().Add<Canvas>(theme::order::kTitleScreen);
  View(node()).With({
      View().Background("ui_blank").As(FIELD(bgColor)).Fill().Solid(),
      kit::Picture("title_bg_0").As(FIELD(bg)).Size(720, 2150).CenteredAt(anchor::kCenter, {0, -kSlide}),
      kit::Picture("title_logo").As(FIELD(title)).CenteredAt(anchor::kCenter, {0, 400}),
      LoadingBar(),
      LoginButtons(),
      kit::Words(fmt::format("version {}", GameConfiguration::AppVersion), theme::kSmall)
          .Named("versionText")
          .At(anchor::kBottomRight, {-16, 12}),
      Prologue(),
  });
  title->alpha = barRoot->alpha = 0;
  InitBaackground(PeriodicEvent::EventType::None);
}

View FirstLoad::LoadingBar() {
  constexpr float kRim = 8;
  const View fill = View().Background("ui_pill", theme::kCoral).As(FIELD(bar)).Size(kFullBar.y, kFullBar.y);
  return View()
      .Background("ui_pill_outlined")
      .As(FIELD(barRoot))
      .Size(kFullBar.x + 2 * kRim, kFullBar.y + 2 * kRim)
      .CenteredAt(anchor::kCenter, {0, -480})
      .With({fill.At(anchor::kLeft, {kRim, 0})
                 .With({kit::Picture("icon_foot", 58).CenteredAt(anchor::kRight, {-14, 2})})});
}

View FirstLoad::LoginButtons() {
  GameMain* game = &GameMain::Instance();
  return kit::Column({
                         kit::IconButton("icon_foot", "login_guest")
                             .Named("buttonGuest")
                             .OnClick(game, &GameMain::OnClickGuestLogin),
                         kit::IconButton("icon_person", "login_account", kit::Cream)
                             .Named("buttonAccount")
                             .OnClick(game, &GameMain::OnClickGoogleLogin),
                     })
      .As(FIELD(loginButtons))
      .Width(440)
      .CenteredAt(anchor::kCenter, {0, -470})
      .Hidden();
}

void FirstLoad::Start() {
  GameMain::Instance().onForceUpdate.Connect(this, &FirstLoad::OnForceUpdate);
  StartRoutine(TitleSequence());
  StartRoutine(WatchServer());
}

void FirstLoad::InitBaackground(PeriodicEvent::EventType type) {
  const auto index = static_cast<size_t>(type);
  bg->SetSprite(fmt::format("title_bg_{}", index));
  bgColor->color = bgColors[index];
}

Routine FirstLoad::TitleSequence() {
  co_await WaitUntil([] { return Preferences::GetInt("prologue") != 0; });
  co_await WaitUntil([] { return IRVManager::Instance().CurrentNetStatus() == IRVManager::Status::NetVerified; });
  tween::Fade(*title, 1, 2).SetDelay(0.5f).SetEase(Ease::Linear);
  // The bar comes when the house has moved out of its way.
  tween::Fade(*barRoot, 1, 0.5f).SetDelay(1.3f);
  co_await tween::MoveLocalY(bg->node(), 0, 2).SetEase(Ease::InOutSine);
  step = 1;
  // The login may take the bar over, so the time is waited for rather than the animation.
  FillBar();
  co_await WaitSeconds(kBarSeconds);
  step = 2;
}

Tween FirstLoad::FillBar() {
  tween::Kill(*bar);
  return tween::Resize(*bar, kFullBar, kBarSeconds).SetEase(Ease::Linear);
}

bool FirstLoad::HideLoadingBar() {
  const auto hide = [this] { barRoot->SetActive(false); };
  if (bar->RequestedSize().x < kNearlyFullWidth) {
    FillBar().OnComplete(hide);
    return false;
  }
  hide();
  return true;
}

void FirstLoad::ShowLoginButtons(bool show) {
  loginButtons->SetActive(show);
  if (show) tween::PopIn(*loginButtons);
}

// The start goes on trying behind the panel, and goes on by itself once the server answers as it should.
Routine FirstLoad::WatchServer() {
  for (;;) {
    co_await WaitUntil(ServerLost);
    Node& panel = ShowQuitPanel(*this, "popupNetworkLost", "icon_wifi_off", "title_lost_heading", "title_lost_content");
    co_await WaitUntil(std::not_fn(ServerLost));
    panel.Destroy();
  }
}

void FirstLoad::OnForceUpdate() {
  popupForceUpdate =
      &ShowQuitPanel(*this, "popupForceUpdate", "icon_gift", "title_update_heading", "title_update_content");
}
