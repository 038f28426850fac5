#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace pugi {
struct xml_node_struct;
}

namespace brisquel {

// One element of content. A missing attribute gives the fallback; a malformed one throws, naming file and line.
// The content check reports attributes that nobody reads, so read all that apply as soon as the element is loaded.
class Props {
 public:
  Props(std::shared_ptr<const Archive> archive, pugi::xml_node_struct* element);

  std::string_view Tag() const;
  // The text between its tags.
  std::string Content() const;
  std::vector<Props> Children() const;
  const std::shared_ptr<const Archive>& Source() const { return _archive; }

  bool Has(const char* name) const;
  std::string String(const char* name, std::string_view fallback = "") const;
  bool Flag(const char* name, bool fallback = false) const;
  int Int(const char* name, int fallback = 0) const;
  float Float(const char* name, float fallback = 0) const;
  std::vector<float> Floats(const char* name) const;
  // "x y", or one number for both.
  Vec2 Vector(const char* name, Vec2 fallback = {}) const;
  // A point of a box from 0 to 1: "x y", or "centre", "top", "bottom-left" and so on.
  Vec2 Corner(const char* name, Vec2 fallback = {}) const;
  // "left top right bottom", "horizontal vertical", or one number for all.
  Margins Sides(const char* name) const;
  Color Tint(const char* name, Color fallback = kWhite) const;
  // The enumerator whose word is given; the words are in the enum's order, and the first is the default.
  template <class Enum>
  Enum Choice(const char* name, std::initializer_list<std::string_view> words) const {
    return static_cast<Enum>(IndexAmong(name, words));
  }

  // The asset named "Name" in this element's bundle, or "bundle/Name". Empty without the attribute.
  template <class T>
  T Asset(const char* name) const {
    return Has(name) ? Resolve<T>(String(name)) : T();
  }
  template <class T>
  T Resolve(std::string_view reference) const {
    const auto [bundle, asset] = Locate(T::kAssetKind, reference);
    return Assets::Get<T>(bundle, asset);
  }

  // The other bundles that the attributes of this element and those below it name, as in "bundle/Name", in the order
  // of first mention. Those that do not exist are left out. They do not count as read.
  std::vector<std::string> NamedBundles() const;

  [[noreturn]] void Fail(std::string_view problem) const;

  // From now on reads are recorded, for RequireAllRead to throw at the first attribute in or below this element that
  // nobody has asked for.
  static void RecordReads();
  void RequireAllRead() const;

 private:
  // Null when missing.
  const char* Read(const char* name) const;
  [[noreturn]] void FailValue(const char* name) const;
  int IndexAmong(const char* name, std::initializer_list<std::string_view> words) const;
  std::pair<std::string_view, std::string_view> Locate(std::string_view kind, std::string_view reference) const;

  std::shared_ptr<const Archive> _archive;
  pugi::xml_node_struct* _element;
};

}  // namespace brisquel
