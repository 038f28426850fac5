/*
 * Drives buttons, scroll views, sliders and text fields as a player would, by feeding touches,
 * keys and wheel turns to the input and stepping the engine. Each screen is built from markup and
 * holds a button "Go", whose log shows in what order events arrived. Sizes in the markup are in
 * canvas units and touches in world units, a hundred to one, so a box of 400 reaches 2 to either
 * side of its centre.
 */
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace brisquel {
namespace {

class ControlsTest : public EngineTest {
 protected:
  // The button "Go" logs its presses, releases and clicks as "v", "^" and "!".
  void BuildScreen(const std::string& content, const std::string& otherAssets = "") {
    // Every screen needs a node "Go" with a button, even where the test is about another control.
    _root = Build("<Canvas/>" + content, otherAssets);
    _go = _root->Child<Button>("Go");
    _go->Pressed().Add(_go.Get(), [this] { _log += "v"; });
    _go->Released().Add(_go.Get(), [this] { _log += "^"; });
    _go->OnClick(_go.Get(), [this] { _log += "!"; });
    Step();
  }
  // Empties the log, so that each result holds just what happened since the last one.
  std::string TakeLog() { return std::exchange(_log, {}); }

  // Press and release come before the same frame, so even a touch this short must be noticed.
  std::string Tap(Vec2 point) {
    Input::Press(0, point);
    Input::Release(0, point);
    Step(2);
    return TakeLog();
  }
  std::string Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 10;
    Input::Press(0, from);
    for (int move = 1; move <= kMoves; ++move) {
      Step();
      // Moves a tenth of the way each frame, so the controls see a finger with a speed and not a
      // jump.
      Input::Move(0, Lerp(from, to, static_cast<float>(move) / kMoves));
    }
    Input::Release(0, to);
    Step();
    return TakeLog();
  }

  Handle<Node> _root;
  Handle<Button> _go;
  std::string _log;
};

TEST_F(ControlsTest, TheTopmostGraphicTakesTheTap) {
  BuildScreen(R"(
    <node name='Go' size='400 400'><Image/><Button/>
      <node name='Icon' at='-300 0' size='100'><Image/></node>
      <node name='Locked' at='100 100' size='100'><Image/><Button interactable='false'/></node>
    </node>
    <node name='Cover' at='100 -100' size='100'><Image color='#00000000'/></node>)");
  EXPECT_EQ(Tap({0, 0}), "v^!");
  // The icon lies outside the button's own box, but it is a child with no button of its own, so
  // its tap goes to "Go".
  EXPECT_EQ(Tap({-3, 0}), "v^!");
  // A button that is not interactable still takes the tap, and does not pass it on to its parent.
  EXPECT_EQ(Tap({1, 1}), "");
  // The cover is fully transparent and blocks the tap all the same.
  EXPECT_EQ(Tap({1, -1}), "");
  // The finger is lifted at 4, well beyond the edge at 2, so there is a release but no click.
  EXPECT_EQ(Drag({0, 0}, {4, 0}), "v^");
}

TEST_F(ControlsTest, AHeldButtonSquashesAndClicksOnlyIfItIsStillThere) {
  BuildScreen(
      "<node name='Go' size='200'><Image/><Button/></node><node name='Cover' size='900' hidden='true'>"
      "<Image/></node>");
  // The edge stands at 1 and the finger at 0.99. Squashed below 0.95, the button no longer reaches
  // the finger as drawn, yet the release must count as a click.
  const auto holdAtRim = [this](const std::function<void()>& meanwhile) {
    Input::Press(0, {0.99f, 0});
    RunFor(0.5f);
    meanwhile();
    Input::Release(0, {0.99f, 0});
    RunFor(1);
    return TakeLog();
  };
  EXPECT_EQ(holdAtRim([&] { EXPECT_LT(_go->GetNode()->ToParent().Scale().x, 0.95f); }), "v^!");
  EXPECT_EQ(_go->GetNode()->ToParent().Scale().x, 1);
  const auto tapWithSecondFinger = [this] {
    Input::Press(1, {});
    Input::Release(1, {});
    Step(2);
  };
  // The second finger taps the middle of the held button and must add nothing to the log.
  EXPECT_EQ(holdAtRim(tapWithSecondFinger), "v^!");
  EXPECT_EQ(holdAtRim(Input::CancelTouches), "v^");
  EXPECT_EQ(holdAtRim([&] { _go->Hide(); }), "v^");
  _go->Show();
  // The cover comes later in the markup, so once shown it lies over the button and the release no
  // longer finds it.
  EXPECT_EQ(holdAtRim([&] { _root->Child("Cover")->Show(); }), "v^");
}

// A button that cannot act now still answers its tap, in the disabled look, over whatever code has drawn on it.
TEST_F(ControlsTest, AButtonMayLookDisabledAndStillBeTapped) {
  BuildScreen("<node name='Go' size='200'><Image/><Button disabled-color='#808080'/></node>");
  const auto image = _go->Get<Image>();
  const Color disabled = Color::FromBytes(0x80, 0x80, 0x80);
  const Color drawn = Color::FromBytes(0xe0, 0x25, 0x47);
  _go->SetLooksDisabled(true);
  EXPECT_EQ(image->GetColor(), disabled);
  EXPECT_EQ(Tap({0, 0}), "v^!");
  image->SetColor(drawn);
  // Asking again for a look it already has puts the disabled colour back over the drawn one, and
  // the drawn one is what returns later.
  _go->SetLooksDisabled(true);
  EXPECT_EQ(image->GetColor(), disabled);
  _go->SetLooksDisabled(false);
  EXPECT_EQ(image->GetColor(), drawn);
  EXPECT_FALSE(_go->LooksDisabled());
  _go->SetInteractable(false);
  EXPECT_TRUE(_go->LooksDisabled());
  EXPECT_EQ(Tap({0, 0}), "");
}

// What the disabled look replaced comes back when the button can act again, also where the two looks are alike, as a
// choice already made that keeps its colour. A card that is a button may show the look on its price plate instead.
TEST_F(ControlsTest, AButtonThatCanActAgainGetsItsOwnLookBack) {
  BuildScreen(R"(
    <node name='Go' size='200'><Image sprite='Go' color='#3fb536'/><Button disabled-sprite='Off'
      disabled-color='#8391b0'/></node>
    <node name='Alike' size='200'><Image sprite='Go' color='#3fb536'/><Button disabled-sprite='Go'
      disabled-color='#3fb536'/></node>
    <node name='Card' size='200'><Image/><Button look='Plate' disabled-sprite='Off'/>
      <node name='Plate' size='100'><Image sprite='Go'/></node></node>)",
              "<sprite name='Go' size='10'/><sprite name='Off' size='10'/>");
  const std::vector<std::pair<std::string, std::function<void(Button&, bool)>>> ways = {
      {"interactable", [](Button& button, bool acts) { button.SetInteractable(acts); }},
      {"looks", [](Button& button, bool acts) { button.SetLooksDisabled(!acts); }},
  };
  // Each entry gives the button, the node whose image shows the look, and the sprite expected
  // while disabled.
  for (const auto& [name, look, disabledSprite] :
       {std::tuple{"Go", "Go", "Off"}, std::tuple{"Alike", "Alike", "Go"}, std::tuple{"Card", "Card/Plate", "Off"}}) {
    const auto button = _root->Child<Button>(name);
    const auto image = _root->Child<Image>(look);
    const Sprite usualSprite = image->GetSprite();
    const Color usualColor = image->GetColor();
    for (const auto& [way, setActs] : ways) {
      SCOPED_TRACE(std::string(name) + " by " + way);
      // The second round would fail if the first had saved the disabled look as the button's own.
      for (int round = 0; round < 2; ++round) {
        setActs(*button, false);
        EXPECT_EQ(image->GetSprite().Name(), disabledSprite);
        setActs(*button, true);
        EXPECT_EQ(image->GetSprite(), usualSprite);
        EXPECT_EQ(image->GetColor(), usualColor);
      }
    }
  }
  // The look belongs to the plate, so the card's own image has kept its empty sprite.
  EXPECT_EQ(_root->Child<Image>("Card")->GetSprite(), Sprite());
}

