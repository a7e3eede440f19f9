#pragma once

#include "ui/popup/Popup.h"

class DescList;
class LineItem;
struct StaffData;
struct StaffSpecData;

// One card of the Catalogue or the Album in full, with what it gives and what it still needs. Here toys are bought and
// levelled, decorations bought and put to use, dogs hired and trained, and the Album's rewards taken. Each kind has a
// file of its own.
class PopupItemDetail final : public PopupOf<Popup::Type::OrderDetail> {
 public:
  PopupItemDetail& SetItem(LineItem& row);
  void Open() override;
  void UpdateView();

  // After every purchase, hire and change of decoration. A purchase or a hire then drops its handlers.
  Signal<> OnEventPositive;
  // The key of a card that is new to the Album. The next opening on that card celebrates it.
  std::string newKey;

 private:
  // The window has one main button. It shows a price if it is given one, and is a plain label without an action.
  struct Action {
    // The name of its node: what the button is for just now.
    std::string_view name;
    std::string_view titleKey;
    kit::Style style = kit::Primary;
    void (PopupItemDetail::*onClick)() = nullptr;
    Sprite icon = {};
    std::string cost = {};
  };

  // ---- The frame, and what all purchases share (PopupItemDetail.cpp)
  void Build() override;
  void Update() override;
  View Stage();
  View MainButton();
  void ShowNewTitle();
  void SetContents();
  void SetHide(bool hide);
  void SetLevel(int level);
  void SetButton(const Action& action);
  void SetCost(Sprite icon, const std::string& cost);
  void SetPurchaseButton(std::string_view titleKey);
  void OnEventPurchase();
  // Tells the player why not, and answers false.
  static bool Refuse(std::string_view textKey);
  bool CheckFootPrints(int needFoot);
  void CheckFootPrintTutorial();
  static bool PayHearts(int64_t amount);
  // Takes the card's price or shows its advert, and then hands the goods over.
  void Purchase(std::string_view advertPlacement, void (PopupItemDetail::*grant)());
  void EndPurchase();
  void CloseWithCatalogue();

  // ---- PopupItemDetail.Tools.cpp
  void SetToolContents();

  void GrantTool();
  void LevelUpTool();

  // ---- PopupItemDetail.Decorations.cpp
  void SetDecorationContents();
  bool CheckObstacles() const;
  void GrantDecoration();
  void StartDialogueAfterPurchase();
  void OnClickChangeProp();

  // ---- PopupItemDetail.Staff.cpp
  void SetStaffContents();
  void SetHiredContents(const StaffData& staff);
  void SetUnhiredContents(const StaffSpecData& spec);
  Routine CountDown(int staffId);

  void GrantStaff();
  void OnEventLevelUpStaff();
  void CheckShare();
  void OnShared();
  void CheckGarden();
  void CheckBeach();

  // ---- PopupItemDetail.Customers.cpp
  void SetCustomerContents();
  void OnClickGetCollectionReward();

  LineItem* lineItem = nullptr;
  void (PopupItemDetail::*buttonAction)() = nullptr;
  RoutineHandle countDownRoutine;

  Text* newTitle = nullptr;
  Node* newTitlePlate = nullptr;
  Image* stage = nullptr;
  Node* rays = nullptr;
  Image* itemIcon = nullptr;
  Text* itemName = nullptr;
  Text* itemDesc = nullptr;
  Node* adIcon = nullptr;
  DescList* descLines = nullptr;
  Gauge* gauge = nullptr;
  Button* button = nullptr;
  Text* buttonTitle = nullptr;
  PriceTag* buttonCost = nullptr;
  Node* buttonShare = nullptr;
};
