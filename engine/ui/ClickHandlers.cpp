/*
 * Keeps the click handlers that content can name; the registering macro adds them during static
 * initialisation.
 */
#include "engine/ui/ClickHandlers.h"

#include "engine/log/Log.h"

namespace engine {

std::vector<std::unique_ptr<ClickHandlers::Handler>>& ClickHandlers::All() {
    // Made on first use, because the order of static initialisation between source files is not
    // fixed.
    static std::vector<std::unique_ptr<Handler>> handlers;
    return handlers;
}

bool ClickHandlers::Add(std::string name, std::function<Component*(Object&)> find, std::function<void(Component&)> call) {
    if (Find(name)) {
        Log::Error("click handler {} is declared twice", name);
        return false;
    }
    // Held by pointer, so addresses returned by Find survive the vector's growth.
    All().push_back(std::make_unique<Handler>(Handler{std::move(name), std::move(find), std::move(call)}));
    return true;
}

const ClickHandlers::Handler* ClickHandlers::Find(std::string_view name) {
    for (const auto& h : All())
        if (h->name == name) return h.get();
    return nullptr;
}

}  // namespace engine
