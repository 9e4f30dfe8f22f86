#pragma once
#include <optional>
#include <string>

#include "engine/services/PlatformService.h"

namespace engine {

// What the platform's advertising-identifier client answers: a record (whose id may be absent or
// empty), no record, or an error.
struct AdvertisingIdResult {
    enum class Outcome { Record, NoRecord, Error };

    Outcome outcome = Outcome::NoRecord;
    std::optional<std::string> id;  // with a record
    std::string error;              // with an error

    static AdvertisingIdResult Record(std::optional<std::string> id) { return {Outcome::Record, std::move(id), {}}; }
    static AdvertisingIdResult NoRecord() { return {}; }
    static AdvertisingIdResult Error(std::string error) { return {Outcome::Error, std::nullopt, std::move(error)}; }
};

// The platform's advertising-identifier client (through Services::AdvertisingId()). The identifier
// is personal data: never log it in the clear.
class AdvertisingIdClient : public PlatformService {
public:
    virtual AdvertisingIdResult GetAdvertisingIdInfo() = 0;
};

}  // namespace engine
