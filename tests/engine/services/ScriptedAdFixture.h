#pragma once
#include <string>
#include <vector>

#include "engine/testing/ScriptedAdsFixture.h"

namespace engine::testing {

// The scripted ad network, and a journal of the events of the ads a test listens to.
class ScriptedAdFixture : public ScriptedAdsFixture {
protected:
    void Listen(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened().Add([this] { Note("opened"); });
        ad.OnAdImpressionRecorded().Add([this] { Note("impression"); });
        ad.OnAdPaid().Add([this](const AdValue& v) { Note("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
        ad.OnAdClicked().Add([this] { Note("clicked"); });
        ad.OnAdFullScreenContentClosed().Add([this] { Note("closed"); });
        ad.OnAdFullScreenContentFailed().Add([this](const AdError& e) { Note("failed " + e.ToString()); });
    }

    void Note(std::string what) { journal.push_back(std::move(what)); }

    std::vector<std::string> journal;
};

}  // namespace engine::testing
