/*
 * Checks hazard templates by walking their prototypes, without placing them in a world.
 * Templates() lists the kits and roads, Faults() walks one object tree and returns its problems as
 * text, and the first test joins these texts under each template's path. An empty text means that
 * no fault was found, so the helpers never fail a test themselves. The second test loads the
 * effects by name and looks at the particle system on each root.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Template.h"
#include "engine/testing/EngineFixture.h"
#include "game/road/AssignTrapType.h"
#include "game/road/CarOnCross.h"
#include "game/road/CrowdAlBulls.h"
#include "game/road/CrowdAlFireSwimmer.h"
#include "game/road/Highway.h"
#include "game/road/TrainSlow.h"
#include "game/road/Trap_TrainSlow/TriggerTrap.h"
#include "game/road/TrapBase.h"
#include "game/road/TriggerTrap.h"

namespace game {
namespace {

// The hazard wiring the bus and the crowds rely on, checked over every hazard kit and every road that
// places them: trap objects, trigger volumes and the kits' own references.
class HazardContent : public engine::testing::EngineFixture {
protected:
    // The kits, then the roads that exist.
    static std::vector<std::string> Templates() {
        // Kits are sorted because directory order is unspecified; the roads follow in numeric
        // order, and a number without a file is left out.
        std::vector<std::string> paths;
        const std::filesystem::path root = PARKLINE_ASSETS_DIR;
        for (auto& entry : std::filesystem::directory_iterator(root / "Prefabs/Hazards"))
            paths.push_back("Prefabs/Hazards/" + entry.path().stem().string());
        std::sort(paths.begin(), paths.end());
        for (int road = 1; road <= 21; ++road)
            if (std::filesystem::exists(root / ("Prefabs/Road/" + std::to_string(road) + ".json")))
                paths.push_back("Prefabs/Road/" + std::to_string(road));
        return paths;
    }

    // Visits the object itself first, then its children in index order, so a parent's faults are
    // reported before those of the objects below it.
    static void Walk(engine::Object* o, const std::function<void(engine::Object&)>& visit) {
        visit(*o);
        for (int i = 0; i < o->ChildCount(); ++i) Walk(o->Child(i), visit);
    }

    // The topmost object is left out, because the loop stops at a parent that has no parent
    // itself: Root > Hazards > Cow gives "Hazards/Cow". The root alone gives its own name.
    static std::string PathOf(const engine::Object& o) {
        std::string path = o.Name();
        for (const engine::Object* p = o.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }

    // FindParameter returns a negative index for an unknown name. Animators without a controller
    // are passed over, and one match anywhere at or below the object is enough.
    static bool HasSpeed(const engine::Object& o) {
        for (auto* animator : o.GetComponentsInChildren<engine::Animator>(true))
            if (animator->Controller() && animator->Controller()->FindParameter("speed") >= 0) return true;
        return false;
    }

    // Every fault of one template, one line each.
    static std::string Faults(engine::Object* root) {
        std::string report;
        // Each fault starts with a line break and an indent, so the caller can put the template's
        // path in front of the whole text.
        auto fault = [&](const engine::Object& o, const std::string& what) { report += "\n  " + PathOf(o) + ": " + what; };
        Walk(root, [&](engine::Object& o) {
            const auto colliders = o.GetComponents<engine::Collider>();
            if (o.CompareTag("Trap")) {
                if (!o.Parent()) fault(o, "a trap without a parent");
                if (colliders.size() != 1 || !colliders[0]->IsTrigger()) fault(o, "a trap needs exactly one collider, a trigger");
                auto* assign = o.GetComponentInParent<AssignTrapType>();
                if (!assign) {
                    fault(o, "a trap without an AssignTrapType on it or above");
                    // The type checks below read assign. Returning leaves only this object's
                    // visit; the walk still goes on to its children.
                    return;
                }
                const TrapType type = assign->currentTrapType;
                if ((type == TrapType::BigAnimalTrap || type == TrapType::BuildingWreckTrap) && !o.GetComponent<engine::Rigidbody>())
                    fault(o, "a big animal or building piece without a body");
                if ((type == TrapType::SmallAnimalTrap || type == TrapType::PeoPleTrap) && !o.GetComponentInParent<TrapBase>())
                    fault(o, "a small animal or person without a hazard above it");
                if (type == TrapType::BigAnimalTrap && (!o.GetComponentInParent<CrowdAlBulls>() || !HasSpeed(o)))
                    fault(o, "a big animal needs a herd above it and an animator with \"speed\"");
            }
            // The lookup by the base type also finds the crossing's own trigger class, which the
            // cast then tells apart: that one needs a TrainSlow on its direct parent, while the
            // others accept a TrapBase found through GetComponentInParent.
            if (auto* trigger = o.GetComponent<TriggerTrap>()) {
                if (o.CompareTag("Trap")) fault(o, "a trigger volume tagged \"Trap\"");
                if (dynamic_cast<Trap_TrainSlow::TriggerTrap*>(trigger)) {
                    if (!o.Parent() || !o.Parent()->GetComponent<TrainSlow>()) fault(o, "a crossing trigger whose parent has no train");
                } else if (!o.GetComponentInParent<TrapBase>()) {
                    fault(o, "a trigger with no hazard to wake");
                }
            }
            // A second walk over this subtree, since the tag is forbidden at any depth below these
            // three names and on the named objects themselves.
            if (o.Name() == "Ground" || o.Name() == "Scenery" || o.Name() == "CheckPoints")
                Walk(&o, [&](engine::Object& d) {
                    if (d.CompareTag("Trap")) fault(d, "tagged \"Trap\" outside the hazards");
                });
            for (auto* hazard : o.GetComponents<TrapBase>()) {
                // EndPos may be unset. The sibling check is then skipped, but empty entries in
                // peoples are still reported.
                const engine::Object* end = hazard->EndPos.Get();
                for (auto& member : hazard->peoples) {
                    if (!member) fault(o, "a missing member");
                    else if (end && member->Parent() != end->Parent()) fault(*member, "a member that does not share EndPos's parent");
                    if (member && dynamic_cast<CrowdAlFireSwimmer*>(hazard) && member->ChildCount() != 3)
                        fault(*member, "a swimmer needs its three looks");
                }
                if (auto* car = dynamic_cast<CarOnCross*>(hazard)) {
                    // Brings the yaw into -180..180 before comparing: 270 becomes -90, whose
                    // magnitude is 90, and passes like 90 does, while 180 is 90 off and fails. The
                    // angle has a tolerance of 0.01; the distance must be exactly 60.
                    const float yaw = o.LocalEulerAngles().y;
                    if (std::abs(std::abs(yaw > 180.0f ? yaw - 360.0f : yaw) - 90.0f) > 0.01f || car->distance != 60.0f)
                        fault(o, "a crossing car turned ±90 with a run of 60");
                }
                if (dynamic_cast<Highway*>(hazard)) {
                    const engine::Object* vehicle = o.FindChild("Vehicle");
                    // Stays null when there is no Vehicle or it has no children. The condition
                    // below tests that first, so the later parts may use the pointer.
                    const engine::Object* first = vehicle && vehicle->ChildCount() > 0 ? vehicle->Child(0) : nullptr;
                    if (!first || !first->CompareTag("Trap") || first->ChildCount() == 0 || first->Child(0)->ChildCount() != 4)
                        fault(o, "a lane's first vehicle is a trap with 4 models");
                }
                if (auto* rail = dynamic_cast<TrainSlow*>(hazard)) {
                    // Pointers to the component's own handles, so that one loop can test all eight
                    // fields.
                    const engine::Handle<engine::Object>* lamps[8] = {&rail->leftleftG, &rail->leftrightG, &rail->leftleftR,
                                                                      &rail->leftrightR, &rail->rightleftG, &rail->rightrightG,
                                                                      &rail->rightleftR, &rail->rightrightR};
                    for (auto* lamp : lamps)
                        if (!*lamp) fault(o, "a crossing lamp not set");
                    // The order matters: both handles are tested before their parents are
                    // compared.
                    if (!rail->train || !rail->endPosTranform || rail->train->Parent() != rail->endPosTranform->Parent())
                        fault(o, "the train and its end are siblings");
                }
            }
        });
        return report;
    }
};

TEST_F(HazardContent, EveryTrapTriggerAndKitIsWiredAsTheBusAndTheCrowdsExpect) {
    std::string report;
    for (const std::string& path : Templates()) {
        auto kit = engine::Resources::Load<engine::Template>(path);
        // A template that fails to load becomes a line in the report, and the remaining ones are
        // still checked.
        if (!kit) {
            report += "\n" + path + ": does not load";
            continue;
        }
        if (std::string faults = Faults(kit->Prototype()); !faults.empty()) report += "\n" + path + ":" + faults;
    }
    EXPECT_TRUE(report.empty()) << "hazard content faults:" << report;
}

TEST_F(HazardContent, EveryEffectIsOneShortParticleSystemOnItsRoot) {
    for (const char* name : {"EmojiAngry", "EmojiAngry2", "EmojiYawn", "happy1", "happy2", "happy3", "happy4", "happy5",
                             "happy6", "happy7"}) {
        auto effect = engine::Resources::Load<engine::Template>(std::string("Effects/") + name);
        ASSERT_TRUE(effect) << name;
        // Looks on the root object only, so a particle system on a child would not satisfy the
        // next line.
        auto* particles = effect->Prototype()->GetComponent<engine::ParticleSystem>();
        ASSERT_TRUE(particles) << name;
        EXPECT_LE(particles->duration, 2.0f) << name;
    }
}

}  // namespace
}  // namespace game
