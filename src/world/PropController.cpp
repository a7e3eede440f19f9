#include "world/PropController.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "minigames/hosts/MiniGameHost.h"
#include "progression/tutorial/TutorialButton.h"
#include "world/WaterPoolAnimation.h"

namespace {

// The props that the tutorial introduces when they are bought.
// WIRE(garden): likewise for 21, and the restaurant needs a TutorialButton("prop_restaurant") of its own.
constexpr std::pair<const char*, const char*> kTutorialTargets[] = {
    {"14", "prop_cleaner"},      {"15", "prop_paper_desk"}, {"16", "prop_flower_bed"},
    {"17", "prop_refrigerator"}, {"21", "prop_pool_toy"},
};

}  // namespace

void PropController::Awake() {
  for (const WorldPlan::Prop& place : WorldPlan::Get().props) {
    PropModel& prop = AddProp(place);
    prop.displayData = displayData;
    propModels.push_back(&prop);
    propDictionary[place.id] = &prop;
  }
  Prop("21").node().Add<WaterPoolAnimation>();
  if (isDisplay()) return;
  for (const auto& [id, key] : kTutorialTargets) Prop(id).node().Add<TutorialButton>(key);
  Prop("21").node().Add<Basketball>();
  GameMain::OnGameInitialized.Connect(this, [this] {
    Initialize();
    UpdateProps();
  });
}

PropModel& PropController::AddProp(const WorldPlan::Prop& place) {
  Node& prop = node().AddChild("prop_" + place.id);
  prop.SetActive(false);
  // WIRE(garden): unless isDisplay(), "19_n" is a Pot, "20" the WaterPool and "22_n" a Flower.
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
  if (propDictionary.contains(id)) Prop(id).UpdateModel();
}
