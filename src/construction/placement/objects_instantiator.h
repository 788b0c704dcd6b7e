#pragma once

#include <map>
#include <optional>

#include "construction/refusal.h"
#include "platform/scene/scene.h"
#include "state/buildings/building_type.h"
#include "state/economy/pay.h"

namespace gridwright {

class BuildingData;
class IndividualBlock;

// Everything a placement needs to know: the placer reads no selection and no last tap.
struct BuildOrder {
  IndividualBlock* block = nullptr;
  BuildingType type = BuildingType::Null;
  Pay pay = Pay::Free;
  // For a new power station or warehouse, which otherwise takes an unused chain number.
  std::optional<int> chain = std::nullopt;
};

struct Placement {
  explicit operator bool() const { return refusal == Refusal::None; }

  Refusal refusal = Refusal::None;
  // The new building. It has been set up, and has not started yet.
  SceneObject* building = nullptr;
};

// The building placer. Every building of the game is created here.
//
//   const Placement placed = Find<ObjectsInstantiator>().InstantiateObject({&block, type, pay});
//   if (!placed) ShowMessage(RefusalText(placed.refusal));
class ObjectsInstantiator final : public Component {
 public:
  // Charges the build price, then creates, links, registers and saves the building, all within the
  // call. The material is the caller's to take. A short balance raises the price list's event.
  Placement InstantiateObject(const BuildOrder& order);

  // Puts a building of the saved town back, hanging from `predecessor` if its family hangs from
  // anything. Only the ground is checked: its neighbours were accepted when it was built.
  Placement Rebuild(const BuildOrder& order, IndividualBlock* predecessor);

  // For an upgrade: a building of `type` takes the place, turn and links of `old`, which goes.
  void Replace(BuildingData& old, BuildingType type, Pay pay);

  std::map<BuildingType, Template> templates;

 private:
  SceneObject& Place(const BuildOrder& order, IndividualBlock* predecessor);
  SceneObject& Create(IndividualBlock& block, BuildingType type);
};

}  // namespace gridwright
