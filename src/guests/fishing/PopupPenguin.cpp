/*
 * Rolls the penguin's haul, shows it and pays it out. The amounts live in Preferences under one
 * key per kind, so rolling, showing and paying all work from the same stored numbers, and a haul
 * outlasts the closing of the window. A zero for the first kind means that nothing has been rolled
 * yet: Open then draws a haul, and ResetReward brings that state back after a payout.
 */
#include "guests/fishing/PopupPenguin.h"

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "engine/storage/Preferences.h"
#include "guests/GuestPortrait.h"
#include "guests/fishing/Penguin.h"
#include "services/AdNetworkManager.h"

namespace {

constexpr int kFirstSeafood = 9;

// From that many collected hauls on, the first `kinds` of seafood come, each in an amount from `least` to `most`.
struct Catch {
  int hauls, kinds, least, most;
};
// Sorted by rising `hauls`, because SetReward keeps the last row whose threshold is met. After 5
// hauls the rows for 0 and 3 both match and the later one wins: four kinds, one or two of each.
// `least` must stay above zero, or a rolled haul could look like an empty one.
constexpr Catch kCatches[] = {{0, 2, 1, 1}, {3, 4, 1, 2}, {8, 6, 2, 2}, {14, 6, 3, 3}};

std::string AmountKey(int kind) { return fmt::format("fish_reward_{}", kFirstSeafood + kind); }
int Amount(int kind) { return Preferences::GetInt(AmountKey(kind)); }

void SetReward() {
  Catch haul = kCatches[0];
  for (const Catch& better : kCatches) {
    if (GamePlay().fishRewardCount >= better.hauls) haul = better;
  }
  for (int kind = 0; kind < haul.kinds; ++kind) {
    // The upper end of the range is left out, hence the + 1: a row with 1 and 2 calls Range(1, 3),
    // which gives 1 or 2.
    Preferences::SetInt(AmountKey(kind), Random::Range(haul.least, haul.most + 1));
  }
}

// Must run after the amounts have been paid, since it wipes them. The zero it leaves for the first
// kind is what makes the next Open roll again.
void ResetReward() {
  for (int kind = 0; kind < PopupPenguin::kKindCount; ++kind) Preferences::SetInt(AmountKey(kind), 0);
  GamePlay().AddFishReward();
  Penguin::StartNextHaul();
}

}  // namespace

void PopupPenguin::Build() {
  Views cards;
  for (int kind = 0; kind < kKindCount; ++kind) {
    const int id = kFirstSeafood + kind;
    cards.push_back(kit::Card({
                                  kit::Picture(ResourceManager::GetItemSprite(id)).Height(76).Bind(rewardIcon[kind]),
                                  kit::Label(fmt::format("item_name_{}", id), theme::OneLine(theme::kNote)),
                                  kit::Label({}, theme::Sized(theme::kNumber, 28))
                                      .As(rewardAmounts[kind], fmt::format("rewardAmount{}", id)),
                              })
                        .Spacing(2));
  }
  Window("popup_penguin_title", {.width = 624, .ribbon = kit::Ribbon::Sky})
      .Column({
          kit::Picture("fishing_jetty")
              .With({View().Add<GuestPortrait>(8).Size(160, 170).At(anchor::kCenter, {80, 10})}),
          kit::Label("popup_penguin_content"),
          kit::Well({kit::Grid(3, cards).Spacing(10)}),
          kit::Row({
              kit::Button("popup_guest_collect").Named("buttonReward").OnClick(this, [this] { Collect(1); }),
              kit::AdvertButton("popup_guest_double")
                  .Named("buttonRewardDouble")
                  .OnClick(this, &PopupPenguin::OnClickReceiveRewardDouble),
          }),
      });
}

void PopupPenguin::Open() {
  Popup::Open();
  // Every haul has some of the first kind.
  if (Amount(0) == 0) SetReward();
  UpdateView();
  SoundManager::PlaySFX("ui_sfx_positive_2");
}

void PopupPenguin::UpdateView() {
  for (int kind = 0; kind < kKindCount; ++kind) {
    const int amount = Amount(kind);
    rewardAmounts[kind]->SetText("+" + Localized("cnt_seafood", amount));
    rewardAmounts[kind]->color = amount > 0 ? theme::kInk : theme::kSoftInk;
    rewardIcon[kind]->node().parent()->alpha = amount > 0 ? 1 : 0.5f;
  }
}

void PopupPenguin::OnClickReceiveRewardDouble() {
  AdNetworkManager::Offer("penguin", [this] { Collect(2); });
}

void PopupPenguin::Collect(int times) {
  // `times` is 1 for the plain button and 2 after the advert, so a stored 3 pays 3 or 6.
  for (int kind = 0; kind < kKindCount; ++kind) Player().AddItem(kFirstSeafood + kind, times * Amount(kind));
  ResetReward();
  SoundManager::PlaySFX("ui_get_currency");
  OnClickClose();
}
