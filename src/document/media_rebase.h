#pragma once
// Keeping a document's linked media found when the document moves to another
// folder: the stored names, relative to the old folder, are made relative to
// the new one (or kept full where no relative form exists).

#include <string>

namespace glim {

class CFunDoc;
class CFunMovie;

// Every linked medium of the movie: the files of its shape parents (embedded
// movies and videos), its sounds and bitmaps and, with exportSounds, the
// document's exported sounds that no movie list holds. The document's folder is `oldFolder` again
// afterwards; nothing changes when the two folders are the same.
void RebaseMediaPaths(CFunDoc& doc, CFunMovie& movie, const std::string& oldFolder, const std::string& newFolder,
                      bool exportSounds);

}  // namespace glim
