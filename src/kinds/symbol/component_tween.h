#pragma once
// Tweens of interface components: moved, scaled, turned and recoloured as a
// whole like every symbol instance; a step is shown as the component's box
// with its two diagonals at the step's position. A component kind makes its
// tween (the class of its component) with BuildComponentTweens and draws its
// steps with DrawComponentStep, giving the start state's box.

#include "kinds/symbol/symbol_tween.h"

namespace glim {

namespace draw {
struct StepDrawArgs;
}

class CTweenShapeComponent : public CTweenSymbolShape {
public:
    static constexpr const char* kClassName = "CTweenShapeComponent";
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsComponentTween() const override { return true; }
};

// One tween class per component, named by the component.
template <const char* Name>
class ComponentTween : public CTweenShapeComponent {
public:
    static constexpr const char* kClassName = Name;
    using CTweenShapeComponent::CTweenShapeComponent;
};

inline constexpr char kTweenScrollBarName[] = "CTweenScrollBar";
inline constexpr char kTweenPushButtonName[] = "CTweenPushButton";
inline constexpr char kTweenCheckBoxName[] = "CTweenCheckBox";
inline constexpr char kTweenSliderName[] = "CTweenSlider";
inline constexpr char kTweenListBoxName[] = "CTweenListBox";
inline constexpr char kTweenComboBoxName[] = "CTweenComboBox";
inline constexpr char kTweenScrollPaneName[] = "CTweenScrollPane";
inline constexpr char kTweenSlideShowName[] = "CTweenSlideShow";
inline constexpr char kTweenMediaPlayerName[] = "CTweenMediaPlayer";
using CTweenScrollBar = ComponentTween<kTweenScrollBarName>;
using CTweenPushButton = ComponentTween<kTweenPushButtonName>;
using CTweenCheckBox = ComponentTween<kTweenCheckBoxName>;
using CTweenSlider = ComponentTween<kTweenSliderName>;
using CTweenListBox = ComponentTween<kTweenListBoxName>;
using CTweenComboBox = ComponentTween<kTweenComboBoxName>;
using CTweenScrollPane = ComponentTween<kTweenScrollPaneName>;
using CTweenSlideShow = ComponentTween<kTweenSlideShowName>;
using CTweenMediaPlayer = ComponentTween<kTweenMediaPlayerName>;

// A component kind's tween builder: a Tween of the component's class.
template <class Tween>
int BuildComponentTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    return BuildSymbolTweens(state, args, movie, doc,
                             [](CFunDoc* d, int outline, ColorRef background, ShapeByFrame* start, int steps,
                                ShapeByFrame* end, int kept) -> std::unique_ptr<CTweenSymbolShape> {
                                 return std::make_unique<Tween>(d, outline, background, start, steps, end, kept);
                             });
}

// The box a component's step shows: the start state's width and height; a
// slider is 19 pixels across its track (high when it lies horizontally).
struct ComponentStepBox {
    float width = 0.0f, height = 0.0f;
    bool slider = false;
    bool horizontal = false;
};
void DrawComponentStep(const CTweenShape& tween, int step, const draw::StepDrawArgs& args, ComponentStepBox box);

}  // namespace glim
