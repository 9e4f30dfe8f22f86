/*
 * Reads a click binding from content and checks it at load time. The call name must resolve to a
 * registered handler, the path to an object, and the handler's own lookup must find its component
 * there. A step that fails makes Read return false.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/ContentContext.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/ClickHandlers.h"

namespace engine {

template <class T, class Enable>
struct FieldCodec;

// A click bound in content: a registered handler ("StaffPop.ClickHire") called on the component of
// its type on the target object. In content: {"target": "Canvas/StaffPop", "call": "StaffPop.ClickHire"}.
struct ClickBinding {
    // A handle, so that Button::Click can tell when the object is gone.
    Handle<Object> target;
    // Owned by the ClickHandlers registry, which only adds entries.
    const ClickHandlers::Handler* handler = nullptr;
};

template <>
struct FieldCodec<ClickBinding, void> {
    static constexpr const char* kName = "click binding";
    static bool Read(const nlohmann::json& v, ClickBinding& out, ContentContext& ctx, std::string& error) {
        // The contains checks come before the indexing, because operator[] on a const json needs
        // the key to exist. With both keys present, a size other than 2 means an extra key.
        if (!v.is_object() || !v.contains("target") || !v.contains("call") || !v["call"].is_string() ||
            !v["target"].is_string() || v.size() != 2) {
            error = R"(expected {"target": "path of an object", "call": "Type.Method"}, got )" + v.dump();
            return false;
        }
        const std::string& call = v["call"].get_ref<const std::string&>();
        out.handler = ClickHandlers::Find(call);
        if (!out.handler) {
            error = "no click handler " + call + " is declared";
            return false;
        }
        Object* target = ctx.FindObject(v["target"].get_ref<const std::string&>(), error);
        if (!target) return false;
        if (!out.handler->find(*target)) {
            error = "object '" + v["target"].get<std::string>() + "' has no component for " + call;
            return false;
        }
        // Set only on success; after a failure the handler may already be filled in.
        out.target = target;
        return true;
    }
};

}  // namespace engine
