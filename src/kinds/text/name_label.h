#pragma once
// Name labels of the symbols the editor shows as a box (text fields and the
// other placeholder kinds): the symbol's name in a small label font, black or
// white against what is drawn just above the box. The label font and its
// letters live in a scratch movie of their own, so drawing labels never adds
// anything to the document.

#include <memory>
#include <string>

#include "render/frame/frame_draw.h"

namespace glim {

class CFunMovie;
class CShapeFont;

class NameLabels : public draw::NameLabelPainter {
public:
    // `face` and `charSet`: the application's default font.
    explicit NameLabels(std::string face = "DejaVu Sans", int charSet = 0);
    ~NameLabels() override;
    NameLabels(const NameLabels&) = delete;
    NameLabels& operator=(const NameLabels&) = delete;

    // Above the box at (left, top - 2) when it is narrower than the text,
    // otherwise centred inside its top with the base line at top + 11.
    void DrawNameLabel(RasterCanvas& canvas, const std::string& name, int left, int right, int top) override;

    // The label font, made on first use (weight 400, no further flags).
    CShapeFont& LabelFont();

private:
    std::string m_Face;
    int m_nCharSet = 0;
    std::unique_ptr<CFunMovie> m_pMovie;
    CShapeFont* m_pFont = nullptr;
};

}  // namespace glim
