/*
 * Hands out scripted identifier answers in order under one lock, counting each request.
 */
#include "engine/services/ScriptedAdvertisingId.h"

namespace engine {

void ScriptedAdvertisingId::Script(AdvertisingIdResult result) {
    std::lock_guard lock(mutex_);
    script_.push_back(std::move(result));
}

void ScriptedAdvertisingId::SetFallback(AdvertisingIdResult result) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(result);
}

int ScriptedAdvertisingId::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

AdvertisingIdResult ScriptedAdvertisingId::GetAdvertisingIdInfo() {
    std::lock_guard lock(mutex_);
    ++requests_;
    // The fallback is returned as a copy and stays for later requests; a scripted answer is moved
    // out and removed. The request is already counted in both cases.
    if (script_.empty()) return fallback_;
    AdvertisingIdResult next = std::move(script_.front());
    script_.pop_front();
    return next;
}

}  // namespace engine
