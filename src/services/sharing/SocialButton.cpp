/*
 * Runs a share from the tap to the reward. A tap starts a routine that hides the interface, waits
 * for the frame to end and has ShareSheet photograph the world; the sheet's answer brings the
 * interface back and may pay. Which app a row stands for comes from a fixed table, and whether it
 * has paid is a flag in the player's saved game data, which both the view and the tap handler
 * consult.
 */
#include "services/sharing/SocialButton.h"

#include "core/GameConfiguration.h"
#include "core/UserConfiguration.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "engine/platform/Links.h"
#include "services/sharing/ShareSheet.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupReward.h"

// `shared` is a pointer to a member, so one piece of code can read and set a different flag for
// each app through GamePlay().*app.shared.
struct SocialButton::App {
  std::string_view key;
  std::string_view target;
  bool GamePlayData::* shared;
  const char* icon;
  bool koreanOnly = false;
};

namespace {

// The targets must be in lower case, since Names lowers only the other side of its comparison. The
// last two rows are for players whose language is Korean.
constexpr SocialButton::App kApps[] = {
    {"facebook", "com.facebook.katana", &GamePlayData::socialSharedFacebook, "icon_friends"},
    {"instagram", "com.instagram.android", &GamePlayData::socialSharedInstagram, "icon_camera"},
    {"line", "jp.naver.line.android", &GamePlayData::socialSharedLine, "services_chat"},
    {"twitter", "com.twitter.android", &GamePlayData::socialSharedTwitter, "icon_mail"},
    {"kakaostory", "com.kakao.story", &GamePlayData::socialSharedKakaoStory, "icon_album", true},
    {"band", "com.nhn.android.band", &GamePlayData::socialSharedBand, "icon_notice", true},
};

const SocialButton::App& AppOf(std::string_view key) {
  const auto* app = std::ranges::find(kApps, key, &SocialButton::App::key);
  if (app == std::end(kApps)) throw std::invalid_argument("not allowed");
  return *app;
}

// Looks for the target anywhere in the chosen app's identifier, ignoring the case of its ASCII
// letters: "Com.Twitter.Android.Share" matches "com.twitter.android". An empty identifier matches
// none of the targets. The parameter is a copy, so lowering it leaves the caller's string alone.
bool Names(std::string chosenApp, std::string_view target) {
  for (char& letter : chosenApp) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return chosenApp.find(target) != std::string::npos;
}

// The shop is scaled away and not closed, since the row's routine would end with it.
void ShowInterface(bool shown) {
  if (Popup* shop = PopupManager::FindCreated(Popup::Type::Shop)) shop->node().SetScale(shown ? 1 : 0);
  Hud().SetCanvasesEnabled(shown);
  PopupManager::Blocker().visible = shown;
}

}  // namespace

std::vector<std::string_view> SocialButton::Keys() {
  std::vector<std::string_view> keys;
  for (const App& each : kApps) keys.push_back(each.key);
  return keys;
}

// The reference is to an entry of the constant table, so it stays valid for as long as the row
// lives.
SocialButton::SocialButton(std::string_view key) : app(AppOf(key)) {}

std::string_view SocialButton::GetTarget() const { return app.target; }
bool SocialButton::AlreadyShared() const { return GamePlay().*app.shared; }

void SocialButton::Awake() {
  const std::string name = fmt::format("social_{}", app.key);
  View(node())
      .Named(name)
      .Row({
          kit::Picture(app.icon, 58),
          kit::Column({
                          kit::Label(name, theme::Left(theme::kBody)),
                          kit::Row({kit::Picture("icon_jewel", 26), kit::Label({}, theme::kSmall).As(FIELD(amount))})
                              .Spacing(kit::kTightGap)
                              .Justified(Align::Start),
                      })
              .Spacing(2)
              .Grow(),
          kit::Button("share_send", kit::Sky)
              .Named("buttonShare")
              .Size(170, 68)
              .Grow(0)
              .OnClick(this, &SocialButton::OnClickShare),
      })
      .Background("ui_round")
      .Spacing(16)
      .Padding({16, 12});
}

void SocialButton::UpdateView() {
  // A row is hidden once its app has paid, and a Korean-only row is also hidden in other
  // languages.
  SetActive(!AlreadyShared() && (!app.koreanOnly || UserConfiguration::Language() == SystemLanguage::Korean));
  amount->SetText(Localized("shop_4", OptionInt("SOCIAL_SHARE_REWARD")));
}

void SocialButton::OnClickShare() {
  if (AlreadyShared()) return;
  // For this app the game's social page is opened as well, and the share then goes on as for the
  // others.
  if (app.key == "instagram") Links::Open(GameConfiguration::GlobalSetting::SocialURL);
  StartRoutine(TakeScreenshotAndShare());
}

Routine SocialButton::TakeScreenshotAndShare() {
  ShowInterface(false);
  // The interface was hidden just above, and the picture is taken only after the frame has ended.
  co_await WaitEndOfFrame();
  ShareSheet::ShareScreen(std::string(GetTarget()), [this](const ShareSheet::Result& result) {
    // The interface comes back whatever the answer, including a cancelled sheet or a failed
    // photograph.
    ShowInterface(true);
    if (result.shared && Names(result.app, GetTarget())) ProcessReward();
  });
}

void SocialButton::ProcessReward() {
  // The flag is set first, because UpdateView below reads it to hide the row, and a later tap
  // reads it to do nothing.
  GamePlay().*app.shared = true;
  const int64_t jewels = OptionLong("SOCIAL_SHARE_REWARD");
  Player().AddCurrency(CurrencyType::Jewel, jewels, "social_share");
  PopupReward::Show(CurrencyType::Jewel, jewels);
  UpdateView();
  // Raised last, so that listeners find the jewels added and the row already hidden.
  OnShared.Raise();
}
