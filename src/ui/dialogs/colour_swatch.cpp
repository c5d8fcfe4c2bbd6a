/*
 * Runs the modal colour dialogs behind the swatch buttons and returns the choice as an optional,
 * empty on Cancel.
 */
#include "ui/dialogs/colour_swatch.h"

#include "editor/colour/colour_dialog.h"
#include "editor/colour/colour_members.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/widgets/owner_drawn_buttons.h"

namespace glim::ui {

std::optional<ChosenColour> ChooseColourWithDialog(const ChosenColour& current) {
    // OK hands the swatch its colour and transparency.
    std::optional<ChosenColour> chosen;
    // The callback writes into chosen by reference, so chosen is declared first and outlives the
    // dialog. With null settings the window's place is not kept.
    ColourFillDialog dialog(
        std::make_unique<editor::colour::SwatchColourDialog>(current.colour, current.transparency,
                                                             [&chosen](ColorRef colour, int transparency) {
                                                                 chosen = ChosenColour{colour, transparency};
                                                             }),
        0, nullptr, nullptr);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return chosen;
}

std::optional<ColorRef> ChooseOpaqueColourWithDialog(ColorRef current) {
    return ChooseColourWithOptionDialog(current, nullptr);
}

// The incoming transparency is dropped: a swatch at 128 comes back at 0, opaque, after OK, while
// Cancel returns nothing.
std::optional<ChosenColour> ChooseOpaqueSwatchColour(const ChosenColour& current) {
    const std::optional<ColorRef> chosen = ChooseColourWithOptionDialog(current.colour, nullptr);
    return chosen ? std::optional<ChosenColour>(ChosenColour{*chosen, 0}) : std::nullopt;
}

}  // namespace glim::ui
