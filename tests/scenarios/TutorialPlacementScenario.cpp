#include "drive/Driver.h"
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

// Notes, frame by frame, where a page on the interface puts its message and its finger.
class MarksWatch final : public Component {
 public:
  explicit MarksWatch(const TutorialView& view) : view(view) {}

  // The pages whose marks moved after they had shown, or showed an empty message.
  std::set<std::string> restless;
  int pagesSeen = 0;

 private:
  struct Marks {
    Vec2 message, finger;
  };

  void LateUpdate() override {
    const TutorialButton* target = view.Target();
    if (!target || target->isWorldObject() || !Driver::Shown("TutorialView/fingerCorrect")) return;
    const std::string page = fmt::format("step {} {}", TutorialModel::lastTutorialStep, view.PageKey());
    const Node& message = *view.node().Find("msgRect");
    const Marks now{message.WorldPosition(), view.node().Find("fingerCorrect")->WorldPosition()};
    if (message.ActiveInHierarchy() && view.node().Find("msg")->Get<Text>()->text().empty()) restless.insert(page);
    const auto [seen, first] = marks.try_emplace(page, now);
    if (first) ++pagesSeen;
    if (Distance(seen->second.message, now.message) > 0.5f || Distance(seen->second.finger, now.finger) > 0.5f) {
      restless.insert(page);
    }
  }

  const TutorialView& view;
  std::map<std::string, Marks> marks;
};

TEST_P(TutorialPlacement, AMessageAndItsFingerStayWhereTheyWerePutWhileWindowsPopIn) {
  options.game.language = GetParam().language;
  options.height = GetParam().height;
  Start();
  driver().PassTitle();
  const TutorialView& view = *Scene::Root().GetAll<TutorialView>().at(0);
  const MarksWatch& watch = view.node().AddChild<MarksWatch>("watch", view);
  // The Catalogue opens twice: for the first seat, and for the first workshop, through its Lab tab.
  for (int moves = 0; moves < 200 && TutorialModel::lastTutorialStep < 4; ++moves) driver().FollowTutorial();
  EXPECT_GE(watch.pagesSeen, 4);
  EXPECT_THAT(watch.restless, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialPlacement,
                         testing::Values(Shape{"en", 960}, Shape{"en", 1260}, Shape{"de", 960}, Shape{"de", 1260}),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.language, info.param.height); });

}  // namespace
