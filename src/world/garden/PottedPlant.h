#pragma once

#include "ui/kit/Diorama.h"

// The scene at the head of a plant's windows: its picture, standing in a pot in the garden.
inline View PottedPlant(View plant) {
  constexpr Vec2 kSoil{0, 56};
  return kit::Diorama("diorama_garden", {kit::Figure("deco19_1", 0).With({plant.At(anchor::kBottom, kSoil)})});
}
