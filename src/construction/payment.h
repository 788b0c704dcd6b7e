#pragma once

#include "construction/refusal.h"
#include "state/economy/pay.h"

namespace gridwright {

// Takes the price, or raises the price list's event and takes nothing.
bool TryToCharge(Pay pay, int price);

constexpr Refusal ShortOf(Pay pay) {
  return pay == Pay::Keys ? Refusal::NotEnoughKeys : Refusal::NotEnoughMoney;
}

}  // namespace gridwright
