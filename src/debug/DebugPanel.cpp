/*
 * Shows the debug actions as buttons in a scrolling panel. The first F1 press in an initialized
 * game leads from Update to Build, and later presses only switch the finished panel on or off.
 * Build calls Group once for each distinct category, and a button runs its action's own function.
 */
#include "debug/DebugPanel.h"

#include "core/GameMain.h"
#include "debug/DebugOptions.h"
#include "ui/kit/Kit.h"

void DebugPanel::Update() {
  if (!Input::GetKeyDown(Key::F1) || !GameMain::initialized) return;
  // A null panel means that nothing has been built yet, so the widgets cost nothing until F1 is
  // first used.
  panel ? panel->SetActive(!panel->ActiveSelf()) : Build();
}

void DebugPanel::Build() {
  const View groups = kit::Column({});
  std::vector<std::string_view> listed;
  for (const DebugOptions::Action& action : DebugOptions::All()) {
    // Categories keep the order of their first appearance: entries in A, B, A give the groups A
    // and B, and Group collects both entries of A.
    if (std::ranges::count(listed, action.category) > 0) continue;
    listed.push_back(action.category);
    Group(action.category).Into(groups.node());
  }
  kit::CanvasIn(node(), "DebugCanvas", theme::order::kDebug)
      .With({kit::Frame("debug_title", {.width = 680, .height = 660, .ribbon = kit::Ribbon::Lilac})
                 .As(FIELD(panel))
                 .At(anchor::kBottom, {0, 10})
                 .Column({kit::Scroll(groups)})
                 .With({kit::CloseButton().OnClick(this, [this] { panel->SetActive(false); })})});
}

View DebugPanel::Group(std::string_view category) {
  Views buttons;
  for (const DebugOptions::Action& action : DebugOptions::All()) {
    if (action.category != category) continue;
    const std::string name(action.name);
    const View label = kit::Words(name, theme::OneLine(theme::Sized(theme::kSmall, 18)));
    // The one that cannot be undone stands out.
    const kit::Style style = name == "Reset" ? kit::Coral : kit::Cream;
    buttons.push_back(kit::ButtonWith({label}, style).Height(62).Named(name).OnClick(this, action.run));
  }
  return kit::Well({kit::Words(std::string(category), theme::Left(theme::kBody)), kit::Grid(2, buttons).Spacing(8)})
      .Spacing(8);
}
