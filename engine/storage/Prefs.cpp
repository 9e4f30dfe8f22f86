/*
 * Forwards each static call to the PrefsStore service of the engine, looked up anew each time, so
 * nothing here holds on to a store.
 */
#include "engine/storage/Prefs.h"

#include "engine/storage/PrefsStore.h"

namespace engine {
namespace {
PrefsStore& Store() { return Engine::Get().Service<PrefsStore>(); }
}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
// Blocks the caller: Flush waits for the writer thread before and after its own write, up to 10 s
// each time. With nothing unsaved it submits no write.
void Prefs::Save() { Store().Flush(); }

}  // namespace engine
