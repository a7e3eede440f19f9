#pragma once

#include "ui/popup/Popup.h"

class LineItem;
class PackageItem;

// The Album: a page of the cats and guests, met or not, and a page of the costumes.
class PopupCollection final : public PopupOf<Popup::Type::Collection> {
 public:
  // Makes and binds the cards, and lights the badges of rewards not taken. Once, at start-up.
  void Init();
  void Open() override;
  void UpdateView();

 private:
  enum { kCustomers, kSkins };

  void Build() override;
  void AddCustomerCards();
  void AddSkinCards();
  void OnClickPage(int page);
  void OnUpdateSkins();

  int Page = kCustomers;
  TabBar* paginationButtons = nullptr;
  Text* popupTitle = nullptr;
  std::array<ScrollView*, 2> pages{};
  std::vector<LineItem*> customerLineItems;
  std::vector<PackageItem*> packageItems;
};
