#pragma once
// The sounds, bitmaps and exported assets that the SWF export driver writes before the movie's
// body: every sound and bitmap of the movie tree when they load first, the library's sounds and
// bitmaps with linkage names, the transitions bitmap of slide shows, and the ExportAssets tag
// that names them for ActionScript.

#include <cstdint>
#include <vector>

#include "export/swf/media_export.h"
#include "formats/swf/assets.h"

namespace glim {

class CFunDoc;

namespace swfmsg {
inline constexpr const char* kNoTransitionsBitmap = "can't find transitions.gif in Bin folder";
}  // namespace swfmsg

// What the document's settings ask of the media of an export.
swf::MediaExportSettings MediaExportSettingsOf(const CFunDoc& doc);
// Files below the document's folder; pictures not in memory decoded again.
swf::MediaExportHost MediaExportHostOf(CFunDoc& doc);

// Load first: every sound (but those used only as streams) and every bitmap of the movie tree and
// of the document's nested movies, each file defined once, in tree order. False when the writer
// failed.
bool WriteSharedMedia(CFunDoc& doc, swf::SwfWriterBase& w, swf::MediaExport& media);

// The library's sounds and bitmaps lose the ids of an earlier export (the movies' own are reset
// with their movies).
void ResetLibraryMediaIds(CFunDoc& doc);

// The library sounds and bitmaps that have a linkage name and no id yet get one and their tag;
// every sound (bitmap) of the movie tree of the same file takes that id. False when the writer
// failed.
bool WriteLibraryMedia(CFunDoc& doc, swf::SwfWriterBase& w, swf::MediaExport& media);

// The images of every media-player style the movie uses, with the ids from 17000 up in order, as
// JPEG (with alpha when they have it) at the skin quality or colour-mapped; their asset entries go
// to `assets`. False (with the message) when an image is not there or cannot be read, or the
// writer failed.
bool WriteSkinImages(CFunDoc& doc, swf::SwfWriterBase& w, std::vector<swf::ExportedAsset>& assets);

// "transitions.gif" of the program's "Bin" folder as a colour-mapped lossless bitmap with the
// next id, kept in the document's transitions id. False (with the message) when the file is not
// there or cannot be read, or the writer failed.
bool WriteTransitionsBitmap(CFunDoc& doc, swf::SwfWriterBase& w);

// The document's background image as DefineBitsJPEG2 `bitmapId` at its JPEG quality, and the
// rectangle `shapeId` that shows it at its place; ox and oy (twips) are the stage offset. Nothing
// without a loaded image. False when the writer failed.
bool WriteBackgroundImage(const CFunDoc& doc, swf::SwfWriterBase& w, uint16_t bitmapId, uint16_t shapeId, int ox,
                          int oy);

// The entries of the movie's ExportAssets tag, in order: nested movies with a linkage name and a
// sprite id, library sounds and bitmaps with a linkage name and an id above 0, the slide shows'
// images and sounds given, the transitions bitmap, the skin images given (ids from 17000 up), the
// video holder.
std::vector<swf::ExportedAsset> MovieExportAssets(CFunDoc& doc, const std::vector<swf::ExportedAsset>& skinImages = {},
                                                  const std::vector<swf::ExportedAsset>& slideMedia = {});

// The smaller list of a test page: the library's component movies (with a linkage name and a
// sprite id), the skin images given, the video holder.
std::vector<swf::ExportedAsset> TestPageExportAssets(CFunDoc& doc,
                                                     const std::vector<swf::ExportedAsset>& skinImages = {});

}  // namespace glim
