/*
 * Covers gem packs and rewarded advertisements, from the player's buttons down to the local store
 * and ad service. A purchase opens a sheet, and only its confirmation leads to a credit, which
 * must be saved at once and never given twice. The service tests use a listener or handlers of
 * their own to record the order of events. The advertisement tests follow an ad from loading to
 * reward and check that a new one is loaded after each kind of failure.
 */
#include <gmock/gmock.h>

#include "interface/shop/ads_controller.h"
#include "interface/shop/shop_menu_handler.h"
#include "platform/controls/controls.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_store.h"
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

// The shelf index matches the catalogue index in GemPack, so both speak of the same kind of goods.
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
    // The hook runs when a frame is over, so the crediting frame can still write. A save put off
    // to a later frame or to Quit would fail, and the next launch would show the old balance.
    if (Gems() != before) disk.fails = [] { return true; };
  };
  player.Press("Buy " + GemPack().product.title);
  {
    const ExpectedErrors lateSaves;
    player.Press("Confirm Purchase");
    EXPECT_EQ(ShownGems(), MoneyConverter::FormatCurrency(before + GemPack().reward));
    player.Quit();
  }
  // Must go before the launch: the loaded balance differs from the old one, so the hook would make
  // the disk fail again.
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
  // Two open purchases, one id to a line: one that the catalogue does not know and the gem pack.
  Preferences::Get().SetString("store_open", "withdrawn\n" + GemPack().product.id + '\n');
  // The second launch shows that the credit is not repeated: the balance stays one reward above
  // the start, and the known id is gone from the list.
  for (int launch = 0; launch < 2; ++launch) {
    player.Relaunch();
    EXPECT_EQ(Gems(), before + GemPack().reward);
    EXPECT_EQ(Preferences::Get().GetString("store_open"), "withdrawn\n");
  }
}

TEST(Shop, AnUnknownPackAndASecondOneAreRefusedAndTheFirstStillGoesThrough) {
  Player player(StarterTown());
  const ShopMenuHandler& shop = Find<ShopMenuHandler>();
  const int before = Gems();
  shop.Buy({{.id = "withdrawn"}, 1});
  player.NextFrame();
  EXPECT_FALSE(player.CanPress("Confirm Purchase"));

  shop.Buy(GemPack());
  // Asked for while the first pack's sheet is still open, so the confirmation below must credit
  // the first pack alone.
  shop.Buy(ShopCatalogue::Get().consItemsSK.at(0));
  player.Press("Confirm Purchase");
  EXPECT_EQ(Gems(), before + GemPack().reward);
}

TEST(Shop, WithNothingToSellTheStoreFailsToOpenAndNoPurchaseStarts) {
  Player player(StarterTown());
  SceneObject& root = Scene::Get().AddRoot("Empty Shop");
  auto& store = root.Add<LocalStore>();
  // Any sheet that opens fails the test from here, which is why the last Buy needs no check after
  // it.
  store.OnSheetOpened.Subscribe([](const Product&) { ADD_FAILURE() << "a sheet opened"; });
  // Set up before the menu handler is added, so that the warning from its start is caught.
  const ExpectedErrors log;
  const auto& shop = root.Add<ShopMenuHandler>(store);
  player.Wait(0.1);
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("nothing to sell")));
  shop.Buy(GemPack());
}

TEST(LocalStore, SaysWhyAPurchaseFailed) {
  struct Buyer final : StoreListener {
    void OnInitialized(StoreController& given) override { controller = &given; }
    void OnInitializeFailed(const std::string& reason) override { ADD_FAILURE() << reason; }
    PurchaseResult ProcessPurchase(const std::string& productId) override {
      ADD_FAILURE() << productId << " was delivered";
      return PurchaseResult::Complete;
    }
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure failure) override {
      failures.emplace_back(productId, failure);
    }
    StoreController* controller = nullptr;
    std::vector<std::pair<std::string, PurchaseFailure>> failures;
  } buyer;
  // Declared after the buyer and so destroyed before it: the listener given to the store is still
  // there while the runtime goes down.
  const Runtime runtime;
  auto& store = Scene::Get().AddRoot("Store").Add<LocalStore>();
  store.Initialize({{.id = "first"}, {.id = "second"}}, buyer);
  // The unknown id fails at once, the first product stays pending, and the second is refused
  // because of it. Cancelling then adds the first, which gives the order unknown, second, first.
  for (const char* id : {"unknown", "first", "second"}) buyer.controller->InitiatePurchase(id);
  store.Cancel();
  // With the purchase already cancelled this must deliver nothing; ProcessPurchase fails the test
  // if it is called.
  store.Confirm();
  using enum PurchaseFailure;
  using testing::Pair;
  EXPECT_THAT(buyer.failures,
              testing::ElementsAre(Pair("unknown", UnknownProduct), Pair("second", AnotherUnderWay),
                                   Pair("first", Cancelled)));
}