TEST_F(ControlsTest, AListScrollsByDragWheelAndCode) {
  BuildScreen(R"(<node name='List' size='400 400'><ScrollView/>
    <node name='Rows' size='400 0'><Layout kind='column' fit='height'/>
      <node name='Go' size='400 400'><Image/><Button/></node><node name='Mid' size='400 2000'/>
    </node></node>)");
  const auto list = _root->Child<ScrollView>("List");
  float reported = -1;
  list->Changed().Add(list.Get(), [&](float position) { reported = position; });
  EXPECT_EQ(Tap({0, 0}), "v^!");

  // The rows are 2400 high in a view of 400, which leaves 2000 to scroll. A drag of 2 world units
  // is 200 of them, so the position goes from 1, the top, to about 0.9. The button under the
  // finger gets no click.
  EXPECT_EQ(Drag({0, -1}, {0, 1}), "v^");
  EXPECT_NEAR(reported, 0.9f, 0.015);
  RunFor(2);
  // The list glides on after the finger has left it.
  EXPECT_LT(reported, 0.8f);
  // Below 0.8 the button has moved up by more than 4 world units, out of a view that ends at 2, so
  // it cannot be tapped there.
  EXPECT_EQ(Tap(_go->GetNode()->WorldPosition()), "");

  list->SetNormalisedPosition(1);
  EXPECT_EQ(reported, 1);
  Drag({0, 1}, {0, -1});
  // Pulled down at the top, the list gives way beyond its end, then springs back to exactly 1.
  EXPECT_GT(reported, 1);
  RunFor(1);
  EXPECT_EQ(reported, 1);

  Input::TurnWheel({}, -2);
  RunFor(2);
  // Two notches move the list by 400 of its 2000 units, which is 0.2.
  EXPECT_NEAR(reported, 0.8f, 0.005);
  list->ScrollTo(_root->Child("Mid"));
  EXPECT_NEAR(_root->Child("Mid")->WorldPosition().y, 0, 1e-3);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerBeyondItsBox) {
  BuildScreen(R"(<node name='Go'><Button/></node>
    <node name='Volume' size='400 50'><Image/><Slider knob='Knob'/><node name='Knob'/></node>)");
  const auto slider = _root->Child<Slider>("Volume");
  int changes = 0;
  slider->Changed().Add(slider.Get(), [&] { ++changes; });
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  // Setting the same value again is no change.
  EXPECT_EQ(changes, 1);
  // The finger ends far above the box, so just its sideways way counts: 100 of 400 units from the
  // middle give 0.75, with the knob 100 to the right.
  Drag({0, 0}, {1, 3});
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
  EXPECT_NEAR(_root->Child("Knob")->Position().x, 100, 0.01);
}

