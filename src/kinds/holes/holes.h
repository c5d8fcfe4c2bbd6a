#pragma once
// Shapes with holes: vertex shapes that stay closed in every key frame, their
// contours (a vertex with the restart flag starts the next one) filled by the
// even-odd rule, so that an inner contour cuts a hole into the outer one.
// Readers of vector pictures make them; no drawing tool does.

#include <memory>
#include <string>

#include "kinds/vertex/vertex_shape.h"

namespace glim {

inline constexpr KindInfo kShapeWHoleKind{"CShapeWHole", "CShapeWHoleByFrame",
                                          KindTrait::VertexShape | KindTrait::OutlineBody};

class CShapeWHole : public ShapeWV {
public:
    static constexpr const char* kClassName = "CShapeWHole";
    CShapeWHole() = default;
    explicit CShapeWHole(const std::string& name) : ShapeWV(name, 1) {}
    ~CShapeWHole() override;

    KindId Kind() const override { return &kShapeWHoleKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
};

class CShapeWHoleByFrame : public ShapeWVByFrame {
public:
    static constexpr const char* kClassName = "CShapeWHoleByFrame";
    CShapeWHoleByFrame() = default;
    CShapeWHoleByFrame(CShapeParent* parent, ColorRef body, std::uint32_t borderThickness, ColorRef border, int filled);
    ~CShapeWHoleByFrame() override;

    KindId Kind() const override { return &kShapeWHoleKind; }
    // A shape with holes is always closed: opening or closing it changes nothing.
    void CloseShape() override {}
    void OpenShape() override {}
    std::unique_ptr<ShapeWVByFrame> Duplicate() const override;
};

}  // namespace glim
