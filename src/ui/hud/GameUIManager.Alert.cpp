#include "ui/hud/GameUIManager.h"
#include "minigames/MiniGamePanel.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"
#include "world/characters/Entity.h"

namespace {

constexpr float kAlertFadeSeconds = 2;
// A window pops in over this long, and the line waits that long, out of the way, before it stands anew over it.
constexpr double kWindowComesToRest = 0.2;
constexpr float kAlertReturnSeconds = 0.15f;
// Where the line may stand: its usual place, or up to this far above or below it, by steps. Each unit away costs as
// much as hiding this part of a character.
constexpr float kFarthestShift = 420;
constexpr float kShiftStep = 35;
constexpr float kShiftCost = 0.001f;
// A control or a badge under the line cannot be reached or seen, nor a label read; a character is hidden only in part.
constexpr float kCoveredControl = 10;
constexpr float kCoveredLabel = 3;
constexpr float kCoveredCharacter = 1;

// Something that the alert line would rather leave in sight.
struct Sight {
  Rect rect;
  // Counted whole when touched at all, or else by the part of it that is covered.
  float weight;
  bool whole = true;
};

// What the player may press on a window: its buttons, tabs, sliders and fields, but not its lists as a whole.
void AddControls(Node& window, std::vector<Sight>& sights) {
  ForEachShown(window, [&](Node& node) {
    if (const PointerTarget* control = node.Get<PointerTarget>();
        control && control->Enabled() && !dynamic_cast<const ScrollView*>(control)) {
      sights.push_back({node.WorldRect(), kCoveredControl});
    }
    if (Text* label = node.Get<Text>(); label && label->Enabled() && !label->text().empty()) {
      sights.push_back({label->InkRect(), kCoveredLabel});
    }
  });
}

// Over the open windows, their controls; over the house, the menu and its badges, and the characters.
std::vector<Sight> AlertSights(const GameUIManager& hud) {
  std::vector<Sight> sights;
  if (PopupManager::IsAnyOpened()) {
    for (Popup* window : PopupManager::Opened()) AddControls(window->node(), sights);
    return sights;
  }
  if (hud.UICanvas) AddControls(hud.UICanvas->node(), sights);
  const Camera* camera = Camera::Main();
  ForEachShown(Scene::Root(), [&](Node& node) {
    const NotificationView* badge = node.Get<NotificationView>();
    if (badge && badge->notiIcon && badge->notiIcon->ActiveInHierarchy()) {
      sights.push_back({badge->notiIcon->WorldRect(), kCoveredControl});
    }
    const Entity* character = node.Get<Entity>();
    const SpriteRenderer* picture = character ? character->spriteModel : nullptr;
    if (camera && picture && picture->ActiveAndEnabled() && picture->node().ActiveInHierarchy()) {
      const Rect world = picture->node().WorldTransform().Bounds(picture->Bounds());
      sights.push_back(
          {{camera->WorldToCanvas(world.min), camera->WorldToCanvas(world.max)}, kCoveredCharacter, false});
    }
  });
  return sights;
}

float Covered(const Rect& line, std::span<const Sight> sights) {
  float covered = 0;
  for (const Sight& sight : sights) {
    const Rect overlap = sight.rect.Intersection(line);
    if (overlap.Empty()) continue;
    const Vec2 size = sight.rect.Size();
    const float share = size.x * size.y > 0 ? overlap.Size().x * overlap.Size().y / (size.x * size.y) : 1;
    covered += sight.weight * (sight.whole ? 1 : share);
  }
  return covered;
}

}  // namespace

void GameUIManager::ShowAlert(const std::string& text, float duration) {
  if (!Exists() || text == Hud().last) return;
  GameUIManager& self = Hud();
  self.last = text;
  self.alertText->SetText(text);
  self.alertRoot->SetActive(true);
  self.alertRoot->alpha = 1;
  self.placingAlert.Stop();
  tween::Kill(*self.alertLine);
  self.alertLine->alpha = 1;
  self.PlaceAlert();
  tween::PopIn(*self.alertRoot, 0.1f);
  tween::Fade(*self.alertRoot, 0, kAlertFadeSeconds).SetDelay(duration).OnComplete([&self] {
    self.last.clear();
    self.alertRoot->SetActive(false);
  });
}

void GameUIManager::ShowHallAlert(const std::string& text, float duration) {
  if (!MiniGamePanel::IsOpened) ShowAlert(text, duration);
}

// The line stands where it hides least of what the player is looking at, as near its usual place as it can.
void GameUIManager::PlaceAlert() {
  alertRoot->position.y = alertRest;
  alertRoot->SetScale(1);
  const Rect usual = alertRoot->WorldRect();
  const Rect screen = Screen::CanvasRect();
  const std::vector<Sight> sights = AlertSights(*this);
  float best = std::numeric_limits<float>::max();
  float chosen = 0;
  for (float away = 0; away <= kFarthestShift; away += kShiftStep) {
    for (const float shift : {away, -away}) {
      const Rect line{usual.min + Vec2{0, shift}, usual.max + Vec2{0, shift}};
      if (screen.Intersection(line) != line) continue;
      const float cost = Covered(line, sights) + away * kShiftCost;
      if (cost < best) {
        best = cost;
        chosen = shift;
      }
    }
  }
  alertRoot->position.y = alertRest + chosen;
  alertOver = PopupManager::Exists() ? PopupManager::Opened() : std::vector<Popup*>{};
}

// A window that opens or closes under the line changes what the line would hide. While it pops in, the line is out of
// the way, and once the window has come to rest it comes back where it hides least of it.
void GameUIManager::FollowWindowsWithAlert() {
  if (!alertRoot || !alertRoot->ActiveSelf() || !PopupManager::Exists() || placingAlert.Running()) return;
  if (PopupManager::Opened() != alertOver) placingAlert = StartRoutine(PlaceAlertOnceWindowsRest());
}

Routine GameUIManager::PlaceAlertOnceWindowsRest() {
  tween::Kill(*alertLine);
  alertLine->alpha = 0;
  co_await WaitRealSeconds(kWindowComesToRest);
  PlaceAlert();
  tween::Fade(*alertLine, 1, kAlertReturnSeconds);
}
