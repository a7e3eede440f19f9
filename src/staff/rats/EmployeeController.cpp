/*
 * Matches waiting orders with free rats. An order joins the queue in CreateTool, and UpdateTask
 * runs both then and whenever a rat finishes, handing out at most one order each time. A separate
 * routine counts the shared fever down once a second.
 */
#include "staff/rats/EmployeeController.h"

#include "cats/Customer.h"
#include "core/GameMain.h"
#include "data/GamePlayData.h"
#include "staff/rats/Employee.h"
#include "world/props/PropController.h"
#include "world/props/PropModel.h"

void EmployeeController::InitializeEmployees() {
  const PropController& props = *GameMain::Instance().propController;
  for (int index = 0; index < GamePlayData::kEmployeeCount; ++index) {
    // Prop names count from 1, so index 0 belongs to the prop 18_1.
    auto& rat = props.Prop(fmt::format("18_{}", index + 1)).node().Add<Employee>(index);
    rat.Initialize();
    rat.OnTaskFinished.Connect(this, &EmployeeController::UpdateTask);
    employees.push_back(&rat);
  }
  StartRoutine(UpdateEmployee());
}

void EmployeeController::CreateTool(Customer& customer) {
  registered.emplace_back(customer);
  UpdateTask();
}

void EmployeeController::UpdateTask() {
  // Customers who have left are dropped first, so that the front of the queue can be dereferenced
  // below.
  std::erase_if(registered, [](const auto& customer) { return !customer; });
  const auto free = std::ranges::find(employees, Employee::eState::Wait, &Employee::State);
  if (registered.empty() || free == employees.end()) return;
  Customer& oldest = *registered.front();
  registered.pop_front();
  (*free)->StartTask(oldest);
}

Routine EmployeeController::UpdateEmployee() {
  for (;;) {
    // One countdown serves all rats. A fraction may take the value below zero, which fever() also
    // reads as over.
    if (Employee::fever()) --Employee::feverTime;
    for (Employee* rat : employees) rat->UpdateFeverFx();
    co_await WaitRealSeconds(1);
  }
}
