#pragma once

#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"

namespace brisquel {

// How particles are born, move and look. Lengths are canvas units, angles degrees, times game seconds.
struct Emitter {
  static constexpr std::string_view kAssetKind = "emitter";

  enum class Shape { Point, Circle, Box };
  enum class Space { Local, World };

  Emitter() = default;
  explicit Emitter(const Props& entry) { Read(entry); }

  // Replaces what the element gives.
  void Read(const Props& props);

  std::vector<Sprite> sprites;
  Blend blend = Blend::Normal;
  Space space = Space::Local;

  // Each cycle begins with the burst, then emits at the rate for the duration.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool prewarm = false;
  bool autoplay = true;
  bool destroy = false;

  Shape shape = Shape::Point;
  float radius = 0;
  Vec2 area{};

  // Each particle draws its own value from these ranges. A size of 0 is the sprite's width.
  Vec2 life{1, 1};
  Vec2 speed{};
  Vec2 direction{0, 360};
  Vec2 size{};
  Vec2 rotation{};
  Vec2 spin{};
  std::vector<Color> colors{kWhite};

  float gravity = 0;
  float drag = 0;
  // Turns the sprite's x axis along the velocity.
  bool align = false;

  // Factors, evenly spaced over a particle's life.
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1};
  std::vector<Color> colorOverLife{kWhite};
};

}  // namespace brisquel
