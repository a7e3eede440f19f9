#pragma once

#include "world/characters/Entity.h"

class Customer;
class Gauge;
class PropModel;

// A rat at its work place in the lab, there once the player has bought that place. It makes one toy at a time, at the
// pace of the place's level: twice as fast in a fever, and at a quarter while hungry. Only a hungry rat takes taps.
class Employee final : public Entity {
 public:
  enum class eState { None, Wait, Run, Done };

  // The index counts from 0.
  explicit Employee(int index) : employeeIndex(index) {}

  void Initialize();
  void StartTask(Customer& customer);
  void UpdateFeverFx();

  static bool fever() { return feverTime > 0; }
  // Seconds of fever left, shared by all rats.
  static inline float feverTime = 0;

  const int employeeIndex;
  eState State = eState::None;
  bool hungry = false;
  Signal<> OnTaskFinished;

 private:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void BuildWorkSign();
  void BuildEffects();

  void OnUpdateEmployee();
  int Level() const;
  void SetState(eState state);
  void ShowNextFrame();

  Routine CreateTool(Spawned<Customer> customer);
  float WorkPerSecond() const;
  void ShowWork(bool working);
  void OnCreateTool(Customer& customer);
  static void SpawnTrash();

  Routine CheckMeals();
  bool IsHungry() const;
  void ShowHunger(bool isHungry);
  void OnClick();
  // When the feeding window closes, fed or not.
  void OnSuccessToFeed();

  PropModel* propModel = nullptr;
  BoxCollider* boxCollider = nullptr;
  Node* bubble = nullptr;
  Node* feverFx = nullptr;
  Node* madeFX = nullptr;
  Node* workSign = nullptr;
  Image* toolSprite = nullptr;
  Gauge* progress = nullptr;

  std::array<Sprite, 2> SpriteSequnces;
  int frame = 0;
  // In fixed steps.
  int timeRemained = 0;
};
