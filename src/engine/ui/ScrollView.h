#pragma once

#include "engine/input/PointerTarget.h"

namespace engine {

// A window onto taller content, which follows the finger or the wheel, glides on, and springs back at its ends.
class ScrollView final : public PointerTarget {
 public:
  // The content is a child of the view's node. A thumb, another child, shows how far it has been scrolled.
  explicit ScrollView(Node& content, Node* thumb = nullptr) : content_(content), thumb_(thumb) {}

  static constexpr float kWheelStep = 110;

  Node& content() const { return content_; }
  // How far the content has been moved up, from 0 to Range().
  float Offset() const { return content_.position.y; }
  float Range() const;
  void ScrollTo(float offset);
  // Scrolls just far enough to show that part of the content.
  void Reveal(const Node& part);

 private:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const Touch& touch) override;
  void OnEndDrag(const Touch&) override { dragging_ = false; }
  void OnWheel(float notches) override { ScrollTo(Offset() - notches * kWheelStep); }

  float Overshoot() const { return Offset() - std::clamp(Offset(), 0.f, Range()); }
  void Glide();
  void PlaceThumb();

  Node& content_;
  Node* thumb_;
  float velocity_ = 0;
  float lastOffset_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
