/*
 * Registers Text and lists the fields content may set on it.
 */
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

void Text::Reflect(FieldRegistrar<Text>& r) {
    // Adds color and raycastTarget, which all graphics share.
    ReflectGraphic(r);
    // The alignment strings are the spellings content must use; renaming one breaks content that
    // has it.
    r.Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Enum("alignment", &Text::alignment_,
              {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}});
}

}  // namespace engine
