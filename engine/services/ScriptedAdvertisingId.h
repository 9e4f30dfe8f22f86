#pragma once
#include <deque>
#include <mutex>

#include "engine/services/AdvertisingIdClient.h"

namespace engine {

// The advertising identifier on the desktop, which has none: each request takes the next scripted
// answer, and once they run out the fallback (no record unless set). Safe from any thread.
class ScriptedAdvertisingId : public AdvertisingIdClient {
public:
    void Script(AdvertisingIdResult result);
    void SetFallback(AdvertisingIdResult result);
    int Requests() const;

    AdvertisingIdResult GetAdvertisingIdInfo() override;

private:
    mutable std::mutex mutex_;
    std::deque<AdvertisingIdResult> script_;
    AdvertisingIdResult fallback_ = AdvertisingIdResult::NoRecord();
    int requests_ = 0;
};

}  // namespace engine
