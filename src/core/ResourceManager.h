#pragma once

#include <array>
#include <string_view>

#include "data/CurrencyType.h"
#include "engine/render/Sprite.h"

enum class ePostId;
struct ToolSpecData;
struct CustomerSpecData;
struct DecorationSpecData;

// The shared icons.
enum class CommonResource {
  Heart,
  Foot,
  Notification,
  ButtonPositive,
  ButtonNegative,
  Arrow,
  Clam,
  HalloweenEventCurrency,
  Jewel,
  ChristmasEventCurrency,
  ValentineEventCurrency,
  ChildrensDayEventCurrency,
  PassCurrency,
  SummerEventCurrency,
};

// The animation frames of one character.
using SpriteSheet = std::array<engine::Sprite, 5>;

// Knows which picture shows what. It finds sprites by their names in the baked index, so no look-up loads a page, and
// it answers with no sprite for a number that has no picture.
namespace ResourceManager {

using engine::Sprite;

Sprite Common(CommonResource resource);
// Seasonal points have the icon of the current event.
Sprite Icon(CurrencyType type);

// In the skin that the player wears, where that covers the character.
SpriteSheet GetCurrentCatSprite(int catId);
SpriteSheet GetCurrentDogSprite(int dogId);
SpriteSheet GetCurrentExtraSprite(int extraId);
// Without a skin.
SpriteSheet GetDefaultCatSprite(int catId);
SpriteSheet GetDefaultDogSprite(int dogId);
SpriteSheet GetDefaultExtraSprite(int extraId);

// Ids count from 1.
Sprite GetToolSprite(int id);
Sprite GetItemSprite(int id);
Sprite GetFoodSprite(int id);
// The rat of a level slot, in frame 0 or 1.
Sprite GetRatSprite(int slot, int frame = 0);
Sprite GetDecorationSprite(int type, int slot);

// Whether this build has the picture of a balance row. Data made for a later version may hold rows that it has not,
// and the game leaves those out of play.
bool CanDraw(const ToolSpecData& row);
bool CanDraw(const CustomerSpecData& row);
bool CanDraw(const DecorationSpecData& row);

// The portrait of a dialogue's talker.
Sprite GetTalkerSprite(std::string_view key);
Sprite GetPostBoxItemSprite(ePostId id);

}  // namespace ResourceManager
