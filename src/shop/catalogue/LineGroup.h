#pragma once

#include "core/Prelude.h"

class LineItem;

// The levels of one decoration in the Catalogue, under a header that folds them down to their first line.
class LineGroup final : public Component {
 public:
  static constexpr int kColumns = 3;

  // For a decoration id, such as "14" or "18_2".
  explicit LineGroup(std::string id) : id(std::move(id)) {}

  // Makes a card for each level that the balance data has.
  void Init();
  void UpdateView();
  void Fold();

 private:
  void Awake() override;
  float Height() const;
  void ShowCards();

  std::string id;
  bool folded = true;
  Node* grid = nullptr;
  Node* chevron = nullptr;
  std::vector<LineItem*> lineItems;
};
