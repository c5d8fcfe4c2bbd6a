/*
 * Compresses a picture with libjpeg into a byte vector, as a tables stream, an image stream or
 * both in turn. EncodeJpeg sets up the error handler and the destination, then feeds the picture
 * row by row, while libjpeg calls back to grow the vector and to trim it when a stream ends. An
 * error inside libjpeg jumps back into EncodeJpeg, which cleans up and returns false with an empty
 * vector.
 */
#include "formats/swf/jpeg_data.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

namespace glim::swf {

namespace {

// mgr must stay the first member: libjpeg knows only its address, and ErrorExit casts that back to
// reach the jump buffer.
struct ErrorManager {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, so it leaves by the jump.
void ErrorExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1); }

// Warnings are of no use to a compression from memory.
void Quiet(j_common_ptr, int) {}

constexpr size_t kWindow = 4096;

// A destination that appends to a vector in windows of 4096 bytes.
struct VectorDestination {
    jpeg_destination_mgr mgr;
    std::vector<uint8_t>* out;
};

// Opens the next window after what is written: at the start of each stream, and whenever the
// whole window is full.
void NextWindow(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    const size_t used = d->out->size();
    // Growing can move the vector's data, so the write pointer is taken anew from data() each
    // time.
    d->out->resize(used + kWindow);
    d->mgr.next_output_byte = d->out->data() + used;
    d->mgr.free_in_buffer = kWindow;
}

boolean EmptyBuffer(j_compress_ptr cinfo) {
    NextWindow(cinfo);
    return TRUE;
}

// Cuts off the unused end of the last window: a first stream of 5000 bytes has opened 8192, leaves
// 3192 free and is trimmed to 5000. A second stream then starts right behind it.
void TermDestination(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    d->out->resize(d->out->size() - d->mgr.free_in_buffer);
    d->mgr.free_in_buffer = 0;
}

}  // namespace

bool EncodeJpeg(const PictureView& picture, int quality, bool premultiply, JpegStreams streams,
                std::vector<uint8_t>& out, JpegError& error) {
    out.clear();
    const bool image = streams != JpegStreams::TablesOnly;
    // libjpeg itself refuses sides beyond what JPEG can hold.
    if (image && (picture.width <= 0 || picture.height <= 0 ||
                  picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height)) {
        error = {0, "the picture holds no pixels"};
        return false;
    }
    jpeg_compress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = ErrorExit;
    err.mgr.emit_message = Quiet;
    VectorDestination dest;
    dest.mgr.init_destination = NextWindow;
    dest.mgr.empty_output_buffer = EmptyBuffer;
    dest.mgr.term_destination = TermDestination;
    dest.out = &out;
    // Everything the jump back may meet is made before setjmp.
    std::vector<JSAMPLE> row(image ? static_cast<size_t>(picture.width) * 3 : 0);
    // After a jump the rest of the function is skipped without running destructors, so no object
    // that needs one may be created below this point. The vector may hold a partial stream in
    // untrimmed windows and is emptied.
    if (setjmp(err.jump)) {
        char text[JMSG_LENGTH_MAX] = {};
        (*cinfo.err->format_message)(reinterpret_cast<j_common_ptr>(&cinfo), text);
        error = {cinfo.err->msg_code, text};
        jpeg_destroy_compress(&cinfo);
        out.clear();
        return false;
    }
    jpeg_create_compress(&cinfo);
    // jpeg_create_compress clears the struct except for its error manager, so the destination can
    // be set only after it.
    cinfo.dest = &dest.mgr;
    // Tables alone may be asked for without a picture; the sides are then at least 1.
    cinfo.image_width = static_cast<JDIMENSION>(std::max(picture.width, 1));
    cinfo.image_height = static_cast<JDIMENSION>(std::max(picture.height, 1));
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above, and they set a quality of their
    // own, so jpeg_set_quality has to follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::clamp(quality, 0, 100), TRUE);
    if (streams != JpegStreams::ImageOnly) jpeg_write_tables(&cinfo);  // also marks the tables as written
    if (image) {
        // The image stream repeats the tables unless it goes without them.
        if (streams == JpegStreams::ImageOnly) jpeg_suppress_tables(&cinfo, TRUE);
        // TRUE marks the tables as unsent again, so the image stream is complete in itself. An
        // ImageOnly stream can be decoded only with tables made at the same quality.
        jpeg_start_compress(&cinfo, streams == JpegStreams::TablesThenImage ? TRUE : FALSE);
        const bool withAlpha = premultiply && !picture.alpha.empty();
        while (cinfo.next_scanline < cinfo.image_height) {
            const size_t y = cinfo.next_scanline;
            const uint32_t* src = picture.pixels.data() + y * static_cast<size_t>(picture.width);
            for (int x = 0; x < picture.width; ++x) {
                // Red, green and blue come from the low 24 bits and the top byte is ignored:
                // 0x00FF8040 gives 255, 128 and 64.
                uint8_t r = static_cast<uint8_t>(src[x] >> 16), g = static_cast<uint8_t>(src[x] >> 8),
                        b = static_cast<uint8_t>(src[x]);
                if (withAlpha) {
                    const uint8_t a = picture.alpha[y * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
                    r = PremultiplyChannel(r, a);
                    g = PremultiplyChannel(g, a);
                    b = PremultiplyChannel(b, a);
                }
                row[static_cast<size_t>(x) * 3] = r;
                row[static_cast<size_t>(x) * 3 + 1] = g;
                row[static_cast<size_t>(x) * 3 + 2] = b;
            }
            JSAMPROW rp = row.data();
            // This advances next_scanline, which ends the loop.
            jpeg_write_scanlines(&cinfo, &rp, 1);
        }
        jpeg_finish_compress(&cinfo);
    }
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace glim::swf
