/*
 * Moves cats from the line to the list of those inside. Add, Exit and UpdateSystem all end in the
 * same step: try to let the oldest cat in, then send the rest to their slots.
 */
#include "cats/WatingSystem.h"

#include "cats/Customer.h"
#include "cats/CustomerSpawner.h"
#include "core/GameMain.h"

namespace {

constexpr Vec2 kInterval{0, 1.1f};

}  // namespace

void WatingSystem::Add(Customer& customer) {
  waitingCustomerList.push_back(&customer);
  // The cat is already counted, so a lone one starts 1.1 above the spawn point and a third one
  // 3.3.
  const Vec2 upTheRoad = GameMain::customerSpawnStartPoint + kInterval * static_cast<float>(waitingCustomerList.size());
  customer.SetPosition(customer.startPosition == Vec2{} ? upTheRoad : customer.startPosition);
  UpdateSystem();
}

void WatingSystem::Exit(Customer& customer) {
  std::erase(inClassCustomerList, &customer);
  UpdateSystem();
}

void WatingSystem::UpdateSystem() {
  if (std::ssize(inClassCustomerList) < MAX_ENTER_COUNT) Enter();
  Sort();
}

void WatingSystem::UpdateNoti() const {
  for (Customer* customer : inClassCustomerList) customer->UpdateNotiIcon();
}

void WatingSystem::Enter() {
  if (waitingCustomerList.empty() || !IsEnterable()) return;
  Customer& oldest = *waitingCustomerList.front();
  waitingCustomerList.erase(waitingCustomerList.begin());
  inClassCustomerList.push_back(&oldest);
  // Called after both lists have changed, so the callback finds the cat inside.
  OnEnterCustomer(oldest);
}

void WatingSystem::Sort() const {
  Vec2 slot = GameMain::doorPoint;
  for (Customer* customer : waitingCustomerList) {
    // The tutorial's cat waits in the hall.
    if (customer->startPosition != CustomerSpawner::FirstCustomerStart()) customer->WalkToSlot(slot += kInterval);
  }
}
