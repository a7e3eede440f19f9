/*
 * Connects the display to the game's data and decides which parts of it are visible. Initialize
 * subscribes to the events, draws the first state and then takes one of two paths, depending on
 * whether the tutorial is finished. From there the handlers keep buttons, places and badges up to
 * date as paw prints are earned and the camera moves. The loading cover and the catnip shower each
 * run on a timer that a new call restarts.
 */
#include "ui/hud/GameUIManager.h"

#include "core/GameEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "minigames/basketball/MiniGameBasketball.h"
#include "minigames/bee/MiniGame.h"
#include "minigames/cards/MiniGameMatchCard.h"
#include "minigames/shuffle/MiniGameFindGoal.h"
#include "progression/events/PeriodicEventManager.h"
#include "progression/tutorial/TutorialModel.h"
#include "server/IRVManager.h"
#include "server/NetRequests.h"
#include "server/windows/PopupNetworkError.h"
#include "shop/pass/PassPack.h"
#include "staff/dogs/Staff.h"
#include "staff/dogs/StaffUIElement.h"
#include "ui/widgets/NotificationView.h"
#include "world/WorldCamera.h"
#include "world/facilities/windows/PopupCatnip.h"
#include "world/places/Place.h"

namespace {

constexpr int kFootPrintsForPass = 21;
constexpr float kLoadingSeconds = 5;
constexpr float kCatnipShowerSeconds = 10;

// The limit itself counts: with a MIN_FOOT_QUEST of 10, the quests are closed at 9 and open at 10.
bool QuestsOpenAt(int64_t footPrints) { return Option("MIN_FOOT_QUEST") <= static_cast<float>(footPrints); }

void OnNetStatusChanged(IRVManager::Status status) {
  // Other changes of status, such as a return to normal, leave the window as it is.
  if (status != IRVManager::Status::Offline && status != IRVManager::Status::Error) return;
  Hud().popupNetworkError->Open();
}

}  // namespace

// Needs the player's data loaded and Awake done, since it reads the first and writes into the
// nodes built by the second.
void GameUIManager::Initialize() {
  if (IRVManager::Exists()) IRVManager::Instance().verifier.OnStatusChanged.Connect(this, OnNetStatusChanged);
  PlayerDataManager::OnUpdateCurrency.Connect(this, &GameUIManager::UpdateCurrencyUIText);
  InitializeGuide();
  WorldCamera::OnChangeX.Connect(this, &GameUIManager::OnSetScreenX);
  WorldCamera::OnChangeY.Connect(this, &GameUIManager::OnSetScreenY);
  UpdateBackpackButton();
  UpdateCurrencyUIText();
  if (GamePlay().tutorialFinished) {
    UpdateOnStart();
  } else {
    UpdateOnTutorialStart();
    TutorialSystem::OnTutorialEnd.Connect(this, &GameUIManager::UpdateOnTutorialEnd);
  }
  // Only a player still below the limit needs to be watched. For the others UpdateOnStart or
  // UpdateOnTutorialEnd shows the quest button, without the dialogue and the badge that mark its
  // opening.
  if (!QuestsOpenAt(Player().FootPrint()))
    PlayerData::OnUpdateFootPrint.Connect(this, &GameUIManager::OnUpdateFootPrint);
}

// Sets the common state, which callers then refine, so it has to run before their own SetActive
// calls: it shows the guide even when that is through, and always hides the pass. The event and
// attendance buttons follow their own conditions, whatever is asked here.
void GameUIManager::SetMenuShown(bool shown) {
  for (Button* button : {buttonGuide, buttonCollections, buttonPromoteFast, buttonSettings, buttonShop, buttonNotice,
                         buttonPost, buttonScreenShot}) {
    button->SetActive(shown);
  }
  backpackUIRoot->SetActive(shown);
  swipeButtonRoot->SetActive(shown);
  buttonPass->SetActive(false);
  UpdateSeasonalEventButton();
  UpdateAttendanceButton();
}

void GameUIManager::SetCanvasesEnabled(bool enabled) {
  UICanvas->SetEnabled(enabled);
  CurrencyCanvas->SetEnabled(enabled);
  // The signs of the locked places.
  garden->node().GetInParents<Canvas>()->SetEnabled(enabled);
}

void GameUIManager::UpdateOnStart() {
  SetMenuShown(true);
  buttonGuide->SetActive(!GuideIsThrough());
  buttonQuest->SetActive(QuestsOpenAt(Player().FootPrint()));
  // Comes after SetMenuShown, which has just hidden the pass.
  buttonPass->SetActive(!PassPack::IsFinished());
}

void GameUIManager::UpdateOnTutorialStart() {
  SetMenuShown(false);
  buttonQuest->SetActive(false);
}

// A save from the middle of the game may have opened the quests and finished the guide before its tutorial.
void GameUIManager::UpdateOnTutorialEnd() {
  UpdatePlaces();
  SetMenuShown(true);
  buttonGuide->SetActive(!GuideIsThrough());
  buttonQuest->SetActive(QuestsOpenAt(Player().FootPrint()));
}

