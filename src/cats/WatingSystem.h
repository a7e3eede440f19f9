#pragma once

#include <functional>
#include <vector>

class Customer;

// The line of cats above the door, and the list of those inside. The oldest cat goes in when there is a seat for it;
// the others close up behind it. Whoever owns the tables says whether one is free, and seats the cat.
class WatingSystem {
 public:
  static constexpr int MAX_WAIT_COUNT = 15;
  static constexpr int MAX_ENTER_COUNT = 6;

  WatingSystem(std::function<bool()> isEnterable, std::function<void(Customer&)> onEnterCustomer)
      : IsEnterable(std::move(isEnterable)), OnEnterCustomer(std::move(onEnterCustomer)) {}

  // Only the cats that come by themselves mind the length of the line.
  bool IsAutoSpawnAble() const { return std::ssize(waitingCustomerList) < MAX_WAIT_COUNT; }

  // Each of these lets at most one cat in.
  void Add(Customer& customer);
  void Exit(Customer& customer);
  void UpdateSystem();
  // Has the cats inside look again whether the player owns their toy.
  void UpdateNoti() const;

  // Oldest first. A cat is inside until it leaves its seat, so copy that list before sending cats away.
  std::vector<Customer*> waitingCustomerList;
  std::vector<Customer*> inClassCustomerList;

 private:
  void Enter();
  void Sort() const;

  std::function<bool()> IsEnterable;
  std::function<void(Customer&)> OnEnterCustomer;
};
