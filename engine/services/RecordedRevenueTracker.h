/*
 * Keeps revenue reports in arrival order, for reading back as a snapshot that later reports do not
 * change.
 */
#pragma once
#include <mutex>
#include <vector>

#include "engine/services/RevenueTracker.h"

namespace engine {

// Records every report instead of sending it; safe from any thread.
class RecordedRevenueTracker : public RevenueTracker {
public:
    // Owns its texts, so a report outlives the call that made it.
    struct Report {
        std::string applicationId;
        std::string advertisingId;
        std::int32_t revenueMicros;
        std::string currencyCode;
    };

    void TrackAdExposeRevenue(std::string_view applicationId, std::string_view advertisingId,
                              std::int32_t revenueMicros, std::string_view currencyCode) override;
    std::vector<Report> Reports() const;

private:
    // Mutable so that the const Reports can lock it.
    mutable std::mutex mutex_;
    std::vector<Report> reports_;
};

}  // namespace engine
