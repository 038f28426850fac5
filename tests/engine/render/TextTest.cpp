/*
 * Checks how text counts its letters, breaks and shrinks its lines, sizes its node and finds links
 * and carets, all without drawing. Letters are counted after the tags are taken out, and that same
 * count is the index for carets. One line is 40 high and each further line adds 48, which the
 * expected heights rest on.
 */
#include "engine/EngineTest.h"
#include "engine/render/text/Text.h"

namespace brisquel {
namespace {

class TextTest : public EngineTest {
 protected:
  // The fonts are written before a test builds its tree, so that its text has letters to measure.
  TextTest() { WriteFonts(); }
};

TEST_F(TextTest, CountsLettersWithoutTagsUnlessTheTextIsPlain) {
  const auto text = Build("<Text/>")->Get<Text>();
  // Only a tag that can be read is taken out. In the third case the bold tag goes and the other
  // brackets stay, 6 + 3 = 9, while a colour that cannot be read stays as its 10 characters. A
  // closing tag with nothing open still vanishes, and each byte that is not valid UTF-8 counts as
  // a letter.
  const std::pair<const char*, int> cases[] = {{"<b>a</b><color=#f00>b</color>", 2},
                                               {"ñ€", 2},
                                               {"1 < 2 <b>> 0", 9},
                                               {"<color=no>", 10},
                                               {"</color></link>a", 1},
                                               {"a\xff\xe2", 3},
                                               {"<>", 2}};
  for (const auto& [rich, letters] : cases) {
    text->SetRichText(rich);
    EXPECT_EQ(text->LetterCount(), letters) << rich;
  }
  text->SetRichText("<b>a</b>");
  // The string is the same as before, but as plain text its tags are letters, so the change of
  // kind alone must bring a new count.
  text->SetText("<b>a</b>");
  EXPECT_EQ(text->LetterCount(), 8);
}

TEST_F(TextTest, WrapsAndShrinksBeforeItOverflows) {
  const auto root = Build(R"(
    <node name="Wrapped" size="200 100"><Text>popcorn popcorn</Text></node>
    <node name="Low" size="200 50"><Text>popcorn popcorn</Text></node>
    <node name="Unwrapped" size="200 100"><Text wrap="false">popcorn popcorn</Text></node>
    <node name="LongWord" size="200 100"><Text>popcornpopcorn</Text></node>
    <node name="Shrunk" size="200 50"><Text min-size="20">popcorn popcorn</Text></node>
    <node name="Smallest" size="200 50"><Text min-size="36">popcorn popcorn</Text></node>
    <node name="Free"><Text>popcorn popcorn</Text></node>)");
  std::vector<std::string> overflowing;
  for (const auto& node : root->Children()) {
    if (node->Get<Text>()->Overflows()) overflowing.push_back(node->Name());
  }
  // Two lines need 40 + 48 = 88, which fits a height of 100 but not 50. A line that may not wrap,
  // or a single word with no place to break, is too wide instead. Shrinking saves the text that
  // may go down to 20 but not the one that stops at 36, and a node without a size does not
  // overflow.
  EXPECT_THAT(overflowing, testing::ElementsAre("Low", "Unwrapped", "LongWord", "Smallest"));

  root->Child("Low")->SetSize({400, 50});
  EXPECT_FALSE(root->Child<Text>("Low")->Overflows());
}

TEST_F(TextTest, GrowsItsNodeWithItsLines) {
  const auto node = Build("<node name='A' size='200 10'><Text grow='true'>popcorn</Text></node>")->Child("A");
  EXPECT_EQ(node->Size(), Vec2(200, 40));
  node->Get<Text>()->SetText("popcorn popcorn\nand");
  // The width of 200 splits the first line in two, so there are three lines; at 400 it fits on
  // one, which leaves two.
  EXPECT_FLOAT_EQ(node->Size().y, 40 + 2 * 48);
  node->SetSize({400, 0});
  Step();
  EXPECT_FLOAT_EQ(node->Size().y, 40 + 48);
}

TEST_F(TextTest, FindsLinksAndCaretsWhereTheLettersStand) {
  const auto node = Build(R"(<Canvas/><node name="A" at="100 200" size="600 100">
    <Text align="left"><![CDATA[read <link="terms">this</link> now]]></Text></node>)")
                        ->Child("A");
  const auto text = node->Get<Text>();
  const auto linkAfter = [&](int letter) {
    // The caret stands at a letter's left edge, so 2 units to the right lands within the letter.
    // The link covers letters 5 to 8 of "read this now", and the spaces on both sides are outside
    // it.
    return text->LinkAt(node->ToWorld().Point(text->CaretPosition(letter) + Vec2{2, 0}));
  };
  EXPECT_EQ(linkAfter(4), "");
  EXPECT_EQ(linkAfter(5), "terms");
  EXPECT_EQ(linkAfter(9), "");
  // Carets are measured from the node's centre, so the left edge of a node 600 wide is at -300.
  EXPECT_NEAR(Length(text->CaretPosition(0) - Vec2(-300, 0)), 0, 0.01f);
  EXPECT_NEAR(text->CaretPosition().x, text->PreferredWidth() - 300, 0.01f);
}

}  // namespace
}  // namespace brisquel
