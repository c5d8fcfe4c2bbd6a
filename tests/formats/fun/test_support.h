#pragma once
// A document context that records its messages and reads the format's own
// records, and a reader kind that files
// nothing, for tests of the format without a model.

#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_file.h"
#include "support/kind_registries.h"

namespace glim::test {

class RecordingDoc : public FunDocContext {
public:
    RecordingDoc() { AddCoreTags(Kinds()); }
    std::vector<std::string> messages;
    std::vector<std::string> traces;
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void TraceToBugReport(const std::string& text) override { traces.push_back(text); }
};

// The text as a gzip file holds it (level 9).
inline std::string Gzip(const std::string& text) {
    z_stream zs{};
    deflateInit2(&zs, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&zs, text.size()), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

class PlainReader : public CFunFile {
public:
    PlainReader(FunDocContext& doc, std::string file, bool open = true)
        : CFunFile(doc, std::move(file)), m_open(open) {}
    bool IsDocumentOpen() const override { return m_open; }
    bool PlaceInGroup(std::unique_ptr<ShapeByFrame>&, CKeyFrame*) override { return false; }
    void AddToKeyFrame(std::unique_ptr<ShapeByFrame>&, CKeyFrame*) override {}
    void AddBone(std::unique_ptr<CBonesByFrame>&, CSkeleton*) override {}

private:
    bool m_open;
};

}  // namespace glim::test
