/*
 * Reads a movie's header and as many of its top-level tags as each reader needs. Import and Read
 * clear the earlier result, load the file and call ReadFile, which fills the header fields and
 * then runs the subclass's WalkTags. Both subclasses pass a handler to WalkTopLevel, which owns
 * the loop and turns a damaged body into an error message.
 */
#include "formats/swf/import/swf_readers.h"

#include "base/host/host.h"
#include "formats/swf/import/record_readers.h"
#include "formats/swf/import/swf_records.h"

namespace glim::swf::import {

namespace {

// Walks the top-level tags from the tag start: onTag gets each tag's header
// and body and answers whether the walk goes on. False with error when a tag
// passes the end of the file, when onTag finds its body damaged, or when the
// file ends without End.
template <typename OnTag>
bool WalkTopLevel(const SwfFile& file, const MovieHeader& header, std::string& error, OnTag onTag) {
    SwfInput in(file.data, file.version);
    in.Seek(header.tagStart);
    for (;;) {
        if (in.AtEnd()) {
            error = kNoEndTagMessage;
            return false;
        }
        const size_t at = in.FilePosition();
        TagHeader tag;
        if (!ReadTagHeader(in, tag)) {
            error = DamagedFileMessage(TagName(tag.code) + " tag", at);
            return false;
        }
        // Sub moves the input past the whole body at once, so a handler may leave any part of it
        // unread and the next header is still found.
        SwfInput body = in.Sub(tag.length);
        bool damaged = false;
        const bool goOn = onTag(tag, body, damaged);
        // Damage is tested before goOn because a handler may report both; the other order would
        // turn a damaged background colour into a success.
        if (damaged) {
            error = DamagedFileMessage(TagName(tag.code) + " tag", at);
            return false;
        }
        if (!goOn) return true;
    }
}

}  // namespace

bool SwfMovieReader::ReadFile(const SwfFile& file) {
    m_Info.version = file.version;
    MovieHeader header;
    if (!ReadMovieHeader(file, header, m_strError)) return false;
    // Stored before the walk, so these fields remain when a later tag is damaged.
    m_Info.width = header.Width();
    m_Info.height = header.Height();
    m_Info.frameRate = header.FramesPerSecond();
    m_Info.frameCount = header.frameCount;
    return WalkTags(file, header);
}

bool SwfMovieReader::Read(std::span<const uint8_t> bytes) {
    m_Info = SwfMovieInfo{};
    m_strError.clear();
    // Lets a subclass drop its own results, so one reader can be used for several files.
    Reset();
    SwfFile file;
    return LoadSwfBytes(bytes, file, m_strError) && ReadFile(file);
}

bool SwfMovieReader::Import(const std::string& path) {
    m_Info = SwfMovieInfo{};
    m_strError.clear();
    Reset();
    SwfFile file;
    if (LoadSwfFile(path, file, m_strError) && ReadFile(file)) return true;
    platform::GetHost().Error(m_strError);
    return false;
}

bool SwfMovieReader::KeepBackground(SwfInput& body) {
    const Rgba c = body.ReadRgb();
    if (body.Failed()) return false;
    // Red 0x11, green 0x22 and blue 0x33 give 0x00332211. A body that is too short leaves the
    // background unset.
    m_Info.background =
        static_cast<uint32_t>(c.r) | (static_cast<uint32_t>(c.g) << 8) | (static_cast<uint32_t>(c.b) << 16);
    return true;
}

bool SwfInfoReader::WalkTags(const SwfFile& file, const MovieHeader& header) {
    return WalkTopLevel(file, header, m_strError, [&](const TagHeader& tag, SwfInput& body, bool& damaged) {
        switch (tag.code) {
            case TagCode::ShowFrame:
            case TagCode::FileAttributes:
                return true;
            case TagCode::SetBackgroundColor:
                damaged = !KeepBackground(body);
                // The colour is the last thing wanted, so the walk stops here whether or not it
                // was damaged.
                return false;
            default:
                return false;
        }
    });
}

bool SwfLabelReader::WalkTags(const SwfFile& file, const MovieHeader& header) {
    int frame = 0;
    return WalkTopLevel(file, header, m_strError, [&](const TagHeader& tag, SwfInput& body, bool& damaged) {
        switch (tag.code) {
            case TagCode::End:
                return false;
            case TagCode::ShowFrame:
                // The count is of frames finished, so a label met before the first ShowFrame
                // belongs to frame 0.
                ++frame;
                return true;
            case TagCode::SetBackgroundColor:
                damaged = !KeepBackground(body);
                return !damaged;
            case TagCode::FrameLabel: {
                FrameLabelTag label;
                damaged = !ReadRecord(body, tag.code, label);
                // The first label of a frame wins.
                if (!damaged && (m_Labels.empty() || m_Labels.back().frame != frame))
                    m_Labels.push_back(SwfFrameLabel{std::move(label.name), frame});
                return !damaged;
            }
            default:
                // A sprite's tags lie inside the body of its DefineSprite, which is passed over
                // here, so its frames and labels do not count.
                return true;
        }
    });
}

}  // namespace glim::swf::import
