#pragma once
#include <atomic>

#include "engine/services/Ad.h"

namespace engine {

// A banner at the top or the bottom of the screen. It shows once loaded until hidden; the desktop
// frontend draws it from IsLoaded, IsShown and Position. Main thread, apart from its events.
class BannerView : public Ad {
public:
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }

    void LoadAd();
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    void Destroy() override;

    bool IsLoaded() const { return loaded_; }
    bool IsShown() const { return shown_ && !IsDestroyed(); }

    ServiceEvent<>& OnBannerAdLoaded() { return onLoaded_; }
    ServiceEvent<const AdError&>& OnBannerAdLoadFailed() { return onLoadFailed_; }

private:
    friend class AdNetwork;
    BannerView(std::string adUnitId, AdSize size, AdPosition position, std::weak_ptr<AdNetwork> network);

    AdSize size_;
    AdPosition position_;
    std::atomic<bool> loaded_ = false;
    std::atomic<bool> shown_ = true;
    ServiceEvent<> onLoaded_;
    ServiceEvent<const AdError&> onLoadFailed_;
};

}  // namespace engine
