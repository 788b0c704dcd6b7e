/*
 * Turns a building type into a template that assembles the whole building: model, collider,
 * panels, map marks and working components. IsNetworkBuilding chooses between two builders, and
 * both take the family's row from the designs table and place their parts at the model's named
 * anchors. The steps depend on each other through components on the building: AddMapIcon uses the
 * appearance that AddModel added and the health that may have been added before it, and the power
 * station looks up a slider that its panel made. Keep that order when adding a step.
 */
#include "scenes/buildings/building_templates.h"

#include <algorithm>
#include <array>

#include "network/consumers/consumer_building_data.h"
#include "network/consumers/consumer_station.h"
#include "network/consumers/power_reserve.h"
#include "network/health/health_building.h"
#include "network/looks/building_appearance.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes.h"
#include "network/production/consumer_processes_handler.h"
#include "network/stock/current_stock_status_object.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/widgets/slider.h"
#include "platform/drawing/model_view.h"
#include "platform/drawing/smoke.h"
#include "platform/models/model.h"
#include "platform/models/model_library.h"
#include "scenes/buildings/body_collider.h"
#include "scenes/buildings/building_panels.h"
#include "scenes/construction/building_parts.h"
#include "scenes/logistics/warehouse_logistics.h"
#include "scenes/network/network_settings.h"
#include "state/buildings/building_data.h"

