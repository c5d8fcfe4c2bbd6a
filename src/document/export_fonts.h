#pragma once
// Fonts merged for a published movie: equal fonts of different movies (a text in the main movie
// and one in a clip, each movie holding its own copy of the font) are defined once, from a merged
// copy holding the glyphs of all of them.

#include <memory>
#include <vector>

namespace glim {

class CFunDoc;
class CShapeFont;

class ExportFontMerge {
public:
    ExportFontMerge() = default;
    // The fonts lose their merge pointers and the merged copies go.
    ~ExportFontMerge();
    ExportFontMerge(const ExportFontMerge&) = delete;
    ExportFontMerge& operator=(const ExportFontMerge&) = delete;

    // The fonts of every movie of the main movie's tree and of the linked library clips; each
    // group of two or more equal fonts gets one merged copy that its members point to.
    void Merge(CFunDoc& doc);
    // The same over a given list (in the order the export meets them).
    void Merge(const std::vector<CShapeFont*>& fonts);

    const std::vector<std::unique_ptr<CShapeFont>>& Merged() const { return m_Merged; }

private:
    std::vector<CShapeFont*> m_Members;
    std::vector<std::unique_ptr<CShapeFont>> m_Merged;
};

}  // namespace glim
