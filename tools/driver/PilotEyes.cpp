/*
 * The half of Pilot that only looks: it finds nodes by name, reads their labels and prints the
 * tree. Nearly everything goes through VisitScreen, which walks the active nodes below the stage's
 * root, parents before children, so results come in tree order. Find and TextOf may let frames
 * pass while they wait; the other methods judge the screen as it stands.
 */
#include "driver/Pilot.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"

namespace brisquel {
namespace {

// An inactive node hides its whole branch, even children that are active themselves.
void VisitActive(const Node& parent, const std::function<void(Node&, int depth)>& visit, int depth = 0) {
  for (const auto& child : parent.ChildList()) {
    if (!child->IsActive()) continue;
    visit(*child, depth);
    VisitActive(*child, visit, depth + 1);
  }
}

// "Popup" fits "Popup" and "Popup(Clone)" but not "Popup2". The check of the beginning comes first
// because substr throws when the name is shorter than what is asked for.
bool IsCalled(const Node& node, std::string_view name) {
  return node.Name().starts_with(name) && (node.Name() == name || node.Name().substr(name.size()) == "(Clone)");
}

// The last part must be the node itself; the others are ticked off from right to left while
// climbing, and strangers in between are passed over. For "A/B", a B under X under A matches: B is
// dropped at once, X is ignored, A empties the path.
bool Matches(Node& node, std::span<const std::string> path) {
  if (!IsCalled(node, path.back())) return false;
  path = path.first(path.size() - 1);
  for (Handle<Node> above = node.Parent(); above && !path.empty(); above = above->Parent()) {
    if (IsCalled(*above, path.back())) path = path.first(path.size() - 1);
  }
  return path.empty();
}

// In canvas units: with a limit of 20, a size of 19.96 passes and 19.9 is reported.
constexpr float kRounding = 0.05f;

// A label that is disabled or empty counts as no text, for the searches, the tree and the checks
// alike.
bool HasText(Node& node) {
  const auto label = node.TryGet<Text>();
  return label && label->IsEnabled() && !label->GetText().empty();
}

// Decoration would bury what a reader of the tree looks for.
bool IsWorthListing(Node& node) {
  return HasText(node) || node.TryGet<Button>() || node.ChildCount() > 0;
}

}  // namespace

void Pilot::VisitScreen(const std::function<void(Node&, int depth)>& visit) {
  VisitActive(Shared<Stage>().Root(), visit);
}

std::vector<Handle<Node>> Pilot::FindAll(std::string_view name) const {
  const std::vector<std::string> path = Split(name, "/");
  std::vector<Handle<Node>> found;
  VisitScreen([&](Node& node, int) {
    if (Matches(node, path)) found.push_back(&node);
  });
  return found;
}

Handle<Node> Pilot::Find(std::string_view name) {
  WaitUntil([&] { return IsShown(name); }, fmt::format("\"{}\"", name));
  // WaitUntil throws if the node never comes, and no frame passes between its last check and this
  // search, so the list is not empty.
  return FindAll(name).back();
}

std::string Pilot::TextOf(std::string_view name) {
  const Handle<Node> root = Find(name);
  Handle<Text> label = root->TryGet<Text>();
  VisitActive(*root, [&label](Node& node, int) {
    // The walk cannot be broken off, so the first label found is kept and later ones are ignored.
    if (!label) label = node.TryGet<Text>();
  });
  if (!label) Fail(fmt::format("\"{}\" has no label", name));
  return label->GetText();
}

bool Pilot::ShowsText(std::string_view text) const {
  bool shown = false;
  VisitScreen([&](Node& node, int) {
    shown = shown || (HasText(node) && node.Get<Text>()->GetText().find(text) != std::string::npos);
  });
  return shown;
}

std::string Pilot::Tree() const {
  std::string tree = fmt::format("scene {}\n", Scenes::Current());
  VisitScreen([&tree](Node& node, int depth) {
    if (!IsWorthListing(node)) return;
    // The extra space sets the top nodes in below the scene's line. A node left out has no
    // children, so no depth is skipped.
    tree += std::string(depth + 1, ' ') + node.Name();
    if (const auto button = node.TryGet<Button>()) tree += button->IsInteractable() ? " [button]" : " [disabled]";
    if (HasText(node)) tree += fmt::format(" \"{}\"", node.Get<Text>()->GetText());
    tree += '\n';
  });
  return tree;
}

// Step calls this every few frames; the first text that overflows ends the run.
void Pilot::CheckTexts() const {
  VisitScreen([this](Node& node, int) {
    if (!HasText(node) || !node.Get<Text>()->Overflows()) return;
    Fail(fmt::format("the text \"{}\" overflows {}", node.Get<Text>()->GetText(), node.Path()));
  });
}

std::vector<std::string> Pilot::SmallTexts(float smallest) const {
  std::vector<std::string> small;
  VisitScreen([&](Node& node, int) {
    if (!HasText(node)) return;
    const auto label = node.Get<Text>();
    // The size after fitting, scaled as the node is drawn, so a label in a shrunken panel is
    // measured as the player sees it.
    const float size = label->FittedFontSize() * node.ToWorld().Scale().y * kCanvasUnitsPerWorldUnit;
    // A size that is the limit but for rounding passes.
    if (size + kRounding >= smallest || label->GetColor().a == 0) return;
    small.push_back(fmt::format("{:.1f} \"{}\" {}", size, label->GetText(), node.Path()));
  });
  return small;
}

}  // namespace brisquel
