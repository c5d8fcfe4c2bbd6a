#pragma once
// A button that shows a colour (and its transparency) and opens a colour
// dialog when clicked. Which dialog opens is the owner's choice (a chooser
// function), so that a test answers it.

#include <QPushButton>

#include <functional>
#include <optional>

#include "geom/color.h"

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

class ColourSwatch : public QPushButton {
    Q_OBJECT
public:
    explicit ColourSwatch(const ChosenColour& value, QWidget* parent = nullptr);
    const ChosenColour& Value() const { return m_Value; }
    void SetValue(const ChosenColour& value);
    // Runs the chooser: OK takes its colour, Cancel leaves the swatch as it was.
    bool Choose();

    ColourChooser m_Chooser = ChooseColourWithDialog;

protected:
    // A raised swatch of the colour, lightened by its transparency; pressed, it sinks.
    void paintEvent(QPaintEvent* event) override;

private:
    ChosenColour m_Value;
};

}  // namespace glim::ui
