/*
 * Checks the tour from three sides: that its stops reach the windows and tutorial pages there are,
 * that the Proofreader reports the faults it is meant to find, and that a full run passes in each
 * language of the device list. The first two tests collect names from TourLegs and compare them
 * with the running game, so a window or page added without a stop fails here.
 */
#include "tour/Tour.h"

#include "data/spec/SpecDataManager.h"
#include "engine/platform/Device.h"
#include "support/Scenario.h"
#include "tour/Proofreader.h"
#include "tour/Stops.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"

namespace {

using TourScenario = Scenario;

TEST_F(TourScenario, EveryWindowHasAStop) {
  // Bare frames that nothing opens.
  std::set visited{Popup::Type::Common, Popup::Type::Ask};
  for (const Leg& leg : TourLegs()) {
    for (const Stop& stop : leg.stops) {
      for (const Move& move : stop.moves) visited.insert(move.opens);
    }
  }
  StartPlaying();
  // Steps through the enum by number, so its values must be consecutive and Friends the last. A
  // type without a popup passes.
  for (auto type = Popup::Type::None; type <= Popup::Type::Friends; type = Popup::Type{static_cast<int>(type) + 1}) {
    EXPECT_TRUE(visited.contains(type) || !PopupManager::GetPopup(type)) << Popup::NameOf(type);
  }
}

TEST_F(TourScenario, EveryTutorialPageHasAStop) {
  std::set<std::string> stops;
  for (const Leg& leg : TourLegs()) {
    for (const Stop& stop : leg.stops) stops.insert(stop.name);
  }
  StartPlaying();
  for (const TutorialSpecData& page : SpecDataManager::GetTutorialSpecDatas()) {
    // TutorialStopName is the link between the two: a stop counts only if its name is the one
    // built from the page's step and key.
    EXPECT_TRUE(stops.contains(TutorialStopName(page.step, page.ui_key))) << page.step << " " << page.ui_key;
  }
}

TEST_F(TourScenario, TheProofreaderFindsEachKindOfFault) {
  StartPlaying();
  const auto line = [](const char* text) { return kit::Words(text, theme::OneLine(theme::kBody)); };
  const std::pair<View, std::string> cases[] = {
      {line("Far too long for this").Size(60, 30), "overflows"},
      {kit::Words("Comes with the garden", theme::Sized(theme::kSmall, 19)).Size(120, 31), "overflows"},
      {kit::Words("Tiny", theme::Sized(theme::kBody, 12)), "too small"},
      {kit::Label("no_such_key"), "raw key"},
      {line("{0} hearts"), "placeholder"},
      {line("\U0010FFFD"), "glyph"},
      {line("At the edge").Offset({350, 0}), "off the screen"},
      {kit::Tag({}).Size(40, 40).With({line("Wider than its tag").At(anchor::kCenter)}), "off its background"},
      {kit::Frame({}, {.height = 200}).With({line("Below").At(anchor::kBottom, {0, -60})}), "leaves its window"},
      {kit::Pressable(View().Size(40, 80)), "thumb"},
      {kit::Frame({}).Stack({line("One"), line("Two")}), "overlaps"},
      {kit::Frame({}).Column({line("Carpenter's bench"), kit::Tag({line("2,400")})}).Spacing(0), "closer than 6"},
  };
  // The views share one canvas, but each is read from its own node, so their lying over one
  // another adds no faults. The wait lets them be laid out first.
  for (const auto& [view, fault] : cases) view.Into(Hud().UICanvas->node());
  Wait(0.1);
  for (const auto& [view, fault] : cases) {
    // Exactly one finding per view: a second, unexpected fault fails as well.
    EXPECT_THAT(Proofreader().Read(view.node(), "stop"), testing::ElementsAre(testing::HasSubstr(fault)));
  }
}

}  // namespace

namespace engine::Device {

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in this one.
void PrintTo(const LanguageInfo& info, std::ostream* out) { *out << info.code; }

}  // namespace engine::Device

namespace {

class EveryLanguage : public testing::TestWithParam<Device::LanguageInfo> {};

TEST_P(EveryLanguage, EveryLabelCanBeRead) { EXPECT_TRUE(Tour{.language = std::string(GetParam().code)}.Run()); }

INSTANTIATE_TEST_SUITE_P(Tour, EveryLanguage, testing::ValuesIn(Device::Languages().begin(), Device::Languages().end()),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
