#pragma once
// "Cannot Find File": the question a moved image or sound asks, one file at a time. The user
// locates the file ("...") or skips it, and may have the folder the file was found in remembered,
// so that the document's other missing files are looked for there first, without asking.

#include <optional>
#include <string>

#include "base/host/host.h"
#include "document/fun_doc.h"

namespace glim::editor {

inline constexpr const char* kCannotFindFileCaption = "Cannot Find File";
inline constexpr const char* kLocateOrSkipPrompt = "Locate the correct file path or press Skip:";
inline constexpr const char* kLookInFolderFirstText = "Look in this folder first for other moved files";
inline constexpr const char* kLocateFileTitle = "Locate File";
inline constexpr const char* kLocateImageFilter =
    "All Formats|*.bmp;*.gif;*.jpg;*.pcx;*.png;*.tif|BMP (Windows Bitmap)|*.bmp|GIF (Graphics Interchange "
    "Format)|*.gif|JPG (JPEG)|*.jpg|PCX (PC Paintbrush)|*.pcx|PNG (Portable Network Graphics)|*.png|TIF (Tagged "
    "Image File)|*.tif||";
inline constexpr const char* kLocateSoundFilter = "All Formats|*.mp3;*.wav|*.mp3|*.mp3|*.wav|*.wav||";

enum class MissingFileKind { Image, Sound, None };

class CannotFindFileModel {
public:
    // The box starts as the document's look-in-this-folder-first flag.
    CannotFindFileModel(CFunDoc& doc, std::string missingPath, MissingFileKind kind, std::string message);

    const std::string& Message() const { return m_strMessage; }
    // The path shown under the prompt: empty until a file is chosen, then relative to the
    // document's folder where it can be.
    const std::string& NewPath() const { return m_strNewPath; }
    bool LookInFolderFirst() const { return m_bLookFirst; }

    // "...": the file dialog to show; nothing when the question names no kind of file.
    std::optional<platform::FilePrompt> LocatePrompt() const;
    // The file the user picked in that dialog (a full path).
    void TakeChosen(const std::string& fullPath);
    // One click on the box: the document's flag follows at once, so it holds after Skip too.
    void ToggleLookInFolderFirst();
    // OK: with the box ticked and a file chosen, the chosen file's folder becomes the document's
    // moved-files folder (none when the path has no folder part).
    void Accept();

private:
    CFunDoc& m_Doc;
    std::string m_strMissingPath;
    MissingFileKind m_Kind;
    std::string m_strMessage;
    std::string m_strChosenFullPath;
    std::string m_strNewPath;
    bool m_bLookFirst;
};

// The question as the document asks it: the window shows it in Ask (true on OK). OK with a path
// names the file again; Skip, or OK with no path, leaves it missing.
class CannotFindFileWindow : public MissingFileWindow {
public:
    bool AskForMissingFile(CFunDoc& doc, const std::string& fullPath, bool image, const std::string& message,
                           std::string& chosen) final;

protected:
    virtual bool Ask(CannotFindFileModel& question) = 0;
};

}  // namespace glim::editor
