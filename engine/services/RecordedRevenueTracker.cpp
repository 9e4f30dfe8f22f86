/*
 * Appends each revenue report to a list under a lock and hands out copies of that list.
 */
#include "engine/services/RecordedRevenueTracker.h"

namespace engine {

void RecordedRevenueTracker::TrackAdExposeRevenue(std::string_view applicationId, std::string_view advertisingId,
                                                  std::int32_t revenueMicros, std::string_view currencyCode) {
    std::lock_guard lock(mutex_);
    // The views are copied into strings, because the caller's text may be gone when the report is
    // read.
    reports_.push_back({std::string(applicationId), std::string(advertisingId), revenueMicros, std::string(currencyCode)});
}

std::vector<RecordedRevenueTracker::Report> RecordedRevenueTracker::Reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

}  // namespace engine
