/*
 * Declares the card that WorldActsController fills for each act. Its handles are looked up in
 * Awake, so the setters can only be used after that.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace brisquel {

// The card of one act: <WorldActButton act="1"/>
class WorldActButton final : public Component {
 public:
  // Comes first whenever a card is filled, and UnlockAct follows for an open act.
  void LockAct(int world) const;
  void UnlockAct(int world) const;
  void SetStars(int stars) const;
  // Takes the number of medals to show, not the sum of medals won in the levels.
  void SetMedals(int medals) const;
  void SetCleared(bool cleared) const { _clearedImage->SetShown(cleared); }
  void PlayClearedAnim() const;
  void DisableAdvantagedPowers() const { _advPowersPanel->Hide(); }
  void SetAdvantagedPower(const Sprite& element1) const;
  void SetAdvantagedPowers(const Sprite& element1, const Sprite& element2) const;
  // At the end of the click animation.
  void NextScene() const;

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  // Only starts the animation; the scene changes in NextScene.
  void ClickAnimation() const;
  void ShowElement(std::string_view slot, const Sprite& element, Vec2 position) const;

  Handle<Node> _lockImage;
  Handle<Node> _lightEffect;
  Handle<Image> _actPicture;
  Handle<Node> _starTrophyImage;
  Handle<Animator> _clearedImage;
  Handle<Node> _starScorePanel;
  Handle<Node> _advPowersPanel;
  Handle<Node> _medalsPanel;
  Handle<Button> _actButton;
  // Counts from 1, and becomes the selected act in NextScene.
  int _worldActNum = 0;
};

}  // namespace brisquel
