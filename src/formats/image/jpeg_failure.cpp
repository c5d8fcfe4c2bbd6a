/*
 * Turns libjpeg's fatal errors, and files with too many scans, into a longjmp back to the caller,
 * leaving the reason in the same JpegFailure that libjpeg holds as its error manager.
 */
#include "formats/image/jpeg_failure.h"

namespace glim {

namespace {

void JpegFatal(j_common_ptr cinfo) {
    auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, failure->text);
    std::longjmp(failure->jump, 1);
}

void JpegWarning(j_common_ptr, int) {}

constexpr int kMaxJpegScans = 1000;

void JpegProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) {
        auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
        std::snprintf(failure->text, sizeof failure->text, "too many scans");
        std::longjmp(failure->jump, 1);
    }
}

}  // namespace

void PrepareJpegFailure(jpeg_decompress_struct& cinfo, JpegFailure& failure, jpeg_progress_mgr& progress) {
    failure.text[0] = '\0';
    // Fills in the whole set of default handlers, so it must run before the two replacements below
    // or it would overwrite them.
    cinfo.err = jpeg_std_error(&failure.mgr);
    failure.mgr.error_exit = JpegFatal;
    failure.mgr.emit_message = JpegWarning;
    progress.progress_monitor = JpegProgress;
}

}  // namespace glim
