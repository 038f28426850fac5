/*
 * Parses the keys of one animated property and applies their blended value to a node. The
 * constructor rejects bad input, so later methods can rely on at least one key and on times that
 * never fall. RequireTarget checks beforehand that the node has the component that Apply then uses
 * without a test. The element is kept for resolving sprites and for reporting errors after
 * loading.
 */
#include "engine/animation/Track.h"

#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace brisquel {
namespace {

// In the order of Track::Property.
constexpr std::array<std::string_view, 10> kTags{"position", "offset", "scale", "size",   "rotation",
                                                 "alpha",    "fill",   "color", "sprite", "shown"};

// An Image takes precedence when the node has both; CanAnimate accepts either.
void ShowSprite(Node& node, const Sprite& sprite) {
  if (const auto image = node.TryGet<Image>()) return image->SetSprite(sprite);
  node.Get<SpriteRenderer>()->SetSprite(sprite);
}

}  // namespace

Track::Track(const Props& element, std::string_view defaultEasing) : _element(element), _path(element.String("node")) {
  const auto tag = std::ranges::find(kTags, element.Tag());
  if (tag == kTags.end()) element.Fail("unknown track");
  // The position in kTags is the enum value, so both lists must change together.
  _property = static_cast<Property>(tag - kTags.begin());

  const Easing easing = FindEasing(element.String("ease", defaultEasing));
  if (!easing) element.Fail("unknown easing");
  for (const std::string& text : Split(element.String("keys"), ";")) {
    if (!Trim(text).empty()) _keys.push_back(ReadKey(text, easing));
  }
  if (_keys.empty()) element.Fail("no keys");
  // Equal times are allowed and make a jump: Apply takes the later of the two keys from that time
  // on.
  if (!std::ranges::is_sorted(_keys, {}, &Key::time)) element.Fail("keys out of order");
}

Track::Key Track::ReadKey(std::string_view text, Easing easing) const {
  const size_t colon = text.find(':');
  const auto time = TryParseFloat(text.substr(0, colon));
  auto words = Words(text.substr(colon + 1));
  // A last word that names an easing replaces the default for this key. It needs a value before
  // it: "1.06 out" is a value with its easing, while a lone "out" is read as a value and fails.
  if (const Easing own = words.size() > 1 ? FindEasing(words.back()) : nullptr) {
    easing = own;
    words.pop_back();
  }
  Key key{time.value_or(0), easing};
  // Without a colon, both substr calls above yield the whole text, and the key is rejected only
  // here.
  if (colon == text.npos || !time || !ReadValue(words, key)) _element.Fail(fmt::format("bad key \"{}\"", Trim(text)));
  return key;
}

bool Track::ReadValue(const std::vector<std::string_view>& words, Key& key) const {
  // Position, Offset, Scale and Size come first in the enum and take one or two numbers. Moving
  // them would change what is accepted.
  const size_t mostWords = _property <= Property::Size ? 2 : 1;
  if (words.empty() || words.size() > mostWords) return false;

  if (_property == Property::Sprite) {
    key.sprite = _element.Resolve<Sprite>(words[0]);
    return true;
  }
  if (_property == Property::Shown) {
    key.value.x = words[0] == "true";
    return words[0] == "true" || words[0] == "false";
  }
  if (_property == Property::Color) {
    const auto color = Color::Parse(words[0]);
    if (color) key.value = {color->r, color->g, color->b, color->a};
    return color.has_value();
  }
  const auto x = TryParseFloat(words.front());
  // With a single word, front and back are the same, so "1.06" sets x and y alike: a scale of
  // (1.06, 1.06).
  const auto y = TryParseFloat(words.back());
  if (x && y) key.value = {*x, *y, 0, 0};
  return x && y;
}

Handle<Node> Track::FindTarget(Node& root) const {
  return _path.empty() ? &root : root.FindChild(_path);
}

void Track::RequireTarget(Node& root) const {
  const Handle<Node> target = FindTarget(root);
  if (!target) _element.Fail(fmt::format("\"{}\" has no child \"{}\"", root.Path(), _path));
  if (!CanAnimate(*target)) _element.Fail(fmt::format("\"{}\" has no picture for this track", target->Path()));
}

bool Track::CanAnimate(Node& target) const {
  switch (_property) {
    case Property::Fill:
      return bool(target.TryGet<Image>());
    case Property::Color:
      return bool(target.TryGet<Graphic>());
    case Property::Sprite:
      return target.TryGet<Image>() || target.TryGet<SpriteRenderer>();
    default:
      return true;
  }
}

void Track::Apply(Node& target, float time) const {
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  // Before the first key its value already holds; after the last key the last value stays.
  const Key& key = next == _keys.begin() ? *next : next[-1];
  glm::vec4 value = key.value;
  if (next != _keys.begin() && next != _keys.end()) {
    // The later key's easing shapes the way to it. With keys "0: .6; .2: 1.06 out", time .1 is
    // progress .5, "out" makes it .75, and the value is .6 + .46 * .75 = .945. The divisor is
    // above zero, because the next key lies after the time and this one does not.
    value = Lerp(value, next->value, next->easing(Clamp01((time - key.time) / (next->time - key.time))));
  }

  switch (_property) {
    case Property::Position:
      return target.SetPosition(value);
    case Property::Offset:
      target.GetPose().offset = value;
      return;
    case Property::Scale:
      target.GetPose().scale = value;
      return;
    case Property::Size:
      return target.SetSize(value);
    case Property::Rotation:
      return target.SetRotation(value.x);
    case Property::Alpha:
      return target.SetAlpha(value.x);
    case Property::Fill:
      return target.Get<Image>()->SetFillAmount(value.x);
    case Property::Color:
      // Easings such as "back" overshoot, which would push a colour out of its range from 0 to 1.
      return target.Get<Graphic>()->SetColor({Clamp01(value.r), Clamp01(value.g), Clamp01(value.b), Clamp01(value.a)});
    case Property::Sprite:
      // Sprites and visibility cannot be blended, so they come from the key itself and switch
      // exactly at its time.
      return ShowSprite(target, key.sprite);
    case Property::Shown:
      return target.SetShown(key.value.x != 0);
  }
}

void Track::Withdraw(Node& target) const {
  // Offset and scale live in the node's pose, so their neutral values, zero and one, can be
  // restored without remembering anything.
  if (_property == Property::Offset) target.GetPose().offset = {};
  if (_property == Property::Scale) target.GetPose().scale = {1, 1};
}

}  // namespace brisquel
