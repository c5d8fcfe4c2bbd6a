/*
 * Runs every family's registration against one registry and folds the answers into a single
 * success flag; a second function hooks the button's character writer into a nested-movie export.
 */
#include "kinds/builtin.h"

#include "actions/register_actions.h"
#include "effects/builtin.h"
#include "formats/fun/core_tags.h"
#include "kinds/bones/bones_kind.h"
#include "kinds/clip/button_swf.h"
#include "kinds/clip/clip_kind.h"
#include "kinds/clip/library_records.h"
#include "kinds/component/component_kind.h"
#include "kinds/embedded/embedded_kind.h"
#include "kinds/group/group_kind.h"
#include "kinds/holes/holes_kind.h"
#include "kinds/media/media_kind.h"
#include "kinds/nsided/nontext/nontext_kind.h"
#include "kinds/nsided/nsided_kind.h"
#include "kinds/text/text_kind.h"
#include "kinds/vertex/vertex_kind.h"
#include "model/registry/kind_registry.h"

namespace glim {

bool RegisterBuiltInKinds(KindRegistry& registry) {
    bool ok = RegisterCoreFunTags(registry);
    // The call stands to the left of && so that it runs even after an earlier one was refused.
    // With the operands swapped, the first refusal would skip all the later registrations, and the
    // registry would lack kinds that had no fault of their own.
    ok = RegisterBuiltInEffects(registry) && ok;
    ok = RegisterVertexShape(registry) && ok;
    ok = RegisterNSided(registry) && ok;
    ok = RegisterActions(registry) && ok;
    ok = RegisterShapeWithHoles(registry) && ok;
    ok = RegisterBones(registry) && ok;
    ok = RegisterGroup(registry) && ok;
    ok = RegisterMedia(registry) && ok;
    ok = RegisterText(registry) && ok;
    ok = RegisterNonText(registry) && ok;
    ok = RegisterMovieClips(registry) && ok;
    ok = RegisterButtons(registry) && ok;
    ok = RegisterSpriteGlyphs(registry) && ok;
    ok = RegisterMovieLibrary(registry) && ok;
    ok = RegisterComponents(registry) && ok;
    ok = RegisterEmbeddedSwf(registry) && ok;
    ok = RegisterFlvVideos(registry) && ok;
    ok = RegisterFlvSprites(registry) && ok;
    return ok;
}

// Adds one writer, which AddButtonSwf files under the button kind.
void AddBuiltInNestedWriters(swf::NestedMovieExport& nested) { AddButtonSwf(nested); }

}  // namespace glim
