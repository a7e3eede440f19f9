#pragma once

#include "guests/SpecialGuestModel.h"

// The course of a visit, which all guests share: in by the door, on to the guest's own place, a stay during which it
// can be tapped, and out by the door again. A guest fills in the steps in which it differs, and sits on the same node
// as its SpecialGuestModel.
class SpecialGuest : public Component {
 protected:
  using ExtraState = ExtraEntity::ExtraState;

  // The speed is in world units a second; the meeting key names the dialogue of the first meeting.
  SpecialGuest(float speed, std::string meetingKey) : speed(speed), meetingKey(std::move(meetingKey)) {}

  // Runs once: connects to the model's taps and builds the guest's effects.
  virtual void SetUp() = 0;
  // Where a guest stands that was present when the game was last left.
  virtual Vec2 RestoreSpot() const { return EntityBound::Main().Random(); }
  // The way on from the door.
  virtual Routine WalkIn() { co_return; }
  virtual Routine Stay() = 0;

  Routine WalkTo(Vec2 point);
  // Over the junctions to the edge of another area.
  Tween CrossTo(const EntityBound& area);
  // To and fro along a strip, for ever.
  Routine Patrol(const EntityBound* strip);
  // Starts the dialogue of the first meeting, and tells whether this was it.
  bool Meet();
  // Looks up for a moment.
  void Pause();
  // Ends the stay and walks out.
  void Leave();
  // The same for a guest whose business is done: it is not back if the game is left before it has reached the door.
  void LeaveForGood();

  // A bubble over the guest's head that takes taps for it. It starts hidden, and is hidden again when the guest leaves.
  void AddBubble(Sprite icon);
  void ShowBubble(bool shown);
  // An effect at that height, which waits to be played.
  ParticleSystem& AddEffect(std::string name, float height, ParticleSystem::Settings settings);
  // Stars fly from every tap, for a guest that is being shooed out.
  void AddShooEffect();

  const float speed;
  SpecialGuestModel* specialGuest = nullptr;

 private:
  void Awake() final;
  void OnEnable() final;
  void OnDisable() final;
  Routine Visit();
  Routine WalkOut();
  void StopMoving();

  const std::string meetingKey;
  Node* bubbleTransform = nullptr;
  RoutineHandle visit;
  Tween walk;
  Tween pause;
};
