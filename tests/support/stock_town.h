#pragma once

#include <limits>

#include "state/tuning/game_data_misc.h"
#include "support/job_town.h"

namespace gridwright {

// The town ready for work, with an empty warehouse and plenty of everything to spend.
class StockTown : public JobTown {
 public:
  static constexpr int plenty = 5000;
  static constexpr int largest = std::numeric_limits<int>::max();

  StockTown() {
    Store().SubFromCurrentStockProperty(Material());
    for (const Resource resource :
         {Resource::SpecialKeys, Resource::Coal, Resource::BuildingMaterial}) {
      SetBalance(resource, plenty);
    }
  }

  static void SetBalance(Resource resource, int amount) {
    Bank& bank = BankOf(resource);
    bank.Subtract(bank.balance);
    bank.Add(amount);
  }
  static int Keys() { return SpecialTokenBank::Get().balance; }
  static int OwnMaterial() { return BuildingMaterialStockBank::Get().balance; }
  static IndividualWareHousePowerstationStatus& Store() { return Player::StockAt(warehouse); }
  static const BuildingTuning& Level(int level) {
    return GameDataMisc::Get().Of(TypeOf(BuildingFamily::WareHouse, level));
  }

  // The screen is tidy at this moment, and goes into the shots directory.
  void Look(std::string_view name) {
    player.Wait(0.3);
    player.Picture(name);
    player.RequireTidyScreen();
  }
};

}  // namespace gridwright