TEST(Shop, ARefusedPaymentMakesTheButtonBlinkForFiveSeconds) {
  Player player(StarterTown());
  const ui::Image& outline = *Find<ShopMenuHandler>().shopButtonHighlighter;
  // One gem more than the player has. The check itself sets off the blinking, with no purchase
  // tried.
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
  // Waits out a whole placard after the skip, so a reward that was only delayed would be noticed.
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

TEST(LocalAds, AnAdReportsEverythingInOrderAndCannotBeShownTwice) {
  Runtime runtime;
  auto& ads = Scene::Get().AddRoot("Ads").Add<LocalAds>();
  std::shared_ptr<RewardedAd> ad;
  // The ad comes through the handler a little later, not as a result, so time has to run before it
  // can be used.
  ads.Load("unit", [&](const auto& loaded) { ad = loaded; });
  runtime.RunFor(0.1);
  ASSERT_NE(ad, nullptr);

  std::string heard;
  // Builds a handler that takes whatever arguments an event passes and appends one word. The word
  // is captured by value because the handler outlives this call.
  const auto note = [&heard](const char* what) {
    return [&heard, what](const auto&...) { heard += what; };
  };
  ad->OnOpened.Subscribe(note("opened "));
  ad->OnImpression.Subscribe(note("seen "));
  ad->OnPaid.Subscribe(note("paid "));
  ad->OnClicked.Subscribe(note("clicked "));
  ad->OnClosed.Subscribe(note("closed "));
  ad->OnFailedToOpen.Subscribe(note("failed"));
  ad->Show(note("rewarded "));
  ads.Click();
  runtime.RunFor(LocalAds::placardSeconds + 1);
  ads.Close();
  EXPECT_FALSE(ad->CanShow());
  // A second Show adds only "failed" to the record, without another opening or reward.
  ad->Show(note("rewarded again "));
  EXPECT_EQ(heard, "opened seen paid clicked rewarded closed failed");
}

TEST(Advertisement, AnotherIsLoadedAfterAFailedLoadAndAfterAFailureToOpen) {
  struct Flaky final : RewardedAdService {
    explicit Flaky(LocalAds& ads) : ads(ads) {}
    void Initialize(std::function<void()> onDone) override { onDone(); }
    // Spoils the first load only; from the second on, the controller's own unit reaches LocalAds.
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
  // The first load has failed, so there is nothing to show and no gems are earned. The wait that
  // follows gives the controller time to load again.
  controller.ShowRewardedAd();
  runtime.RunFor(AdsController::secondsUntilRetry);
  EXPECT_EQ(Gems(), 0);

  // Puts another ad on the screen, so the one the controller has loaded cannot open and logs one
  // error.
  ads.Load("other", [](const auto& ad) { ad->Show([](const AdReward&) {}); });
  runtime.RunFor(0.1);
  const ExpectedErrors log;
  controller.ShowRewardedAd();
  EXPECT_EQ(log.errors.size(), 1);

  // Clears the screen; the next show then needs a freshly loaded ad, and its five gems are the
  // only ones earned.
  ads.Close();
  runtime.RunFor(0.1);
  controller.ShowRewardedAd();
  runtime.RunFor(LocalAds::placardSeconds + 1);
  EXPECT_EQ(Gems(), 5);
}

}  // namespace
}  // namespace gridwright
