/*
 * Keeps the preferences in a map in memory and mirrors the whole map to one JSON file. The
 * constructor loads the file, setters change the map and raise changed_, and Run turns the map
 * into text at the end of a frame and submits it to the writer thread. Results come back through
 * Collect, which runs on the calling thread, so the map and the flags here are not touched by the
 * writer. Flush writes in the same way but waits before and after.
 */
#include "engine/storage/PrefsStore.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The file is one JSON object with a member per kind: {"int":{...},"float":{...},"string":{...}}.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

bool IsInt(const Json& v) {
    // Must come before the signed test, because is_number_integer is true for unsigned values too:
    // 18446744073709551615 read as int64 would become -1 and pass as an int.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        return n >= INT_MIN && n <= INT_MAX;
    }
    return false;
}

// A float entry must fit a float: a larger one would load as infinity, which no later save can write.
bool IsFloat(const Json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= FLT_MAX;
}

}  // namespace

// Without a data directory path_ stays empty, and Load, Write and WaitForDisk each return early on
// that.
PrefsStore::PrefsStore(Engine& engine) : files_(engine.Files()), writer_(engine.Files()) {
    if (!engine.Config().dataDir.empty())
        path_ = (std::filesystem::path(engine.Config().dataDir) / kFileName).string();
    engine.RunAt(Stage::EndOfFrame, this);
    Load();
}

void PrefsStore::Load() {
    if (path_.empty() || !files_.Exists(path_)) return;
    std::string text, error;
    if (!files_.Read(path_, text, error)) return SetAside(error);

    // The false turns exceptions off: bad text gives a discarded value instead of throwing out of
    // the constructor.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return SetAside("not valid JSON");
    if (!root.is_object()) return SetAside("not a JSON object");
    // A bad entry costs only itself: the others load, and the file as it was is kept once.
    std::vector<std::string> dropped;
    for (auto& [kind, entries] : root.items()) {
        if (kind != kInt && kind != kFloat && kind != kString) {
            dropped.push_back("unknown member '" + kind + "'");
            continue;
        }
        if (!entries.is_object()) {
            dropped.push_back("member '" + kind + "' is not an object");
            continue;
        }
        // The map holds one value per key, so a key listed under several kinds keeps the last one
        // read. JSON objects iterate in name order here: float, then int, then string.
        for (auto& [key, v] : entries.items()) {
            // A whole number is accepted under "float", so 3 loads as 3.0f, but 3.0 under "int" is
            // dropped because it parses as a floating-point number.
            if (kind == kInt && IsInt(v))
                values_[key] = v.get<int>();
            else if (kind == kFloat && IsFloat(v))
                values_[key] = v.get<float>();
            else if (kind == kString && v.is_string())
                values_[key] = v.get<std::string>();
            else
                dropped.push_back("key '" + key + "' does not hold " + (kind == kInt ? "an int" : "a " + kind));
        }
    }
    if (!dropped.empty()) KeepCopy(text, dropped);
}

void PrefsStore::KeepCopy(const std::string& text, const std::vector<std::string>& dropped) {
    std::string error;
    const std::string aside = AsideName();
    const bool kept = files_.Write(aside, text, error);
    for (const std::string& reason : dropped)
        Log::Error("preferences file '{}': an entry cannot be read ({}); dropped it", path_, reason);
    if (kept)
        Log::Error("kept the preferences file as it was as '{}'; every other entry loaded", aside);
    else
        Log::Error("cannot keep a copy of the preferences file as '{}' ({}); every other entry loaded", aside, error);
    // Saved clean at the end of the first frame, so the copy is made once and not at every launch.
    changed_ = true;
}

std::string PrefsStore::AsideName() const {
    // Never overwrite an earlier kept copy.
    std::string aside = path_ + ".unreadable";
    // With ".unreadable" and ".unreadable.1" both taken, the loop stops at ".unreadable.2".
    for (int n = 1; files_.Exists(aside) && n < 1000; ++n) aside = path_ + ".unreadable." + std::to_string(n);
    return aside;
}

