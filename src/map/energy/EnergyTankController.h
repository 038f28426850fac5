#pragma once

#include "core/alerts/ConfirmAlert.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "map/energy/EnergyController.h"

namespace brisquel {

// The panel that refills the meter: from the tank, with an item, with Embers or for an ad.
class EnergyTankController final : public Component {
 public:
  void SetEnergyController(const Handle<EnergyController>& meter) { _energyController = meter; }

 private:
  enum class RestoreType { Tank, Item, Embers };
  using Step = void (EnergyTankController::*)();

  void Awake() override;
  void OnEnable() override { ShowCounts(); }
  void ShowCounts() const;

  void ShowConfirmRestorePanel(RestoreType restoreType);
  void SetRestoreItemChecked();
  void RestoreWithItemButton();
  // A price, or an item of the player's that the restore uses up, makes it a spending question.
  void Ask(std::string_view means, Step restore, std::optional<ConfirmAlert::Cost> cost = {}, bool spends = false);
  void Refuse(std::string_view reason) const;

  // The server may have refilled the meter meanwhile; then nothing is spent.
  void SyncThen(Step restore);
  void RestoreWithTank();
  void RestoreWithItem();
  void RestoreWithEmbers();
  void RestoreWithAD();
  void RestoreEnergy(const char* restoreType, Step callback);

  void TankCallback();
  void ItemCallback();
  void EmbersCallback();
  void AdCallback();
  void Refill(int points);

  void SetItemChecked(bool checked) const;
  void CloseRestoreAlert();
  void BackToTankPanel();
  void ClosePanel();

  Handle<Text> _tankEnergyText;
  Handle<Text> _embersDailyUsesText;
  Handle<Node> _restoreSelectionPanel;
  Handle<Node> _itemsRestorePanel;
  Handle<Node> _checkboxImage;
  Handle<Button> _restoreWithItemButton;
  Handle<Button> _restoreWithADButton;
  Handle<EnergyController> _energyController;
  Handle<ConfirmAlert> _confirmRestoreAlert;
};

}  // namespace brisquel
