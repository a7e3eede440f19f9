/*
 * Spells out the tour as legs: a way to prepare a player, a row of named stops and, for the
 * seasonal events, a day. A stop is a list of moves, sometimes with a reader from rows that goes
 * through a table once the stop is reached. Building the legs plays nothing: the moves are
 * functions that run later with the driver, and what they look up is looked up then. Many stops
 * start from the window or page that the stop before them left, so moving or dropping one can
 * break those after it.
 */
#include "tour/Stops.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "guests/quiz/PopupMathMan.h"
#include "minigames/MiniGameEntry.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialView.h"
#include "server/IRVManager.h"
#include "server/windows/PopupNetworkError.h"
#include "services/sharing/ShareSheet.h"
#include "staff/dogs/PopupStaff.h"
#include "staff/rats/PopupEmployee.h"
#include "tour/Rows.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupReward.h"
#include "world/WorldCamera.h"
#include "world/garden/PopupRepair.h"

namespace {

using Type = Popup::Type;
constexpr double kHour = 3600;

// ---- Moves

void CloseWindows() {
  while (PopupManager::IsAnyOpened()) PopupManager::CloseLatest(true);
}

// The seconds are captured by value, since the move runs long after this call has returned.
Move Wait(double seconds) {
  return [=](Driver& driver) { driver.Wait(seconds); };
}

Move Until(const char* name, double seconds = Driver::kPatience) {
  return [=](Driver& driver) { driver.Until(name, seconds); };
}

// From the hall at 0, 0 the lab is at column 1, the garden at column -1, the beach at row -1 and
// the yard at row 1. Windows are closed first, so the place is seen bare.
Move Go(int column, int row) {
  return [=] {
    CloseWindows();
    WorldCamera::SetForceX(column);
    WorldCamera::SetForceY(row);
  };
}

// Closes whatever is open, the game's own entry window included, and starts the game directly
// instead of through that window's button.
Move Play(const char* game) {
  return [=] {
    CloseWindows();
    Hud().StartMiniGame(game);
  };
}

// Of a window that the game opens in a way of its own.
Move Expect(Type window) {
  // Opens nothing itself: the move before it has to set the window off, by a tap or an event. If
  // the window does not come in time, the exception ends the stop here and not at some later tap.
  Move move = [=](Driver& driver) {
    if (!driver.WaitFor([=] { return PopupManager::IsOpened(window); })) throw std::runtime_error("no window opened");
  };
  // A move made from a function says nothing of windows, so the type is noted by hand, as the
  // constructor from a window type does.
  move.opens = window;
  return move;
}

// Looked up anew on each call, so no reference is kept from one move to the next. Throws if the
// scene has no tutorial view.
TutorialView& Overlay() { return *Scene::Root().GetAll<TutorialView>().at(0); }

// Until the page shows, with its finger.
Move FollowTutorialTo(int step, const char* key) {
  // The step is compared as well as the key because keys come back: "hud_catalogue" and
  // "detail_buy" each belong to both step 1 and step 3. The finger has to be on show too, as a
  // page may already be set before it appears.
  return [=](Driver& driver) {
    const auto arrived = [=] {
      return TutorialModel::lastTutorialStep == step && Overlay().PageKey() == key &&
             Driver::Shown("TutorialView/fingerCorrect");
    };
    // Asks before each move, so a tutorial that is already there is not pushed past its page. The
    // limit of 200 ends the walk if the page never comes.
    for (int moves = 0; moves < 200 && !arrived(); ++moves) driver.FollowTutorial();
    // Asked once more, because the loop also ends when the moves run out, and the last of them may
    // just have arrived.
    if (!arrived()) throw std::runtime_error("the tutorial went elsewhere");
  };
}

// The moves in before run first, and the walk through the tutorial is added behind them. Step 5
// with "first_customer" gives the stop "tutorial-5-first_customer".
Stop TutorialStop(int step, const char* key, std::vector<Move> before = {}) {
  before.emplace_back(FollowTutorialTo(step, key));
  return {TutorialStopName(step, key), std::move(before)};
}

// A new facility's step, which its dialogue starts, on the screen where the facility stands.
Stop FacilityStop(int step, const char* key, int column, int row) {
  // Going back comes first, to leave what the last stop had open, then the screen is chosen, and
  // only then does the dialogue start. Step 114 sends "tutorial_114".
  return TutorialStop(step, key, {&Driver::Back, Go(column, row), [=] {
                                    GameEventManager::Send(DialogueEvent::START_DIALOGUE,
                                                           fmt::format("tutorial_{}", step));
                                  }});
}

// For a place known by a node's name and not by step and key. The Until at the end gives the node
// its usual time to show after the last move, and is also what decides when 200 moves were not
// enough.
Move FollowTutorialTo(const char* name) {
  return [=](Driver& driver) {
    for (int moves = 0; moves < 200 && !Driver::Shown(name); ++moves) driver.FollowTutorial();
    driver.Until(name);
  };
}

// Taps the first choice whose being equal to the answer matches right. With choices 5, 7, 9 and
// the answer 7, true taps buttonAnswer1 and false buttonAnswer0. The question is read when the
// move runs, so the quiz window has to be open by then.
Move Answer(bool right) {
  return [=](Driver& driver) {
    const Question& asked = PopupManager::Get<PopupMathMan>().Asked();
    const auto choice = std::ranges::find_if(asked.choices, [&](int sum) { return (sum == asked.answer) == right; });
    driver.Tap(fmt::format("buttonAnswer{}", choice - asked.choices.begin()));
  };
}

// Takes a pointer to the member, not to a value, so the count is set on whichever player is loaded
// when the move runs. A window that shows the count has to be opened after it.
Move Set(int GamePlayData::* count, int value) {
  return [=] { GamePlay().*count = value; };
}

// Touches only the lists of the newest window, and needs one to be open. Lists on hidden tabs are
// left where they are.
void ScrollToEnd() {
  for (ScrollView* list : PopupManager::Opened().back()->node().GetAll<ScrollView>()) {
    if (list->ActiveAndEnabled()) list->ScrollTo(list->Range());
  }
}

// Plays until either retry button shows, for at most 400 rounds, which makes 280 seconds of
// waiting. The punch button is tapped only while it can be, so a round in which it is blocked just
// lets time pass.
void PunchUntilLost(Driver& driver) {
  for (int punch = 0; punch < 400 && !Driver::Shown("buttonRetryFree") && !Driver::Shown("buttonRetryAd"); ++punch) {
    // A window over the game would block the punches, so the game is started afresh, which closes
    // the window, and its start is confirmed again.
    if (PopupManager::IsAnyOpened()) {
      Play("bee").action(driver);
      driver.Tap("buttonConfirm");
    }
    if (Driver::CanTap("buttonPunch")) driver.Tap("buttonPunch");
    driver.Wait(0.7);
  }
}

// The ball's place is turned from world to window units, because the swipe is made in the window.
// Its end is measured in shares of the window: at 1000 x 2000 it lies 300 across and -400 along
// from the ball, whatever the screen's size.
void ThrowWide(Driver& driver) {
  const Vec2 size = Screen::WindowSize();
  const Vec2 ball = Screen::ToWindow(Screen::FromCanvas(Sight().Find("ball").at(0)->WorldPosition()));
  driver.Swipe(ball, ball + size * Vec2{0.3f, -0.2f}, 0.15);
}

// Every post runs out 100 hours after the game's present time, in milliseconds, so none has
// expired when the post window is visited.
void DeliverPost() {
  const double expiry = static_cast<double>(Clock::Now().AddSeconds(100 * kHour).UnixMilliseconds());
  // The amounts grow with the square of the number: 250, 1000, 2250 and 4000, which gives the
  // window figures of different lengths. The number is raised at the end of each turn, so the four
  // posts have the ids 1 to 4.
  for (int pid = 1; const ePostId item : {ePostId::Gem, ePostId::Heart, ePostId::Foot, ePostId::Clam}) {
    Player().GetLocalPosts().push_back(
        {.pid = pid, .item_id = item, .amount = 250.0 * pid * pid, .expire_date = expiry});
    ++pid;
  }
}

// The rest grows with the id, so no two dogs get the same: dog 2 gets 100, dog 3 gets 150.
void RestDogs() {
  for (const StaffSpecData& dog : SpecDataManager::GetStaffSpecDatas())
    Player().GetStaff(dog.id)->TakeRest(50 * dog.id);
}

// These are static members of the window's class, so they can be set while it is closed, and have
// to be set before it opens.
void ChooseRat() {
  PopupEmployee::ClickedEmployeeIndex = 1;
  PopupEmployee::CostForFeed = 12'500;
  PopupEmployee::EmployeeSprite = "rat03_00";
}

// ---- Players

void MeetEveryone(PlayerData& player) {
  for (const CustomerSpecData& row : SpecDataManager::GetCustomerSpecDatas()) player.AddCollection(row.id);
}

// The player of the full house: furnished, with every guest in the album. The times of the special
// guests 1 to 8 are set to a date long past.
void Veteran(PlayerData& player) {
  SavedGame::Furnished(player);
  MeetEveryone(player);
  for (int guest = 1; guest <= 8; ++guest) {
    Preferences::SetString(fmt::format("remained_time_special_{}", guest), "2020-01-01 00:00:00");
  }
}

// Has money and all guests, and both outdoor places unlocked but not furnished, which is what the
// "bare" stops show. The mini games and the seasonal events use the same player.
void Gardener(PlayerData& player) {
  SavedGame::Rich(player);
  MeetEveryone(player);
  player.gamePlayData.gardenUnlocked = player.gamePlayData.beachUnlocked = true;
}

// Starts from a game without interruptions and adds just enough progress for the early screens to
// have something in them.
void Beginner(PlayerData& player) {
  SavedGame::Undisturbed(player);
  player.heart = 1'280;
  player.gamePlayData.guideIndex = 3;
  // Decoration 4 goes into both lists, since what is in use has to be owned as well.
  player.purchasedDecorationDataList.push_back({"4", 1});
  player.equippedDecorationDataList.push_back({"4", 1});
  // Only these three are known, so "early-detail-stranger", which taps cat_6, shows a guest not
  // met yet.
  for (const char* cat : {"cat_1", "cat_2", "cat_3"}) player.AddCollection(cat);
}

void StockBackpack() {
  // Spreads the amounts between 10 and 111: item 1 gets 37, item 3 gets 111, and item 4 gets 148 -
  // 120 = 28. 37 and 120 share no factor, so none of the twelve comes out as 0.
  for (int item = 1; item <= 12; ++item) Player().AddItem(item, item * 37 % 120);
}

// ---- Legs

Leg FirstLaunch() {
  // No player is prepared, so the game begins at its title. It is one unbroken way through
  // prologue, login and tutorial, in which each stop only goes forward from the last. The tutorial
  // stops have to stay in the order in which the tutorial reaches them.
  return {{},
          {
              {"title-splash", {}},
              {"title-prologue-1", {Until("prologue_1"), Wait(1.5)}},
              {"title-prologue-2", {"FirstLoad/buttonNext", Until("prologue_2"), Wait(1.5)}},
              {"title-prologue-3", {"FirstLoad/buttonNext", Until("prologue_3"), Wait(1.5)}},
              {"title-prologue-4", {"FirstLoad/buttonNext", Until("prologue_4"), Wait(1.5)}},
              {"title-prologue-5", {"FirstLoad/buttonNext", Until("prologue_5"), Wait(1.5)}},
              {"title-login", {"FirstLoad/buttonNext", Until("buttonGuest")}},
              {"title-age", {"buttonGuest", Until("inputYear")}},
              {"tutorial-dialogue", {&Driver::PassTitle, Expect(Type::Dialogue), Wait(4)}},
              TutorialStop(1, "hud_catalogue"),
              TutorialStop(1, "catalogue_seat"),
              TutorialStop(1, "detail_buy"),
              TutorialStop(2, "main_drag_left"),
              TutorialStop(3, "hud_catalogue"),
              TutorialStop(3, "catalogue_tab_lab"),
              TutorialStop(3, "catalogue_rat"),
              TutorialStop(3, "detail_buy"),
              TutorialStop(4, "main_drag_right"),
              TutorialStop(5, "first_customer"),
              TutorialStop(6, "dropped_heart"),
              TutorialStop(7, "hud_promote"),
              TutorialStop(8, "hud_guide"),
          }};
}

// Each stop goes back, picks its screen and starts its own dialogue, so unlike those of the first
// launch they do not need one another. The column and row have to be those where the facility
// stands, or the finger has nothing to point at.
Leg NewFacilities() {
  return {SavedGame::Furnished,
          {
              FacilityStop(114, "prop_cleaner", 1, 0),
              FacilityStop(115, "prop_paper_desk", 1, 0),
              FacilityStop(116, "prop_flower_bed", 1, 0),
              FacilityStop(117, "prop_refrigerator", 1, 0),
              FacilityStop(121, "prop_pool_toy", -1, 0),
              FacilityStop(125, "prop_restaurant", 0, -1),
          }};
}

// Neither panel can be left, so the second lies over the first.
Leg FailedLaunch() {
  // Both panels are brought up by raising the game's own events, so no server has to fail. The
  // first stop goes on to the login before it raises the error.
  return {{},
          {
              {"title-offline",
               {Until("prologue_1"), "FirstLoad/buttonNext", Wait(1), "FirstLoad/buttonSkip", Until("buttonGuest"),
                [] { IRVManager::Instance().verifier.OnStatusChanged.Raise(IRVManager::Status::Error); }}},
              {"title-update", {[] { GameMain::Instance().onForceUpdate.Raise(); }}},
          }};
}

// A stop that begins with a window type closes everything and starts clean; one that begins with a
// tap needs the window before it. That is why the dogs' tab opens the catalogue again after a
// toy's detail, while the toys' tab does not. The dialogue stop has to leave a dialogue as the
// newest window, because rows::DialoguePages writes its pages into it.
Leg EarlyDays() {
  return {Beginner,
          {
              {"early-hall", {Go(0, 0), Wait(8)}},
              {"early-lab", {Go(1, 0)}},
              {"early-garden", {Go(-1, 0)}},
              {"early-beach", {Go(0, -1)}},
              {"early-yard", {Go(0, 1)}},
              {"early-catalogue", {Go(0, 0), Type::Order}},
              {"early-catalogue-toys", {"tabs/tab1"}, rows::Cards},
              {"early-detail-toy", {"PopupOrder/tool_8"}},
              {"early-catalogue-dogs", {Type::Order, "tabs/tab2"}, rows::Cards},
              {"early-detail-dog", {"PopupOrder/staff_3"}},
              {"early-album", {Type::Collection}, rows::Cards},
              {"early-detail-stranger", {"PopupCollection/cat_6"}},
              {"early-post", {Type::Postbox}},
              {"early-pass", {Type::Pass}},
              {"early-backpack", {Type::Backpack}},
              {"early-front-desk", {Type::FrontDesk}},
              {"guide-dialogue", {Go(0, 0), "buttonGuide", Expect(Type::Dialogue), Wait(2)}},
              {"guide-detail", {FollowTutorialTo("PopupItemDetail")}},
              {"dialogue",
               {CloseWindows, [] { GameEventManager::Send(DialogueEvent::START_DIALOGUE, "foot_tutorial"); },
                Expect(Type::Dialogue), Wait(4)},
               rows::DialoguePages},
              {"alert",
               {CloseWindows, [] { GameUIManager::ShowAlert(ToLocalizedString("save_failed"), 2); }},
               rows::TutorialPages},
              {"alert-save-from-server",
               {[] { GameUIManager::ShowAlert(ToLocalizedString("save_unreadable_server"), 2); }, Wait(0.5)}},
              {"alert-save-begun-anew",
               {[] { GameUIManager::ShowAlert(ToLocalizedString("save_unreadable_new"), 2); }, Wait(0.5)}},
              {"alert-save-from-other-device",
               {[] { GameUIManager::ShowAlert(ToLocalizedString("save_opened_elsewhere"), 2); }, Wait(0.5)}},
              {"alert-device-data-begun-anew",
               {[] { GameUIManager::ShowAlert(ToLocalizedString("device_data_unreadable"), 2); }, Wait(0.5)}},
          }};
}

// The stops "under way" press the repair button, wait and open the same window again to show its
// second state. For the locked pot the selection and the needed amount are set before the window
// opens. Both stay set for the rest of the leg.
Leg NewGarden() {
  return {Gardener,
          {
              {"bare-beach", {Go(0, -1)}},
              {"bare-garden", {Go(-1, 0)}},
              {"repair-pot", {Type::FlowerPot}},
              {"repair-pot-under-way", {"PopupFlowerPot/button", Wait(2), Type::FlowerPot}},
              {"repair-pot-locked",
               {[] { PopupFlowerPot::Selected = 4, SpecDataManager::Options["MIN_FOOT_POT_4"] = 12'000; },
                Type::FlowerPot}},
              {"repair-pool", {Type::WaterPool}},
              {"repair-pool-under-way", {"PopupWaterPool/button", Wait(2), Type::WaterPool}},
              {"buy-hall", {Type::Order, "decorationTabRoot/tab0"}, rows::Cards},
              {"buy-detail", {"PopupOrder/8_1_3", Expect(Type::OrderDetail)}},
              {"buy-unfolded", {Type::Order, "decorationTabRoot/tab0", "group_8_1/buttonFold"}},
              {"buy-lab", {Type::Order, "decorationTabRoot/tab1"}, rows::Cards},
              {"buy-garden", {"decorationTabRoot/tab2"}, rows::Cards},
              {"buy-beach", {"decorationTabRoot/tab3"}, rows::Cards},
          }};
}

// Supplies, post and 45 seconds of play come first, since the backpack, the post and the full
// rooms further down draw on them. The "spent" stops use a thing up and open its window again, so
// each has to follow the stop that shows it unused. The display mode is switched on by one stop
// and off by the next, so these two belong together.
Leg FullHouse() {
  return {Veteran,
          {
              {"world-hall", {StockBackpack, DeliverPost, Wait(45), Go(0, 0)}},
              {"world-lab", {Go(1, 0)}},
              {"world-garden", {Go(-1, 0)}},
              {"world-beach", {Go(0, -1)}},
              {"world-yard", {Go(0, 1)}},
              {"catalogue-hall", {Go(0, 0), Type::Order}, rows::Cards},
              {"detail-decoration", {"PopupOrder/8_1_2"}},
              {"catalogue-lab", {Type::Order, "decorationTabRoot/tab1"}, rows::Cards},
              {"catalogue-toys", {"tabs/tab1"}, rows::Cards},
              {"detail-toy", {"PopupOrder/tool_5"}},
              {"catalogue-dogs", {Type::Order, "tabs/tab2"}, rows::Cards},
              {"detail-dog", {"PopupOrder/staff_2"}},
              {"album-cats", {Type::Collection}, rows::Cards},
              {"detail-cat", {"PopupCollection/cat_5"}},
              {"album-costumes", {Type::Collection, "paginationButtons/tab1"}},
              {"album-costume-bonus", {"PopupCollection/openDesc"}},
              {"backpack", {Type::Backpack}},
              {"shop-packs", {Type::Shop, "PopupShop/tab0"}},
              {"shop-extras", {"PopupShop/tab1"}},
              {"shop-extras-end", {ScrollToEnd}},
              {"shop-costumes", {"PopupShop/tab2"}},
              {"pass", {Type::Pass}},
              {"pass-help", {"PopupPass/buttonInfo"}},
              {"quests", {Type::Quest}, rows::Quests},
              {"attendance", {Type::Attendance}},
              {"notice-1", {Type::Notice}},
              {"notice-2", {"tabs/tab1"}},
              {"post", {Type::Postbox}},
              {"settings", {Type::Settings}},
              {"settings-coupon", {"buttonCoupon"}},
              {"settings-account", {Type::Settings, "googleLoginButton"}},
              {"nickname", {Type::Nickname}},
              {"ratings", {Type::Ratings}},
              {"friends", {Type::Friends}},
              {"exit", {Type::ExitGame}},
              {"reward", {CloseWindows, [] { PopupReward::Show(CurrencyType::Heart, 128'500); }, Expect(Type::Reward)}},
              {"dog", {[] { PopupManager::Get<PopupStaff>().Init(2); }, Type::Staff}, rows::DogGreetings},
              {"rat", {ChooseRat, Type::Employee}},
              {"guest-pedlar", {Type::SalesPerson}},
              {"guest-quiz", {Type::MathMan}},
              {"guest-quiz-wrong", {Answer(false)}},
              {"guest-quiz-right", {"buttonRetry", Answer(true)}},
              {"guest-market", {Type::CowWoman, "item2/buttonPlus"}},
              {"guest-penguin", {Type::Penguin}},
              {"restaurant", {Type::Cooking}, rows::Dishes},
              {"plant-replant", {Type::RebirthPlant}},
              {"plant-hurry", {Go(-1, 0), "prop_22_1", Expect(Type::FlowerSkip)}},
              {"desk-front", {Go(0, 0), [] { Player().playerData.inFront = 24'800; }, Type::FrontDesk}},
              {"desk-beach", {[] { Player().AddInFrontClamAmount(40); }, Type::BeachDesk}},
              {"food-table-empty", {Set(&GamePlayData::foodTableCount, 0), Type::FoodTable}},
              {"food-table-refilling", {"normalButton", Type::FoodTable}},
              {"scratcher-worn", {Set(&GamePlayData::scratcherCount, 0), Type::Scratcher}},
              {"scratcher-mending", {"normalButton", Type::Scratcher}},
              {"cleaner", {Type::Cleaning}},
              {"paper-desk", {Type::PaperDesk}},
              {"paper-desk-spent", {"PopupPaperDesk/button", Wait(3), Type::PaperDesk}},
              {"fridge", {Type::Refrigerator}},
              {"fridge-spent", {"PopupRefrigerator/button", Wait(3), Type::Refrigerator}},
              {"flower-bed", {Type::FlowerBed}},
              {"flower-bed-spent", {"PopupFlowerbed/button", Wait(3), Type::FlowerBed}},
              {"catnip", {Type::Catnip}},
              {"catnip-spent", {"normalButton", Wait(12), Set(&GamePlayData::catnipBoostCount, 0), Type::Catnip}},
              {"world-lab-boosted", {Go(1, 0)}},
              {"world-dogs-resting", {Go(0, 0), RestDogs, Wait(3)}},
              {"share-photo", {"buttonScreenShot", Until("ShareSheet")}},
              {"share", {&Driver::Back, Wait(1), [] { ShareSheet::ShareText([](const auto&) {}); }}},
              {"display-mode", {&Driver::Back, Go(0, 0), GameMain::ShowDisplay}},
              {"network-error", {GameMain::HideDisplay, [] { Hud().popupNetworkError->Open(); }}},
          }};
}

// Each game goes through entry, start, play and end. The first stop of the next game taps the
// button that leaves the one before, so the games cannot change places without their taps. The
// counts are set before the entry window opens: 2 and then 0 show the card game's entry with plays
// left and with none.
Leg MiniGames() {
  return {
      Gardener,
      {
          {"bee-entry", {Set(&GamePlayData::miniGameCount, 3), Type::Corgi}},
          {"bee-start", {Play("bee")}},
          {"bee-play", {"buttonConfirm", Wait(1)}},
          {"bee-lost", {PunchUntilLost}},
          {"bee-roulette", {Type::Roulette}},
          {"shuffle-entry", {CloseWindows, "MiniGame/buttonExit", Type::MinigameShuffle}},
          {"shuffle-start", {Play("shuffle")}},
          {"shuffle-play", {"buttonStartGame", Until("MiniGameFindGoal/alert")}},
          {"shuffle-result", {"MiniGameFindGoal/buttonExit", Until("buttonFinishGame")}},
          {"cards-entry", {"buttonFinishGame", Wait(1), Set(&GamePlayData::miniGameCardCount, 2), Type::MinigameCard}},
          {"cards-entry-spent", {Set(&GamePlayData::miniGameCardCount, 0), Type::MinigameCard}},
          {"cards-start", {Play("card")}},
          {"cards-play", {"buttonStartGame", Wait(1.2)}},
          {"cards-result", {Until("buttonAheadGame", 90)}},
          {"basketball-entry",
           {"buttonFinishGame", Wait(1), [] { PopupManager::Get<PopupBasketball>().SetImage("deco21_3"); },
            Type::Basketball}},
          {"basketball-start", {Play("basketball")}},
          {"basketball-play", {"startButton"}},
          {"basketball-result", {Wait(1), ThrowWide, Until("resultRectRoot")}},
      }};
}

// Goods and quests are the same walk for every event; more adds what one event has besides, and
// goes on from the quests tab. The window is expected and not opened, so the button in the hall is
// tried as well.
Leg Event(const std::string& name, DateTime day, Type window, std::vector<Stop> more = {}) {
  Leg leg{Gardener,
          {
              {"hall", {Go(0, 0)}},
              {"goods", {"buttonSeasonalEvent", Expect(window)}, rows::Cards},
              {"goods-end", {ScrollToEnd}},
              {"quests", {"tabs/tab1"}},
          },
          day};
  // Added before the names are given, so that these stops get the prefix too: "duel" of "summer"
  // becomes "event-summer-duel".
  leg.stops.insert(leg.stops.end(), more.begin(), more.end());
  for (Stop& stop : leg.stops) stop.name = fmt::format("event-{}-{}", name, stop.name);
  return leg;
}

}  // namespace

std::string TutorialStopName(int step, std::string_view key) { return fmt::format("tutorial-{}-{}", step, key); }

// Only the pointer is kept, not the letters, so the name has to outlive the move, as a literal
// does.
Move::Move(const char* tapped) : action([tapped](Driver& driver) { driver.Tap(tapped); }) {}

// Closes every other window before it opens its own. A stop that wants its window on top of
// another has to tap its way there instead.
Move::Move(Popup::Type window) : opens(window) {
  action = [window](Driver&) {
    CloseWindows();
    PopupManager::OpenPopup(window);
  };
}

std::vector<Leg> TourLegs() {
  // Shared by two events. Each leg gets a copy, so the prefixes do not add up: one becomes
  // "event-valentine-gacha", the other "event-children-gacha".
  const Stop gacha{"gacha", {"tabs/tab2", "cell[4]"}};
  return {
      FirstLaunch(),
      NewFacilities(),
      FailedLaunch(),
      EarlyDays(),
      NewGarden(),
      FullHouse(),
      MiniGames(),
      Event("halloween", {2026, 10, 31, 12}, Type::Halloween),
      Event("christmas", {2026, 12, 24, 12}, Type::Christmas),
      Event("valentine", {2026, 2, 14, 12}, Type::Valentine, {gacha}),
      Event("children", {2026, 6, 5, 12}, Type::ChildrensDay, {gacha}),
      Event("summer", {2026, 8, 10, 12}, Type::SummerEvent,
            {{"duel", {"tabs/tab2", "buttonRock"}}, {"duel-result", {"buttonEvaluate", Expect(Type::Reward)}}}),
  };
}
