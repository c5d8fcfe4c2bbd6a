#pragma once
// The document's lists of library media and nested movies. Where a nested movie is used is
// symbol_uses.h's walk.

#include <memory>
#include <string>
#include <vector>

namespace glim {

class CShapeBitmap;
class CSwfSound;
class FunDocContext;

// Library sounds and bitmaps. Remove drops the entry and its use of the object: false when it is
// not listed. An entry that owned its object hands it to `taken` (deleted without one).
bool RemoveLibrarySound(FunDocContext& doc, CSwfSound* sound, std::unique_ptr<CSwfSound>* taken = nullptr);
bool RemoveLibraryBitmap(FunDocContext& doc, CShapeBitmap* bitmap, std::unique_ptr<CShapeBitmap>* taken = nullptr);
// The first library entry whose file path is exactly this one; null when none.
CSwfSound* FindLibrarySoundByFile(const FunDocContext& doc, const std::string& path);
CShapeBitmap* FindLibraryBitmapByFile(const FunDocContext& doc, const std::string& path);

}  // namespace glim
