#include "formats/swf/file_attributes.h"

#include "formats/swf/tag_codes.h"
namespace glim::swf {

namespace {

// Line breaks go (the parts join without a separator) and the XML
// specials are escaped; other control characters, which XML cannot hold, go too.
std::string CleanForXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\t':
                out += ch;
                break;
            default:
                if (static_cast<unsigned char>(ch) >= 0x20) out += ch;
                break;
        }
    }
    return out;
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
