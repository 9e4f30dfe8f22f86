/*
 * Answers platform questions by asking the operating system afresh on each call; the object itself
 * keeps no state.
 */
#include "engine/platform/DesktopPlatformInfo.h"

#include <ctime>

#include <ifaddrs.h>
#include <langinfo.h>
#include <locale.h>
#include <net/if.h>

namespace engine {

NetworkReachability DesktopPlatformInfo::Reachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    // Stops at the first interface that qualifies. The address is checked because getifaddrs may
    // list interfaces with a null one.
    for (ifaddrs* i = list; i && !reachable; i = i->ifa_next)
        reachable = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

RuntimePlatform DesktopPlatformInfo::Platform() const {
#if defined(_WIN32)
    return RuntimePlatform::Windows;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOS;
#else
    return RuntimePlatform::Linux;
#endif
}

std::chrono::system_clock::time_point DesktopPlatformInfo::UtcNow() const { return std::chrono::system_clock::now(); }

// The offset belongs to the moment `at`, so daylight saving counts: a zone two hours ahead in
// summer gives 7200 then and 3600 in winter.
std::chrono::seconds DesktopPlatformInfo::UtcOffset(std::chrono::system_clock::time_point at) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

char DesktopPlatformInfo::DecimalSeparator() const {
    // The user's numeric locale, read without switching the process's own (which stays "C").
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (!user) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    // The radix string belongs to the locale object, so it has to be read before freelocale.
    // Anything but a comma counts as a point.
    const char separator = radix && radix[0] == ',' ? ',' : '.';
    freelocale(user);
    return separator;
}

}  // namespace engine
