#pragma once

#include "tour/Stops.h"

// The ways through the tables whose rows a screen shows one at a time.
namespace rows {

void DialoguePages(Driver& driver, const Stop::Read& read);
void TutorialPages(Driver& driver, const Stop::Read& read);
// Every card on the open page of the newest window, and the detail window of each.
void Cards(Driver& driver, const Stop::Read& read);
void Quests(Driver& driver, const Stop::Read& read);
void DogGreetings(Driver& driver, const Stop::Read& read);
void Dishes(Driver& driver, const Stop::Read& read);

}  // namespace rows