TEST_F(ControlsTest, AFieldFiltersWhatIsTypedAndEndsOnceBeforeTheClick) {
  WriteFonts();
  BuildScreen(R"(<node name='Go' at='0 -300' size='200'><Image/><Button/></node>
    <node name='Name' size='600 100'><Image/><TextField limit='5' allow='alphanumeric'/>
      <node name='Text' size='600 100'><Text/></node><node name='Placeholder'/></node>)");
  const auto field = _root->Child<TextField>("Name");
  field->EditEnded().Add(field.Get(), [this](const std::string& text) { _log += text; });
  Tap({0, 0});
  // The filter drops the accented letter, the space and the brackets, and the limit stops at
  // "Popco". Left and Backspace then remove the "c", and the "1" goes in its place: "Pop1o".
  Input::Type("Pé o<p>corn");
  Input::PressKey(Key::Left);
  Input::PressKey(Key::Backspace);
  Input::Type("1");
  EXPECT_EQ(Tap({0, -3}), "Pop1ov^!");
  // Editing has ended, so this key must neither change the text nor report a second end.
  Input::PressKey(Key::Backspace);
  EXPECT_EQ(Tap({0, -3}), "v^!");
  EXPECT_EQ(field->Child<Text>("Text")->GetText(), "Pop1o");
  EXPECT_FALSE(field->Child("Placeholder")->IsShown());
}

// The caret of an empty field blinks where the placeholder stands, so it is drawn over the placeholder.
TEST_F(ControlsTest, AFocusedFieldDrawsItsCaretOverThePlaceholder) {
  WriteFonts();
  BuildScreen(R"(<node name='Go' at='0 -300' size='200'><Image/><Button/></node>
    <node name='Name' size='600 100'><Image/><TextField/>
      <node name='Text' size='600 100'><Text/></node><node name='Placeholder' size='600 100'><Image/></node></node>)");
  Tap({0, 0});
  std::vector<std::string> drawn;
  for (const auto& entry : DrawOrder::List()) drawn.push_back(entry.graphic->GetNode()->Name());
  // Gives the place in drawing order, or the length of the list for a name that is not drawn.
  // Hence the check on the caret first: an absent one would otherwise pass as the last drawn.
  const auto at = [&](std::string_view name) { return std::ranges::find(drawn, name) - drawn.begin(); };
  ASSERT_LT(at("Caret"), std::ssize(drawn));
  EXPECT_GT(at("Caret"), at("Placeholder"));
}

}  // namespace
}  // namespace brisquel
