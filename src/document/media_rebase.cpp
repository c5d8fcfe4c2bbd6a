#include "document/media_rebase.h"

#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

std::string Rebased(CFunDoc& doc, const std::string& name, const std::string& oldFolder, const std::string& newFolder) {
    doc.m_strDocFolder = oldFolder;
    const std::string full = doc.MakeFullPath(name);
    // A relative name of a document without a folder yet is relative to no folder: it stays as
    // stored rather than turning into the host's form of the same relative name.
    if (oldFolder.empty() && !full.starts_with('/') && full.find(':') == std::string::npos) return name;
    doc.m_strDocFolder = newFolder;
    return doc.MakeRelativePath(full);
}

template <class T>
void RebaseFile(CFunDoc& doc, T& object, const std::string& oldFolder, const std::string& newFolder) {
    std::string name = object.GetFileName();
    if (!name.empty()) object.SetFileName(Rebased(doc, name, oldFolder, newFolder));
}

}  // namespace

void RebaseMediaPaths(CFunDoc& doc, CFunMovie& movie, const std::string& oldFolder, const std::string& newFolder,
                      bool exportSounds) {
    if (oldFolder == newFolder) return;
    const std::string kept = doc.m_strDocFolder;
    for (const auto& p : movie.m_ShapeParents) {
        if (!p) continue;
        std::string name;
        p->GetFileName(name);
        if (!name.empty()) p->SetFileName(Rebased(doc, name, oldFolder, newFolder));
    }
    if (exportSounds)
        for (auto& entry : doc.m_ExportSounds)
            if (entry.owned) RebaseFile(doc, *entry.owned, oldFolder, newFolder);
    for (const auto& s : movie.m_Sounds)
        if (s) RebaseFile(doc, *s, oldFolder, newFolder);
    for (const auto& b : movie.m_ShapeBitmaps)
        if (b) RebaseFile(doc, *b, oldFolder, newFolder);
    doc.m_strDocFolder = kept;
}

}  // namespace glim
