/*
 * Makes windows on demand and opens and closes them through one list ordered by opening. GetPopup
 * builds a window from its template on the first request and remembers it, so later requests
 * return the same object. OpenPopup and ClosePopup change the list first and then place the single
 * shared blocker to suit a window.
 */
#include "ui/popup/PopupManager.h"

#include "ui/popup/PopupPreparer.h"

namespace {

// Waits for a frame before it takes taps, so that the tap that opened a window cannot close it again.
class BackBlocking final : public PointerTarget {
  void OnEnable() override { updated = false; }
  void Update() override { updated = true; }
  void OnPointerDown(const Touch&) override {
    if (updated) PopupManager::CloseLatest(false);
  }

  bool updated = false;
};

}  // namespace

void PopupManager::Awake() {
  node().Add<Canvas>(theme::order::kPopups);
  kit::Dim().Add<BackBlocking>().As(FIELD(backBlocking)).Hidden().Into(node());
  node().Add<PopupPreparer>();
}

void PopupManager::Initialize() { backBlocking->SetActive(false); }

std::vector<Popup::Type> PopupManager::Types() {
  std::vector<Popup::Type> types;
  for (const auto& [type, popupTemplate] : Instance().popupTemplates) types.push_back(type);
  return types;
}

Popup* PopupManager::FindCreated(Popup::Type type) {
  const auto found = Instance().popupDic.find(type);
  return found == Instance().popupDic.end() ? nullptr : found->second;
}

Popup* PopupManager::GetPopup(Popup::Type type) {
  if (Popup* created = FindCreated(type)) return created;
  PopupManager& self = Instance();
  const auto found = self.popupTemplates.find(type);
  if (found == self.popupTemplates.end()) return nullptr;
  Popup& popup = found->second.add(View().Named(found->second.name).Fill().Hidden().Into(self.node()).node());
  // Registered before Build, so that a request for the same type from within it finds this window
  // instead of adding a second.
  self.popupDic[type] = &popup;
  popup.Build();
  return &popup;
}

Popup& PopupManager::Existing(Popup::Type type) {
  if (Popup* popup = GetPopup(type)) return *popup;
  throw std::logic_error(fmt::format("there is no window of type {}", Popup::NameOf(type)));
}

bool PopupManager::IsOpened(Popup::Type type) {
  return Exists() && std::ranges::find(Opened(), type, &Popup::popupType) != Opened().end();
}

void PopupManager::OpenPopup(Popup::Type type) {
  Popup* popup = GetPopup(type);
  if (!popup || IsOpened(type)) return;
  PopupManager& self = Instance();
  if (self.opened.empty()) self.backBlocking->SetActive(popup->BackBlockingEnabled());
  self.opened.push_back(popup);
  popup->BackBlockingEnabled() ? self.PutBlockerBehind(*popup) : popup->node().SetAsLastSibling();
  popup->Open();
  if (popup->backBlockContains) self.backBlocking->SetActive(false);
}

void PopupManager::ClosePopup(Popup::Type type) {
  Popup* popup = GetPopup(type);
  if (!popup) return;
  PopupManager& self = Instance();
  // Off the list first, so that a follow-up on its closing may open it again.
  std::erase(self.opened, popup);
  popup->Close();
  // Judged after Close, so that a window opened from within it counts. With A and B open, closing
  // B leaves A newest and the blocker moves behind A.
  const bool blocks = !self.opened.empty() && self.opened.back()->BackBlockingEnabled();
  self.backBlocking->SetActive(blocks && !self.opened.back()->backBlockContains);
  if (blocks) self.PutBlockerBehind(*self.opened.back());
}

void PopupManager::CloseLatest(bool force) {
  // A shown sheet takes the call, forced or not, and no window is closed.
  if (dismissSheet) {
    // Dismissing it clears the one that is running.
    if (const std::function<void()> dismiss = dismissSheet; force) dismiss();
    return;
  }
  // With the sheet ruled out above, IsAnyOpened means that the list is not empty, so back() is
  // valid.
  if (IsAnyOpened() && (force || Opened().back()->closeByBlocking)) ClosePopup(Opened().back()->popupType());
}

// The order matters: from A, blocker, B, raising A gives first A, B, blocker and then B, blocker,
// A.
void PopupManager::PutBlockerBehind(Popup& popup) {
  backBlocking->SetAsLastSibling();
  popup.node().SetAsLastSibling();
}
