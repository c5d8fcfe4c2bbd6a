/*
 * Takes the answers of the size, speed and folder dialogs into the document, and size and rate
 * into the application object too. The commands share one path: test that they are enabled, end
 * open edits through the shell, show the dialog with the present value, check the answer, then
 * store it or call an Apply function. The Apply functions compare with the old value before
 * overwriting it, since the difference decides the modified flag, the shift of shapes and the
 * rescaling of tweens.
 */
#include "editor/commands/preview_movie_settings.h"

#include "base/app/fun_app.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "editor/commands/preview_commands.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_arrange.h"

namespace glim::editor {

bool IsMovieSettingsCommandEnabled(const CFunDoc& doc, const PlayShell& shell) {
    return IsPreviewCommandEnabled(doc, shell);
}

void ApplyMovieSize(CFunDoc& doc, app::CFunApp& app, const MovieSizeChoice& choice) {
    // Signed copies, so that a shrinking stage gives a negative difference below instead of
    // wrapping round as unsigned.
    const int oldWidth = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    const int oldHeight = static_cast<int>(doc.m_Settings.m_nMovieHeight);
    if (choice.width != oldWidth || choice.height != oldHeight) doc.SetModifiedFlag(true);
    if (choice.addToRightAndBottom) {
        // Shapes are placed in the workspace, where the stage is centred: half the change keeps
        // them where they were from the stage's top-left corner.
        const int dx = (choice.width - oldWidth) / 2;
        // Integer division drops the odd pixel toward zero: a height going from 400 to 451 gives
        // 51 / 2 = 25, so shapes move by -25; from 451 to 400 it gives -25 and they move by 25.
        const int dy = (choice.height - oldHeight) / 2;
        if (CFunMovie* movie = doc.GetCurrentMovie()) {
            for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
                if (CKeyFrame* kf = movie->GetKeyFrame(k))
                    frameops::ScaleAndTranslate(*kf, 1, 1.0f, 0.0f, 0.0f, static_cast<float>(-dx),
                                                static_cast<float>(-dy));
        }
    }
    doc.m_Settings.m_nMovieWidth = static_cast<unsigned>(choice.width);
    doc.m_Settings.m_nMovieHeight = static_cast<unsigned>(choice.height);
    app.m_nMovieWidth = choice.width;
    app.m_nMovieHeight = choice.height;
}

void RescaleTweensInAllMovies(CFunMovie& movie, int oldRate, int newRate) {
    WalkMovieTree(&movie, [&](CFunMovie& m) { m.RescaleTweenCounts(oldRate, newRate); });
}

void ApplyMovieSpeed(CFunDoc& doc, app::CFunApp& app, int rate) {
    const int old = static_cast<int>(doc.m_Settings.m_nFrameRate);
    if (rate != old) {
        // Starts from the main movie, whereas the resize above shifts shapes in the current one.
        // An unchanged rate skips this, so the counts are not touched.
        if (CFunMovie* movie = doc.GetMainMovie()) RescaleTweensInAllMovies(*movie, old, rate);
        doc.SetModifiedFlag(true);
    }
    doc.m_Settings.m_nFrameRate = static_cast<unsigned>(rate);
    app.m_nFrameRate = rate;
}

bool MovieSizeCommand(CFunDoc& doc, app::CFunApp& app, PlayShell& shell,
                      const std::function<std::optional<MovieSizeChoice>(const MovieSizeChoice& current)>& dialog,
                      const std::function<void()>& centreStage) {
    if (!IsMovieSettingsCommandEnabled(doc, shell) || !dialog) return false;
    shell.EndEditsDiscardingFrameUndo(true, false);
    MovieSizeChoice current;
    current.width = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    current.height = static_cast<int>(doc.m_Settings.m_nMovieHeight);
    const std::optional<MovieSizeChoice> chosen = dialog(current);
    // The range is checked before ApplyMovieSize casts to unsigned; a width of 0 or 2881 ends the
    // command with the size as it was.
    if (!chosen || !MovieSizeAcceptable(chosen->width, chosen->height)) return false;
    ApplyMovieSize(doc, app, *chosen);
    if (centreStage) centreStage();
    return true;
}

bool MovieSpeedCommand(CFunDoc& doc, app::CFunApp& app, PlayShell& shell,
                       const std::function<std::optional<int>(int current)>& dialog) {
    if (!IsMovieSettingsCommandEnabled(doc, shell) || !dialog) return false;
    shell.EndEditsDiscardingFrameUndo(true, false);
    const std::optional<int> rate = dialog(static_cast<int>(doc.m_Settings.m_nFrameRate));
    if (!rate || !MovieSpeedAcceptable(*rate)) return false;
    ApplyMovieSpeed(doc, app, *rate);
    return true;
}

bool SetPlayDirectoryCommand(CFunDoc& doc, PlayShell& shell,
                             const std::function<std::optional<std::string>(const std::string& current)>& dialog) {
    if (!IsMovieSettingsCommandEnabled(doc, shell) || !dialog) return false;
    shell.EndEditsDiscardingFrameUndo(true, true);
    const std::optional<std::string> folder = dialog(doc.m_strWorkFolder);
    if (!folder) return false;
    // Only a missing answer counts as Cancel; an empty string is stored like any other.
    doc.m_strWorkFolder = *folder;
    return true;
}

}  // namespace glim::editor
