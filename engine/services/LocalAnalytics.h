#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsService.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/files/FileSystem.h"

namespace engine {

// The analytics service on the desktop: every event is one JSON object, kept in memory (Events) and
// appended as a line to analytics.jsonl in the data directory at the end of its frame. Remote values
// come from remote_config.json in the data directory, read at initialisation; without that file, or
// with a broken one, every key gives its default and no update is announced. Without a data directory
// it keeps events in memory only.
class LocalAnalytics : public AnalyticsService, public std::enable_shared_from_this<LocalAnalytics> {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    LocalAnalytics(FileSystem& files, std::string dataDir);

    void Initialize() override;
    bool IsInitialized() const override;
    void StartSession() override;
    void EndSession() override;
    void DesignEvent(std::string_view eventId) override;
    void DesignEvent(std::string_view eventId, float value) override;
    void AdEvent(AnalyticsAdAction action, AnalyticsAdType adType, std::string_view networkName,
                 std::string_view placement) override;
    void ListenForAdRevenue(const std::shared_ptr<Ad>& ad, std::string adUnitId) override;
    std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const override;

    // Reads the remote file again, as a fresh fetch would; a good read is announced at the next tick.
    void FetchRemoteConfigs();

    // Everything sent, in order, for tests.
    std::vector<nlohmann::json> Events() const;
    const std::string& Path() const { return path_; }

    void Tick(double unscaledNow) override;
    void Flush() override;
    void OnPause(bool paused) override;
    void Stop() override { Flush(); }

private:
    void Send(nlohmann::json event);

    FileSystem& files_;
    std::string dataDir_;
    std::string path_;

    mutable std::mutex mutex_;
    bool initialized_ = false;
    bool sessionOpen_ = false;
    std::vector<nlohmann::json> events_;
    std::string unwritten_;  // lines not yet on disk
    bool writeFailing_ = false;
    RemoteConfigFile::Values remote_;
    bool announceRemote_ = false;
};

}  // namespace engine
