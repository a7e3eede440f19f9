/*
 * Clears the waiting cats out when he arrives and keeps a shared flag raised for the length of his
 * stay. Taps below the limit make him pause; the tap that reaches it lowers the flag and sends him
 * out.
 */
#include "guests/Cucumber.h"

#include "cats/Customer.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"

void Cucumber::SetUp() {
  FXCucumber = &AddEffect("FXCucumber", 1.1f,
                          {.sprites = {"guest_whiff"},
                           .rate = 4,
                           .area = {120, 70},
                           .seconds = {1.1f, 1.6f},
                           .speed = {30, 55},
                           .degrees = {75, 105},
                           .scale = {0.7f, 1},
                           .endScale = 1.3f});
  AddShooEffect();
  specialGuest->OnEventCount.Connect(this, [this] { Pause(); });
  specialGuest->OnEventCountMax.Connect(this, &Cucumber::OnEventCountMax);
}

Routine Cucumber::Stay() {
  Meet();
  FXCucumber->Play();
  exist = true;
  // Reaches only the cats that wait at this moment; the flag stays up for the rest of the stay.
  for (Customer* cat : GameMain::Instance().GetInClassCustomers()) {
    if (cat->isWaiting) cat->ExitByCucumber();
  }
  co_await specialGuest->Stroll(speed);
}

void Cucumber::OnEventCountMax() {
  specialGuest->SpawnPassPoint();
  FXCucumber->Stop();
  exist = false;
  Leave();
  GamePlay().AddNumberOfKicks(1);
}
