#pragma once

#include "ui/popup/Popup.h"

// The house's news: two illustrated pages behind two tabs, and a link to the makers' page.
class PopupNotice final : public PopupOf<Popup::Type::Notice> {
 public:
  void Open() override;

 private:
  void Build() override;
  void OnClickTab(int id);
  void OnClickLink();
  void UpdateView();

  int tabIndex = 0;
  TabBar* tabs = nullptr;
  Button* buttonLink = nullptr;
  std::array<Node*, 2> rectTransforms{};
};
