#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/swf/swf_writer.h"

namespace glim::swf {

// FileAttributes flag bits.
inline constexpr uint32_t kFileAttrUseNetwork = 0x01;
inline constexpr uint32_t kFileAttrHasMetadata = 0x10;

// The RDF text of the Metadata tag: the title and description, line breaks
// removed and XML-escaped, in a Dublin Core description.
std::string BuildMetadataXml(std::string_view title, std::string_view description);

// For SWF 8 and later: FileAttributes (flags, plus HasMetadata when there is a
// title or description) and, when there is one, Metadata. Earlier versions
// get neither tag.
void WriteFileAttributesAndMetadata(SwfWriterBase& w, uint32_t flags, std::string_view title,
                                    std::string_view description);

}  // namespace glim::swf
