#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzInput.h"

namespace fuzz {

// Reads one input with the loader of T, as the game would read that file: a refusal is fine, an
// exception, a crash or a sanitizer report is a finding.
template <class T>
void FuzzLoad(const std::uint8_t* data, std::size_t size) {
    static engine::Engine engine;  // loaders may build objects, which need a running engine
    const auto file = FuzzInput::Write(data, size, engine::ResourceLoader<T>::kExtensions[0]);
    std::string error;
    (void)engine::Resources::Read<T>(file, error);
}

}  // namespace fuzz
