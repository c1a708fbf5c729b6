/*
 * Checks which network interfaces count as a way out, on made-up interface lists instead of the
 * machine's own, and that an engine asks the probe a test gave it. Each case describes its
 * interfaces by name, flags and kind of address; link() turns them into the chained ifaddrs
 * entries that anyInterfaceReachesOut takes. The chain points into the case's own vector, so it is
 * built only when that case is checked, after the vector has reached its final place.
 */
#include "platform/core/Engine.h"
#include "platform/system/NetworkStatus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

using namespace platform;

namespace {

enum class Address { None, Packet, V4, V6Global, V6LinkLocal, V6Loopback };

// One interface entry as getifaddrs reports it, with the address it points at.
struct FakeInterface {
    const char* name;
    unsigned flags;
    Address address;
    // Storage and entry start zeroed, so a case names only the first three fields and link() fills
    // in the rest.
    sockaddr_storage storage{};
    ifaddrs entry{};
};

void fillAddress(FakeInterface& f) {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&f.storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&f.storage);
    switch (f.address) {
        // Leaves ifa_addr null, as getifaddrs does for an interface that has no address.
        case Address::None: return;
        case Address::Packet: f.storage.ss_family = AF_PACKET; break;
        case Address::V4: v4->sin_family = AF_INET; inet_pton(AF_INET, "192.168.1.20", &v4->sin_addr); break;
        case Address::V6Global: v6->sin6_family = AF_INET6; inet_pton(AF_INET6, "2001:db8::5", &v6->sin6_addr); break;
        case Address::V6LinkLocal: v6->sin6_family = AF_INET6; inet_pton(AF_INET6, "fe80::1", &v6->sin6_addr); break;
        case Address::V6Loopback: v6->sin6_family = AF_INET6; inet_pton(AF_INET6, "::1", &v6->sin6_addr); break;
    }
    f.entry.ifa_addr = reinterpret_cast<sockaddr*>(&f.storage);
}

// Links the entries into a list like the one getifaddrs hands out.
const ifaddrs* link(std::vector<FakeInterface>& list) {
    // Entries point at their neighbours and at their own storage: growing or copying the vector
    // after this would leave those pointers on the old elements.
    for (std::size_t i = 0; i < list.size(); ++i) {
        FakeInterface& f = list[i];
        f.entry.ifa_name = const_cast<char*>(f.name);
        f.entry.ifa_flags = f.flags;
        fillAddress(f);
        f.entry.ifa_next = i + 1 < list.size() ? &list[i + 1].entry : nullptr;
    }
    return list.empty() ? nullptr : &list.front().entry;
}

constexpr unsigned upRunning = IFF_UP | IFF_RUNNING;

}  // namespace

TEST(NetworkStatusTest, OnlyAnInterfaceThatIsUpRunningAndNotLoopbackWithARoutableAddressCounts) {
    struct Case {
        const char* what;
        std::vector<FakeInterface> interfaces;
        bool reachable;
    };
    std::vector<Case> cases;
    cases.push_back({"no interfaces", {}, false});
    cases.push_back({"loopback only", {{"lo", upRunning | IFF_LOOPBACK, Address::V4}}, false});
    cases.push_back({"wired, down", {{"eth0", 0, Address::V4}}, false});
    cases.push_back({"wifi up without a link", {{"wlan0", IFF_UP, Address::V4}}, false});
    cases.push_back({"no address", {{"eth0", upRunning, Address::None}}, false});
    cases.push_back({"link layer only", {{"eth0", upRunning, Address::Packet}}, false});
    // The flags here and in the next case are those of a working wired link, without IFF_LOOPBACK,
    // so only the address can rule the interface out.
    cases.push_back({"IPv6 link-local only", {{"eth0", upRunning, Address::V6LinkLocal}}, false});
    cases.push_back({"IPv6 loopback", {{"eth0", upRunning, Address::V6Loopback}}, false});
    cases.push_back({"IPv4", {{"eth0", upRunning, Address::V4}}, true});
    cases.push_back({"IPv6 global", {{"wlan0", upRunning, Address::V6Global}}, true});
    // Three entries fail for three different reasons before wlan0 passes, so one unusable entry
    // must not end the search.
    cases.push_back({"after loopback and a dead link",
                     {{"lo", upRunning | IFF_LOOPBACK, Address::V4},
                      {"eth0", IFF_UP, Address::V4},
                      {"eth0", upRunning, Address::Packet},
                      {"wlan0", upRunning, Address::V4}},
                     true});
    for (Case& c : cases) EXPECT_EQ(NetworkStatus::anyInterfaceReachesOut(link(c.interfaces)), c.reachable) << c.what;
}

TEST(NetworkStatusTest, TheEngineKeepsTheProbeATestInstalled) {
    Engine engine;
    bool online = false;
    // The probe reads the variable by reference; the answer changing from false to true shows that
    // it is asked again, not remembered.
    engine.addSystem<NetworkStatus>([&] { return online; });
    EXPECT_FALSE(NetworkStatus::of(engine).isReachable());
    online = true;
    EXPECT_TRUE(NetworkStatus::of(engine).isReachable());
}
