#include "ui/widgets/NotificationView.h"

#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "ui/kit/Kit.h"

namespace {

std::string PrefsIdOf(std::string_view key) { return fmt::format("{}_{}", key, PlayerDataManager::UID); }

}  // namespace

void NotificationView::Awake() {
  kit::Picture("ui_badge").As(FIELD(notiIcon)).Hidden().Into(node());
  if (key.empty()) return;
  // The stored state belongs to an account, which is not known before the game is ready.
  if (GameMain::initialized) {
    Init();
  } else {
    GameMain::OnGameInitialized.Connect(this, &NotificationView::Init);
  }
}

void NotificationView::Init() {
  if (inited || key.empty() || Find(key)) return;
  inited = true;
  notiDic[key] = this;
  Preferences::GetInt(PrefsId()) == 1 ? Show() : Hide();
}

NotificationView* NotificationView::Find(std::string_view key) {
  const auto found = notiDic.find(key);
  return found == notiDic.end() ? nullptr : found->second.get();
}

void NotificationView::Switch(std::string_view key, bool on) {
  if (NotificationView* view = Find(key)) {
    on ? view->Show() : view->Hide();
  } else {
    // A window is built at its first use, perhaps only after a restart; its badges then find their state here.
    Preferences::SetInt(PrefsIdOf(key), on);
  }
}

bool NotificationView::IsEnabled(std::string_view key) { return Find(key) && Preferences::GetInt(PrefsIdOf(key)) == 1; }
std::string NotificationView::PrefsId() const { return PrefsIdOf(key); }

void NotificationView::Show() {
  Preferences::SetInt(PrefsId(), 1);
  if (notiIcon->ActiveSelf()) return;
  notiIcon->SetActive(true);
  tween::PopIn(*notiIcon, 0.1f).OnComplete([this] {
    tween::Scale(*notiIcon, 1.1f, 1).SetEase(Ease::OutBack).SetLoops(Tween::kForever, LoopType::Yoyo);
  });
}

void NotificationView::Hide() {
  Preferences::SetInt(PrefsId(), 0);
  notiIcon->SetActive(false);
  tween::Kill(*notiIcon);
}

View kit::Badge(std::string key, Vec2 offset) {
  return View().Named("badge").CenteredAt(anchor::kTopRight, offset).Add<NotificationView>(std::move(key));
}
