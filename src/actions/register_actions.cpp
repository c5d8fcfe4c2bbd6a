#include "actions/register_actions.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "actions/action.h"
#include "formats/fun/body_parser.h"
#include "formats/fun/fun_reader.h"
#include "model/movie/key_frame.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// Frame actions belong to key frames; button forms and the button, clip and
// component scripts to the shape being read.
bool IsFrameAction(const ActionClassInfo& info) {
    return !info.button && (info.script == ScriptPlace::None || info.script == ScriptPlace::Frame);
}

// Files the action with its owner before it reads, so that a failed read
// leaves it there; an owner that keeps no actions (or no owner at all) lets
// it be read and dropped.
Action* Attach(BodyParse& p, std::unique_ptr<Action>& action, bool frameAction) {
    Action* a = action.get();
    if (frameAction) {
        if (p.cur.keyFrame) p.cur.keyFrame->AddAction(std::move(action));
        return a;
    }
    if (CShapeParent* parent = p.cur.shapeParent) {
        parent->AddAction(a);
        const int n = parent->GetActionCount();
        if (n > 0 && parent->GetAction(n - 1) == a) action.release();  // the parent keeps it
    }
    p.cur.state = nullptr;
    p.cur.keyFrame = nullptr;
    return a;
}

template <ActionClass Id>
bool ReadAction(BodyParse& p) {
    auto action = MakeAction(Id);
    Action* a = Attach(p, action, IsFrameAction(InfoOf(Id)));
    return a->Read(p.In());
}

// Records of old documents, read into the button forms that replaced them.
bool ReadPlayOnRelease(BodyParse& p) {
    auto action = MakeAction(ActionClass::BtnPlayMovie);
    Attach(p, action, false)->SetEvent(kRelease, 1);
    return true;
}

bool ReadStopOnRelease(BodyParse& p) {
    auto action = MakeAction(ActionClass::BtnStopMovie);
    Attach(p, action, false)->SetEvent(kRelease, 1);
    return true;
}

bool ReadGoToUrlOnRelease(BodyParse& p) {
    auto action = MakeAction(ActionClass::BtnGetURL);
    Action* a = Attach(p, action, false);
    a->SetEvent(kRelease, 1);
    std::string url, window;
    FunReader& in = p.In();
    if (!in.TagString("$url$", "CGoToUrlOnRelease", url) || !in.TagString("$win$", "CGoToUrlOnRelease", window))
        return false;
    a->SetText(url);
    a->SetText2(window);
    return true;
}

bool WriteAction(const CAction& action, FunWriter& out, FunDocContext& doc) { return action.Write(out, doc); }

template <int... I>
bool AddAll(KindRegistry& registry, std::integer_sequence<int, I...>) {
    bool ok = true;
    ((ok = registry.AddAction(ActionEntry{
               {InfoOf(static_cast<ActionClass>(I)).tag}, ReadAction<static_cast<ActionClass>(I)>, WriteAction}) &&
           ok),
     ...);
    return ok;
}

}  // namespace

bool RegisterActions(KindRegistry& registry) {
    bool ok = AddAll(registry, std::make_integer_sequence<int, kActionClassCount>{});
    ok = registry.AddAction(ActionEntry{{"$plr$"}, ReadPlayOnRelease, WriteAction}) && ok;
    ok = registry.AddAction(ActionEntry{{"$str$"}, ReadStopOnRelease, WriteAction}) && ok;
    ok = registry.AddAction(ActionEntry{{"$gor$"}, ReadGoToUrlOnRelease, WriteAction}) && ok;
    return ok;
}

}  // namespace glim
