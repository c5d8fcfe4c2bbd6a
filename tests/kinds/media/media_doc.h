#pragma once
// The program's document for the media tests, without key frames; pictures and sounds made by the
// tests in a folder of their own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/system/process.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_kind.h"
#include "kinds/media/media_sound.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/live_doc.h"

namespace glim::media_test {

namespace fs = std::filesystem;

class MediaDoc : public test::LiveDoc {
public:
    explicit MediaDoc(Start start = Start::NoKeyFrames) : LiveDoc(start) {}

    CKeyFrame* NewKeyFrame() {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        CKeyFrame* raw = kf.get();
        MainMovie().AddKeyFrame(std::move(kf));
        return raw;
    }
    // A selected n-sided shape in the frame, filled with the bitmap when one is given.
    NSidedShape* Shape(CKeyFrame* kf, CShapeBitmap* bitmap, const std::string& label = "S1") {
        auto p = std::make_unique<NSidedShape>(label);
        NSidedShape* raw = p.get();
        MainMovie().AddShapeParent(std::move(p));
        if (bitmap) raw->SetShapeBitmap(bitmap);
        auto s = std::make_unique<NSidedByFrame>(raw, 0xFFFFFF, 1, 0, 1);
        s->SetSelected(true);
        std::unique_ptr<ShapeByFrame> state(s.release());
        EXPECT_TRUE(kf->AddShapeNoUndo(state, this));
        return raw;
    }
    template <class T>
    T* AddBitmap(const std::string& file) {
        auto b = std::make_unique<T>();
        b->SetFileName(file);
        T* raw = b.get();
        MainMovie().AddShapeBitmap(std::move(b));
        return raw;
    }
    template <class T>
    T* AddSound(const std::string& file) {
        auto s = std::make_unique<T>(file);
        T* raw = s.get();
        MainMovie().AddSound(std::move(s));
        return raw;
    }
};

// A folder of the test's own under the test temporary folder.
inline fs::path Folder(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("glim_media_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs an outside program (ImageMagick, sox); its exit code.
inline int RunTool(const std::vector<std::string>& argv) {
    std::string error;
    return platform::RunProcess(argv, error);
}

}  // namespace glim::media_test
