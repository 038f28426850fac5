/*
 * Builds copies of a node tree from a stored entry; Hidden returns a changed template and leaves
 * its own as it was, and Instantiate applies such changes before the copy joins its parent.
 */
#include "engine/scene/Template.h"

#include "engine/base/Error.h"
#include "engine/scene/NodeBuilder.h"

namespace brisquel {

Template Template::Hidden() const {
  Template hidden = *this;
  hidden._hidden = true;
  return hidden;
}

Handle<Node> Template::Instantiate(const Handle<Node>& parent, std::optional<Vec2> position) const {
  const auto node = NodeBuilder::Build(Entry(), parent ? parent->Box() : NodeBuilder::kScreenBox);
  node->SetName(node->Name() + "(Clone)");
  if (position) node->SetPosition(*position);
  if (_hidden) node->Hide();
  for (const auto create : _extras) NodeBuilder::Attach(*node, create());
  node->SetParent(parent);
  return node.get();
}

std::shared_ptr<Node> Template::Build() const {
  // Extras and hiding are left out: this copy shows the bare entry.
  return NodeBuilder::Build(Entry(), NodeBuilder::kScreenBox);
}

const Props& Template::Entry() const {
  if (!_entry) throw Error("used an empty template");
  return *_entry;
}

}  // namespace brisquel
