/*
 * Carries one question about a missing image or sound from the document to a window and brings the
 * answer back. AskForMissingFile builds a model for the length of the call and hands it to the Ask
 * of a derived class, which drives LocatePrompt, TakeChosen and ToggleLookInFolderFirst. The
 * picked file must reach TakeChosen before Accept runs, because Accept takes the folder from it.
 * The new path returns through the out parameter, while the flag and the folder are written
 * straight into the document.
 */
#include "editor/dialogs/cannot_find_file.h"

#include <utility>

#include "document/fun_doc.h"

namespace glim::editor {

CannotFindFileModel::CannotFindFileModel(CFunDoc& doc, std::string missingPath, MissingFileKind kind,
                                         std::string message)
    : m_Doc(doc),
      m_strMissingPath(std::move(missingPath)),
      m_Kind(kind),
      m_strMessage(std::move(message)),
      m_bLookFirst(doc.m_bLookInMovedFolderFirst) {}

std::optional<platform::FilePrompt> CannotFindFileModel::LocatePrompt() const {
    if (m_Kind == MissingFileKind::None) return std::nullopt;
    platform::FilePrompt prompt;
    prompt.title = std::string(kLocateFileTitle) + " " + m_strMissingPath;
    prompt.filter = m_Kind == MissingFileKind::Image ? kLocateImageFilter : kLocateSoundFilter;
    prompt.imagePreview = m_Kind == MissingFileKind::Image;
    return prompt;
}

// Two forms are kept: the full path, from which Accept takes the folder, and the path to store.
// Where no relative path can be made the full one is stored, so a pick is not mistaken for no
// answer.
void CannotFindFileModel::TakeChosen(const std::string& fullPath) {
    m_strChosenFullPath = fullPath;
    m_strNewPath = m_Doc.MakeRelativePath(fullPath);
    if (m_strNewPath.empty()) m_strNewPath = fullPath;
}

void CannotFindFileModel::ToggleLookInFolderFirst() {
    m_bLookFirst = !m_bLookFirst;
    m_Doc.m_bLookInMovedFolderFirst = m_bLookFirst;
}

void CannotFindFileModel::Accept() {
    // With no file chosen, a folder remembered from an earlier question stays in place.
    if (!m_bLookFirst || m_strChosenFullPath.empty()) return;
    // Host paths separate with slashes, stored ones with backslashes.
    const size_t separator = m_strChosenFullPath.find_last_of("/\\");
    if (separator == std::string::npos) return;
    // The folder is kept without its closing separator: "/home/a/pic.png" has its last one at 7
    // and gives "/home/a".
    m_Doc.m_strMovedFilesFolder = m_strChosenFullPath.substr(0, separator);
}

bool CannotFindFileWindow::AskForMissingFile(CFunDoc& doc, const std::string& fullPath, bool image,
                                             const std::string& message, std::string& chosen) {
    CannotFindFileModel question(doc, fullPath, image ? MissingFileKind::Image : MissingFileKind::Sound, message);
    // On Skip the caller's `chosen` is left untouched.
    if (!Ask(question)) return false;
    question.Accept();
    chosen = question.NewPath();
    return !chosen.empty();
}

}  // namespace glim::editor
