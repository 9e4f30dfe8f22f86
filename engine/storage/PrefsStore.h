#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/AtomicFileWriter.h"

namespace engine {

// The preferences store: integers, floats and strings by key, kept in one file in the engine's data
// directory. Changes are gathered during a frame; at the end of that frame the whole store goes to
// the disk once, written atomically (temporary file, flush, rename) by a writer thread so the frame
// does not wait for the device. Pause and quit write what is unsaved and wait until it is on disk.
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

    // Writes now if anything is unsaved (a failed write counts as unsaved) and waits for the disk.
    void Flush();
    // Waits for writes under way and takes in how they went (errors are logged here).
    void WaitForDisk();

    // How many times the whole store reached the disk, for tests of coalescing (waits for the disk).
    int DiskWrites();
    const std::string& Path() const { return path_; }

    void Run(Stage stage) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void SetAside(const std::string& reason);
    void KeepCopy(const std::string& text, const std::vector<std::string>& dropped);
    std::string AsideName() const;
    void Put(std::string_view key, Value value);
    void Write();
    void Collect();
    template <class T>
    const T* Find(std::string_view key) const;

    FileSystem& files_;
    AtomicFileWriter writer_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;    // since the last write was handed to the writer
    bool unsaved_ = false;    // the last write that finished failed
    int failedWrites_ = 0;    // in a row, so a full disk logs once and not every frame
    int diskWrites_ = 0;
};

template <class T>
const T* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace engine
