#pragma once

#include <deque>

#include "core/Prelude.h"

class Customer;
class Employee;

// Hands the cats' orders to the rats, first come first served, and counts the rats' fever down.
class EmployeeController final : public Component {
 public:
  // Puts a rat at each work place of the lab, once the player's data is loaded.
  void InitializeEmployees();
  void CreateTool(Customer& customer);

  std::vector<Employee*> employees;

 private:
  void UpdateTask();
  Routine UpdateEmployee();

  std::deque<Spawned<Customer>> registered;
};
