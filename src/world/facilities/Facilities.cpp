/*
 * Gives behaviour to nodes that the prop controller looks up by id. The windows' looks name their
 * decoration by the same ids, such as "10" for the food table, so the two must agree.
 */
#include "world/facilities/Facilities.h"

#include "world/facilities/Desk.h"
#include "world/facilities/TimedFacility.h"
#include "world/props/PropController.h"

void AddFacilities(Node& world, PropController& props) {
  props.Prop("4").node().Add<FrontDesk>();
  props.Prop("5").node().Add<Scratcher>();
  props.Prop("10").node().Add<FoodTable>();
  props.Prop("14").node().Add<Cleaner>();
  props.Prop("15").node().Add<PaperDesk>();
  props.Prop("16").node().Add<FlowerBed>();
  props.Prop("17").node().Add<Refrigerator>();
  props.Prop("26").node().Add<BeachDesk>();
  world.AddChild<Signboard>("Signboard");
}
