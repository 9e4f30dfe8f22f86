#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdNetwork.h"

namespace engine {

// A full-screen ad on screen, as the desktop frontend draws it: which ad, its countdown and whether
// the close button takes a click.
struct AdOverlay {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    float secondsLeft = 0.0f;  // the countdown; 0 once it has run out
    bool closable = false;
    bool rewardEarned = false;
};

// The ad network of play on the desktop: every load fills after a short latency, and a shown ad is
// a full-screen overlay with a countdown. A rewarded ad earns its reward when the countdown runs out
// and can be closed at any time (early: no reward); the others can be closed once it has run out.
// Without a player to close it (headless, the default) an ad closes itself when its countdown ends.
// Events arrive on the worker thread, as a real network's do.
class LocalAdNetwork : public AdNetwork {
public:
    static constexpr double kLoadLatency = 1.0;
    static constexpr double kInitLatency = 0.5;
    static constexpr float kInterstitialSeconds = 5.0f;
    static constexpr float kRewardedSeconds = 10.0f;
    static constexpr float kAppOpenSeconds = 3.0f;
    static constexpr std::int64_t kPaidMicros = 2000;

    LocalAdNetwork();

    // The frontend's side: what is on screen, and the close button.
    const std::optional<AdOverlay>& Overlay() const { return overlay_; }
    void CloseOverlay();
    // The banner to draw: the newest one that is loaded and shown, if any.
    std::shared_ptr<BannerView> ShownBanner() const;
    // A window sets this: the player closes ads; otherwise they close themselves.
    void SetPlayerCloses(bool playerCloses) { playerCloses_ = playerCloses; }

    void Tick(double unscaledNow) override;

protected:
    Initialization NextInitialization() override;
    AdLoadOutcome NextLoad(AdFormat format, const std::string& adUnitId) override;
    std::optional<AdError> InspectorResult() override;
    void Present(const std::shared_ptr<FullScreenAd>& ad) override;
    void BannerCreated(const std::shared_ptr<BannerView>& banner) override;

private:
    void Close();

    std::atomic<int> fills_ = 0;
    bool playerCloses_ = false;
    std::optional<AdOverlay> overlay_;
    std::shared_ptr<FullScreenAd> showing_;
    double endsAt_ = 0.0;
    std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace engine