void GameUIManager::UpdateSeasonalEventButton() {
  seasonalUIRoot->SetActive(PeriodicEventManager::IsPeroidicEventEnabled());
  // The sprite is set even while the root is hidden, so the icon is right when the event button
  // appears.
  seasonalCurrencyUITarget->Get<Image>()->SetSprite(PeriodicEventManager::GetPerodicQuestRewardSprite());
}

void GameUIManager::UpdateAttendanceButton() {
  buttonAttendance->SetActive(GamePlay().tutorialFinished &&
                              Player().GetFirstAttendanceCount() < GamePlayData::kFirstWeekDays);
}

void GameUIManager::OnUpdateFootPrint(int total) {
  buttonQuest->SetActive(QuestsOpenAt(total));
  // The order of the conditions matters: LogFirstTime is reached only once the quests are open, so
  // the first time is not used up by an earlier change. Later changes find it logged and start no
  // second dialogue.
  if (QuestsOpenAt(total) && PlayerDataManager::LogFirstTime("quest_enabled")) {
    GameEventManager::Send(DialogueEvent::START_DIALOGUE, "quest_enabled");
    NotificationView::Show("quest");
  }
  // At 20 paw prints the pass button is left as it was; from 21 on it shows, unless the pass is
  // finished.
  if (total >= kFootPrintsForPass) buttonPass->SetActive(!PassPack::IsFinished());
}

void GameUIManager::UpdatePlaces() {
  garden->UpdateView();
  beach->UpdateView();
  UpdateBackpackButton();
}

void GameUIManager::OnSetScreenX(int x) {
  // -1 is the garden's side and 1 the lab's; at 0 both are hidden. The backpack comes last because
  // it asks whether the garden is shown.
  x == -1 ? garden->Show() : garden->Hide();
  x == 1 ? lab->Show() : lab->Hide();
  UpdateBackpackButton();
}

void GameUIManager::OnSetScreenY(int y) {
  y == -1 ? beach->Show() : beach->Hide();
  UpdateBackpackButton();
}

// The backpack comes with the garden, and serves the beach too. Unseen it keeps its place, for items to fly to.
void GameUIManager::UpdateBackpackButton() {
  buttonBackpack->node().visible = Player().GardenUnlocked() && (garden->IsShown() || beach->IsShown());
}

void GameUIManager::CheckPost() {
  NetRequestGetPost::Post([](const auto& reply) {
    // An empty pointer means that no answer came, and the badge then keeps its state; only a real
    // reply shows or hides it.
    if (reply) reply->data.empty() ? NotificationView::Hide("post") : NotificationView::Show("post");
  });
}

void GameUIManager::ShowLoading() {
  // A second call starts the five seconds anew. Called at 0 and again at 3, the cover stays until
  // 8; with the first timer still running it would go at 5.
  hideLoading.Kill();
  LoadingCanvas->SetActive(true);
  hideLoading = tween::After(*this, kLoadingSeconds, [this] { HideLoading(); });
}

void GameUIManager::HideLoading() {
  hideLoading.Kill();
  LoadingCanvas->SetActive(false);
}

void GameUIManager::StartFXCatnipShower() {
  // Restarts the ten seconds in the same way, so a shower renewed after 4 ends at 14. PopupCatnip
  // stays locked up to that end, and OnClickPromoteFast answers with an alert until then.
  endCatnipShower.Kill();
  FXCatnipShower->Play();
  endCatnipShower = tween::After(*this, kCatnipShowerSeconds, [this] {
    FXCatnipShower->Stop();
    PopupCatnip::locked = false;
  });
}

// Passes on the share of the rest that is left as well as the seconds: 30 left of 120 gives 0.25.
// A rest shorter than 1 counts as 1, which rules out a division by zero. An id without an
// indicator, or a dog the player does not have, is skipped.
void GameUIManager::UpdateStaffUI(int staffId, double seconds) {
  const auto indicator = std::ranges::find(staffUIElements, staffId, &StaffUIElement::staffId);
  const StaffData* dog = Player().GetStaff(staffId);
  if (indicator == staffUIElements.end() || !dog) return;
  (*indicator)->UpdateView(seconds / std::max(Staff::RestAmount(*dog), 1.f), seconds);
}

// The names must match exactly; an unknown one starts nothing and reports nothing.
void GameUIManager::StartMiniGame(std::string_view name) {
  if (name == "bee") miniGame->StartMiniGame();
  if (name == "shuffle") miniGameFindGoal->StartMiniGame();
  if (name == "card") miniGameMatchCard->StartMiniGame();
  if (name == "basketball") miniGameBasketball->StartMiniGame();
}

void GameUIManager::EndMiniGame() { miniGame->EndMinigame(); }

// Called from Awake, so the four pointers are set before StartMiniGame can use them.
void GameUIManager::AddMiniGames() {
  miniGame = &node().AddChild<MiniGame>("MiniGame");
  miniGameFindGoal = &node().AddChild<MiniGameFindGoal>("MiniGameFindGoal");
  miniGameMatchCard = &node().AddChild<MiniGameMatchCard>("MiniGameMatchCard");
  miniGameBasketball = &node().AddChild<MiniGameBasketball>("MiniGameBasketball");
}

void GameUIManager::StartStep(int step) { tutorialModel->StartStep(step); }