namespace gridwright {
namespace {

// A standing building's origin is this far above the ground.
constexpr Vec3 feet{0, -5, 0};
// Map icons lie above every roof.
constexpr float mapIconHeight = 8;
constexpr Colour mapHighlightColour = Colour::FromBytes(255, 235, 60);
constexpr Colour mapBrokenColour{1, 0, 0};

// Everything that differs by family and is not worked out from the type. An empty heap means that
// the family holds no stock, and the consumer families leave the tag empty because their builder
// sets none.
struct Design {
  BuildingFamily family;
  const char* model;
  const char* tag;
  const char* mapIcon;
  Colour mapColour;
  // Of a consumer building at work.
  const char* animation = "";
  // The family of models that shows the stock.
  const char* heap = "";
};

constexpr Colour gridBlue = Colour::FromBytes(58, 132, 214);
// Rows are found by their family, so their order does not matter, but each family that is built
// needs one.
constexpr std::array designs{
    Design{BuildingFamily::PowerStation, "power_station", "Powerstation", "map_power_station",
           gridBlue, "", "coal"},
    Design{BuildingFamily::SubStation, "substation", "Substation", "map_substation", gridBlue},
    Design{BuildingFamily::PowerLine, "power_line", "Powerline", "map_dot", gridBlue},
    Design{BuildingFamily::WareHouse, "warehouse", "Warehouse", "map_warehouse",
           Colour::FromBytes(176, 116, 62), "", "goods"},
    Design{BuildingFamily::ConsumerStation, "consumer_station", "Consumer", "map_dot", gridBlue},
    Design{BuildingFamily::Industry, "industry", "", "map_consumer",
           Colour::FromBytes(226, 106, 70), "ID"},
    Design{BuildingFamily::Hotel, "hotel", "", "map_consumer", Colour::FromBytes(244, 176, 44)},
    Design{BuildingFamily::AmusementPark, "park", "", "map_consumer",
           Colour::FromBytes(226, 98, 178), "AP"},
    Design{BuildingFamily::Mine, "mine", "", "map_consumer", Colour::FromBytes(74, 80, 102), "MN"},
};

// The search result is turned into an index. For a family without a row that index equals the size
// of the table, so at() throws instead of reading past the end.
const Design& DesignOf(BuildingType type) {
  return designs.at(std::ranges::find(designs, FamilyOf(type), &Design::family) - designs.begin());
}

// The position is local to the parent. Anchors are measured from the model's feet, so one at
// height 12 goes in unchanged under the Model object, but as 12 - 5 = 7 under the building itself.
SceneObject& AddAt(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(position);
  return child;
}

// Panels and badges float over the middle of the building, so that no turn of it moves them.
Vec3 TopOf(const Model& model) { return feet + worldUp * model.Anchor("top").y; }

ModelView& AddModel(SceneObject& building, BuildingType type, const Model& model) {
  SceneObject& object = AddAt(building, "Model", feet);
  auto& view = object.Add<ModelView>(model.name);
  // The collider goes below the Model object, not the building, because its boxes are measured
  // from the model's feet.
  AddBodyCollider(object.AddChild("Body"), model);
  for (const Vec3 chimney : model.Anchors("smoke")) AddAt(object, "Smoke", chimney).Add<Smoke>();

  auto& appearance = building.Add<BuildingAppearance>(type);
  appearance.model = view;
  // The appearance keeps this function and calls it after AddModel has returned, so it holds
  // copies of the type and the height. References to these locals would dangle by then.
  appearance.addBadge = [type, top = TopOf(model)](SceneObject& parent,
                                                   const BuildingLook& look) -> SceneObject& {
    return Spawn(StatusBadge(type, look), parent,
                 [top](SceneObject& badge) { badge.SetLocalPosition(top); });
  };
  return view;
}

// The colour reaches the mark through the Lamp slot of its model, without its alpha. Full glow and
// no shadow keep marks alike whatever stands around them.
SceneObject& AddMapMark(SceneObject& marks, std::string name, std::string_view model, Colour colour,
                        float height) {
  SceneObject& mark = AddAt(marks, std::move(name), worldUp * height);
  Look& look = mark.Add<ModelView>(model).look;
  look.glow = 1;
  look.shadow = Shadow::None;
  look.Slot(MaterialSlot::Lamp).tint = {colour.r, colour.g, colour.b};
  return mark;
}

// Expects BuildingAppearance on the building, and HealthBuilding too if the building is to have
// halos, so it runs after both were added.
void AddMapIcon(SceneObject& building, const Design& design) {
  SceneObject& marks = AddAt(building, "MiniMap", worldUp * mapIconHeight);
  marks.SetLayer(Layer::MiniMap);
  SceneObject& icon = AddMapMark(marks, "Icon", design.mapIcon, design.mapColour, 0);
  building.Get<BuildingAppearance>().minimapViewBuildingImage = icon;
  // BuildConsumerBuilding adds no HealthBuilding, so its buildings get the icon alone. The two
  // halos below are for network buildings.
  auto* const health = building.Try<HealthBuilding>();
  if (health == nullptr) return;
  // A consumer station shares its block, so its dot keeps to the corner that it stands in.
  if (design.family == BuildingFamily::ConsumerStation) icon.SetLocalPosition({3.4F, 1, -3.4F});
  // The marks are stacked by height so that they do not fight for the same plane: counted from the
  // building's origin, the icon usually lies at 8, this halo at 7.5 and the highlight at 7.
  health->miniMapBuildingStatusImage =
      AddMapMark(marks, "Status", "map_halo", mapBrokenColour, -0.5F);
  health->miniMapBuildingStatusImage->SetActive(false);
  health->miniMapBuildingSelectedHighlightImage =
      AddMapMark(marks, "Highlight", "map_halo", mapHighlightColour, -1);
  // Both halos use the same model, so the lower one is made larger to show as a rim around the
  // upper one when both are on.
  health->miniMapBuildingSelectedHighlightImage->SetLocalScale(Vec3(1.2F));
  health->miniMapBuildingSelectedHighlightImage->SetActive(false);
}

// Prepares one heap for each fill level and leaves them all hidden. They stand on the same anchor,
// so no more than one should be active at a time.
void AddStock(SceneObject& building, const Design& design, const ModelView& view) {
  const Model& model = view.ShownModel();
  const auto addHeap = [&](const char* fill) -> SceneObject& {
    // The name doubles as the model's name: "coal" with "half" gives "coal_half". A new heap
    // family therefore needs models for full, half and low.
    const std::string name = std::string(design.heap) + "_" + fill;
    SceneObject& heap = AddAt(view.Object(), name, model.Anchor("stock"));
    heap.Add<ModelView>(name);
    heap.SetActive(false);
    return heap;
  };
  auto& heaps = building.Add<CurrentStockStatusObject>();
  // The numbering runs downwards: level 1 is the full heap and level 3 the low one.
  heaps.level1StockObject = addHeap("full");
  heaps.level2StockObject = addHeap("half");
  heaps.level3StockObject = addHeap("low");

  auto& holder = building.Add<IndividualWareHousePowerstationStatus>();
  for (const Vec3 lamp : model.Anchors("lamp")) {
    holder.busyStatusIndicator = AddAt(view.Object(), "Lamp", lamp).Add<ModelView>("signal_lamp");
  }
}

void BuildNetworkBuilding(SceneObject& building, BuildingType type) {
  const Design& design = DesignOf(type);
  const Model& model = GetModel(BuildingModelName(type));
  // True for the power station and the warehouse, the two rows that name a heap. It decides on
  // both the information panel and the heaps.
  const bool holdsStock = *design.heap != '\0';

  building.SetTag(design.tag);
  building.Add<BuildingData>(type);
  // Must come before AddMapIcon, which makes the status and highlight halos only if it finds this
  // component.
  building.Add<HealthBuilding>().waitTimeToDecreaseHealthAutomatically =
      NetworkSettings::Get().waitTimeToDecreaseHealthAutomatically;
  if (holdsStock) BuildInformationPanel(AddAt(building, "Information", TopOf(model)), type);
  // Sockets hang on the building and not on the Model object, so the offset of the feet is added:
  // an anchor at height 9 ends up at 4. A model without such anchors simply gets no sockets.
  for (const Vec3 socket : model.Anchors("socketA")) AddAt(building, "Socket A", feet + socket);
  for (const Vec3 socket : model.Anchors("socketB")) AddAt(building, "Socket B", feet + socket);
  const ModelView& view = AddModel(building, type, model);
  AddMapIcon(building, design);

  if (holdsStock) AddStock(building, design, view);
  if (design.family == BuildingFamily::PowerStation) {
    // Finds the power level slider that BuildInformationPanel made, so the panel has to exist by
    // now.
    building.Add<PowerStationWorking>().powerStationSlider = building.GetBelow<ui::Slider>();
  } else if (design.family == BuildingFamily::WareHouse) {
    AddWarehouseLogistics(building);
  } else if (design.family == BuildingFamily::ConsumerStation) {
    building.Add<ConsumerStation>();
    building.Add<PowerReserve>();
  }
  AddConstructionParts(building, type);
}

// The counterpart for buildings that use power and give rewards. It sets no tag and adds neither
// health, sockets nor stock.
void BuildConsumerBuilding(SceneObject& building, BuildingType type) {
  const Design& design = DesignOf(type);
  const Model& model = GetModel(BuildingModelName(type));

  building.Add<ConsumerBuildingData>(type);
  ModelView& view = AddModel(building, type, model);
  BuildConsumerPanel(AddAt(building, "Consumer Panel", TopOf(model)), type);
  AddMapIcon(building, design);

  auto& processes = building.Add<ConsumerProcesses>();
  processes.model = view;
  // Empty for a hotel, whose row names no animation.
  processes.animation = design.animation;
  processes.glassMaterial = GetMaterial("glass");
  processes.lightGlowMaterial = GetMaterial("glow");
  building.Add<ConsumerProcessesHandler>();
}

}  // namespace

Template BuildingTemplate(BuildingType type) {
  // Both builders have the same signature, so the choice is made once here and the template only
  // carries a function pointer. The type is captured by value, which lets the template be built at
  // any later time.
  const auto build = IsNetworkBuilding(type) ? BuildNetworkBuilding : BuildConsumerBuilding;
  return {BuildingModelName(type), [type, build](SceneObject& building) { build(building, type); }};
}

// A family with a single level uses its bare name, and any other adds the level, so a level 2
// warehouse becomes "warehouse_2" if warehouses have more levels than one. The result is both the
// key for GetModel and the template's name, so it has to match the names of the models.
std::string BuildingModelName(BuildingType type) {
  const std::string family = DesignOf(type).model;
  return HighestLevel(FamilyOf(type)) == 1 ? family : family + "_" + std::to_string(LevelOf(type));
}

}  // namespace gridwright
