#pragma once

#include "core/Prelude.h"
#include "world/WorldPlan.h"

struct DecorationData;
struct PlayerData;

// The object in the world of one decoration. It shows the level that the player wears, is hidden while none is worn,
// and grows out of a burst of sparkles when it has just been bought. Facilities and rats are further components on its
// node and follow OnUpdateProp; pots, plants and the pool are subclasses.
class PropModel : public Component {
 public:
  explicit PropModel(const WorldPlan::Prop& place) : id(place.id), boundType(place.screen), place(place) {}

  // Brings the prop up to date with the player.
  virtual void UpdateModel();
  void SpawnFX();

  // Lifts the prop above the tutorial's fade, and puts it back.
  void OnHighlightActivate();
  void OnHighlightDeactivate();

  bool isDisplay() const { return displayData != nullptr; }

  // The id just bought. A purchase sets it before it sends UPDATE_PROPS, and that prop's refresh clears it.
  static inline std::string lastPurchased;

  const std::string id;
  const EntityBoundType boundType;
  // Raised at the end of every refresh.
  Signal<> OnUpdateProp;
  SpriteRenderer* spriteRenderer = nullptr;
  // The tap area, which follows the picture. A SpriteButton on the node makes it react.
  BoxCollider* boxCollider = nullptr;
  // In the display copy of the world, the sample player whose decorations are shown.
  const PlayerData* displayData = nullptr;

 protected:
  // Overrides call this first.
  void Awake() override;

  // The steps of UpdateModel, for the subclasses that replace it.
  // Ends a purchase animation under way, and says whether this refresh is the one of a fresh purchase.
  bool BeginRefresh();
  const DecorationData* Worn() const;
  // Shows or hides the prop, and with it the spots where cats use it.
  void Show(bool shown);
  void ShowSprite(Sprite sprite);
  void ShowLevel(const DecorationData& worn);
  // Sends the camera over if need be, and then grows the prop.
  void AnimatePurchase();

  Vec2 firstScale{1, 1};

 private:
  Sorting OwnSorting() const;
  void SendCamera() const;

  const WorldPlan::Prop& place;
};
