/*
 * Builds the settings window, fills it from the player's record on opening and writes changes back
 * as they are made, so there is no step to confirm or cancel them. The coupon and account overlays
 * live beside the window's column and are opened by its buttons. UpdateView is the one place that
 * fits the window to the login method and the push setting, and runs on opening and after the push
 * switch is tapped.
 */
#include "ui/settings/PopupSettings.h"

#include "core/GameConfiguration.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/UserConfiguration.h"
#include "data/PlayerDataManager.h"
#include "engine/platform/Links.h"
#include "server/windows/PopupRedeem.h"
#include "services/AccountService.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Diorama.h"

namespace {

constexpr float kWidth = 500;
constexpr float kHeight = 793;
// The extra 100 makes room for the account button, which is shown to guests alone.
constexpr float kGuestHeight = 893;

// Signing in happens on the title screen, which offers its buttons again when no method is stored.
class AccountSwitch final : public Overlay {
  void Awake() override {
    // With closable off, the cancel button is the window's own way back without quitting.
    Window("account_title", {.width = 560, .ribbon = kit::Ribbon::Sky, .closable = false})
        .Column({
            kit::Vignette("services_lawn",
                          {kit::Figure("scenery_cottage", {-70, 14}, 0.6f), kit::Figure("dog00_00", {95, 12}, 1.3f)}),
            kit::Label("account_content"),
            kit::Row({
                kit::Button("account_cancel", kit::Quiet).Named("cancelQuitButton").OnClick(this, &Overlay::Close),
                kit::Button("account_quit").Named("quitButton").OnClick(this, OnClickQuit),
            }),
        });
  }

  static void OnClickQuit() {
    // Written before quitting, so that the next start reads the changed method.
    Preferences::SetString(AccountService::kMethodKey, "");
    Loop::Quit();
  }
};

// In English whatever the player's language, since it is support who reads it. The device is named by its fingerprint:
// its identifier would let whoever reads the mail sign in as the player.
void OnClickEmail() {
  // The blank lines after "Content" leave room for the player's message above the device details.
  const std::string body = fmt::format(
      "Content : \n\n\n\nDevice Model : {}\nDevice OS : {}\nDevice Id :{}\nGame Version : {}\nId : {}\nLanguage :{}\n",
      Device::Model(), Device::OperatingSystem(), Device::Fingerprint(), GameConfiguration::AppVersion,
      PlayerDataManager::UID, Device::LanguageName());
  // Subject and body are escaped because spaces and line breaks cannot stand raw in a mailto link,
  // and an "&" in the body would start a new field.
  Links::Open(fmt::format("mailto:{}?subject={}&body={}", GameConfiguration::GlobalSetting::SupportMail,
                          Links::EscapeURL("Tibblefold Contact"), Links::EscapeURL(body)));
}

void OnSetBgm(float volume) {
  // Stored first, because UpdateVolume is handed no value and has to find the new one already set.
  Player().SetBGM(volume);
  SoundManager::UpdateVolume();
}

void OnSetSfx(float volume) {
  Player().SetSFX(volume);
  SoundManager::UpdateVolume();
}

void OnClickPP() { Links::Open(GameConfiguration::GlobalSetting::PrivacyURL); }

// The policy exists in these two languages.
View PrivacyButton() {
  // Read while the window is built, so the label keeps the language of that moment. Any language
  // but Korean gets the English words.
  const bool korean = UserConfiguration::Language() == SystemLanguage::Korean;
  return kit::ButtonWith(
      {kit::Picture("icon_lock", 42), kit::Words(korean ? "개인정보 처리방침" : "Privacy Policy").Named("privacyText")},
      kit::Cream);
}

// The caption sits directly above its control, and the column takes the width that the icon
// leaves.
View Setting(Sprite icon, std::string_view key, View control) {
  return kit::Row({kit::Picture(icon, 52),
                   kit::Column({kit::Label(key, theme::Left(theme::kSmall)).Height(26).Offset({16, -6}), control})
                       .Spacing(0)
                       .Grow()})
      .Spacing(4);
}

}  // namespace

