#pragma once
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "game/core/Singleton.h"

namespace engine {
class Template;
}

namespace game {

// Hands out paper bills made from one template, reusing those that callers have deactivated: a bill
// is given back by deactivating it.
class MoneyManager : public Singleton<MoneyManager> {
public:
    static constexpr const char* templatePath = "Prefabs/PrefabInstance/MoneyItem";

    void Awake() override;

    // An active bill: the first made so far that still exists and is inactive, or a new one.
    engine::Object* GetMoneyObject();
    // The size of one bill, from the first renderer of the template.
    glm::vec3 GetMoneySize() const;
    // Forgets every bill (a restart destroys them with the scene).
    void Clear();
    // A bill of that creation index may have been hidden (its own hook calls this).
    void Released(int index);

private:
    std::vector<engine::Handle<engine::Object>> moneyObjects;  // in creation order
    // Indices of bills hidden since they were last taken, smallest first; an entry whose bill is gone
    // or shown again is skipped when it comes up.
    std::priority_queue<int, std::vector<int>, std::greater<int>> released;
    std::shared_ptr<const engine::Template> moneyTemplate;
};

}  // namespace game
