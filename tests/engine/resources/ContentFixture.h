#pragma once
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {

// An engine whose content folder is a fresh temporary one that the test fills.
class ContentFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::SetRoot(dataDir() / "assets");
    }
    void TearDown() override {
        Resources::SetRoot(PARKLINE_ASSETS_DIR);
        EngineFixture::TearDown();
    }
    // Writes a file under the content folder ("Prefabs/Bus.json").
    void Write(const std::string& path, const std::string& text) {
        const auto file = Resources::Root() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    bool ErrorNames(std::initializer_list<std::string_view> parts) const {
        return ErrorNames(std::vector<std::string_view>(parts));
    }
    // True when one error line holds every part.
    bool ErrorNames(const std::vector<std::string_view>& parts) const {
        for (auto& line : Logged()) {
            if (line.kind != LogKind::Error) continue;
            bool all = true;
            for (auto p : parts) all = all && line.text.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
};

}  // namespace engine::testing
