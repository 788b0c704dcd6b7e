#include <gtest/gtest.h>

#include "interface/shop/ads_controller.h"
#include "interface/shop/shop_menu_handler.h"
#include "platform/controls/controls.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "platform/storage/preferences.h"
#include "playtest/player.h"
#include "state/economy/banks.h"
#include "state/economy/price_list.h"
#include "state/text/money_converter.h"
#include "support/expected_errors.h"
#include "support/fake_disk.h"

namespace gridwright {
namespace {

int Gems() { return SpecialTokenBank::Get().balance; }

const ConsumableItem& GemPack() { return ShopCatalogue::Get().consItemsSK.at(1); }

const std::string& ShownGems() { return Find<ShopMenuHandler>().shelves.at(1).balanceText->Text(); }

TEST(Shop, APackIsCreditedOnlyWhenConfirmedAndIsOnDiskInThatFrame) {
  FakeDisk disk;
  Player player({.launch = disk.Launch()});
  const int before = Gems();
  player.Press("Shop Button");
  player.Press("Gems Tab");
  player.Press("Buy " + GemPack().product.title);
  EXPECT_TRUE(player.Sees("no money is charged"));
  player.Press("Cancel Purchase");
  EXPECT_EQ(Gems(), before);

  // From the frame after the credit on, nothing more reaches the disk.
  player.afterEachFrame = [&] {
    if (Gems() != before) disk.fails = [] { return true; };
  };
  player.Press("Buy " + GemPack().product.title);
  {
    const ExpectedErrors lateSaves;
    player.Press("Confirm Purchase");
    EXPECT_EQ(ShownGems(), MoneyConverter::FormatCurrency(before + GemPack().reward));
    player.Quit();
  }
  player.afterEachFrame = nullptr;
  disk.fails = [] { return false; };
  player.Launch();
  EXPECT_EQ(Gems(), before + GemPack().reward);

  // The load raised no event.
  player.Press("Shop Button");
  EXPECT_EQ(ShownGems(), MoneyConverter::FormatCurrency(Gems()));
}

TEST(Shop, AnOpenTransactionIsCreditedOnceAfterTheLoadAndAnUnknownOneStaysOpen) {
  Player player(StarterTown());
  const int before = Gems();
  Preferences::Get().SetString("store_open", "withdrawn\n" + GemPack().product.id + '\n');
  for (int launch = 0; launch < 2; ++launch) {
    player.Relaunch();
    EXPECT_EQ(Gems(), before + GemPack().reward);
    EXPECT_EQ(Preferences::Get().GetString("store_open"), "withdrawn\n");
  }
}

TEST(Shop, ARefusedPaymentMakesTheButtonBlinkForFiveSeconds) {
  Player player(StarterTown());
  const ui::Image& outline = *Find<ShopMenuHandler>().shopButtonHighlighter;
  EXPECT_FALSE(PriceListFor(Pay::Keys).IfSufficientBalanceAvailableBeforeSubtraction(Gems() + 1));
  player.Wait(4.5);
  player.Picture("shop_button_blinks");
  EXPECT_TRUE(outline.Object().IsActive());
  EXPECT_GT(outline.borderColour.a, 0.9F);
  player.Wait(0.7);
  EXPECT_FALSE(outline.Object().IsActive());
}

TEST(Advertisement, SkippingEarnsNothingAndEveryLaterOneEarnsFiveGems) {
  Player player(StarterTown());
  int gems = Gems();
  player.Press("Free Gems Button");
  player.Wait(2);
  player.Press("Skip Advertisement");
  player.Wait(LocalAds::placardSeconds);
  EXPECT_EQ(Gems(), gems);

  for (int view = 0; view < 2; ++view) {
    player.Press("Free Gems Button");
    player.Press("Poster");
    player.Wait(LocalAds::placardSeconds);
    player.Picture("advertisement_watched");
    player.Press("Close Advertisement");
    gems += 5;
    EXPECT_EQ(Gems(), gems);
  }
}

TEST(Advertisement, AnotherIsLoadedAfterAFailedLoadAndAfterAFailureToOpen) {
  struct Flaky final : RewardedAdService {
    explicit Flaky(LocalAds& ads) : ads(ads) {}
    void Initialize(std::function<void()> onDone) override { onDone(); }
    void Load(const std::string& adUnit, LoadHandler onLoaded) override {
      ads.Load(++loads == 1 ? "" : adUnit, std::move(onLoaded));
    }
    LocalAds& ads;
    int loads = 0;
  };
  Runtime runtime;
  SceneObject& root = Scene::Get().AddRoot("Shop");
  auto& ads = root.Add<LocalAds>();
  Flaky service(ads);
  const auto& controller = root.Add<AdsController>(service, "unit");
  runtime.RunFor(1);
  controller.ShowRewardedAd();
  runtime.RunFor(AdsController::secondsUntilRetry);
  EXPECT_EQ(Gems(), 0);

  ads.Load("other", [](const auto& ad) { ad->Show([](const AdReward&) {}); });
  runtime.RunFor(0.1);
  const ExpectedErrors log;
  controller.ShowRewardedAd();
  EXPECT_EQ(log.errors.size(), 1);

  ads.Close();
  runtime.RunFor(0.1);
  controller.ShowRewardedAd();
  runtime.RunFor(LocalAds::placardSeconds + 1);
  EXPECT_EQ(Gems(), 5);
}

}  // namespace
}  // namespace gridwright
