#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/Easing.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace brisquel {

// How one property of one node changes over a clip: <scale node="Frame" keys="0: .6; .2: 1.06 out; .35: 1"/>
class Track {
 public:
  Track(const Props& element, std::string_view defaultEasing);

  float EndTime() const { return _keys.back().time; }
  // Empty when the node is missing.
  Handle<Node> FindTarget(Node& root) const;
  // Throws, naming the track's line, when the node or its picture is missing.
  void RequireTarget(Node& root) const;

  void Apply(Node& target, float time) const;
  // Takes back an offset or a scale. Other properties keep their last values.
  void Withdraw(Node& target) const;

 private:
  enum class Property { Position, Offset, Scale, Size, Rotation, Alpha, Fill, Color, Sprite, Shown };

  struct Key {
    float time = 0;
    // Shapes the way from the key before.
    Easing easing = nullptr;
    glm::vec4 value{};
    Sprite sprite;
  };

  Key ReadKey(std::string_view text, Easing easing) const;
  bool ReadValue(const std::vector<std::string_view>& words, Key& key) const;
  bool CanAnimate(Node& target) const;

  Props _element;
  Property _property;
  std::string _path;
  std::vector<Key> _keys;
};

}  // namespace brisquel
