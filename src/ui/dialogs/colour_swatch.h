#pragma once
// A button that shows a colour (and its transparency) and opens a colour
// dialog when clicked. Which dialog opens is the owner's choice (a chooser
// function), so that a test answers it.

#include <QStyle>
#include <QStyleOptionButton>

#include <functional>
#include <optional>
#include <utility>

#include "geom/color.h"
#include "ui/widgets/owner_drawn_buttons.h"

namespace glim::ui {

struct ChosenColour {
    ColorRef colour = 0;
    int transparency = 0;  // 0 opaque … 255 invisible
};
// Opens a colour dialog preset with a colour; the choice on OK, nothing on Cancel.
using ColourChooser = std::function<std::optional<ChosenColour>(const ChosenColour& current)>;
// The modal colour dialog with its transparency field.
std::optional<ChosenColour> ChooseColourWithDialog(const ChosenColour& current);
// "Color Option", for the colours that have no transparency.
std::optional<ColorRef> ChooseOpaqueColourWithDialog(ColorRef current);
// The same as a swatch's chooser: the transparency stays 0.
std::optional<ChosenColour> ChooseOpaqueSwatchColour(const ChosenColour& current);

// A dialog's colour button: a swatch of its colour (lightened by its transparency) whose click
// runs the chooser; OK takes the chosen colour, Cancel leaves the swatch as it was.
template <class Face>
class ChoosingSwatch : public Face {
public:
    template <class... FaceArgs>
    explicit ChoosingSwatch(const ChosenColour& value, FaceArgs&&... faceArgs)
        : Face(std::forward<FaceArgs>(faceArgs)...) {
        SetValue(value);
        QObject::connect(this, &QAbstractButton::clicked, this, [this] { Choose(); });
    }
    const ChosenColour& Value() const { return m_Value; }
    // The dialogs lay it out as one of their push buttons.
    QSize sizeHint() const override {
        QStyleOptionButton option;
        option.initFrom(this);
        const QSize text = this->fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("XXXX"));
        return this->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this);
    }
    void SetValue(const ChosenColour& value) {
        m_Value = value;
        this->SetColor(value.colour);
        this->SetTransparency(value.transparency);
        this->update();
    }
    // Runs the chooser: OK takes its colour, Cancel leaves the swatch as it was.
    bool Choose() {
        if (!m_Chooser) return false;
        const std::optional<ChosenColour> chosen = m_Chooser(m_Value);
        if (!chosen) return false;
        SetValue(*chosen);
        return true;
    }

    ColourChooser m_Chooser = ChooseColourWithDialog;

private:
    ChosenColour m_Value;
};

// The swatch lightened toward white (the media player, effect, preference and most dialogs).
class ColourSwatch : public ChoosingSwatch<CColorSwatchButton> {
public:
    explicit ColourSwatch(const ChosenColour& value, QWidget* parent = nullptr) : ChoosingSwatch(value, parent) {}
};

// The swatch lightened toward the canvas colour of the current document, read at every draw (the
// drop shadow, the text effects templates and the component detail dialogs).
class CanvasColourSwatch : public ChoosingSwatch<CCanvasSwatchButton> {
public:
    CanvasColourSwatch(const ChosenColour& value, std::function<ColorRef()> canvasColour, QWidget* parent = nullptr)
        : ChoosingSwatch(value, std::move(canvasColour), parent) {}
};

}  // namespace glim::ui
