/*
 * Builds the markup of one drawing by pulling in the definitions that its body refers to, directly
 * or through other definitions. Swaps are applied to each piece before its references are read, so
 * a swap can also point a reference at another definition.
 */
#include "packer/sprites/Drawings.h"

#include "packer/support/ContentError.h"

namespace brisquel::packer {
namespace {

using Swaps = std::map<std::string, std::string, std::less<>>;

// The '#' at `start` and the name or colour that follows it.
std::string_view TokenAt(std::string_view markup, size_t start) {
  auto isPart = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
  return {markup.begin() + start, std::find_if_not(markup.begin() + start + 1, markup.end(), isPart)};
}

Swaps ReadSwaps(const Element& symbol) {
  Swaps swaps;
  for (const std::string& pair : Words(symbol.Get("data-swap"))) {
    size_t colon = pair.find(':');
    if (colon == pair.npos) throw ContentError(symbol.src, "the swap {} should read #old:#new", pair);
    swaps[pair.substr(0, colon)] = pair.substr(colon + 1);
  }
  return swaps;
}

std::string Swapped(std::string markup, const Swaps& swaps) {
  // The search goes on after the '#' just written, so a replacement is not swapped again: "#a:#b
  // #b:#a" exchanges the two.
  for (size_t at = markup.find('#'); at != markup.npos; at = markup.find('#', at + 1)) {
    auto swap = swaps.find(TokenAt(markup, at));
    if (swap != swaps.end()) markup.replace(at, swap->first.size(), swap->second);
  }
  return markup;
}

std::vector<std::string> References(std::string_view markup) {
  std::vector<std::string> ids;
  for (size_t at = markup.find('#'); at != markup.npos; at = markup.find('#', at + 1)) {
    std::string_view before = markup.substr(0, at);
    // A '#' in another place, such as the colour in fill="#fff", asks for no definition.
    if (before.ends_with("href=\"") || before.ends_with("url(")) ids.emplace_back(TokenAt(markup, at).substr(1));
  }
  return ids;
}

}  // namespace

std::string ComposeDrawing(const Element& symbol, const Drawings& own, const Drawings& parts) {
  const Swaps swaps = ReadSwaps(symbol);
  const std::string body = Swapped(symbol.text, swaps);
  std::string definitions;
  std::set<std::string> seen;
  std::vector<std::string> wanted = References(body);
  for (size_t next = 0; next < wanted.size(); ++next) {
    const std::string id = wanted[next];
    // Skips repeats, which also ends the loop when definitions refer to each other in a circle.
    if (!seen.insert(id).second) continue;
    std::string declaration = fmt::format(" id=\"{}\"", id);
    // An id declared within the body, or within a definition already added, needs no second copy.
    if (body.find(declaration) != body.npos || definitions.find(declaration) != definitions.npos) continue;

    // The file's own definition wins over a shared one with the same id.
    const Drawings& home = own.contains(id) ? own : parts;
    if (!home.contains(id)) throw ContentError(symbol.src, "{} uses the unknown #{}", symbol.Get("id"), id);
    std::string definition = Swapped(home.at(id), swaps);
    std::ranges::move(References(definition), std::back_inserter(wanted));
    definitions += definition;
  }
  return fmt::format("<defs>{}</defs>{}", definitions, body);
}

}  // namespace brisquel::packer
