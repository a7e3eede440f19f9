#pragma once

// Puts a cat that is served for the first time into the Album. After the tutorial it is also introduced to the player,
// as soon as no window is open. Does nothing for a cat that is known already.
void MeetCat(int catId);
