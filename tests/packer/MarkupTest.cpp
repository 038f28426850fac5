/*
 * Checks how markup is expanded into nodes and components, and how its faults are reported. The
 * fixture writes a small kit of styles and widgets and a second bundle; a test then declares the
 * shop bundle, packs the tree and compares the index entry, flattened to one line by Outline, or
 * the message of the failure.
 */
#include "packer/PackerFixture.h"

namespace brisquel::packer {
namespace {

using testing::HasSubstr;

// Its widgets cover forwarding, defaults, conditions, style inheritance and a slot for children,
// and the cases below lean on their exact defaults.
class Markup : public PackerFixture {
 protected:
  Markup() {
    Write("kit/widgets.xml", R"(<assets>
      <style name="body" for="Text" font="f" color="ink"/>
      <style name="title" for="Text" is="body" color="white"/>
      <widget name="image" forward="Image"/>
      <widget name="text" forward="Text" style="body"/>
      <widget name="button" is="image" size="3 1" style="go" sprite="kit/{style}" call="">
        <Button call="{call}"/>
        <image name="Glow" if="{style}=gold"/>
        <text name="Label" if="{text}" style="title">{text}</text>
      </widget>
      <widget name="list"><node name="Rows"><children/></node><node name="Bar"/></widget>
    </assets>)");
    Write("bundles/map/map.xml", R"(<assets><style name="pin" for="Text" font="p"/>
      <widget name="pin" forward="Text" style="pin"/></assets>)");
  }

  void Declare(const std::string& markup) { Write("bundles/shop/shop.xml", "<assets>\n" + markup + "</assets>"); }

  // Works on a copy, because Take removes what it returns: name and src are gone before the
  // remaining attributes are listed. The src differs with the place in the file and would spoil
  // the comparison.
  static std::string Outline(Element element) {
    std::string text = element.Has("name") ? element.Take("name") : element.tag;
    element.Take("src");
    for (const auto& [name, value] : element.attributes) text += fmt::format(" {}={}", name, value);
    if (!element.text.empty()) text += " '" + element.text + "'";
    for (const Element& child : element.children) text += "(" + Outline(child) + ")";
    return text;
  }
};

TEST_F(Markup, ExpandsToNodesAndComponents) {
  // Several roots are written as "A0)(B0", since the loop wraps the text in "T(" and ")". In the
  // repeat, the step is 10 across and -5 down with two columns, so from "1 1" the second node is
  // at "11 1" and the third wraps to "1 -4". An attribute given as empty, such as size, is dropped
  // from the result.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<button name="B" call="Buy">OK</button>)",
       "B size=3 1(Image sprite=kit/go)(Button call=Buy)(Label(Text font=f color=white 'OK'))"},
      {R"(<button name="B" style="gold" size="" tint="red"><Button mute="true"/><node name="A" before="Glow"/></button>)",
       "B(Image sprite=kit/gold tint=red)(Button mute=true)(A)(Glow(Image))"},
      {R"(<button name="B">OK<inside node="Label" at="0 8"><Text color="red"/></inside></button>)",
       "B size=3 1(Image sprite=kit/go)(Button)(Label at=0 8(Text font=f color=red 'OK'))"},
      {R"(<list name="L"><Mask/><node name="A"/></list>)", "L(Mask)(Rows(A))(Bar)"},
      {R"(<repeat count="3" from="1" step="10 -5" columns="2"><node name="S{i}" at="1 1"/></repeat>)",
       "S1 at=1 1)(S2 at=11 1)(S3 at=1 -4"},
      {R"(<repeat each="A B" as="row"><repeat count="1"><node name="{row}{i}"/></repeat></repeat>)", "A0)(B0"},
      {"<Text>\n one\n  two \\n <![CDATA[<b>{0}</b>]]> {{x}</Text>", "Text 'one two\n<b>{0}</b> {x}'"},
      {R"(<map.pin name="P"/>)", "P(Text font=p)"},
      {R"(<Shooter><wave n="1"/></Shooter>)", "Shooter(wave n=1)"},
  };
  for (const auto& [body, flat] : cases) {
    Declare("<template name='T'>" + body + "</template>");
    PackAll();
    EXPECT_EQ(Outline(Entry("T")), "T(" + flat + ")");
  }
}

// The price of 9 replaces the default of 1 inside the inherited body, while scale, which is no
// parameter there, stays on the node itself. The source is that of the variant, not of its base.
TEST_F(Markup, ATemplateCanBeAVariantOfAnother) {
  Declare(R"(<template name="Small" is="image" sprite="S" price="1"><Price is="{price}"/></template>
             <template name="Big" is="Small" price="9" scale="2"><node name="Extra"/></template>)");
  PackAll();
  EXPECT_EQ(Outline(Entry("Big")), "Big scale=2(Image sprite=S)(Price is=9)(Extra)");
  EXPECT_THAT(Entry("Big").Get("src"), testing::EndsWith("shop.xml:3"));
}

TEST_F(Markup, FaultsNameTheirFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<template name='T'>\n<buton name='B'/></template>", "unknown element <buton>"},
      {"<template name='T'>\n<list name='L' colour='red'/></template>", "<list> has no parameter colour"},
      {"<template name='T'>\n<button/></template>", "<button> has no name"},
      {"<template name='T'>\n<node name='{who}'/></template>", "the parameter {who} has no value"},
      {"<template name='T'>\n<text name='A' style='loud'/></template>", "unknown style loud"},
      {"<template name='T'><list name='L'>\n<inside node='Rows/X'/></list></template>", "Rows has no child X"},
      {"\n<template name='T' is='U'/><template name='U' is='T'/>", "T is made of itself"},
      {"<clip name='C'/>\n<clip name='C'/>", "clip C is already defined"},
      {"\n<clop name='C'/>", "unknown element <clop>"},
      {"<clip name='C'>\n</clop>", "Start-end tags mismatch"},
  };
  for (const auto& [markup, message] : cases) {
    Declare(markup);
    EXPECT_THAT(Failure(), HasSubstr("shop.xml:3: " + message));
  }
}

}  // namespace
}  // namespace brisquel::packer
