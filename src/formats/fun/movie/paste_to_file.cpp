/*
 * Decides whether Paste to File is offered, from the movie's parsed lists and the editing state,
 * and carries it out by asking the host for a path and passing it to WriteClipboardBuffer.
 */
#include "formats/fun/movie/paste_to_file.h"

#include <optional>
#include <string>

#include "base/host/host.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/movie/buffer_doc.h"
#include "model/movie/fun_movie.h"

namespace glim {

bool CanPasteToFile(const CFunMovie& movie, bool frames, bool busy, bool bonesEditing) {
    const int held = frames ? movie.GetParsedKeyFrameCount() : movie.GetParsedShapeCount();
    return held > 0 && !busy && !movie.m_bSymbolMovie && !bonesEditing;
}

bool PasteToFile(FunDocContext& doc, CFunMovie& movie) {
    platform::FilePrompt prompt;
    prompt.filter = "*.fun|*.fun||";
    prompt.defaultExt = "fun";
    const std::optional<std::string> path = platform::GetHost().PromptSaveFile(prompt);
    // A cancelled prompt and an empty path end alike, before anything is written.
    if (!path || path->empty()) return false;
    return WriteClipboardBuffer(doc, movie, *path, false) != 0;
}

}  // namespace glim
