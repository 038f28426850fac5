#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Node.h"

namespace brisquel {

// A node whose children "Star0", "Star1" and so on count a power's stars or its class.
class StarRow {
 public:
  explicit StarRow(Handle<Node> row) : _row(std::move(row)) {}

  // Shows the first so many, and hides the rest.
  void Show(int count) const;
  // The same, and moves them to these places.
  void ShowAt(std::span<const float> xs, float y) const;
  // Shows one star, in that state of its animator.
  void Play(int index, std::string_view state) const;
  // Shows those that are owned at rest, and the next one blinking.
  void ShowWithNext(int owned) const;
  void ShowAtRest(int count) const;

 private:
  Handle<Node> Star(int index) const;

  Handle<Node> _row;
};

}  // namespace brisquel
