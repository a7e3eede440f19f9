#pragma once

// How a dog joins the staff, whether it is hired in the Catalogue or comes with a place.
namespace Hiring {

// Adds the dog, unless it is there already, and brings it into the world.
void Hire(int dog);
// Has the dog introduce itself, once on this device.
void Introduce(int dog);
// How long a new dog takes to bring its present.
int HoursUntilPresent();
// A dog's paw prints are part of the player's total, and for some dogs the whole job.
void RecountFootPrints();

}  // namespace Hiring
