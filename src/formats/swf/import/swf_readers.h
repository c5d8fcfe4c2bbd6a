#pragma once
// The two reduced readers of SWF files: the info reader gives the web-page
// writers and the players a movie's size, frame rate, frame count, version and
// background colour; the label reader gives the slide-show import and the
// content dialog the same and the frame labels of the main timeline.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/swf/import/swf_file.h"
#include "formats/swf/import/swf_input.h"

namespace glim::swf::import {

struct SwfMovieInfo {
    int version = 4;
    int width = 0, height = 0;  // pixels
    int frameRate = 0;          // whole frames per second
    int frameCount = 0;         // from the header
    // 0x00BBGGRR (red in the low byte), when the reader met SetBackgroundColor.
    std::optional<uint32_t> background;
};

struct SwfFrameLabel {
    std::string label;
    int frame = 0;  // 0 is the first frame
};

// What both readers share: loading, the header and the failure.
class SwfMovieReader {
public:
    virtual ~SwfMovieReader() = default;

    // False when the file cannot be read (the message is shown) or is damaged
    // before the walk ends; the header fields read stay in Info().
    bool Import(const std::string& path);
    // The same for a file in memory, without a message box.
    bool Read(std::span<const uint8_t> bytes);

    const SwfMovieInfo& Info() const { return m_Info; }
    const std::string& Error() const { return m_strError; }

protected:
    // The walk over the top-level tags after the header.
    virtual bool WalkTags(const SwfFile& file, const MovieHeader& header) = 0;
    virtual void Reset() {}
    // Keeps the colour of a SetBackgroundColor body; false when it is damaged.
    bool KeepBackground(SwfInput& body);

    SwfMovieInfo m_Info;
    std::string m_strError;

private:
    bool ReadFile(const SwfFile& file);
};

// Reads the header, then the tags up to SetBackgroundColor: ShowFrame and
// FileAttributes are passed over, any other tag ends the walk (so a movie
// whose colour comes after such a tag has none here).
class SwfInfoReader : public SwfMovieReader {
protected:
    bool WalkTags(const SwfFile& file, const MovieHeader& header) override;
};

// Reads the header and walks the main timeline's tags to End: frames are
// counted, SetBackgroundColor is kept and the walk goes on, and each frame's
// first FrameLabel is kept with its frame number.
class SwfLabelReader : public SwfMovieReader {
public:
    const std::vector<SwfFrameLabel>& Labels() const { return m_Labels; }

protected:
    bool WalkTags(const SwfFile& file, const MovieHeader& header) override;
    void Reset() override { m_Labels.clear(); }

private:
    std::vector<SwfFrameLabel> m_Labels;
};

}  // namespace glim::swf::import
