/*
 * Keeps a staff dog's body in step with its staff record. Awake leaves the body hidden, and
 * UpdateModel then compares the record with what is shown, acting only when the two differ.
 */
#include "staff/dogs/StaffModel.h"

#include "data/PlayerDataManager.h"

namespace {

constexpr size_t kFirstWavingSprite = 0;

}  // namespace

void StaffModel::Awake() {
  DogEntity::Awake();
  node().sorting = Sorting{};
  // Hidden stands for off duty, so the first UpdateModel for a dog at work finds a difference and
  // brings it in with a puff.
  SetActive(false);

  puff = &node().parent()->AddChild<ParticleSystem>("puff", ParticleSystem::Settings{
                                                                .sprites = {"fx_dot", "fx_sparkle"},
                                                                .burst = 14,
                                                                .area = {50, 60},
                                                                .seconds = {0.4f, 0.7f},
                                                                .speed = {70, 190},
                                                                .scale = {0.8f, 1.5f},
                                                                .drag = 3,
                                                                .endScale = 0.3f,
                                                                .playOnEnable = false,
                                                            });
  puff->node().sorting = Sorting{Layer::FX};
}

void StaffModel::UpdateModel() {
  const StaffData* record = Player().GetStaff(dogId);
  const bool atWork = record && !record->IsInRest();
  // Without this return, a repeated call would play the puff again though nothing had changed.
  if (atWork == node().ActiveSelf()) return;
  SetActive(atWork);
  // The puff does not move with the body, so it is placed before it plays. Half of kOverhead is
  // {0, 1}, one unit above the dog's position.
  puff->SetPosition(Position() + kOverhead * 0.5f);
  puff->Play();
}

std::span<const Sprite> StaffModel::CurrentStateSequences() const {
  return standsStill ? LoopFrom(kFirstWavingSprite) : DogEntity::CurrentStateSequences();
}
