/*
 * Shows and hides a window's node, builds its frame and translates between window types and their
 * names. The close button does not call Close itself: OnClickClose asks PopupManager to close this
 * type, and IsOpen asks it too, so the manager's view of what is open is the one that counts.
 */
#include "ui/popup/Popup.h"

#include "ui/popup/FramePopIn.h"
#include "ui/popup/PopupManager.h"

namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<size_t>(Popup::Type::Friends) + 1> kTypeNames{
    "None", "Order", "Settings", "Quest", "Collection", "Common", "Ask", "OrderDetail", "Dialogue", "Attendance",
    "Reward", "Shop", "Catnip", "FrontDesk", "SalesPerson", "MathMan", "Cleaning", "PaperDesk", "FlowerBed", "Refrigerator",
    "Scratcher", "FoodTable", "FlowerPot", "WaterPool", "AdSkip", "Ratings", "Staff", "Employee", "Description", "Roulette",
    "Corgi", "Backpack", "CowWoman", "MinigameShuffle", "MinigameCard", "Cooking", "Penguin", "Basketball", "Notice", "Postbox",
    "BeachDesk", "ExitGame", "RebirthPlant", "Halloween", "Nickname", "Christmas", "Valentine", "ChildrensDay", "FlowerSkip", "Pass",
    "SummerEvent", "Friends",
};
// clang-format on

}  // namespace

// The names stand in the order of Type, so the value is the index: Shop is 11 and gives "Shop".
std::string_view Popup::NameOf(Type type) { return kTypeNames[static_cast<size_t>(type)]; }

// The match is exact, including case; an unknown name gives nullopt.
std::optional<Popup::Type> Popup::TypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kTypeNames, name);
  if (found == kTypeNames.end()) return std::nullopt;
  return static_cast<Type>(found - kTypeNames.begin());
}

void Popup::Open() {
  // A window with canvas set stayed active when it closed, so it is this flag that brings it back;
  // the others need SetActive as well.
  node().visible = true;
  SetActive(true);
  OnOpened.Raise();
  if (popupRect && popIn) PopInOnScreen(*popupRect);
}

void Popup::Close() {
  node().visible = false;
  if (!canvas) SetActive(false);
  OnClosed.Raise();
}

void Popup::OnClickClose() { PopupManager::ClosePopup(popupType()); }
bool Popup::IsOpen() const { return PopupManager::IsOpened(popupType()); }

View Popup::Window(std::string_view titleKey, const kit::FrameOptions& options) {
  // Binding popupRect is what lets Open pop the frame in.
  const View frame = kit::Frame(titleKey, options).Bind(popupRect).Into(node());
  return options.closable ? frame.With({kit::CloseButton().OnClick(this, &Popup::OnClickClose)}) : frame;
}
