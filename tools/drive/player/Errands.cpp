/*
 * Lists the nodes that a player would have reason to tap at this moment, with a rest for those
 * that should not follow at once. ListErrands starts from an empty list on every call, and the Add
 * functions append to it in turn: guests, cats, facilities, garden, restaurant and things lying
 * about. They read the live game, so GameMain must have its instance, and the node pointers are
 * good only as long as those nodes exist.
 */
#include "drive/player/Errands.h"

#include "cats/Customer.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "drive/player/Pantry.h"
#include "guests/SpecialGuestController.h"
#include "guests/SpecialGuestModel.h"
#include "guests/fishing/Penguin.h"
#include "minigames/PlayAllowance.h"
#include "staff/rats/Employee.h"
#include "staff/rats/EmployeeController.h"
#include "world/facilities/DeskPile.h"
#include "world/garden/Plant.h"
#include "world/garden/Repair.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/pickups/ItemDrop.h"
#include "world/props/PropController.h"
#include "world/props/PropModel.h"
#include "world/trash/Trash.h"
#include "world/trash/TrashController.h"

namespace {

using Errands = std::vector<Errand>;

// Rests are in seconds, as a minute is 60.
constexpr double kAMoment = 5;
constexpr double kAMinute = 60;
constexpr double kAWhile = 300;
// With so much lying about, the cleaner is quicker than a finger.
constexpr size_t kClutterForCleaner = 10;

Node& Prop(const std::string& id) { return GameMain::Instance().propController->Prop(id).node(); }

void AddProp(Errands& errands, const std::string& id, bool wanted, double rest = kAMinute) {
  // A prop is looked up only if there is a reason to tap it and the player has bought it.
  if (wanted && Player().IsPurchased(id)) errands.push_back({&Prop(id), rest});
}

void AddNamed(Errands& errands, std::string_view name, bool wanted) {
  // The tree is not searched unless the errand is wanted, and a name that is not found adds
  // nothing.
  if (Node* node = wanted ? Scene::Root().Find(name) : nullptr) errands.push_back({node, kAMinute});
}

void AddGuests(Errands& errands) {
  for (SpecialGuestModel* guest : GameMain::Instance().specialGuestController->specialGuestModels) {
    if (!guest->IsTappable()) continue;
    const std::string& name = guest->node().name;
    // A guest not yet collected is listed whatever else holds. The two exceptions below apply to
    // known ones: the cow woman when the market is not worth a trip, the penguin until the fishing
    // is finished.
    const bool stranger = !Player().IsCollectedCustomer("special_" + guest->Key());
    if (name == "CowWoman" && !stranger && !Pantry::WorthGoingToMarket()) continue;
    if (name == "Penguin" && !stranger && !Penguin::FishingFinished()) continue;
    // A guest with a countMax above 0 may be tapped again without a rest; the others wait 5
    // seconds.
    errands.push_back({&guest->node(), guest->countMax > 0 ? 0 : kAMoment});
  }
}

void AddCats(Errands& errands) {
  for (Customer* cat : GameMain::Instance().GetInClassCustomers()) {
    if (cat->isWaiting) errands.push_back({&cat->node()});
  }
}

void AddFacilities(Errands& errands) {
  for (Employee* rat : GameMain::Instance().employeeController->employees) {
    if (rat->hungry && rat->ActiveAndEnabled()) errands.push_back({&rat->node(), kAMinute});
  }
  const GamePlayData& play = GamePlay();
  AddProp(errands, "4", DeskPile::kHearts.Collectable(), kAWhile);
  AddProp(errands, "26", DeskPile::kClams.Collectable(), kAWhile);
  // Used up and not already being seen to; the food table below follows the same rule.
  AddProp(errands, "5", play.scratcherCount <= 0 && !play.scratcherInCleaning);
  AddProp(errands, "10", play.foodTableCount <= 0 && !play.foodTableInRefill);
  // Both kinds of clutter count together: 6 dropped coins and 4 pieces of trash make 10, which is
  // enough to call the cleaner.
  AddProp(errands, "14",
          DroppedCurrency::onField.size() + TrashController::trashesOnField.size() >= kClutterForCleaner);
  AddProp(errands, "15", play.paperDeskCount > 0);
  AddProp(errands, "16", play.flowerBedCount > 0);
  AddProp(errands, "17", play.refrigeratorCount > 0);
}

void AddRepair(Errands& errands, const Repair& repair) {
  // Goes straight to Prop, because AddProp would refuse something not yet purchased, and that is
  // just what a repair is for. One already running is left alone.
  if (!Player().IsPurchased(repair.id) && !repair.Running()) errands.push_back({&Prop(repair.id), kAMinute});
}

void AddGarden(Errands& errands) {
  if (!Player().GardenUnlocked()) return;
  AddRepair(errands, Repair::OfPool());
  // Pots are numbered from 1, and the number forms both keys: pot 2 needs the paw prints set by
  // MIN_FOOT_POT_2 before its repair is listed, and its prop is "22_2". A pot that is owned is
  // listed while nothing grows in it.
  for (int pot = 1; pot <= GamePlayData::kPotCount; ++pot) {
    if (Player().FootPrint() >= OptionLong(fmt::format("MIN_FOOT_POT_{}", pot))) AddRepair(errands, Repair::OfPot(pot));
    AddProp(errands, fmt::format("22_{}", pot), !Plant(pot).Growing(), kAMoment);
  }
  AddNamed(errands, "Corgi", PlayAllowance::kBee.HasFreePlay());
}

void AddWhatLiesAbout(Errands& errands) {
  for (DroppedCurrency* pickup : DroppedCurrency::onField) errands.push_back({&pickup->node()});
  for (Trash* trash : TrashController::trashesOnField) errands.push_back({&trash->node()});
  for (const auto& effect : GameMain::Instance().fxRoot->children()) {
    // Effects of other kinds share this root, so those without an ItemDrop are skipped. A crop
    // that was already pressed is left out, so it is not tapped twice.
    const auto* crop = effect->ActiveSelf() ? effect->Get<ItemDrop>() : nullptr;
    if (crop && !crop->pressed) errands.push_back({effect.get()});
  }
}

}  // namespace

std::vector<Errand> ListErrands() {
  Errands errands;
  AddGuests(errands);
  AddCats(errands);
  AddFacilities(errands);
  AddGarden(errands);
  // Listed only while the pantry has a row that can be served.
  AddNamed(errands, "Restaurant", Pantry::ServeableRow().has_value());
  AddWhatLiesAbout(errands);
  return errands;
}