void PopupSettings::Build() {
  Window("settings_title", {.width = kWidth, .height = kHeight})
      .Column({
          BuildSound(),
          BuildPush(),
          kit::IconButton("icon_person", "settings_account", kit::Sky)
              .As(FIELD(googleLoginButton))
              .OnClick(this, &PopupSettings::OnClickGoogleLogin),
          kit::IconButton("icon_coupon", "settings_coupon")
              .Named("buttonCoupon")
              .OnClick(this, &PopupSettings::OnClickCoupon),
          kit::IconButton("icon_mail", "settings_contact", kit::Cream).Named("buttonEmail").OnClick(this, OnClickEmail),
          PrivacyButton().Named("buttonPrivacy").OnClick(this, OnClickPP),
          kit::Label({}, theme::kNote).As(FIELD(uid)).Grow(),
      });
  // Added to the popup's node after the window, outside its column. The buttons and Close rely on
  // the two pointers set here.
  View(node()).With(
      {View().Add<PopupRedeem>().As(FIELD(popupRedeem)), View().Add<AccountSwitch>().As(FIELD(popupQuit))});
}

View PopupSettings::BuildSound() {
  const View well = kit::Well({
      Setting("icon_music", "settings_music", kit::Slider().As(FIELD(bgmVolume))),
      Setting("icon_sound", "settings_sound", kit::Slider().As(FIELD(sfxVolume))),
  });
  // The sliders exist only once the well above has been put together, so the handlers cannot be
  // connected earlier.
  bgmVolume->onValueChanged.Connect(this, OnSetBgm);
  sfxVolume->onValueChanged.Connect(this, OnSetSfx);
  return well.Spacing(4);
}

View PopupSettings::BuildPush() {
  // The label starts empty and is kept in pushOffText, which UpdateView fills with either wording.
  // The fixed size without growth keeps the button the same for both.
  const View button = kit::Button({}).As(FIELD(pushButton)).Bind(pushOffText).Size(150, 68).Grow(0);
  return kit::Well({kit::Row({
                                 kit::Picture("icon_notice", 52),
                                 kit::Label("settings_push", theme::Left(theme::kSmall)).Grow(),
                                 button.OnClick(this, &PopupSettings::OnClickPush),
                             })
                        .Spacing(20)});
}

void PopupSettings::Open() {
  Popup::Open();
  // Set without notifying, or showing the stored volumes would run the handlers and write them
  // straight back.
  bgmVolume->SetValueWithoutNotify(Player().BGM());
  sfxVolume->SetValueWithoutNotify(Player().SFX());
  uid->SetText(fmt::format("uid: {}", PlayerDataManager::UID));
  UpdateView();
}

void PopupSettings::Close() {
  // Both overlays are closed whether or not they are open. The window is kept for reuse, so one
  // left open could still be there at the next opening.
  popupRedeem->Close();
  popupQuit->Close();
  Popup::Close();
}

void PopupSettings::UpdateView() {
  // Only the stored method "guest" gives the height of 893 and the account button; any other value
  // gives 793 and hides it.
  const bool guest = Preferences::GetString(AccountService::kMethodKey) == "guest";
  popupRect->SetSize({kWidth, guest ? kGuestHeight : kHeight});
  googleLoginButton->SetActive(guest);
  const bool off = Player().PushOff();
  pushOffText->SetText(ToLocalizedString(off ? "ui_push_off" : "ui_push_on"));
  View(pushButton->node())
      .Background(ResourceManager::Common(off ? CommonResource::ButtonNegative : CommonResource::ButtonPositive));
}

// Does not sign in by itself: it opens the question whose confirmation quits the game.
void PopupSettings::OnClickGoogleLogin() { popupQuit->Open(); }

void PopupSettings::OnClickCoupon() { popupRedeem->Open(); }

void PopupSettings::OnClickPush() {
  // Flipped first, since both the button and the alert read the new state: from on, PushOff
  // becomes true and the alert is "ui_push_off_alert".
  Player().SetPushOff(!Player().PushOff());
  UpdateView();
  GameUIManager::ShowAlert(ToLocalizedString(Player().PushOff() ? "ui_push_off_alert" : "ui_push_on_alert"));
}
