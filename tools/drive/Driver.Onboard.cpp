#include "drive/Driver.h"
#include "core/GameMain.h"
#include "core/Prelude.h"
#include "engine/input/PointerRouter.h"

void Driver::UntilPlaying() {
  const auto cover = []() -> const Node* {
    const Node* hit = PointerRouter::HitTest(Screen::Size() / 2);
    return hit && hit->OnCanvas() ? hit : nullptr;
  };
  if (WaitFor([&] { return GameMain::initialized && !cover() && !Shown("FirstLoad"); })) return Step();
  if (!GameMain::initialized) throw std::runtime_error("the game did not finish starting");
  throw std::runtime_error("the world stays covered by " + (cover() ? Sight::NameOf(*cover()) : "the title"));
}

void Driver::Onboard() { throw std::runtime_error("onboard is not available yet"); }
