#pragma once

#include "ui/popup/Popup.h"

// Creates each window once and keeps the list of the open ones, newest last. A blocker behind them dims the game and
// closes the newest on a tap, if that allows it.
class PopupManager final : public MonoSingleton<PopupManager> {
 public:
  // Tells it how to make a window. The name is the class's, and names its node.
  template <class T>
  void AddTemplate(std::string name) {
    popupTemplates[T::kType] = {std::move(name), [](Node& node) -> Popup& { return node.Add<T>(); }};
  }

  void Initialize();
  // Those that have a window.
  static std::vector<Popup::Type> Types();

  // The one window of a type, to be filled before it is opened. None for a type that has no window.
  static Popup* GetPopup(Popup::Type type);
  template <class T>
  static T& Get() {
    return dynamic_cast<T&>(Existing(T::kType));
  }
  // The same, but only if it has been created already.
  static Popup* FindCreated(Popup::Type type);

  static void OpenPopup(Popup::Type type);
  static void ClosePopup(Popup::Type type);
  // Without force, only a window that closes by its blocker.
  static void CloseLatest(bool force);

  // Whether a window is open, or a sheet stands over the game.
  static bool IsAnyOpened() { return static_cast<bool>(dismissSheet) || (Exists() && !Instance().opened.empty()); }
  static bool IsOpened(Popup::Type type);
  static const std::vector<Popup*>& Opened() { return Instance().opened; }
  // The window on top; none while no window is open, whether or not a sheet is shown.
  static Popup* Newest() { return Exists() && !Instance().opened.empty() ? Instance().opened.back() : nullptr; }
  static Node& Blocker() { return *Instance().backBlocking; }

  // A sheet of the device's own, such as the share sheet, is no window of the game but stands over all of them. While
  // it is shown it counts as an open window, and a forced close dismisses it before any window.
  static void ShowSheet(std::function<void()> dismiss) { dismissSheet = std::move(dismiss); }
  static void HideSheet() { dismissSheet = nullptr; }

 private:
  struct Template {
    std::string name;
    Popup& (*add)(Node&);
  };

  static Popup& Existing(Popup::Type type);
  void Awake() override;
  void PutBlockerBehind(Popup& popup);

  static inline std::function<void()> dismissSheet;
  Node* backBlocking = nullptr;
  std::map<Popup::Type, Template> popupTemplates;
  std::map<Popup::Type, Popup*> popupDic;
  std::vector<Popup*> opened;
};
