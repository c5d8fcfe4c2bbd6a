#pragma once
// The player marks (6 and 7) that compiling a movie's actions sets, for the version rule, kept
// between probes. The rule compiles every script of the document at every export and at every
// look at the export settings; a movie whose actions, and whose answers from the document, are
// those of its last probe is not compiled again.

#include <string>
#include <unordered_map>
#include <vector>

#include "actions/action.h"

namespace glim {

class CFunMovie;
namespace script {
class AsScriptDocument;
}

struct ScriptMarks {
    bool flash6 = false;
    bool flash7 = false;
};

class ScriptMarksMemo {
public:
    // The marks that ProbeMovieActions(movie, &document) sets, starting from none.
    ScriptMarks Probe(const CFunMovie& movie, script::AsScriptDocument& document);
    // Forgets the movies not probed since the last sweep (those deleted meanwhile among them).
    void Sweep();
    std::size_t Count() const { return m_Entries.size(); }

    // One question the compiler asked of the document, with its answer.
    struct Answer {
        enum class Query {
            VersionSetting,
            WriterVersion,
            KeyFrameCount,
            KeyFrameFrames,
            KeyFrameLabel,
            SceneCount,
            SceneName,
            SceneStart,
            Folder
        };
        Query query{};
        int argument = 0;
        int number = 0;
        std::string text;
        bool operator==(const Answer&) const = default;
    };

private:
    struct Entry {
        std::vector<Action> actions;  // as they were compiled, in their order
        std::vector<Answer> answers;
        int codePage = 0;  // the text encoding the strings were written in
        ScriptMarks marks;
        bool compiled = false;
        bool probed = false;  // since the last sweep
    };
    bool StillHolds(const Entry& entry, const CFunMovie& movie, script::AsScriptDocument& document) const;

    std::unordered_map<const CFunMovie*, Entry> m_Entries;
};

}  // namespace glim
