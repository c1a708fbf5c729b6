/*
 * Answers whether the device has a way out by walking the system's list of interface addresses
 * until one entry passes both the flag test and the address test. A probe given to the constructor
 * takes the place of that walk.
 */
#include "platform/system/NetworkStatus.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {

namespace {

bool isUpAndOutward(const ifaddrs& entry) {
    const unsigned flags = entry.ifa_flags;
    return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

bool hasRoutableAddress(const ifaddrs& entry) {
    const sockaddr* address = entry.ifa_addr;
    // getifaddrs may list an interface without an address.
    if (!address) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    // An address such as fe80::1 reaches only the local link, and ::1 only this machine.
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
}

}  // namespace

// Calling an empty std::function throws, so the real probe fills the gap and isReachable() can
// call probe_ unchecked.
NetworkStatus::NetworkStatus(Probe probe) : probe_(probe ? std::move(probe) : Probe(probeInterfaces)) {}

NetworkStatus& NetworkStatus::of(Engine& engine) {
    return engine.systemOrAdd<NetworkStatus>();
}

bool NetworkStatus::anyInterfaceReachesOut(const ifaddrs* first) {
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if (isUpAndOutward(*entry) && hasRoutableAddress(*entry)) return true;
    return false;
}

bool NetworkStatus::probeInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::warning(std::string("cannot list the network interfaces (") + std::strerror(errno) +
                     "); taking the network as unreachable");
        return false;
    }
    // The entries live in the list, so the answer is taken before the list is freed.
    bool reachable = anyInterfaceReachesOut(list);
    freeifaddrs(list);
    return reachable;
}

}  // namespace platform
