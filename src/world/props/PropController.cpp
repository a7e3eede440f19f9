/*
 * Creates one child node per prop of the world plan and keeps the props both in a list, for full
 * refreshes, and in a map by id, for single ones. The live world gets special classes and tutorial
 * buttons, and after initialization it listens for UPDATE_PROPS. The display copy stops after
 * building plain props and the pool toy's rocking.
 */
#include "world/props/PropController.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "minigames/hosts/MiniGameHost.h"
#include "progression/tutorial/TutorialButton.h"
#include "world/garden/BrokenProp.h"
#include "world/garden/Flower.h"
#include "world/props/WaterPoolAnimation.h"

namespace {

// The props that the tutorial introduces when they are bought.
constexpr std::pair<const char*, const char*> kTutorialTargets[] = {
    {"14", "prop_cleaner"},      {"15", "prop_paper_desk"}, {"16", "prop_flower_bed"},
    {"17", "prop_refrigerator"}, {"21", "prop_pool_toy"},
};

}  // namespace

void PropController::Awake() {
  for (const WorldPlan::Prop& place : WorldPlan::Get().props) {
    PropModel& prop = AddProp(place);
    // This is set only after AddProp returns, so the prop's constructor cannot tell a display copy
    // from a live prop.
    prop.displayData = displayData;
    propModels.push_back(&prop);
    propDictionary[place.id] = &prop;
  }
  Prop("21").node().Add<WaterPoolAnimation>();
  if (isDisplay()) return;
  // Prop throws if the plan lacks one of these ids, so the table and the plan must agree.
  for (const auto& [id, key] : kTutorialTargets) Prop(id).node().Add<TutorialButton>(key);
  Prop("21").node().Add<Basketball>();
  GameMain::OnGameInitialized.Connect(this, [this] {
    Initialize();
    UpdateProps();
  });
}

// The part of the id before the underscore picks the class, and the part after it is the number:
// "19_3" becomes a Pot with number 3.
PropModel& PropController::AddProp(const WorldPlan::Prop& place) {
  Node& prop = node().AddChild("prop_" + place.id);
  prop.SetActive(false);
  if (isDisplay()) return prop.Add<PropModel>(place);
  const std::vector<std::string_view> typeAndPot = Split(place.id, '_');
  // Parsed only on demand, because an id such as "20" has no second part and at(1) would throw.
  const auto pot = [&] { return ParseInt(typeAndPot.at(1)).value(); };
  if (typeAndPot[0] == "19") return prop.Add<Pot>(place, pot());
  if (typeAndPot[0] == "20") return prop.Add<WaterPool>(place);
  if (typeAndPot[0] == "22") return prop.Add<Flower>(place, pot());
  return prop.Add<PropModel>(place);
}

void PropController::Initialize() {
  GameEventManager::Listen(WorldEvent::UPDATE_PROPS, this, &PropController::OnEventUpdateProps);
}

void PropController::UpdateProps() {
  for (PropModel* prop : propModels) prop->UpdateModel();
}

void PropController::OnEventUpdateProps(const std::string& id) {
  // A seat may have become usable.
  if (id.find("8_") != std::string::npos) GameMain::Instance().UpdateWaitingSystem();
  // The check keeps an id without a prop from throwing in Prop.
  if (propDictionary.contains(id)) Prop(id).UpdateModel();
}
