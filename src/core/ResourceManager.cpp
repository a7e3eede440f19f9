/*
 * Turns ids, enum values and dialogue keys into sprites, mostly by building a sprite's name and
 * looking it up. Characters go through Frame and Sheet, and WornSheet prefers the player's skin to
 * the plain pictures. The fixed lists are indexed by position, so a list and the enum or numbering
 * behind it must change together.
 */
#include "core/ResourceManager.h"

#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "data/spec/FirstSteps.h"
#include "data/spec/Pictures.h"
#include "progression/events/PeriodicEventManager.h"

namespace ResourceManager {
namespace {

constexpr int kRatWorkPlace = FirstSteps::kRatWorkPlaceType;
constexpr std::string_view kCat = "cat", kDog = "dog", kGuest = "specialguest";

// In the order of CommonResource.
constexpr std::array kCommonSprites{"icon_heart",   "icon_foot",      "ui_badge",       "button_yellow",
                                    "button_quiet", "ui_chevron",     "icon_clam",      "icon_halloween",
                                    "icon_jewel",   "icon_christmas", "icon_valentine", "icon_childrens_day",
                                    "icon_pass",    "icon_summer"};
// In the order of ePostId, from 1.
constexpr std::array kPostBoxSprites{"reward_hearts", "reward_jewels", "reward_paws",
                                     "reward_clams",  "icon_backpack", "reward_gift"};
// In the order of the guests' numbers, from 1.
constexpr std::array<std::string_view, 8> kGuestTalkers{"sponsor", "sales_person", "cucumber",  "thief",
                                                        "sheep",   "math_man",     "cow_woman", "penguin"};

// Cats are split into four groups, each with a skin slot of its own. Cat 8 wears the Cat2 skin,
// cat 7 the Cat3 one, and an id in no list, such as 1, falls to Cat.
eSkinType SkinTypeOfCat(int catId) {
  const auto among = [catId](std::initializer_list<int> ids) { return std::ranges::count(ids, catId) > 0; };
  if (among({3, 4, 8, 10, 12})) return eSkinType::Cat2;
  if (among({7, 11, 13, 18, 19})) return eSkinType::Cat3;
  if (among({5, 9, 14, 15, 20})) return eSkinType::Cat4;
  return eSkinType::Cat;
}

// Both numbers are padded to two digits: "cat", 3 and 1 give "cat03_01".
Sprite Frame(std::string_view figure, int id, int frame) {
  return Sprite::Find(fmt::format("{}{:02}_{:02}", figure, id, frame));
}

SpriteSheet Sheet(std::string_view figure, int id) {
  SpriteSheet sheet;
  // Tries every frame of the sheet, for dog 2 from "dog02_00" to "dog02_04". A frame without a
  // picture stays an empty sprite.
  for (int frame = 0; frame < std::ssize(sheet); ++frame) sheet[frame] = Frame(figure, id, frame);
  return sheet;
}

SpriteSheet WornSheet(eSkinType type, std::string_view figure, int id) {
  const SkinKey worn{type, Player().GetSkin(type)};
  const SpriteSheet dressed = Sheet(fmt::format("skin{}_{}", worn.ToString(), figure), id);
  // The first frame alone decides whether the skin covers this character. If it is there, the
  // whole dressed sheet is used, and a later frame that the skin lacks is not filled from the
  // plain one.
  return dressed[0] ? dressed : Sheet(figure, id);
}

}  // namespace

// The enum's value is the index: Jewel is 8 and gives "icon_jewel". A value added to the middle of
// the enum needs its name at the same place in the list.
Sprite Common(CommonResource resource) { return kCommonSprites[static_cast<size_t>(resource)]; }

Sprite Icon(CurrencyType type) {
  switch (type) {
    case CurrencyType::Heart: return Common(CommonResource::Heart);
    case CurrencyType::FootPrint: return Common(CommonResource::Foot);
    case CurrencyType::Jewel: return Common(CommonResource::Jewel);
    case CurrencyType::Clam: return Common(CommonResource::Clam);
    case CurrencyType::SeasonalPoint: return Common(PeriodicEventManager::GetEventCurrencySpriteType());
    case CurrencyType::Pass: return Common(CommonResource::PassCurrency);
  }
  // Reached only by a value that has no case above.
  return {};
}

SpriteSheet GetCurrentCatSprite(int catId) { return WornSheet(SkinTypeOfCat(catId), kCat, catId); }
SpriteSheet GetCurrentDogSprite(int dogId) { return WornSheet(eSkinType::Dog, kDog, dogId); }
SpriteSheet GetCurrentExtraSprite(int extraId) { return WornSheet(eSkinType::Extra, kGuest, extraId); }
SpriteSheet GetDefaultCatSprite(int catId) { return Sheet(kCat, catId); }
SpriteSheet GetDefaultDogSprite(int dogId) { return Sheet(kDog, dogId); }
SpriteSheet GetDefaultExtraSprite(int extraId) { return Sheet(kGuest, extraId); }

Sprite GetToolSprite(int id) { return Sprite::Find(fmt::format("tool_{:02}", id)); }
Sprite GetItemSprite(int id) { return Sprite::Find(fmt::format("item_{:02}", id)); }
Sprite GetFoodSprite(int id) { return Sprite::Find(fmt::format("food_{:02}", id)); }
Sprite GetRatSprite(int slot, int frame) { return Frame("rat", slot, frame); }

Sprite GetDecorationSprite(int type, int slot) {
  // Rats are drawn from their own figure in frame 0. For other types only the type is padded, so
  // type 3 and slot 2 give "deco03_2".
  return type == kRatWorkPlace ? GetRatSprite(slot) : Sprite::Find(fmt::format("deco{:02}_{}", type, slot));
}

template <class Row>
bool HasPicture(const Row& row) {
  const auto picture = SpecPictures::Of(row);
  // A row that names no picture counts as drawable. Only a named picture that cannot be found
  // rules a row out.
  return !picture || Sprite::Find(*picture);
}

bool CanDraw(const ToolSpecData& row) { return HasPicture(row); }
bool CanDraw(const CustomerSpecData& row) { return HasPicture(row); }
bool CanDraw(const DecorationSpecData& row) { return HasPicture(row); }

Sprite GetTalkerSprite(std::string_view key) {
  constexpr std::string_view kStaffPrefix = "staff_name_";
  if (key == "director") return Frame(kDog, 0, 0);
  if (key.starts_with(kStaffPrefix)) {
    // "staff_name_4" gives "dog04_01". An ending that is not a number becomes 0 and gets no
    // sprite, which keeps it from reaching the director's figure, dog 0.
    const int id = ParseInt(key.substr(kStaffPrefix.size())).value_or(0);
    return id > 0 ? Frame(kDog, id, 1) : Sprite();
  }
  const auto guest = std::ranges::find(kGuestTalkers, key);
  // The place in the list plus one is the guest's number: "sheep" is at index 4 and gives
  // "specialguest05_00". An unknown key gets no sprite.
  return guest == kGuestTalkers.end() ? Sprite()
                                      : Frame(kGuest, static_cast<int>(guest - kGuestTalkers.begin()) + 1, 0);
}

Sprite GetPostBoxItemSprite(ePostId id) {
  const int number = static_cast<int>(id);
  // Ids start at 1 and the list at 0, so 1 gives "reward_hearts" and 6 "reward_gift". Ids outside
  // that range, such as 0 or 7, get an empty sprite.
  return number >= 1 && number <= std::ssize(kPostBoxSprites) ? Sprite(kPostBoxSprites[number - 1]) : Sprite();
}

}  // namespace ResourceManager
