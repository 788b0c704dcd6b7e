#pragma once

#include <string_view>
#include <vector>

#include "network/picker/warehouse_stack_prefab.h"
#include "platform/scene/scene.h"

namespace gridwright {

// The warehouse picker, a child of the site's block. It lists the warehouses in range and goes as
// soon as the player has answered, or at once if there is none. It changes nothing itself.
class WarehouseListCanvasScript final : public Component {
 public:
  void Start() override;

  void SetWarehouse(WarehouseStackPrefab& entry);
  // Tests the chosen warehouse again: it may have been taken since it was listed.
  void ContinueWithBuildOrUpgrade_Button();
  void DestroyButton();

  // Does nothing if the warehouse holds less.
  static void DeductStockFromWarehouse(IndividualWareHousePowerstationStatus& warehouse,
                                       int stockToDeduct);

  // Empty until every route is known.
  const std::vector<Handle<WarehouseStackPrefab>>& Entries() const { return entries; }

  // Set by whoever opens the picker.
  int requiredStock = 0;
  // The chosen warehouse, and the route from the site to it.
  Event<IndividualWareHousePowerstationStatus&, const Route&> OnContinue;

  Handle<ui::Label> requiredStockText;
  Handle<ui::Label> promptText;
  Handle<ui::Button> buildORupgeadeButton;
  Handle<ui::Button> cancelButton;
  Handle<ui::Image> findingIndicator;
  Handle<SceneObject> parentPanelListItems;
  Template entryTemplate;

 private:
  Routine FindingIndicatorAnimating() const;
  Routine GetAndSaveWarehousePaths(std::vector<IndividualBlock*> warehouses);
  void AddEntry(const IndividualBlock& warehouseBlock, Route route);
  std::string_view HandleTextPanel() const;

  std::vector<Handle<WarehouseStackPrefab>> entries;
  Handle<WarehouseStackPrefab> selectedWarehouse;
};

}  // namespace gridwright
