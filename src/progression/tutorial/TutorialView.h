#pragma once

#include "core/Prelude.h"

class TutorialButton;
struct TutorialSequence;

// The overlay of a tutorial page: a finger that shows what to do and a short message beside it. For a target of the
// interface it also dims and blocks everything else.
class TutorialView final : public Component {
 public:
  enum class Gesture { Tap, DragRight, DragLeft };

  // Shows the sequence's current page and focuses its target. None hides the overlay.
  void UpdateView(TutorialSequence* sequence);
  // Makes the whole game deaf to the finger, or lets it hear again.
  void BlockInput(bool blocked) { inputBlocker->SetActive(blocked); }

  TutorialButton* Target() const { return target.get(); }
  // The key of the page on show, empty while none is.
  const std::string& PageKey() const { return pageKey; }
  Gesture gesture() const { return gesture_; }
  // Where the page points, on the canvas.
  Rect TargetRect() const;

 private:
  struct FingerPlace;
  // Where the finger hovers between taps.
  static constexpr Vec2 kFingerLifted{14, -20};

  void Awake() override;
  void LateUpdate() override;
  // A page shows once what it points at has come to rest, so that its marks are placed once and stay.
  void ShowWhenSettled();
  bool WindowAtRest() const;
  void ShowMessage(const std::string& text);
  void AnimateFinger();
  bool PointsUnderAWindow() const;
  // Places the message and the finger again when the target has moved or the message has changed.
  void Place();
  std::vector<Rect> TargetLabels() const;
  // The message's places by the target, the best first.
  std::vector<Rect> MessagePlaces(const Rect& rect) const;
  std::optional<FingerPlace> FingerPlaceBy(const Rect& rect, const Rect& message, std::span<const Rect> labels) const;
  FingerPlace FingerPlaceOfLastResort(const Rect& rect) const;
  void SetFinger(const FingerPlace& place);

  Node* inputBlocker = nullptr;
  Node* page = nullptr;
  Node* blocker = nullptr;
  Node* root = nullptr;
  Text* msg = nullptr;
  Node* msgRect = nullptr;
  Node* fingerCorrect = nullptr;
  Node* finger = nullptr;
  Node* ripple = nullptr;
  Weak<TutorialButton> target;
  // Of the page before, on the interface, while its target is still on the screen.
  Rect justTapped;
  std::string pageKey;
  Gesture gesture_ = Gesture::Tap;
  Tween fingerMotion;
  // Of the ring at its widest.
  float ringScale = 1;
  // What the overlay was last placed for: the target, and the message's size.
  Rect placedFor;
  Vec2 placedMessage;
  // Where the target was in the frame before, and for how many frames it has not moved, until the page shows.
  Rect lastSeen;
  int stillFrames = 0;
  int waitedFrames = 0;
  bool placed = false;
};
