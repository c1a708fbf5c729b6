#pragma once

#include "platform/core/EngineSystem.h"

#include <functional>

struct ifaddrs;

namespace platform {

class Engine;

// Whether the device has any way out to a network. Says nothing of whether a far host
// answers; the quit button only wants to know if an exit advert could possibly load.
class NetworkStatus : public EngineSystem {
public:
    using Probe = std::function<bool()>;

    // An empty probe asks the system; tests pass one with the answer they want.
    explicit NetworkStatus(Probe probe = {});

    // The engine's status, installed with the real probe on first use.
    static NetworkStatus& of(Engine& engine);

    bool isReachable() const { return probe_(); }

    // Asks the system for its interfaces (getifaddrs).
    static bool probeInterfaces();
    // True if one interface other than loopback is up and running with an IPv4 address or
    // an IPv6 address beyond its own link.
    static bool anyInterfaceReachesOut(const ifaddrs* first);

private:
    Probe probe_;
};

}  // namespace platform
