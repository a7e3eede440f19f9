#pragma once

#include "ui/kit/Kit.h"

// The base of every window. PopupManager creates a window once, at its first use, and opens and closes it; its node
// covers the screen. Derive from PopupOf<type> and describe the window in Build:
//
//   void PopupRatings::Build() {
//     Window("rating_title").Column({
//         kit::Label("rating_content"),
//         kit::Button("later", kit::Quiet).As(FIELD(buttonNegative)).OnClick(this, &Popup::OnClickClose),
//     });
//   }
class Popup : public Component {
 public:
  // clang-format off
  enum class Type {
    None, Order, Settings, Quest, Collection, Common, Ask, OrderDetail, Dialogue, Attendance,
    Reward, Shop, Catnip, FrontDesk, SalesPerson, MathMan, Cleaning, PaperDesk, FlowerBed, Refrigerator,
    Scratcher, FoodTable, FlowerPot, WaterPool, AdSkip, Ratings, Staff, Employee, Description, Roulette,
    Corgi, Backpack, CowWoman, MinigameShuffle, MinigameCard, Cooking, Penguin, Basketball, Notice, Postbox,
    BeachDesk, ExitGame, RebirthPlant, Halloween, Nickname, Christmas, Valentine, ChildrensDay, FlowerSkip, Pass,
    SummerEvent, Friends,
  };
  // clang-format on

  static std::string_view NameOf(Type type);
  static std::optional<Type> TypeNamed(std::string_view name);

  virtual Type popupType() const = 0;
  virtual bool BackBlockingEnabled() const { return backBlockingEnabled; }
  // For the manager to call, and for windows to extend. Open shows the window and pops its frame in.
  virtual void Open();
  virtual void Close();
  // Readies a window that is built ahead, while it is hidden, so that its first opening has less to do.
  virtual void Prepare() { node().LayOutAhead(); }
  void OnClickClose();
  bool IsOpen() const;

  Signal<> OnOpened;
  Signal<> OnClosed;

 protected:
  // Runs once, while the window is still hidden.
  virtual void Build() = 0;
  // Makes the window's frame, with its title and close button, and returns it as an empty column.
  View Window(std::string_view titleKey, const kit::FrameOptions& options = {});

  // The frame. A window without one, or with popIn off, appears at once.
  Node* popupRect = nullptr;
  bool popIn = true;
  // Closing only hides the window, so that its routines go on.
  bool canvas = false;
  bool backBlockingEnabled = true;
  bool closeByBlocking = true;
  // The window covers the screen with a blocker of its own.
  bool backBlockContains = false;

 private:
  friend class PopupManager;
};

// A window of one type. The members of a family share a base class of their own: PopupOf<type, Base>.
template <Popup::Type type, class Base = Popup>
class PopupOf : public Base {
 public:
  using Base::Base;
  static constexpr Popup::Type kType = type;
  Popup::Type popupType() const final { return type; }
};
