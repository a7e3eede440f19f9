/*
 * Builds the age gate with a notice in the device's language, reads three digit fields and stores
 * an age computed from them. The confirm button and a submit in any field take the same path
 * through AgeOf, which rejects the date or yields at least 1. HasAge can therefore read a stored
 * zero as a question not yet answered.
 */
#include "core/title/PopupAge.h"

#include "core/GameConfiguration.h"
#include "core/UserConfiguration.h"
#include "engine/platform/Links.h"
#include "ui/kit/Kit.h"

namespace {

constexpr std::string_view kAgeKey = "age";
constexpr int kEarliestYear = 1901;
constexpr int kGreatestAge = 100;

struct Notice {
  const char* content;
  // Used by the languages whose entry gives the content alone.
  const char* privacy = "Privacy Policy";
};

// What is promised about the date is part of the program: balance data from a server cannot reword it.
Notice NoticeIn(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Korean:
      return {
          "이 게임은 가족용으로 제작되었습니다. 이 게임에서는 사용자의 생년월일을 입력받습니다. 이 정보는 게임을 "
          "이용하기 위한 연령 확인 용도로만 사용되며, 외부로 노출되지 않습니다.",
          "개인정보 처리방침"};
    case SystemLanguage::Japanese:
      return {
          "このゲームは家族向けに制作されています。このゲームではユーザーの生年月日を入力していただきます。この情報は、"
          "ゲームをプレイするための年齢確認の目的でのみ使用され、外部には公開されません。"};
    case SystemLanguage::ChineseTraditional:
      return {
          "本遊戲適合全家一起玩樂，未成年人使用應在家長指導下進行。本遊戲會要求使用者輸入出生年月日，此資訊僅用於確認使"
          "用者年齡，並不會外洩。"};
    default:
      return {
          "This game is designed for family use. In this game, users will be asked to enter their date of birth. This "
          "information will only be used for age verification purposes to play the game and will not be disclosed to "
          "external parties."};
  }
}

}  // namespace

bool PopupAge::HasAge() { return Preferences::GetInt(kAgeKey) != 0; }

std::optional<int> PopupAge::AgeOf(int year, int month, int day, int currentYear) {
  // Each part is checked against its own range only, so 31 February passes. Month and day do not
  // affect the age beyond this.
  if (year < kEarliestYear || year > currentYear || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  // With 2024 as the current year, 2015 gives 9, 1901 gives 123 and is cut to 100, and 2024 gives
  // 0 and is raised to 1, which keeps it apart from the zero that HasAge takes for no answer.
  return std::clamp(currentYear - year, 1, kGreatestAge);
}

void PopupAge::Open() {
  const Notice notice = NoticeIn(UserConfiguration::Language());
  const View frame =
      kit::Frame("age_title", {.ribbon = kit::Ribbon::Mint})
          .Column({
              kit::Row({kit::Picture("cat02_00", 96), kit::Picture("dog00_00", 130), kit::Picture("cat01_00", 96)})
                  .Justified(Align::Center)
                  .Aligned(Align::End),
              kit::Words(notice.content, theme::kSmall).Named("content"),
              kit::Well({
                  kit::Label("age_question"),
                  kit::Row({Field(0, "inputYear", "age_year", 4), Field(1, "inputMonth", "age_month", 2),
                            Field(2, "inputDay", "age_day", 2)}),
              }),
              kit::Button("age_confirm").As(FIELD(buttonConfirm)).OnClick(this, &PopupAge::OnClickConfirm),
              kit::ButtonWith({kit::Words(notice.privacy).Named("privacyText")}, kit::Quiet)
                  .As(FIELD(buttonPrivacy))
                  .OnClick(this, &PopupAge::OnClickPP),
          });
  node().Add<Canvas>(theme::order::kAgeGate);
  View(node()).With({kit::Dim(), frame});
  tween::PopIn(frame.node());
  // Has to follow the building of the frame, since the calls to Field fill these pointers.
  _inputField[0]->Focus();
}

View PopupAge::Field(size_t index, std::string name, std::string_view placeholderKey, int digits) {
  const View field = kit::Input(placeholderKey).As(_inputField[index], std::move(name));
  _inputField[index]->digitsOnly = true;
  _inputField[index]->characterLimit = digits;
  _inputField[index]->onSubmit.Connect(this, &PopupAge::OnClickConfirm);
  return field;
}

void PopupAge::OnClickConfirm() {
  // An empty or unreadable field becomes 0, which AgeOf rejects as a year, a month or a day.
  const auto number = [this](size_t index) { return ParseInt(_inputField[index]->text()).value_or(0); };
  const std::optional<int> age = AgeOf(number(0), number(1), number(2), Clock::Now().Year());
  // On a rejected date the gate stays open and nothing is stored.
  if (!age) return;
  Close();
  // Only the computed age is written here, not the date that was typed.
  Preferences::SetInt(kAgeKey, *age);
}

void PopupAge::OnClickPP() { Links::Open(GameConfiguration::GlobalSetting::PrivacyURL); }
