#pragma once

#include "ui/kit/Kit.h"

// The picture at the head of the garden's windows: things in a row, on a lawn before a fence.
inline View GardenPlot(const Views& things) {
  return kit::Row(things).Background("garden_plot").Height(250).Padding({16, 0, 16, 24}).Aligned(Align::End);
}

// The picture of a plant, at its own size, standing in a pot.
inline View Potted(View plant) {
  return kit::Picture("deco19_1").With({plant.At(anchor::kBottom, {0, 56})});
}
