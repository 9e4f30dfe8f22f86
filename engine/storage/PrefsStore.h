#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Engine.h"

namespace engine {

// The preferences store: integers, floats and strings by key, kept in one file in the engine's data
// directory. Changes are gathered during a frame and reach the disk once, at the end of that frame,
// written atomically (temporary file, flush, rename); pause and quit write what is still unsaved.
// Without a data directory the store lives in memory only. The game reaches it through Prefs.
class PrefsStore : public Subsystem {
public:
    static constexpr const char* kFileName = "prefs.json";

    explicit PrefsStore(Engine& engine);

    // A key holds one value of one kind; reading it as another kind gives the default.
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes now if anything is unsaved (a failed write counts as unsaved).
    void Flush();

    // How many times the whole store reached the disk, for tests of coalescing.
    int DiskWrites() const { return diskWrites_; }
    const std::string& Path() const { return path_; }

    void Run(Stage stage) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void SetAside(const std::string& reason);
    void Put(std::string_view key, Value value);
    void Write();
    template <class T>
    const T* Find(std::string_view key) const;

    FileSystem& files_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;    // since the last write attempt
    bool unsaved_ = false;    // the last write attempt failed
    int failedWrites_ = 0;    // in a row, so a full disk logs once and not every frame
    int diskWrites_ = 0;
};

template <class T>
const T* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace engine
