/*
 * Turns the bytes of a metafile into a list of decoded records plus the bitmaps they carry.
 * ReadEmfFile loads the whole file and hands it to ReadEmf, which checks the header and then walks
 * the records by their stated sizes, passing a view of one record at a time to DecodeRecord.
 * Raster records put their bitmap in the file's picture list and keep only its index. Results hold
 * copies, so the input buffer may go once reading is done. BmpFileOf works the other way, wrapping
 * a stored bitmap as a standalone .bmp image.
 */
#include "formats/emf/emf_records.h"

#include "base/text/codepage.h"

#include <fstream>
#include <iterator>

namespace glim::formats::emf {

namespace {

// The bytes of one record; every read names its offset and is checked against the record.
class RecordBytes {
public:
    explicit RecordBytes(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    size_t Size() const { return m_bytes.size(); }
    // Comparing length with what is left after offset, rather than adding the two, keeps huge
    // values from wrapping round. For 100 bytes, offset 96 with length 4 passes, while offset 101
    // fails before the subtraction could go below zero.
    bool Has(uint64_t offset, uint64_t length) const { return offset <= Size() && length <= Size() - offset; }
    // Assembled byte by byte, low byte first, so neither host byte order nor alignment matters.
    // Past the end it gives 0, which looks like a real value, so callers need their own Has check
    // to tell a short record from a zero field.
    uint32_t U32(size_t at) const {
        if (!Has(at, 4)) return 0;
        return static_cast<uint32_t>(m_bytes[at]) | static_cast<uint32_t>(m_bytes[at + 1]) << 8 |
               static_cast<uint32_t>(m_bytes[at + 2]) << 16 | static_cast<uint32_t>(m_bytes[at + 3]) << 24;
    }
    int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    uint16_t U16(size_t at) const {
        if (!Has(at, 2)) return 0;
        return static_cast<uint16_t>(m_bytes[at] | m_bytes[at + 1] << 8);
    }
    // The cast through int16_t restores the sign: stored 0xFFFE becomes -2, not 65534.
    int16_t I16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    RectL Rect(size_t at) const { return RectL{I32(at), I32(at + 4), I32(at + 8), I32(at + 12)}; }
    PointL Point(size_t at) const { return PointL{I32(at), I32(at + 4)}; }
    // Unlike the number reads, this does not check the range itself; call Has for the same offset
    // and length first.
    std::span<const uint8_t> Slice(size_t at, size_t length) const { return m_bytes.subspan(at, length); }

private:
    std::span<const uint8_t> m_bytes;
};

// Keeps the low three bytes and drops the fourth, so 0x02FF8040 becomes 0xFF8040.
ColorRef ColorAt(const RecordBytes& r, size_t at) { return r.U32(at) & 0xFFFFFF; }

// count points of 8 (32-bit) or 4 (16-bit) bytes from `at`; false when the record holds fewer.
bool ReadPoints(const RecordBytes& r, size_t at, uint64_t count, bool wide, std::vector<PointL>& out) {
    const uint64_t size = wide ? 8 : 4;
    // The product is formed in 64 bits, so a 32-bit count cannot overflow it. Testing before
    // reserve also means that a false count never causes a large allocation.
    if (!r.Has(at, count * size)) return false;
    out.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        const size_t p = at + static_cast<size_t>(i * size);
        out.push_back(wide ? r.Point(p) : PointL{r.I16(p), r.I16(p + 2)});
    }
    return true;
}

// A raster record's source picture, when it has one; false when its offsets lie.
bool ReadPicture(const RecordBytes& r, size_t offBmi, size_t offBits, EmfPicture& picture, bool& hasPicture) {
    // Each pair is an offset counted from the start of the record, followed by a size in bytes.
    const uint32_t bmiOffset = r.U32(offBmi), bmiSize = r.U32(offBmi + 4);
    const uint32_t bitsOffset = r.U32(offBits), bitsSize = r.U32(offBits + 4);
    hasPicture = false;
    if (bmiSize == 0) return true;  // no source bitmap (a pattern fill of the destination)
    if (!r.Has(bmiOffset, bmiSize) || !r.Has(bitsOffset, bitsSize)) return false;
    const std::span<const uint8_t> bmi = r.Slice(bmiOffset, bmiSize);
    const std::span<const uint8_t> bits = r.Slice(bitsOffset, bitsSize);
    picture.bitmapInfo.assign(bmi.begin(), bmi.end());
    picture.bits.assign(bits.begin(), bits.end());
    hasPicture = true;
    return true;
}

// Decodes the fields of one record; false for a record whose counts or offsets do not fit it.
bool DecodeRecord(const RecordBytes& r, EmfRecord& record, EmfFile& file) {
    const uint32_t type = record.type;
    switch (type) {
        case EMR_POLYBEZIER:
        case EMR_POLYGON:
        case EMR_POLYLINE:
        case EMR_POLYBEZIERTO:
        case EMR_POLYLINETO:
            // The length test must come first: in a record shorter than 28 bytes the count would
            // read as 0 and the record would pass as an empty shape.
            return r.Has(0, 28) && ReadPoints(r, 28, r.U32(24), true, record.points);
        case EMR_POLYBEZIER16:
        case EMR_POLYGON16:
        case EMR_POLYLINE16:
        case EMR_POLYBEZIERTO16:
        case EMR_POLYLINETO16:
            return r.Has(0, 28) && ReadPoints(r, 28, r.U32(24), false, record.points);
        case EMR_POLYPOLYLINE:
        case EMR_POLYPOLYGON:
        case EMR_POLYPOLYLINE16:
        case EMR_POLYPOLYGON16: {
            if (!r.Has(0, 32)) return false;
            const uint64_t polygons = r.U32(24), points = r.U32(28);
            // Bounding the count table by the record first also bounds the loop and the growth of
            // polyCounts.
            if (!r.Has(32, polygons * 4)) return false;
            uint64_t total = 0;
            for (uint64_t i = 0; i < polygons; ++i) {
                const uint32_t count = r.U32(32 + static_cast<size_t>(i * 4));
                total += count;
                record.polyCounts.push_back(count);
            }
            // The polygons take their points in turn from the one array.
            if (total > points) return false;
            const bool wide = type == EMR_POLYPOLYLINE || type == EMR_POLYPOLYGON;
            // The points start right after the count table. With two polygons of 3 and 4 points,
            // the counts lie at 32 and 36, the points start at 40, and the stated total must be at
            // least 7. Spare points beyond the sum are still read.
            return ReadPoints(r, 32 + static_cast<size_t>(polygons * 4), points, wide, record.points);
        }
        case EMR_SETWINDOWEXTEX:
        case EMR_SETWINDOWORGEX:
        case EMR_SETVIEWPORTEXTEX:
        case EMR_SETVIEWPORTORGEX:
        case EMR_MOVETOEX:
        case EMR_LINETO:
            if (!r.Has(8, 8)) return false;
            record.points.push_back(r.Point(8));
            return true;
        case EMR_SETMAPMODE:
            record.mode = r.U32(8);
            return r.Has(8, 4);
        case EMR_SELECTOBJECT:
        case EMR_DELETEOBJECT:
            record.index = r.U32(8);
            return r.Has(8, 4);
        case EMR_CREATEPEN:
            record.index = r.U32(8);
            record.style = r.U32(12);
            // Only the first of the two width values is used; the one at 20 is passed over, which
            // is why the colour is at 24.
            record.width = r.I32(16);
            record.color = ColorAt(r, 24);
            return r.Has(0, 28);
        case EMR_EXTCREATEPEN: {
            if (!r.Has(0, 52)) return false;
            record.index = r.U32(8);
            record.style = r.U32(28);
            record.width = static_cast<int32_t>(r.U32(32));
            record.color = ColorAt(r, 40);
            // The optional pattern bitmap and the dash entries must lie inside the record.
            const uint32_t bmiSize = r.U32(16), bitsSize = r.U32(24);
            if ((bmiSize && !r.Has(r.U32(12), bmiSize)) || (bitsSize && !r.Has(r.U32(20), bitsSize))) return false;
            // The dash entries, 4 bytes each from 52, are checked but not kept, and neither is the
            // pattern bitmap.
            return r.Has(52, static_cast<uint64_t>(r.U32(48)) * 4);
        }
        case EMR_CREATEBRUSHINDIRECT:
            record.index = r.U32(8);
            record.style = r.U32(12);
            record.color = ColorAt(r, 16);
            return r.Has(0, 24);
        case EMR_RECTANGLE:
        case EMR_ELLIPSE:
            record.box = r.Rect(8);
            return r.Has(8, 16);
        case EMR_BITBLT:
        case EMR_STRETCHBLT:
        case EMR_SETDIBITSTODEVICE:
        case EMR_STRETCHDIBITS: {
            EmfPicture p;
            size_t offBmi = 0, offBits = 0, fixedSize = 0;
            // Every picture record places it at the same offsets; the rest differs.
            p.xDest = r.I32(24);
            p.yDest = r.I32(28);
            if (type == EMR_BITBLT || type == EMR_STRETCHBLT) {
                fixedSize = type == EMR_BITBLT ? 100 : 108;
                p.cxDest = r.I32(32);
                p.cyDest = r.I32(36);
                p.rop = r.U32(40);
                p.xSrc = r.I32(44);
                p.ySrc = r.I32(48);
                p.usage = r.U32(80);
                offBmi = 84;
                offBits = 92;
                // A plain bit block transfer has no source size of its own, so it takes that of
                // the destination.
                p.cxSrc = type == EMR_STRETCHBLT ? r.I32(100) : p.cxDest;
                p.cySrc = type == EMR_STRETCHBLT ? r.I32(104) : p.cyDest;
            } else {
                fixedSize = type == EMR_SETDIBITSTODEVICE ? 76 : 80;
                p.xSrc = r.I32(32);
                p.ySrc = r.I32(36);
                p.cxSrc = r.I32(40);
                p.cySrc = r.I32(44);
                offBmi = 48;
                offBits = 56;
                p.usage = r.U32(64);
                if (type == EMR_STRETCHDIBITS) {
                    p.rop = r.U32(68);
                    p.cxDest = r.I32(72);
                    p.cyDest = r.I32(76);
                } else {
                    // This record type is drawn unscaled and stores only a source size, which
                    // therefore serves as the destination size too. Its rop stays 0.
                    p.cxDest = p.cxSrc;
                    p.cyDest = p.cySrc;
                }
            }
            // Without this test a cut-off record would read its bitmap size as 0 and be accepted
            // as one without a picture.
            if (!r.Has(0, fixedSize)) return false;
            bool hasPicture = false;
            if (!ReadPicture(r, offBmi, offBits, p, hasPicture)) return false;
            if (hasPicture) {
                // The index is taken before the push, so it names the element about to be added.
                // Nothing can fail after this point, so a rejected record leaves no stray entry in
                // the list.
                record.picture = static_cast<int>(file.pictures.size());
                file.pictures.push_back(std::move(p));
            }
            return true;
        }
        case EMR_EXTTEXTOUTA:
        case EMR_EXTTEXTOUTW: {
            if (!r.Has(0, 76)) return false;
            record.points.push_back(r.Point(36));
            const uint64_t chars = r.U32(44), offset = r.U32(48);
            const bool wide = type == EMR_EXTTEXTOUTW;
            // The count is in characters, so wide text needs twice as many bytes: 5 characters at
            // offset 76 need a record of at least 86 bytes.
            if (!r.Has(offset, chars * (wide ? 2 : 1))) return false;
            if (wide) {
                std::u16string units;
                for (uint64_t i = 0; i < chars; ++i)
                    units.push_back(static_cast<char16_t>(r.U16(static_cast<size_t>(offset + i * 2))));
                record.text = platform::Utf16ToUtf8(units);
            } else {
                const auto bytes = r.Slice(static_cast<size_t>(offset), static_cast<size_t>(chars));
                record.text = platform::ToUtf8Lossy(std::string(bytes.begin(), bytes.end()), platform::CP_1252);
            }
            return true;
        }
        default:
            return true;  // nothing more is read of the other records
    }
}

}  // namespace

EmfReadResult ReadEmf(std::span<const uint8_t> bytes) {
    EmfReadResult result;
    const RecordBytes all(bytes);
    // The first record is the header, with the format's signature.
    const uint32_t headerSize = all.U32(4);
    if (!all.Has(0, 88) || all.U32(0) != EMR_HEADER || all.U32(40) != kEmfSignature || headerSize < 88 ||
        headerSize % 4 != 0 || !all.Has(0, headerSize)) {
        result.message = kEmfWrongFormatMessage;
        return result;
    }
    EmfFile& file = result.file;
    file.header.bounds = all.Rect(8);
    file.header.frame = all.Rect(24);
    file.header.version = all.U32(44);
    file.header.bytes = all.U32(48);
    file.header.records = all.U32(52);
    file.header.handles = all.U16(56);

    // Starting at 0 puts the header itself through the loop, so it becomes the first entry of
    // records.
    size_t offset = 0;
    while (all.Has(offset, 8)) {
        const uint32_t type = all.U32(offset), size = all.U32(offset + 4);
        // A record shorter than its own type and size, or reaching past the end of the file,
        // leaves nothing after it that can be trusted.
        if (size < 8 || size % 4 != 0 || !all.Has(offset, size)) {
            ++file.damagedRecords;
            break;
        }
        EmfRecord record;
        record.type = type;
        // The view ends with this record, so its offsets are relative to it and cannot reach into
        // the next one.
        if (DecodeRecord(RecordBytes(bytes.subspan(offset, size)), record, file))
            file.records.push_back(std::move(record));
        else
            ++file.damagedRecords;
        // Moves on even when decoding failed, since the size itself was sound. Sizes of at least 8
        // guarantee that the loop advances.
        offset += size;
        if (type == EMR_EOF) break;
    }
    // Damaged records do not make the read fail; callers learn of them from damagedRecords.
    result.ok = true;
    return result;
}

EmfReadResult ReadEmfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        EmfReadResult result;
        result.message = kEmfOpenFailedMessage;
        return result;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadEmf(bytes);
}

std::vector<uint8_t> BmpFileOf(const EmfPicture& picture) {
    const uint64_t headerSize = picture.bitmapInfo.size() >= 4 ? RecordBytes(picture.bitmapInfo).U32(0) : 0;
    // The bitmap header states its own length in its first four bytes. That length must be at
    // least 12 and lie within the stored data, otherwise the result is empty.
    if (headerSize < 12 || headerSize > picture.bitmapInfo.size()) return {};
    const uint64_t total = 14 + picture.bitmapInfo.size() + picture.bits.size();
    if (total > 0xFFFFFFFFu) return {};
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(total));
    auto u16 = [&](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    u32(static_cast<uint32_t>(total));
    u32(0);
    // Where the pixel bits begin: the 14-byte file header plus the bitmap information. A 40-byte
    // header with two 4-byte palette entries gives 14 + 48 = 62.
    u32(static_cast<uint32_t>(14 + picture.bitmapInfo.size()));
    out.insert(out.end(), picture.bitmapInfo.begin(), picture.bitmapInfo.end());
    out.insert(out.end(), picture.bits.begin(), picture.bits.end());
    return out;
}

}  // namespace glim::formats::emf
