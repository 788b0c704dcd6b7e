#include "construction/payment.h"

#include "state/economy/banks.h"
#include "state/economy/price_list.h"

namespace gridwright {

bool CanAfford(Pay pay, int price) {
  const Resource currency = pay == Pay::Keys ? Resource::SpecialKeys : Resource::GameMoney;
  return !IsCharged(pay) || BankOf(currency).balance >= price;
}

bool TryToCharge(Pay pay, int price) {
  if (!IsCharged(pay)) return true;
  PriceList& prices = PriceListFor(pay);
  if (!prices.IfSufficientBalanceAvailableBeforeSubtraction(price)) return false;
  prices.Charge(price);
  return true;
}

}  // namespace gridwright
