/*
 * Carries a new name through the dynamic-text actions of one movie or of a whole document and
 * counts the actions changed. The document form walks the main movie's tree, then takes the
 * current movie, which that walk may already have met.
 */
#include "editor/dialogs/instance_names.h"

#include <set>

#include "actions/action.h"
#include "document/doc_walks.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

int RenameIn(CAction* base, const std::string& from, const std::string& to) {
    // The cast gives null for a null action as well as for another type, so both are skipped.
    auto* action = dynamic_cast<Action*>(base);
    if (!action || !action->IsSetDynamicText() || action->GetVariableName() != from) return 0;
    action->SetVariableName(to);
    return 1;
}

}  // namespace

int ReplaceNameEverywhere(CFunMovie& movie, const std::string& from, const std::string& to) {
    // Without this test equal names would count every match as renamed.
    if (from == to) return 0;
    int renamed = 0;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie.GetShapeParent(i))
            for (int a = 0; a < p->GetActionCount(); ++a) renamed += RenameIn(p->GetAction(a), from, to);
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (const CKeyFrame* kf = movie.GetKeyFrame(k))
            for (int a = 0; a < kf->GetActionCount(); ++a) renamed += RenameIn(kf->GetAction(a), from, to);
    return renamed;
}

}  // namespace glim::editor

namespace glim::editor::structure {

int ReplaceNameInDocument(CFunMovie* mainMovie, CFunMovie* currentMovie, const std::string& from,
                          const std::string& to) {
    std::set<const CFunMovie*> done;
    int renamed = 0;
    const auto rename = [&](CFunMovie& m) {
        // The set lets each movie through once, so it is neither searched nor counted twice.
        if (done.insert(&m).second) renamed += editor::ReplaceNameEverywhere(m, from, to);
    };
    if (mainMovie) WalkMovieTree(mainMovie, rename);
    if (currentMovie) rename(*currentMovie);
    return renamed;
}

}  // namespace glim::editor::structure
