#pragma once

#include "core/Prelude.h"
#include "data/records/Post.h"

// One row of the post box: what a post holds, its words, how long it lasts, and the button that claims it.
class PostBoxElement final : public Component {
 public:
  struct Entry {
    Post post;
    // It comes from the save, not from the server.
    bool local = false;
  };

  // Without an entry the row is hidden.
  void Bind(std::optional<Entry> entry);

  Signal<const Entry&> OnClickReward;

 private:
  void Awake() override;
  void UpdateView(const Post& post);

  std::optional<Entry> BindedData;
  Image* icon = nullptr;
  Text *amount = nullptr, *title = nullptr, *content = nullptr, *expriationDate = nullptr;
};
