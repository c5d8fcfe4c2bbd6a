/*
 * Runs the file commands by joining host prompts, the document's own open and save calls, and the
 * application's recent-file list. Commands that replace the document first pass through
 * SaveModified and stop if it returns false. Successful opens and saves go through Remember, which
 * records the path and hands the result back.
 */
#include "document/doc_commands.h"

#include <filesystem>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"

namespace glim {

namespace fs = std::filesystem;

namespace {

std::string DisplayName(const CFunDoc& doc) {
    if (doc.GetPathName().empty()) return "Untitled";
    return fs::path(doc.GetPathName()).filename().string();
}

// A document the user opened or saved goes to the top of the recent-file list.
bool Remember(CFunDoc& doc, bool done) {
    // The path is read from the document after the operation has finished. A document without an
    // application just skips the list.
    if (done && doc.GetApp()) doc.GetApp()->m_RecentFiles.Add(doc.GetPathName());
    return done;
}

}  // namespace

bool SaveModified(CFunDoc& doc) {
    if (!doc.IsModified()) return true;
    int answer = platform::GetHost().Question("Save changes to " + DisplayName(doc) + "?",
                                              platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    if (answer == platform::IDCANCEL) return false;
    // A document that has no path yet goes on to the Save As prompt. Cancelling that prompt, or a
    // failed save, returns false and so stops the caller as well.
    if (answer == platform::IDYES) return FileSave(doc);
    return true;
}

bool FileNew(CFunDoc& doc) {
    if (!SaveModified(doc)) return false;
    return doc.OnNewDocument();
}

bool FileOpenRecent(CFunDoc& doc, std::size_t index) {
    app::CFunApp* app = doc.GetApp();
    // A missing application or an index past the end returns before the user is asked anything.
    if (!app || index >= app->m_RecentFiles.GetSize()) return false;
    const std::string path = app->m_RecentFiles[index];
    if (!SaveModified(doc)) return false;
    if (doc.OpenFunFile(path)) return Remember(doc, true);
    // A file that no longer opens (its message has been shown) leaves the list.
    app->m_RecentFiles.Remove(index);
    return false;
}

bool FileOpen(CFunDoc& doc) {
    if (!SaveModified(doc)) return false;
    platform::FilePrompt prompt;
    prompt.filter = kFunFilter;
    prompt.defaultExt = "fun";
    prompt.defaultFolder = doc.m_strDocFolder;
    std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    if (!path) return false;
    return Remember(doc, doc.OpenFunFile(*path));
}

bool FileSaveAs(CFunDoc& doc) {
    platform::FilePrompt prompt;
    prompt.filter = kFunFilter;
    prompt.defaultExt = "fun";
    prompt.defaultFolder = doc.m_strDocFolder;
    // An untitled document offers no name; otherwise only the file name is offered, as the folder
    // is given separately.
    prompt.defaultName = doc.GetPathName().empty() ? std::string() : fs::path(doc.GetPathName()).filename().string();
    std::optional<std::string> path = platform::GetHost().PromptSaveFile(prompt);
    if (!path) return false;
    return Remember(doc, doc.OnSave(*path));
}

bool FileSave(CFunDoc& doc) {
    if (doc.GetPathName().empty()) return FileSaveAs(doc);
    return Remember(doc, doc.OnSave(doc.GetPathName()));
}

bool StartFirstDocument(CFunDoc& doc, const std::string& commandLinePath) {
    bool ok = false;
    if (!commandLinePath.empty()) ok = Remember(doc, doc.OpenFunFile(commandLinePath));
    if (!ok) ok = doc.OnNewDocument();
    // The set-up runs even when neither the open nor the new document succeeded; ok still tells
    // the caller which it was.
    doc.SetUpDocument();
    return ok;
}

}  // namespace glim
