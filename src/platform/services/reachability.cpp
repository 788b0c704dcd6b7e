/*
 * Answers whether there is a network, from a cached probe or by looking through the machine's
 * interfaces.
 */
#include "platform/services/reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "platform/core/clock.h"

namespace gridwright {
namespace {

bool LeadsOffTheLink(const sockaddr& address) {
  constexpr unsigned linkLocalPrefix = 0xA9FE;  // 169.254
  if (address.sa_family == AF_INET) {
    return ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr) >> 16 !=
           linkLocalPrefix;
  }
  return address.sa_family == AF_INET6 &&
         !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
}

}  // namespace

bool Reachability::IsReachable() {
  if (const double now = Clock::Get().RealNow(); now >= nextProbe) {
    nextProbe = now + 1;
    isReachable = probe();
  }
  return isReachable;
}

bool HasNetworkConnection() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

  constexpr unsigned connected = IFF_UP | IFF_RUNNING;
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    // Loopback is in the mask but not in the expected value, so it must be clear while both other
    // flags are set.
    const bool isConnected = (entry->ifa_flags & (connected | IFF_LOOPBACK)) == connected;
    // An interface without an address is listed with a null pointer.
    if (isConnected && entry->ifa_addr != nullptr && LeadsOffTheLink(*entry->ifa_addr)) return true;
  }
  return false;
}

}  // namespace gridwright
