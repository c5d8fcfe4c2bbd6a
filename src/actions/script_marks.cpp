/*
 * Spares the version rule a compilation when nothing that could change its result has changed.
 * Probe compiles a movie's actions against a recording document and stores the actions, the code
 * page, the resulting marks and every answer the document gave. On the next probe StillHolds
 * compares the actions and puts the same questions to the real document again; one difference
 * leads to a new compilation. Sweep, called between rounds of probes, drops the entries no longer
 * used.
 */
#include "actions/script_marks.h"

#include "actions/action_swf.h"
#include "base/text/codepage.h"
#include "script/script_document.h"

namespace glim {

namespace {

using Query = ScriptMarksMemo::Answer::Query;

// Answers as `inner` does, noting every question and answer, and keeps the marks to itself.
class RecordingScriptDocument : public script::AsScriptDocument {
public:
    // The setters and getters of the marks are not overridden, so marks land in this object's base
    // and start unset for each recording. `inner` is held by reference and must outlive it.
    explicit RecordingScriptDocument(script::AsScriptDocument& inner) : m_Inner(inner) {}

    int GetSwfVersionSetting() const override { return Note(Query::VersionSetting, 0, m_Inner.GetSwfVersionSetting()); }
    int GetWriterSwfVersion() const override { return Note(Query::WriterVersion, 0, m_Inner.GetWriterSwfVersion()); }
    int GetKeyFrameCount() const override { return Note(Query::KeyFrameCount, 0, m_Inner.GetKeyFrameCount()); }
    int GetKeyFrameFrames(int i) const override { return Note(Query::KeyFrameFrames, i, m_Inner.GetKeyFrameFrames(i)); }
    std::string GetKeyFrameLabel(int i) const override {
        return NoteText(Query::KeyFrameLabel, i, m_Inner.GetKeyFrameLabel(i));
    }
    int GetSceneCount() const override { return Note(Query::SceneCount, 0, m_Inner.GetSceneCount()); }
    std::string GetSceneName(int n) const override { return NoteText(Query::SceneName, n, m_Inner.GetSceneName(n)); }
    int GetSceneStart(int n) const override { return Note(Query::SceneStart, n, m_Inner.GetSceneStart(n)); }
    std::string GetFolder() const override { return NoteText(Query::Folder, 0, m_Inner.GetFolder()); }
    void ShowMessage(const std::string&) override {}

    // Moves the list out, so it is taken once, after compiling has ended.
    std::vector<ScriptMarksMemo::Answer> TakeAnswers() { return std::move(m_Answers); }

private:
    int Note(Query q, int argument, int answer) const {
        m_Answers.push_back({q, argument, answer, {}});
        return answer;
    }
    std::string NoteText(Query q, int argument, std::string answer) const {
        m_Answers.push_back({q, argument, 0, answer});
        return answer;
    }

    script::AsScriptDocument& m_Inner;
    // Mutable because the questions arrive through const methods, which still have to be noted.
    mutable std::vector<ScriptMarksMemo::Answer> m_Answers;
};

// Puts a noted question again. The field that the query does not use keeps the default that Note
// or NoteText gave it, so the two answers can be compared whole. A new Query value needs a case
// here, or its answer would compare as 0 and empty text.
ScriptMarksMemo::Answer Ask(const script::AsScriptDocument& document, const ScriptMarksMemo::Answer& asked) {
    ScriptMarksMemo::Answer now{asked.query, asked.argument, 0, {}};
    switch (asked.query) {
        case Query::VersionSetting:
            now.number = document.GetSwfVersionSetting();
            break;
        case Query::WriterVersion:
            now.number = document.GetWriterSwfVersion();
            break;
        case Query::KeyFrameCount:
            now.number = document.GetKeyFrameCount();
            break;
        case Query::KeyFrameFrames:
            now.number = document.GetKeyFrameFrames(asked.argument);
            break;
        case Query::KeyFrameLabel:
            now.text = document.GetKeyFrameLabel(asked.argument);
            break;
        case Query::SceneCount:
            now.number = document.GetSceneCount();
            break;
        case Query::SceneName:
            now.text = document.GetSceneName(asked.argument);
            break;
        case Query::SceneStart:
            now.number = document.GetSceneStart(asked.argument);
            break;
        case Query::Folder:
            now.text = document.GetFolder();
            break;
    }
    return now;
}

}  // namespace

bool ScriptMarksMemo::StillHolds(const Entry& entry, const CFunMovie& movie, script::AsScriptDocument& document) const {
    // The same script text can compile to different bytes under another code page.
    if (entry.codePage != platform::ActiveCodePage()) return false;
    size_t n = 0;
    bool same = true;
    ForEachProbedAction(movie, [&](const Action& a) {
        // The walk cannot be broken off, so `same` stays false after the first difference and the
        // size test keeps the index in range. n still counts on: three stored actions against two
        // in the movie pass every comparison but fail the count below.
        same = same && n < entry.actions.size() && entry.actions[n] == a;
        ++n;
    });
    if (!same || n != entry.actions.size()) return false;
    for (const Answer& asked : entry.answers)
        if (Ask(document, asked) != asked) return false;
    return true;
}

ScriptMarks ScriptMarksMemo::Probe(const CFunMovie& movie, script::AsScriptDocument& document) {
    // A movie not seen before gets an empty entry here, with `compiled` false, so StillHolds is
    // not asked about it.
    Entry& entry = m_Entries[&movie];
    // Set before the early return, since a movie answered from the memo must survive the next
    // sweep as well.
    entry.probed = true;
    if (entry.compiled && StillHolds(entry, movie, document)) return entry.marks;
    RecordingScriptDocument recording(document);
    entry.codePage = platform::ActiveCodePage();
    // The actions compared next time are kept as they are compiled, in the same walk.
    entry.actions.clear();
    ProbeMovieActions(movie, &recording, [&](const Action& a) { entry.actions.push_back(a); });
    const ScriptMarks marks{recording.UsesFlash6Script(), recording.UsesFlash7Script()};
    entry.marks = marks;
    entry.answers = recording.TakeAnswers();
    entry.compiled = true;
    // An included file is read afresh each time: a movie whose scripts include one is compiled
    // each time.
    for (const Answer& asked : entry.answers)
        if (asked.query == Query::Folder && !asked.text.empty()) {
            // This destroys `entry` and the list being walked, so the loop must end at once; the
            // marks are returned from the local copy. An empty folder answer does not cause this,
            // and such an entry is kept.
            m_Entries.erase(&movie);
            break;
        }
    return marks;
}

// Clearing the flags after the removal starts a new round: a movie probed before this sweep stays,
// and goes at the next one unless it is probed again in between.
void ScriptMarksMemo::Sweep() {
    std::erase_if(m_Entries, [](const auto& e) { return !e.second.probed; });
    for (auto& [movie, entry] : m_Entries) entry.probed = false;
}

}  // namespace glim
