#pragma once
// Error handling for libjpeg decompression: a fatal error jumps back to the
// caller's setjmp(failure.jump) with libjpeg's message in failure.text;
// warnings (data cut short, a stray marker) are not printed, so a damaged
// picture is still given as far as it goes; a progressive image that asks for
// more scans than real images use is refused as a fatal error.
//
//     jpeg_decompress_struct cinfo;
//     JpegFailure failure;
//     jpeg_progress_mgr progress;
//     PrepareJpegFailure(cinfo, failure, progress);
//     if (setjmp(failure.jump)) { jpeg_destroy_decompress(&cinfo); ... failure.text ... }
//     jpeg_create_decompress(&cinfo);
//     cinfo.progress = &progress;

// clang-format off
#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <jpeglib.h>
// clang-format on

namespace glim {

struct JpegFailure {
    jpeg_error_mgr mgr;  // first: libjpeg hands the handlers this address
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

// Points cinfo's error handling at failure and progress's monitor at the scan limit.
void PrepareJpegFailure(jpeg_decompress_struct& cinfo, JpegFailure& failure, jpeg_progress_mgr& progress);

}  // namespace glim
