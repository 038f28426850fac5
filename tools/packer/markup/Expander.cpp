/*
 * Flattens a template or scene into plain nodes and components. Instantiate binds the arguments of
 * one use, expands the definition's body with ExpandAll, and hands the result to the base
 * definition, or makes the node when there is none. ExpandAll and ExpandNode lead back to
 * Instantiate for each widget found inside. A Scope goes down with them, so that names and
 * parameters are looked up from where the markup was written.
 */
#include "packer/markup/Expander.h"

#include "packer/Bundle.h"
#include "packer/markup/Arguments.h"
#include "packer/markup/Finish.h"
#include "packer/markup/Nodes.h"
#include "packer/markup/Repeat.h"
#include "packer/support/ContentError.h"

namespace brisquel::packer {
namespace {

using Elements = std::vector<Element>;

// What markup can see from where it is written.
struct Scope {
  const Library& library;
  std::string bundle;
  Parameters parameters;
  // Points to a local of the Instantiate call whose body is being expanded. It is null only in the
  // outermost scope, which Expand makes and in which no body is expanded.
  Elements* callersNodes = nullptr;
  // The definitions being expanded around this one.
  std::vector<const Definition*> open;
};

Elements ExpandAll(const Elements& sources, const Scope& scope, bool inComponent = false);

// Works on text already substituted. "red=red" is true, and so is "=" alone, which lets "{style}="
// ask whether style is empty. Without an equals sign, only an empty text and "false" are false, so
// "0" is true.
bool IsTrue(const std::string& condition) {
  size_t equals = condition.find('=');
  if (equals != condition.npos) return condition.substr(0, equals) == condition.substr(equals + 1);
  return !condition.empty() && condition != "false";
}

bool IsWanted(const Element& source, const Scope& scope) {
  auto holds = [&](const char* name) { return IsTrue(Substitute(source.Get(name), scope.parameters, source.src)); };
  // A missing "if" must count as true, so its presence is tested first; one that comes out empty
  // drops the element.
  return (!source.Has("if") || holds("if")) && !holds("unless");
}

// The element without its children, and with its parameters filled in.
Element Substituted(const Element& source, const Scope& scope) {
  Element element{.tag = source.tag, .src = source.src, .text = Substitute(source.text, scope.parameters, source.src)};
  // An attribute that becomes empty through its parameters is left out, so that the default of the
  // widget it is given to still applies.
  for (const auto& [name, pattern] : source.attributes) {
    if (name == "if" || name == "unless") continue;
    std::string value = Substitute(pattern, scope.parameters, source.src);
    // One that is written empty stays for now, since it clears a default.
    if (!value.empty() || pattern.empty()) element.Set(name, value);
  }
  return element;
}

// Styles are applied last, when the tree may be in another bundle than the widget that named them.
void PinStyle(Element& component, const Scope& scope) {
  // A style "Big" found in bundle "shop" becomes "shop.Big". Those of the kit keep their short
  // name.
  const Definition* style = scope.library.Find(scope.bundle, component.tag, component.Get("style"));
  if (style && style->bundle != kKit) component.Set("style", style->bundle + "." + style->element.Get("name"));
}

Element MakeNode(Element head, Elements content) {
  head.Require("name");
  for (const auto& [name, value] : head.attributes) {
    // An attribute that reaches this point and is not a node's was used by no definition on the
    // way, so it is reported as unknown.
    if (!IsNodeAttribute(name)) throw ContentError(head.src, "<{}> has no parameter {}", head.tag, name);
  }
  head.tag = kNode;
  for (Element& child : content) Append(head, std::move(child));
  return head;
}

// Makes the node, and gives every attribute that is not a node's to one of its components.
Element MakeForwardingNode(Element head, Elements content, const std::string& componentTag, const Scope& scope) {
  Element component{.tag = componentTag, .src = head.src, .text = head.Take(kText)};
  for (const auto& [name, value] : std::exchange(head.attributes, {}))
    (IsNodeAttribute(name) ? head : component).Set(name, value);
  PinStyle(component, scope);
  // The component is added only if the content has none of its kind. Merge below then gives it the
  // attributes collected above.
  if (std::ranges::count(content, componentTag, &Element::tag) == 0) content.insert(content.begin(), {componentTag});
  Element node = MakeNode(std::move(head), std::move(content));
  Merge(node, std::move(component));
  return node;
}

bool Uses(const Library& library, const Definition* definition, const std::string& parameter) {
  // Walks up the chain of bases. The set ends the walk if the chain loops; Instantiate is what
  // reports such a loop.
  for (std::set<const Definition*> seen; definition && seen.insert(definition).second;
       definition = library.BaseOf(definition->bundle, definition->element)) {
    if (definition->parameters.contains(parameter)) return true;
  }
  return false;
}

Element Instantiate(const Definition& definition, const Element& call, Elements content, const Scope& caller) {
  const Element& source = definition.element;
  // Definitions are compared by address. Without this check, a widget that contains itself through
  // another would recurse without end.
  if (std::ranges::count(caller.open, &definition) > 0)
    throw ContentError(source.src, "{} is made of itself", source.Get("name"));

  // New nodes go where the body has its "children" element. Components, and nodes that name a
  // sibling to stand before, are held back and merged into the finished node.
  Elements nodes, edits;
  for (Element& child : content)
    (child.tag == kNode && !child.Has(kBefore) ? nodes : edits).push_back(std::move(child));

  Arguments arguments = Bind(definition, call);
  // The bundle changes to the definition's own, so names in its body mean the same whoever uses
  // it.
  Scope scope{caller.library, definition.bundle, std::move(arguments.parameters), &nodes, caller.open};
  scope.open.push_back(&definition);
  Elements body = ExpandAll(source.children, scope);
  // If the body had a "children" element, ExpandAll has emptied the list and this adds nothing;
  // otherwise the caller's nodes go at the end.
  std::ranges::move(nodes, std::back_inserter(body));

  // What this definition has no use for is handed on.
  const Definition* base = scope.library.BaseOf(scope.bundle, source);
  Element head{.tag = call.tag, .src = call.src};
  // An argument that this definition uses itself stops here, unless a base uses it too. One that
  // it does not know travels on, and MakeNode or the forwarding component gets it in the end.
  for (const auto& [name, value] : arguments.values) {
    if (IsNodeAttribute(name) || !definition.parameters.contains(name) || Uses(scope.library, base, name))
      head.Set(name, value);
  }

  if (base && source.Has("forward")) throw ContentError(source.src, "give either is or forward");
  Element node = base                    ? Instantiate(*base, head, std::move(body), scope)
                 : source.Has("forward") ? MakeForwardingNode(head, std::move(body), source.Require("forward"), scope)
                                         : MakeNode(head, std::move(body));
  // Comes last, so that the caller's edits can reach what the bases have added.
  for (Element& edit : edits) Merge(node, std::move(edit));
  return node;
}

Element ExpandNode(Element head, Elements content, const Scope& scope) {
  const Definition* definition = head.tag == kNode ? scope.library.BaseOf(scope.bundle, head)
                                                   : scope.library.Find(scope.bundle, "widget", head.tag);
  if (!definition && head.tag != kNode) throw ContentError(head.src, "unknown element <{}>", head.tag);
  if (head.tag == kNode) head.Take("is");
  if (!head.text.empty()) head.Set(kText, std::exchange(head.text, {}));
  head.Require("name");

  // The position concerns the parent, not the definition, so it is set aside during the expansion
  // and put back afterwards.
  std::string sibling = head.Take(kBefore);
  Element node;
  try {
    node = definition ? Instantiate(*definition, head, std::move(content), scope) : MakeNode(head, std::move(content));
  } catch (const ContentError& error) {
    // An error that already names this place goes on unchanged. Any other gets this use put in
    // front, so nested widgets build up a trail from the outside in.
    if (std::string_view(error.what()).starts_with(head.src + ":")) throw;
    throw ContentError(head.src, "in <{}>:\n{}", head.tag, error.what());
  }
  if (!sibling.empty()) node.Set(kBefore, sibling);
  return node;
}

// The scope is a copy because each round replaces its parameters.
Elements ExpandRepeat(const Element& repeat, const Elements& body, Scope scope, bool inComponent) {
  Elements all;
  for (const Round& round : Rounds(repeat, scope.parameters)) {
    scope.parameters = round.parameters;
    for (Element& element : ExpandAll(body, scope, inComponent)) round.Offset(all.emplace_back(std::move(element)));
  }
  return all;
}

Elements ExpandAll(const Elements& sources, const Scope& scope, bool inComponent) {
  Elements all;
  for (const Element& source : sources) {
    if (!IsWanted(source, scope)) continue;
    Element element = Substituted(source, scope);
    if (element.tag == "repeat") {
      // Passes on the children as written, since the parameters of a round are not known until
      // ExpandRepeat sets them.
      std::ranges::move(ExpandRepeat(element, source.children, scope, inComponent), std::back_inserter(all));
    } else if (inComponent || IsComponent(element) || element.tag == kInside) {
      PinStyle(element, scope);
      element.children = ExpandAll(source.children, scope, element.tag != kInside);
      all.push_back(std::move(element));
    } else if (element.tag == "children") {
      std::ranges::move(*scope.callersNodes, std::back_inserter(all));
      // The nodes have been moved out, so a second "children" element yields nothing and
      // Instantiate does not add them again.
      scope.callersNodes->clear();
    } else {
      // The content is expanded here, in the scope where it was written, before ExpandNode enters
      // the widget's own.
      all.push_back(ExpandNode(std::move(element), ExpandAll(source.children, scope), scope));
    }
  }
  return all;
}

}  // namespace

Element Expand(const Library& library, const std::string& bundle, const Element& declaration) {
  std::string name = declaration.Get("name");
  Element call{.tag = declaration.tag, .src = declaration.src, .attributes = {{"name", name}}};
  // The call carries only the name, so the declaration's other attributes act as defaults in Bind.
  // The declaration must already be in the library under this bundle, as ReadBundles sees to.
  Element root = Instantiate(*library.Find(bundle, declaration.tag, name), call, {}, {library, bundle});
  // MakeNode has turned the tag into a node's, so the declared one is put back.
  root.tag = declaration.tag;
  Finish(root, library, bundle);
  return root;
}

}  // namespace brisquel::packer
