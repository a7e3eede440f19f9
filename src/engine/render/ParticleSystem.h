#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Small pictures that fly from the node and fade. Lengths are in units of art, in the world as on a canvas.
class ParticleSystem final : public Renderer {
 public:
  struct Between {
    float min = 0;
    float max = min;
  };

  struct Settings {
    std::vector<Sprite> sprites;
    // Each particle is tinted with one of these, if there are any.
    std::vector<Color> colors;
    // At once when it starts to play, and then each second until it is stopped.
    int burst = 0;
    float rate = 0;
    // The rectangle around the node in which they appear.
    Vec2 area;
    Between seconds{1};
    Between speed{100};
    Between degrees{0, 360};
    Between scale{1};
    Between spin;
    Vec2 gravity;
    // The share of its speed that a particle loses in a second.
    float drag = 0;
    float endScale = 1;
    bool playOnEnable = true;
  };

  explicit ParticleSystem(Settings settings) : settings(std::move(settings)) {}

  Settings settings;

  void Play();
  // Those in the air fly on.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

  void Draw(Painter& painter, const Rect& rect) override;

 private:
  struct Particle {
    Sprite sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float scale, spin, lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void Update() override;
  void Emit();

  std::vector<Particle> particles_;
  float owed_ = 0;
  bool playing_ = false;
};

}  // namespace engine
