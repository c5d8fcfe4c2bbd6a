/*
 * Saves and loads one scene as its name and frame count, each on a tagged line.
 */
#include "formats/fun/records/scene_records.h"

#include <climits>
#include <string>

#include "base/text/string_helpers.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/movie/movie_strings.h"
#include "model/movie/scene.h"

namespace glim::fun {

bool WriteScene(FunWriter& out, const CScene& scene) {
    if (scene.m_nValid != 1) {
        out.Fail(kBadScenePointer);
        return false;
    }
    // Works on a copy because the scene is const. A line break left in the name would put its
    // remainder where ReadScene expects "$s$".
    std::string name = scene.m_strName;
    app::StripLineBreaks(name);
    out.Tag("$sce$");
    out.TagString("$n$", name);
    out.TagInt("$s$", scene.m_nFrameCount);
    return true;
}

bool ReadScene(FunReader& in, CScene& scene) {
    static constexpr const char* kClass = "CScene";
    if (!in.Expect("$n$", kClass)) return false;
    scene.m_strName = in.ReadString();
    int count = 0;
    // A negative count is refused, and the scene's old count then stays.
    if (!in.TagIntIn("$s$", kClass, 0, INT_MAX, count)) return false;
    scene.m_nFrameCount = count;
    return true;
}

}  // namespace glim::fun
