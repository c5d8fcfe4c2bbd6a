#pragma once
// A document that holds interface components, with a components library of
// empty movies named by linkage (the document's components file stands in).

#include <map>
#include <memory>
#include <string>

#include "actions/action.h"
#include "actions/register_actions.h"
#include "effects/parameter_records.h"
#include "kinds/clip/clip_kind.h"
#include "kinds/component/component.h"
#include "kinds/component/component_kind.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "kinds/symbol/symbol_records.h"
#include "model/effect/parameter.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/live_doc.h"

namespace glim::test {

struct ComponentDoc : LiveDoc {
    explicit ComponentDoc(bool withLibrary = true, Start start = Start::NoKeyFrames) : LiveDoc(start) {
        if (!withLibrary) return;
        for (const char* name : {kButtonLinkage, kSliderLinkage, kComboBoxLinkage, kContentPaneLinkage,
                                 kSlideShowLinkage, kMediaPlayerLinkage}) {
            MovieHandle movie = MakeMovie();
            movie->m_bMainMovie = 0;
            movie->m_bComponentMovie = 1;
            movie->m_LinkageName = name;
            m_Library[name] = std::move(movie);
        }
    }

    CFunMovie* FindComponentMovie(const std::string& linkageName) override {
        auto it = m_Library.find(linkageName);
        return it == m_Library.end() ? nullptr : it->second.get();
    }

    CFunMovie& M() { return MainMovie(); }

    CKeyFrame* AddFrame() {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        CKeyFrame* raw = kf.get();
        M().AddKeyFrame(std::move(kf));
        return raw;
    }

    template <class T>
    T* AddComponent(const std::string& name) {
        auto c = std::make_unique<T>(name);
        T* raw = c.get();
        raw->m_nLevel = M().GetShapeParentCount();
        M().AddShapeParent(std::move(c));
        return raw;
    }

    // A state of the component sized w × h at (x, y) in key frame k.
    template <class State>
    State* Place(int k, CShapeComponent* c, float x, float y, float w, float h) {
        auto s = std::make_unique<State>(c);
        s->SetPosition({x, y});
        s->SetWidth(w);
        s->SetHeight(h);
        State* raw = s.get();
        std::unique_ptr<ShapeByFrame> state(std::move(s));
        M().GetKeyFrame(k)->AddShapeNoUndo(state, this);
        return raw;
    }

    std::map<std::string, MovieHandle> m_Library;
};

// A component script action with that text.
inline std::unique_ptr<CAction> ScriptAction(const std::string& text, int bad = 0) {
    auto a = MakeAction(ActionClass::ComponentActionScripting);
    a->SetText(text);
    a->SetBadScript(bad);
    return a;
}

// A list item: a text parameter named by its label, holding its value.
inline std::unique_ptr<CParameter> ListItem(const std::string& label, const std::string& value) {
    auto p = std::make_unique<CTextParmNoHelp>();
    p->m_Name = label;
    p->SetValue(value);
    return p;
}

}  // namespace glim::test
