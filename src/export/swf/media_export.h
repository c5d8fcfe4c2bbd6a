#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "formats/swf/sound_stream.h"
#include "formats/swf/swf_writer.h"

namespace glim {
class CFunMovie;
class CKeyFrame;
class CShapeBitmap;
class CShapeParent;
class CSwfSound;
}  // namespace glim

// The sounds and bitmaps of a movie in its SWF file: each defined once per export, when first
// used or all before the first frame; the frame sounds of key frames started or streamed; the
// streamed MP3 of every timeline (the main movie and each nested movie) paced frame by frame.
namespace glim::swf {

struct MediaExportSettings {
    int adpcmBits = 4;           // WAV compression: ADPCM code size, 2 to 5
    int jpegQuality = 85;        // 0 to 100
    bool jpegForAlpha = true;    // pictures with alpha as DefineBitsJPEG3 rather than lossless
    bool defineAllFirst = true;  // every sound and bitmap before the first frame
    int frameRate = 16;          // frames per second, for the stream pacing
};

// What the export asks of the document: the full path of a stored file name, and the loading of
// a bitmap whose picture is not in memory (false when it cannot be loaded: it is then missing).
struct MediaExportHost {
    std::function<std::string(const std::string&)> fullPath;
    std::function<bool(CShapeBitmap&)> loadBitmap;
};

// A sound used only as the streamed sound of key frames: an MP3 that some key frame of the
// movie streams as its first sound, and that no button of the movie plays. Such a sound gets no
// DefineSound.
bool IsStreamOnly(const CSwfSound& sound, const CFunMovie& movie);

// The bitmap tag of a loaded picture: a colour-mapped picture as a lossless colour-mapped bitmap,
// a picture with alpha as DefineBitsJPEG3 (or lossless with alpha when jpegForAlpha is clear),
// any other as DefineBitsJPEG2 at the quality. name is the picture's name in messages. A picture
// without pixels fails the writer ("Can't open bmp file -- " and the name).
void WriteBitmapCharacter(SwfWriterBase& w, const CShapeBitmap& bitmap, uint16_t id, const std::string& name,
                          int quality, bool jpegForAlpha);

class MediaExport {
public:
    MediaExport(MediaExportSettings settings, MediaExportHost host);
    MediaExport(const MediaExport&) = delete;
    MediaExport& operator=(const MediaExport&) = delete;
    ~MediaExport();

    const MediaExportSettings& Settings() const { return m_Settings; }

    // The sound's DefineSound with the id, unless it has an id already. A sound whose file was
    // defined before in this export (by another sound object of any movie) takes that id instead.
    // A sound marked missing takes the id and writes nothing. False when the writer failed.
    bool DefineSoundOnce(SwfWriterBase& w, CSwfSound& sound, uint16_t id);
    // The bitmap's tag with the id, unless it has an id already (or its file was defined before:
    // then it takes that id): a colour-mapped picture as a lossless colour-mapped bitmap, a
    // picture with alpha as DefineBitsJPEG3 (or lossless with alpha when JPEG is not wanted for
    // alpha pictures), any other as DefineBitsJPEG2. A bitmap marked missing takes the id and
    // writes nothing. False when the writer failed.
    bool DefineBitmapOnce(SwfWriterBase& w, CShapeBitmap& bitmap, uint16_t id);
    // Whether a DefineSound of this export has the id (so a StartSound of it can be written).
    bool IsDefinedEvent(int id) const { return m_EventSoundIds.count(id) != 0; }

    // The sounds and bitmaps of the movie defined before its first frame, when the settings ask
    // for it (or the movie is nested): an id drawn for each, the tag written when definitions are.
    // Sounds used only as streams are left for their key frames.
    bool DefineUpFront(SwfWriterBase& w, CFunMovie& movie, bool nested, bool writeDefinitions);
    // The key frame's first sound: streamed from this frame on when the key frame streams an MP3
    // (the stream head and blocks come with AdvanceStream), else started with the key frame's loop
    // count, defined first when it was not yet. False when the writer failed.
    bool FrameSound(SwfWriterBase& w, const CFunMovie& movie, const CKeyFrame& kf, bool writeDefinitions,
                    bool writeControl);
    // The bitmap that fills the shape and the sounds of its button states, defined on first use
    // (when they were not all defined before the first frame). False when the writer failed.
    bool ShapeResources(SwfWriterBase& w, const CShapeParent& parent, bool nested, bool writeDefinitions);
    // The stream blocks due at the frame now being written on this timeline.
    void AdvanceStream(SwfWriterBase& w, const CFunMovie& movie);
    // Whether the timeline's stream is still being written.
    bool StreamActive(const CFunMovie& movie) const;

private:
    bool DefineAll(bool nested) const { return m_Settings.defineAllFirst || nested; }
    // Opens the timeline's stream on the MP3 sound's file; false when the writer failed.
    bool OpenStream(SwfWriterBase& w, const CFunMovie& movie, CSwfSound& sound, uint16_t id);
    std::string PathOf(const std::string& name) const;
    // Notes the bitmap's file as defined with the id, unless the writer failed.
    bool Defined(SwfWriterBase& w, const CShapeBitmap& bitmap, uint16_t id);

    MediaExportSettings m_Settings;
    MediaExportHost m_Host;
    std::unordered_set<int> m_EventSoundIds;
    // The ids given to the files defined so far, by stored file name.
    std::unordered_map<std::string, int> m_SoundIdsByFile;
    std::unordered_map<std::string, int> m_BitmapIdsByFile;
    std::unordered_map<const CFunMovie*, std::unique_ptr<Mp3SoundStream>> m_Streams;
};

}  // namespace glim::swf
