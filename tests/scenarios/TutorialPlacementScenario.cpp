#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialView.h"
#include "shop/catalogue/LineItem.h"
#include "support/Scenario.h"
#include "ui/popup/Popup.h"
#include "world/characters/Entity.h"

namespace {

struct Shape {
  std::string language;
  int height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.language << " 540x" << shape.height; }

// Of a character's picture, with the air around it.
constexpr float kNoticeable = 0.2f;

// The parameter is a language and the height of a window 540 wide.
class TutorialPlacement : public Scenario, public testing::WithParamInterface<Shape> {
 protected:
  static Rect OnCanvas(const SpriteRenderer& picture) {
    const Rect world = picture.node().WorldTransform().Bounds(picture.Bounds());
    return {Camera::Main()->WorldToCanvas(world.min), Camera::Main()->WorldToCanvas(world.max)};
  }

  // What the page's message covers that it should leave in sight.
  static std::vector<std::string> Hidden(const TutorialView& view) {
    std::vector<std::string> hidden;
    const Rect message = view.node().Find("msgRect")->WorldRect();
    const TutorialButton& target = *view.Target();
    const Popup* window = target.node().GetInParents<Popup>();
    if (window) {
      const Rect frame = window->node().Find("popupRect")->WorldRect();
      if (frame.Intersection(message) != message) hidden.push_back("leaves the window");
      for (const LineItem* card : window->node().GetAll<LineItem>()) {
        const Node* badge = card->node().Find("adIcon");
        if (badge && badge->ActiveInHierarchy() && badge->WorldRect().Overlaps(message)) {
          hidden.push_back("hides the advert badge of " + card->node().name);
        }
      }
    }
    for (const Entity* character : Scene::Root().GetAll<Entity>()) {
      const SpriteRenderer* picture = character->spriteModel;
      if (!target.isWorldObject() || !picture || !picture->ActiveAndEnabled() || &character->node() == &target.node())
        continue;
      const Rect figure = OnCanvas(*picture);
      const Rect covered = figure.Intersection(message);
      if (character->node().ActiveInHierarchy() && !covered.Empty() &&
          covered.Size().x * covered.Size().y > kNoticeable * figure.Size().x * figure.Size().y) {
        hidden.push_back("hides " + character->node().name);
      }
    }
    return hidden;
  }
};

TEST_P(TutorialPlacement, AMessageStaysInItsWindowAndLeavesBadgesAndCharactersInSight) {
  options.game.language = GetParam().language;
  options.height = GetParam().height;
  Start();
  driver().PassTitle();
  TutorialView& view = *Scene::Root().GetAll<TutorialView>().at(0);
  std::set<std::string> pages;
  for (int moves = 0; moves < 400 && pages.size() < 13; ++moves) {
    if (view.Target() && Shown("TutorialView/msgRect") && !pages.contains(view.PageKey())) {
      pages.insert(view.PageKey());
      // Where it is placed; characters that walk on may pass under it later.
      Wait(0.1);
      EXPECT_THAT(Hidden(view), testing::IsEmpty())
          << "step " << TutorialModel::lastTutorialStep << " " << view.PageKey();
    }
    driver().FollowTutorial();
  }
  EXPECT_GE(pages.size(), 9);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialPlacement,
                         testing::Values(Shape{"en", 960}, Shape{"en", 1260}, Shape{"de", 960}, Shape{"de", 1260}),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.language, info.param.height); });

}  // namespace
