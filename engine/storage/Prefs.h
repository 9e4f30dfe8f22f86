#pragma once
#include <string>
#include <string_view>

namespace engine {

// The preferences store of the running engine, as the game calls it. Values persist across runs;
// see PrefsStore for when they reach the disk. Reading a missing key, or a key that holds another
// kind of value, gives the default.
class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes unsaved changes now instead of at the end of the frame.
    static void Save();
};

}  // namespace engine
