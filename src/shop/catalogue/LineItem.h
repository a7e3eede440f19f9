#pragma once

#include "core/Prelude.h"
#include "data/CurrencyType.h"

class Gauge;
class NotificationView;
class PriceTag;
struct CustomerSpecData;
struct DecorationSpecData;
struct StaffSpecData;
struct ToolSpecData;

// The card of one toy, dog, decoration level, cat or guest: its picture, its name, and its price or state. A tap opens
// the item detail window on it. It builds itself and takes its width from the grid that it is put in:
//
//   LineItem& row = grid.AddChild<LineItem>("");
//   row.InitItem(spec, "8_1");
class LineItem final : public Component {
 public:
  enum class eItemType { None, Tools, Staffs, Decorations, Customers };

  struct Cost {
    CurrencyType currency = CurrencyType::Heart;
    int amount = 0;
  };

  static constexpr float kHeight = 217;

  // Each binds the card to a balance row, and names its node after its key: "8_1_2", "tool_8", "staff_3", "cat_3".
  void InitItem(const DecorationSpecData& spec, std::string_view groupId);
  void InitItem(const ToolSpecData& spec);
  void InitItem(const StaffSpecData& spec);
  void InitItem(const CustomerSpecData& spec);

  void UpdateItem();
  void UpdateSelected();
  void OnClickItem();

  // The card entered under a key, or null.
  static LineItem* Find(std::string_view key);
  static void ShowAsSilhouette(Image& picture, bool silhouette);

  const std::string& Key() const { return key; }
  // As the save knows the thing: "8_1", "8", "3", "cat_3". Index is a decoration's level.
  const std::string& Id() const { return id; }
  int Index() const { return index; }
  eItemType ItemType() const { return itemType; }
  // Got through an advert instead of paid for.
  bool IsAdItem() const;
  Sprite Icon() const { return itemIcon->sprite(); }
  std::string Name() const;
  std::string Desc() const;
  // Bought, hired or met.
  bool IsOwned() const;
  // False for a dog that waits for a place to be opened.
  bool IsForSale() const;
  Cost Price() const;
  Sprite PriceIcon() const;
  std::string PriceText() const;

  // Only that of the card's own kind may be asked for.
  const ToolSpecData& ToolSpec() const { return *toolSpecData; }
  const StaffSpecData& StaffSpec() const { return *staffSpecData; }
  const DecorationSpecData& DecoSpec() const { return *decorationSpecData; }
  const CustomerSpecData& CustomerSpec() const { return *customerSpecData; }

  // To be set before binding: a second card of a decoration stays out of the table, and may add to its name or have a
  // name of its own, the text of that key.
  bool skipDicEnroll = false;
  std::string suffix;
  std::string nameKey;
  // A badge that a tap clears.
  NotificationView* notification = nullptr;

  static inline std::map<std::string, Weak<LineItem>, std::less<>> lineItmes;

 private:
  void Awake() override;
  void Bind(eItemType type, std::string rowKey, std::string ownId, Sprite icon);
  void ShowState(std::string_view textKey, Color color);
  template <class Read>
  std::string VisitSpec(Read read) const;

  std::string key;
  std::string id;
  int index = 0;
  eItemType itemType = eItemType::None;
  const ToolSpecData* toolSpecData = nullptr;
  const StaffSpecData* staffSpecData = nullptr;
  const DecorationSpecData* decorationSpecData = nullptr;
  const CustomerSpecData* customerSpecData = nullptr;

  Image* itemIcon = nullptr;
  Text* itemName = nullptr;
  Node* adIcon = nullptr;
  Node* selected = nullptr;
  // The card's foot shows one of these three at most.
  PriceTag* itemPrice = nullptr;
  Text* itemCondition = nullptr;
  Gauge* gauge = nullptr;
};
