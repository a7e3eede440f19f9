/*
 * Photographs the screen without its interface and shows the result in a sheet that the player can
 * send or cancel. ShareScreen takes the picture and ShareText goes without one; both lead to Open,
 * which creates the component, and Awake then builds its view from the constructor's values. The
 * buttons end in Report, which takes the sheet down and tells the handler.
 */
#include "services/sharing/ShareSheet.h"

#include "core/GameConfiguration.h"
#include "engine/storage/Profile.h"
#include "engine/ui/Photo.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Diorama.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr Vec2 kPreviewBox{500, 500};

// An alert or a dialogue may be on the screen, and must not be in the picture either.
std::optional<std::filesystem::path> PhotographWorld() {
  // Only the canvases that are visible now are kept in the list, so one that was hidden before the
  // photograph is not switched on after it.
  std::vector<Canvas*> shown = Scene::Root().GetAll<Canvas>();
  std::erase_if(shown, [](const Canvas* canvas) { return !canvas->node().visible; });
  for (Canvas* canvas : shown) canvas->node().visible = false;
  std::optional<std::filesystem::path> file;
  // A failed capture is caught here so that the canvases are shown again on either path.
  try {
    file = Profile::CacheFolder() / ShareSheet::kPictureName;
    Screen::Capture(*file);
  } catch (const std::runtime_error&) {
    // The path was set before the capture could throw, so it is cleared to make the result empty.
    file.reset();
  }
  for (Canvas* canvas : shown) canvas->node().visible = true;
  return file;
}

}  // namespace

void ShareSheet::ShareScreen(std::string targetApp, Handler handler) {
  // The handler is moved away only when there is a picture; otherwise it is still whole for the
  // failure path below, which reports a share that did not happen.
  if (const auto picture = PhotographWorld()) return Open(*picture, std::move(targetApp), std::move(handler));
  GameUIManager::ShowAlert(ToLocalizedString("share_failed"));
  handler({});
}

void ShareSheet::ShareText(Handler handler) { Open({}, {}, std::move(handler)); }

void ShareSheet::Open(std::filesystem::path file, std::string targetApp, Handler handler) {
  // One sheet at a time: a second request is answered at once as not shared, and the open sheet is
  // left alone.
  if (Exists()) return handler({});
  kit::CanvasIn(Hud().node(), "ShareSheet", theme::order::kSystem + 1)
      .Add<ShareSheet>(std::move(file), std::move(targetApp), std::move(handler));
}

void ShareSheet::Awake() {
  const View frame = kit::Frame("share_title", {.ribbon = kit::Ribbon::Mint});
  frame.Column({
      Preview(),
      kit::Well({kit::Label("share_content"),
                 kit::Words(GameConfiguration::GlobalSetting::StoreURL, theme::Verbatim(theme::kNote)).Named("link")})
          .Spacing(kit::kTightGap),
  });
  // An empty path means a text share, which has no saved file to tell of.
  if (!file.empty()) {
    kit::Words(Localized("share_saved", file.string()), theme::Verbatim(theme::kNote)).Named("file").Into(frame.node());
  }
  kit::Row({
               kit::Button("share_cancel", kit::Quiet).Named("buttonCancel").OnClick(this, &ShareSheet::Cancel),
               kit::IconButton("icon_share", "share_send")
                   .Named("buttonShare")
                   .OnClick(this, [this] { Report({true, targetApp}); }),
           })
      .Into(frame.node());
  View(node()).With({kit::Dim(), frame});
  tween::PopIn(frame.node());
  PopupManager::ShowSheet([this] { Cancel(); });
}

View ShareSheet::Preview() const {
  // Without a picture, a small scene of animals takes its place.
  if (file.empty()) {
    return kit::Vignette("services_lawn",
                         {kit::Figure("cat01_00", {-120, 14}, 1.3f), kit::Figure("dog00_00", {0, 14}, 1.4f),
                          kit::Figure("cat02_00", {120, 14}, 1.3f)});
  }
  const View print =
      kit::Stack({View().Add<Photo>(file, kPreviewBox).Named("photo")}).Background("ui_outlined").Padding(16);
  return kit::Row({print.Rotated(-2.5f).With(
                      {kit::Picture("services_tape").CenteredAt(anchor::kTopLeft, {14, -14}).Rotated(40),
                       kit::Picture("services_tape").CenteredAt(anchor::kBottomRight, {-14, 14}).Rotated(40)})})
      .Padding({0, 10});
}

// Both buttons and the callback given to ShowSheet end here, so the sheet is taken down in one way
// whatever the answer.
void ShareSheet::Report(const Result& result) {
  PopupManager::HideSheet();
  node().Destroy();
  handler(result);
}
