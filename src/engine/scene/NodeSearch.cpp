#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "engine/scene/DeadHandle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

namespace brisquel {

Handle<Node> Node::Find(std::string_view path) {
  if (!Scenes::IsInReach()) return {};
  return Shared<Stage>().Root().Search(path, true);
}

Handle<Node> Node::Named(std::string_view path) {
  if (Handle<Node> node = Find(path)) return node;
  // As for a handle: what was looked for has gone with its scene, or never was.
  throw DeadHandle("no active node \"{}\" in the scene", path);
}

Handle<Node> Node::FindChild(std::string_view path) const {
  return Search(path, false);
}

Node& Node::RequireChild(std::string_view path) const {
  if (Node* child = Search(path, false)) return *child;
  throw Error("\"{}\" has no child \"{}\"", Path(), path);
}

Node& Node::RequireChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("\"{}\" has no child {}", Path(), index);
  return *_children[index];
}

// Breadth first, so that a panel's own "Title" wins over the one inside a row.
Node* Node::Search(std::string_view path, bool activeOnly) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<const Node*> queue{this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->_children) {
      if (activeOnly && !child->_active) continue;
      queue.push_back(child.get());
      if (child->_name != name) continue;
      if (slash == path.npos) return child.get();
      if (Node* found = child->Search(path.substr(slash + 1), activeOnly)) return found;
    }
  }
  return nullptr;
}

}  // namespace brisquel
