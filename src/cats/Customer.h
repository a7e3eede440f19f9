#pragma once

#include "cats/CatEntity.h"

enum class CurrencyType;
class Table;
class TutorialButton;

// A visiting cat, from the line to the way home. It walks to its seat and shows the toy that it wants. A tap passes
// the order to the rats, or sends the cat off in a huff if the player lacks that toy. A served cat pays, and has a
// look round the house before it leaves (Customer.Stroll.cpp).
class Customer final : public CatEntity {
 public:
  static constexpr const char* kFirstCustomerKey = "first_customer";

  void InitializeEntity() override;
  // Closes up in the line.
  void WalkToSlot(Vec2 slot);
  void SetTable(Table& seat);
  // Does nothing unless the cat is waiting with its order.
  void OnClick();
  void UpdateNotiIcon();

  void ExitTable(bool served);
  void ExitByCucumber();
  void ExitByTrash();

  // Lifts the cat and its bubble over the tutorial's fade, and puts them back.
  void OnGetFocus();
  void OnLossFocus();

  // A cat reports what becomes of it, and leaves it to the tutorial to say what that calls for.
  static inline Signal<Customer&> OnOrderShown;

  int ToolId = 0;
  // Its bubble is shown and it waits for a tap.
  bool isWaiting = false;
  // The cat of a lesson waits for its order whatever state the house is in.
  bool staysForItsOrder = false;
  // Zero leaves the choice to the line.
  Vec2 startPosition;
  TutorialButton* tutorialButton = nullptr;

 private:
  struct Activity;

  void Awake() override;
  void BuildBubble();
  void BuildAngryEffect();

  Routine TakeSeat();
  void ShowOrder();
  void HideOrder();
  void StopWaiting();
  void SetColliders(bool enabled);
  void ExitAngry(const std::string& alert, float seconds);
  Tween WalkTo(Vec2 target) { return MoveTo(node(), Position(), target, Speed()); }

  void SpawnSoftCurrency();
  void SpawnPickup(CurrencyType type, int64_t amount);

  Routine Stroll();
  static const Activity* ChooseActivity();
  Routine Enjoy(const Activity* activity);

  Table* table = nullptr;
  std::vector<BoxCollider*> boxColliders;
  Node* bubbleRoot = nullptr;
  Image* bubbleContent = nullptr;
  Node* notiNegative = nullptr;
  Node* fxNegative = nullptr;
  Tween lineWalk;
};
