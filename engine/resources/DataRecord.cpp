/*
 * Loads a JSON file unchanged into a record and notes its resource path.
 */
#include "engine/resources/DataRecord.h"

#include "engine/resources/JsonFile.h"

namespace engine {

std::shared_ptr<DataRecord> ResourceLoader<DataRecord>::Load(const std::filesystem::path& file, std::string& error) {
    auto record = std::make_shared<DataRecord>();
    // A failed read discards the whole record, so callers never get a partly filled one.
    if (!ReadJsonFile(file, record->data, error)) return nullptr;
    record->path = Resources::PathOf(file);
    return record;
}

}  // namespace engine
