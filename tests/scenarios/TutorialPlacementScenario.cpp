#include "core/GameEventManager.h"
#include "drive/Driver.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialView.h"
#include "shop/catalogue/LineItem.h"
#include "support/Scenario.h"
#include "ui/popup/Popup.h"
#include "world/WorldCamera.h"
#include "world/characters/Entity.h"

namespace {

struct Shape {
  std::string language;
  int height;
  // Of the chance that places those who walk about.
  uint64_t seed = 1;
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.language << " 540x" << shape.height << " seed " << shape.seed;
}

// Of a character's picture, with the air around it.
constexpr float kNoticeable = 0.2f;

// The parameter is a language and the height of a window 540 wide.
class TutorialPlacement : public Scenario, public testing::WithParamInterface<Shape> {
 protected:
  static Rect OnCanvas(const SpriteRenderer& picture) {
    const Rect world = picture.node().WorldTransform().Bounds(picture.Bounds());
    return {Camera::Main()->WorldToCanvas(world.min), Camera::Main()->WorldToCanvas(world.max)};
  }

  // What the page's message covers that it should leave in sight: the window's edge and advert badges, characters of
  // the world, the words that stand in the world, and what the player tapped last.
  static std::vector<std::string> Hidden(const TutorialView& view, const Rect& tapped = {}) {
    std::vector<std::string> hidden;
    const Rect message = view.node().Find("msgRect")->WorldRect();
    const TutorialButton& target = *view.Target();
    if (message.Overlaps(tapped)) hidden.push_back("hides what was just tapped");
    for (Text* words : Scene::Root().GetAll<Text>()) {
      const Node& node = words->node();
      if (!target.isWorldObject() || node.OnCanvas() || !node.ActiveInHierarchy() || words->text().empty()) continue;
      const Rect ink = words->InkRect();
      if (Rect{Camera::Main()->WorldToCanvas(ink.min), Camera::Main()->WorldToCanvas(ink.max)}.Overlaps(message)) {
        hidden.push_back("hides the words " + words->text());
      }
    }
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
  Rect tapped;
  for (int moves = 0; moves < 400 && pages.size() < 13; ++moves) {
    if (view.Target() && Shown("TutorialView/msgRect") && !pages.contains(view.PageKey())) {
      pages.insert(view.PageKey());
      // Where it is placed; characters that walk on may pass under it later.
      Wait(0.1);
      EXPECT_THAT(Hidden(view, tapped), testing::IsEmpty())
          << "step " << TutorialModel::lastTutorialStep << " " << view.PageKey();
    }
    const TutorialButton* target = view.Target();
    tapped =
        target && !target->isWorldObject() && Shown("TutorialView/fingerCorrect") ? target->node().WorldRect() : Rect{};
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

// Wherever the dogs of the garden stroll.
class NewFacilityPlacement : public TutorialPlacement {};

TEST_P(NewFacilityPlacement, TheMessageLeavesTheTimersBesideItInSight) {
  options.game.language = GetParam().language;
  options.height = GetParam().height;
  options.seed = GetParam().seed;
  // Its pots are growing, each with its timer.
  StartPlaying(SavedGame::Furnished);
  WorldCamera::SetForceX(-1);
  Wait(1);
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, std::string("tutorial_121"));
  const TutorialView& view = *Scene::Root().GetAll<TutorialView>().at(0);
  for (int moves = 0; moves < 20 && view.PageKey() != "prop_pool_toy"; ++moves) driver().FollowTutorial();
  Until("TutorialView/msgRect");
  // The dogs stroll on, and may pass under it.
  EXPECT_THAT(Hidden(view), testing::Each(testing::Not(testing::StartsWith("hides the words"))));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialPlacement,
                         testing::Values(Shape{"en", 960}, Shape{"en", 1260}, Shape{"de", 960}, Shape{"de", 1260}),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.language, info.param.height); });

INSTANTIATE_TEST_SUITE_P(Tutorial, NewFacilityPlacement, testing::ValuesIn([] {
                           std::vector<Shape> shapes;
                           for (uint64_t seed = 1; seed <= 6; ++seed) {
                             shapes.push_back({"en", 960, seed});
                             shapes.push_back({"de", 960, seed});
                           }
                           return shapes;
                         }()),
                         [](const auto& info) {
                           return fmt::format("{}_seed{}", info.param.language, info.param.seed);
                         });

}  // namespace
