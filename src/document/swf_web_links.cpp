// The warning before a publish of a player-8 movie that may only play local files while it links
// to web pages.

#include <string_view>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/text/ascii.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

bool LinksToWebPage(const CAction* a) {
    const auto* action = dynamic_cast<const Action*>(a);
    if (!action || action->Family() != ActionFamily::GetUrl) return false;
    const std::string url = action->GetText();
    constexpr std::string_view http = "http:";
    return url.size() >= http.size() && platform::EqualNoCaseAscii(std::string_view(url).substr(0, http.size()), http);
}

// A frame action or a button action of the movie gets a web page.
bool MovieLinksToWebPages(const CFunMovie& movie) {
    for (const auto& frames : {&movie.m_KeyFrames, &movie.m_AltFrames})
        for (const auto& kf : *frames)
            if (kf)
                for (int i = 0; i < kf->GetActionCount(); ++i)
                    if (LinksToWebPage(kf->GetAction(i))) return true;
    for (const auto& p : movie.m_ShapeParents)
        if (p)
            for (int i = 0; i < p->GetActionCount(); ++i)
                if (LinksToWebPage(p->GetAction(i))) return true;
    return false;
}

}  // namespace

void CFunDoc::WarnWebLinksWithLocalSecurity(int version) {
    app::CFunApp* app = GetApp();
    if ((app && app->m_bDontAskLocalHttp) || version < 8 || m_nLocalPlaybackSecurity != 0) return;
    if (!AnyMovieMatches(m_pMainMovie, MovieLinksToWebPages)) return;
    bool dontDisplayAgain = false;
    platform::GetHost().MessageWithCheckBox(docmsg::kWebLinksWithLocalSecurity, docmsg::kWebLinksCaption,
                                            platform::MB_OK | platform::MB_ICONWARNING, docmsg::kDontDisplayAgain,
                                            dontDisplayAgain);
    if (app) app->m_bDontAskLocalHttp = dontDisplayAgain ? 1 : 0;
}

}  // namespace glim
