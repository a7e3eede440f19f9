#pragma once

#include "core/Prelude.h"

// A badge: the red dot that tells that something new waits behind a button. Any feature switches it by its key,
// whether or not the view exists yet, and its state is kept for each account across restarts.
//
//   kit::Button("quests").With({kit::Badge("quest")});
//   NotificationView::Show("quest");
class NotificationView final : public Component {
 public:
  explicit NotificationView(std::string key = {}) : key(std::move(key)) {}

  static void Show(std::string_view key) { Switch(key, true); }
  static void Hide(std::string_view key) { Switch(key, false); }
  // Whether a view has that key and is switched on.
  static bool IsEnabled(std::string_view key);

  // Registers the view under its key, unless another has it. Needed only for a view that was made without a key.
  void Init();
  void Show();
  void Hide();
  std::string PrefsId() const;

  std::string key;
  Node* notiIcon = nullptr;

 private:
  static void Switch(std::string_view key, bool on);
  static NotificationView* Find(std::string_view key);
  void Awake() override;

  bool inited = false;
  static inline std::map<std::string, Weak<NotificationView>, std::less<>> notiDic;
};

namespace kit {

// A badge for the top right corner of its parent. Binds a NotificationView.
View Badge(std::string key = {}, Vec2 offset = {-10, -10});

}  // namespace kit
