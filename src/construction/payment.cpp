/*
 * Takes a price only after the balance check passes, and lets uncharged ways of paying through
 * untouched.
 */
#include "construction/payment.h"

#include "state/economy/price_list.h"

namespace gridwright {

bool TryToCharge(Pay pay, int price) {
  if (!IsCharged(pay)) return true;
  PriceList& prices = PriceListFor(pay);
  if (!prices.IfSufficientBalanceAvailableBeforeSubtraction(price)) return false;
  prices.Charge(price);
  return true;
}

}  // namespace gridwright
