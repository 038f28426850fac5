/*
 * Turns the attributes of one XML element into typed values and throws a located error when a
 * value does not fit. The typed readers fetch their text through Read, which can also note the
 * attribute in a record that the whole program shares. RequireAllRead later compares the element
 * tree with that record, so RecordReads has to run before the elements are read. Failed
 * conversions go through FailValue to Fail, which adds the place and the tag. Locate splits an
 * asset reference into bundle and name for the templates in the header.
 */
#include "engine/assets/Props.h"

#include <unordered_set>

#include <pugixml.hpp>

#include "engine/assets/Archive.h"
#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"

namespace brisquel {
namespace {

// The packer adds this attribute to every element: its file and line.
constexpr std::string_view kOrigin = "src";

// The y axis points up: the top row has y 1 and the bottom row y 0.
constexpr std::pair<std::string_view, Vec2> kCorners[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

struct ReadRecord {
  bool recording = false;
  // Attributes are known by the address of pugixml's own structure, so two Props for the same
  // element mark the same entry.
  std::unordered_set<const void*> attributes;
};

}  // namespace

Props::Props(std::shared_ptr<const Archive> archive, pugi::xml_node_struct* element)
    : _archive(std::move(archive)), _element(element) {}

std::string_view Props::Tag() const {
  return pugi::xml_node(_element).name();
}
std::string Props::Content() const {
  return pugi::xml_node(_element).text().get();
}

std::vector<Props> Props::Children() const {
  std::vector<Props> children;
  for (const pugi::xml_node child : pugi::xml_node(_element).children()) {
    // Text and comments between the tags are nodes too, and are skipped here.
    if (child.type() == pugi::node_element) children.emplace_back(_archive, child.internal_object());
  }
  return children;
}

bool Props::Has(const char* name) const {
  // Asking counts as a read. An attribute that is present but empty gives a pointer to "", not
  // null, so the answer is true.
  return Read(name);
}

std::string Props::String(const char* name, std::string_view fallback) const {
  const char* text = Read(name);
  return std::string(text ? text : fallback);
}

bool Props::Flag(const char* name, bool fallback) const {
  // The position in the list is the value, 0 for "false" and 1 for "true", so the order matters.
  // Has is asked first because IndexAmong gives 0 for a missing attribute, which would lose a
  // fallback of true.
  return Has(name) ? IndexAmong(name, {"false", "true"}) : fallback;
}

int Props::Int(const char* name, int fallback) const {
  const char* text = Read(name);
  // The fallback becomes a filled optional, so a missing attribute cannot reach FailValue; only
  // text that does not parse does.
  const auto value = text ? TryParseInt(text) : fallback;
  if (!value) FailValue(name);
  return *value;
}

float Props::Float(const char* name, float fallback) const {
  const char* text = Read(name);
  const auto value = text ? TryParseFloat(text) : fallback;
  if (!value) FailValue(name);
  return *value;
}

std::vector<float> Props::Floats(const char* name) const {
  const char* text = Read(name);
  std::vector<float> values;
  // A missing attribute is treated as empty text. Vector and Sides take an empty list to mean that
  // nothing was given.
  for (const std::string_view word : Words(text ? text : "")) {
    const auto value = TryParseFloat(word);
    if (!value) FailValue(name);
    values.push_back(*value);
  }
  return values;
}

Vec2 Props::Vector(const char* name, Vec2 fallback) const {
  const auto values = Floats(name);
  if (values.size() > 2) FailValue(name);
  // With one number, front and back are the same element: "3" gives {3, 3}, while "3 4" gives {3,
  // 4}.
  return values.empty() ? fallback : Vec2{values.front(), values.back()};
}

Vec2 Props::Corner(const char* name, Vec2 fallback) const {
  const char* text = Read(name);
  if (!text) return fallback;
  for (const auto& [word, corner] : kCorners) {
    if (word == text) return corner;
  }
  // Text that is no corner word has to be numbers: "0.5 1" equals "top", and "middle" fails in
  // Floats as a bad value.
  return Vector(name);
}

Margins Props::Sides(const char* name) const {
  const auto values = Floats(name);
  const size_t count = values.size();
  // This must come before the remainders below, which would divide by zero.
  if (count == 0) return {};
  // Three values have no meaning here; 3 % 3 would quietly use the first again for the last side.
  if (count == 3 || count > 4) FailValue(name);
  // The remainder repeats short lists: "8" gives {8, 8, 8, 8}, "8 4" gives {8, 4, 8, 4}, and four
  // values stay in their order.
  return {values[0], values[1 % count], values[2 % count], values[3 % count]};
}

Color Props::Tint(const char* name, Color fallback) const {
  const char* text = Read(name);
  const auto color = text ? Color::Parse(text) : fallback;
  if (!color) FailValue(name);
  return *color;
}

void Props::Fail(std::string_view problem) const {
  // An element without the origin attribute is reported under its archive's name. That name is
  // fetched in either case, so the archive may not be null.
  const char* origin = pugi::xml_node(_element).attribute(kOrigin.data()).as_string(_archive->Name().c_str());
  throw Error("{}: <{}>: {}", origin, Tag(), problem);
}

void Props::RecordReads() {
  Shared<ReadRecord>().recording = true;
}

// Checks this element's attributes before those of its children, depth first, and stops at the
// first failure. If recording was never switched on, the record is empty and the first attribute
// other than the origin throws.
void Props::RequireAllRead() const {
  for (const pugi::xml_attribute attribute : pugi::xml_node(_element).attributes()) {
    if (attribute.name() == kOrigin || Shared<ReadRecord>().attributes.contains(attribute.internal_object())) continue;
    Fail(fmt::format("unknown attribute \"{}\"", attribute.name()));
  }
  for (const Props& child : Children()) child.RequireAllRead();
}

const char* Props::Read(const char* name) const {
  const pugi::xml_attribute attribute = pugi::xml_node(_element).attribute(name);
  if (!attribute) return nullptr;
  if (auto& record = Shared<ReadRecord>(); record.recording) record.attributes.insert(attribute.internal_object());
  // The pointer leads into the parsed document and is not a copy, so it must not outlive that
  // document.
  return attribute.value();
}

void Props::FailValue(const char* name) const {
  Fail(fmt::format("bad value {}=\"{}\"", name, String(name)));
}

int Props::IndexAmong(const char* name, std::initializer_list<std::string_view> words) const {
  const char* text = Read(name);
  // A missing attribute gives the first word's index, which makes that word the default of Choice.
  if (!text) return 0;
  const auto word = std::ranges::find(words, text);
  if (word == words.end()) Fail(fmt::format("{}=\"{}\" is not one of: {}", name, text, fmt::join(words, ", ")));
  return static_cast<int>(word - words.begin());
}

std::vector<std::string> Props::NamedBundles() const {
  std::vector<std::string> bundles;
  // A lambda cannot name itself, so it receives itself as the second argument in order to recurse.
  // It walks the pugixml nodes directly, because going through Read would mark the attributes as
  // read.
  const auto collect = [&](const pugi::xml_node element, const auto& below) -> void {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view value = attribute.value();
      const size_t slash = value.find('/');
      // The origin holds a file path, whose folder could pass for a bundle.
      if (slash == value.npos || attribute.name() == kOrigin) continue;
      const std::string bundle = ToLower(value.substr(0, slash));
      // Any value with a slash gets this far, even plain text, so the name must also belong to an
      // existing bundle. "Kit/Open" and "kit/Close" both yield "kit", which is added once.
      if (bundle != _archive->Name() && std::ranges::find(bundles, bundle) == bundles.end() && Assets::Exists(bundle))
        bundles.push_back(bundle);
    }
    for (const pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_element) below(child, below);
    }
  };
  collect(pugi::xml_node(_element), collect);
  return bundles;
}

// The asset view points into the reference, as does the bundle view when the reference names one,
// so the caller must keep that text alive while using the result.
std::pair<std::string_view, std::string_view> Props::Locate(std::string_view kind, std::string_view reference) const {
  const size_t slash = reference.find('/');
  const std::string_view bundle = slash == reference.npos ? _archive->Name() : reference.substr(0, slash);
  // Without a slash, npos + 1 wraps round to 0 and the whole reference is the asset. In "kit/Open"
  // the slash is at 3, so the asset starts at 4.
  const std::string_view asset = reference.substr(slash + 1);
  bool found = false;
  try {
    found = Assets::HasEntry(bundle, kind, asset);
  } catch (const Error& error) {
    // Thrown again through Fail, so that the message tells which element made the reference.
    Fail(error.what());
  }
  if (!found) Fail(fmt::format("unknown {} \"{}\"", kind, reference));
  return {bundle, asset};
}

}  // namespace brisquel
