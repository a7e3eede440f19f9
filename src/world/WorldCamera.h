#pragma once

#include "core/Prelude.h"

// Moves the camera over the cross of five screens: it follows a drag, and otherwise glides
// to the current screen. Columns are -1 the garden, 0 the hall and 1 the lab; the hall's column also has the rows
// -1, the beach, and 1, the road.
class WorldCamera final : public Component {
 public:
  // Send the view to a column or a row. A row other than 0 holds only in column 0.
  static void SetForceX(int x);
  static void SetForceY(int y);
  // Brings X and Y back into the cross.
  static void Clamp();

  // The current screen. During a drag, the one that letting go would lead to.
  static inline int X = 0;
  static inline int Y = 0;
  static inline Signal<int> OnChangeX;
  static inline Signal<int> OnChangeY;

 private:
  // Adds the camera and the swipe to the node.
  void Awake() override;
  void LateUpdate() override;
  Vec2 FollowDrag(Vec2 view) const;

  // The screen last announced.
  static inline int LastX = 0;
  static inline int LastY = 0;
  // Where the view was before the drag.
  Vec2 lastPosition;
};
