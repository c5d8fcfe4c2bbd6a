#include "formats/swf/file_attributes.h"

#include "base/text/string_helpers.h"
#include "formats/swf/tag_codes.h"
namespace glim::swf {

namespace {

// Line breaks go (the parts join without a separator) and the XML specials are escaped; other
// control characters, which XML cannot hold, go too.
std::string CleanForXml(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char ch : text)
        if (ch == '\t' || static_cast<unsigned char>(ch) >= 0x20) kept += ch;
    return app::EscapeMarkup(kept, app::MarkupQuotes::BothNamed);
}

}  // namespace

std::string BuildMetadataXml(std::string_view title, std::string_view description) {
    std::string xml =
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
        "<dc:title>";
    xml += CleanForXml(title);
    xml += "</dc:title><dc:description>";
    xml += CleanForXml(description);
    xml += "</dc:description></rdf:Description></rdf:RDF>";
    return xml;
}

void WriteFileAttributesAndMetadata(SwfWriterBase& w, uint32_t flags, std::string_view title,
                                    std::string_view description) {
    if (w.Version() < 8) return;
    bool hasMeta = !title.empty() || !description.empty();
    w.BeginTag(TagCode::FileAttributes);
    w.WriteU32(flags | (hasMeta ? kFileAttrHasMetadata : 0));
    w.EndTag();
    if (!hasMeta) return;
    w.BeginTag(TagCode::Metadata);
    w.WriteString(BuildMetadataXml(title, description), true);
    w.EndTag();
}

}  // namespace glim::swf
