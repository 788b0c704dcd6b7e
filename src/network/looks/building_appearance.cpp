/*
 * Turns the states reported for a building into one visible look. Report keeps a flag for each
 * state and, when the most pressing one changes, fetches that state's look and hands it to Show,
 * which paints the model and swaps the badge. Smoke is switched apart from this.
 */
#include "network/looks/building_appearance.h"

#include "platform/drawing/model_view.h"
#include "platform/drawing/smoke.h"
#include "platform/scene/scene.h"

namespace gridwright {

// Every turn of a building is made in the call that places it, before it starts.
void BuildingAppearance::Start() { CorrectMinimapHighLightingImageRotation(); }

void BuildingAppearance::CorrectMinimapHighLightingImageRotation() const {
  if (minimapViewBuildingImage) minimapViewBuildingImage->SetRotation(noRotation);
}

void BuildingAppearance::Report(LookState state, bool applies) {
  const auto index = static_cast<std::size_t>(state);
  if (reported[index] == applies) return;
  reported[index] = applies;

  // The lowest index wins, and Default needs no report because the loop stops there at the latest.
  // With Overloaded (1) and NoPower (5) set, 1 wins; once Overloaded clears, 5 does.
  std::size_t mostPressing = 0;
  while (mostPressing + 1 < lookStateCount && !reported[mostPressing]) ++mostPressing;
  if (shown == static_cast<LookState>(mostPressing)) return;
  shown = static_cast<LookState>(mostPressing);
  if (const auto* look = Find<CentralMaterialReference>().GetMaterials(type, shown)) Show(*look);
}

void BuildingAppearance::SetSmoking(bool isSmoking) const {
  for (Smoke* smoke : model->Object().AllBelow<Smoke>()) {
    if (isSmoking) {
      smoke->Play();
    } else {
      smoke->Stop();
    }
  }
}

void BuildingAppearance::Show(const BuildingLook& look) {
  for (const auto slot : {MaterialSlot::Body, MaterialSlot::Trim, MaterialSlot::Roof}) {
    SlotLook& surface = model->look.Slot(slot);
    surface.tint = {look.tint.r, look.tint.g, look.tint.b};
    surface.desaturation = look.desaturation;
  }
  // The old badge goes first, as its handle is overwritten next.
  if (badge) badge->Discard();
  badge = look.badge.empty() ? nullptr : &addBadge(Object(), look);
}

}  // namespace gridwright