void PrefsStore::SetAside(const std::string& reason) {
    // Keep the unreadable file for whoever wants to rescue it.
    const std::string aside = AsideName();
    std::string error;
    if (files_.Rename(path_, aside, error))
        Log::Error("preferences file '{}' cannot be read ({}); kept it as '{}' and started empty", path_, reason,
                   aside);
    else
        Log::Error("preferences file '{}' cannot be read ({}) nor moved aside ({}); started empty", path_, reason,
                   error);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    // Null means a missing key or a value of another kind; numbers are not converted. After
    // SetInt("a", 3), GetFloat("a", 1.0f) gives 1.0f.
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN; storing one would make the whole file unreadable next time.
    if (!std::isfinite(value)) {
        // The key keeps the value it had before, if any.
        Log::Error("preference '{}' not stored: {} is not a finite number", key, value);
        return;
    }
    Put(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Comparing variants compares the kind as well, so replacing int 1 with float 1.0 counts as a
// change and is written.
void PrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        if (it->second == value) return;  // no change, no write
        it->second = std::move(value);
    }
    changed_ = true;
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed_ = true;
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    changed_ = true;
}

// The first wait settles unsaved_ for a write still under way, so a failed one is tried again even
// when changed_ is false. The second wait takes in how this write went.
void PrefsStore::Flush() {
    WaitForDisk();
    if (!changed_ && !unsaved_) return;
    Write();
    WaitForDisk();
}

void PrefsStore::WaitForDisk() {
    if (path_.empty()) return;
    if (!writer_.WaitIdle(std::chrono::seconds(10)))
        Log::Error("saving preferences to '{}' takes more than 10 s; going on without waiting", path_);
    // Also runs after a timeout, to take in whatever has finished by then.
    Collect();
}

int PrefsStore::DiskWrites() {
    WaitForDisk();
    return diskWrites_;
}

// Takes in earlier results before submitting a new write. A failed write is not repeated here on
// its own, since only changed_ is tested; it waits for the next change or for Flush.
void PrefsStore::Run(Stage) {
    Collect();
    if (changed_) Write();
}

void PrefsStore::OnPause(bool paused) {
    if (paused) Flush();
}

void PrefsStore::OnQuit() { Flush(); }

void PrefsStore::Write() {
    // Cleared before the path test, so a store in memory only does not come back here every frame.
    // If the write fails later, unsaved_ records it instead.
    changed_ = false;
    if (path_.empty()) return;
    Json root = {{kInt, Json::object()}, {kFloat, Json::object()}, {kString, Json::object()}};
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value))
            root[kInt][key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            root[kFloat][key] = *f;
        else
            root[kString][key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a string is written replaced rather than failing the whole save.
    writer_.Submit(path_, root.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void PrefsStore::Collect() {
    AtomicFileWriter::Outcome outcome = writer_.TakeOutcome();
    diskWrites_ += outcome.written;
    // Only the first failure in a row is logged. Three failures give one error, then a good write
    // reports 3 failed writes and resets the count, so a later failure is logged again.
    if (outcome.failed > 0 && failedWrites_ == 0)
        Log::Error("cannot save preferences to '{}': {}; the game goes on and tries again with the next change",
                   path_, outcome.error);
    failedWrites_ += outcome.failed;
    // Nothing finished since the last call. An empty outcome has lastFailed false, so going on
    // would clear unsaved_ and Flush would skip the retry.
    if (outcome.written == 0 && outcome.failed == 0) return;
    unsaved_ = outcome.lastFailed;
    if (!unsaved_ && failedWrites_ > 0) {
        Log::Info("preferences saved again after {} failed writes", failedWrites_);
        failedWrites_ = 0;
    }
}

}  // namespace engine
