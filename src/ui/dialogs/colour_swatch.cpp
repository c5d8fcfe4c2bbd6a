#include "ui/dialogs/colour_swatch.h"

#include <QColorDialog>

namespace glim::ui {

namespace {

QColor ToQColor(const ChosenColour& c) {
    return QColor(static_cast<int>(c.colour & 0xFF), static_cast<int>((c.colour >> 8) & 0xFF),
                  static_cast<int>((c.colour >> 16) & 0xFF), 255 - c.transparency);
}

}  // namespace

std::optional<ChosenColour> ChooseColourWithToolkit(const ChosenColour& current) {
    const QColor chosen = QColorDialog::getColor(ToQColor(current), nullptr, QString(), QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid()) return std::nullopt;
    return ChosenColour{MakeRgb(chosen.red(), chosen.green(), chosen.blue()), 255 - chosen.alpha()};
}

std::optional<ColorRef> ChooseOpaqueColourWithToolkit(ColorRef current) {
    const QColor chosen = QColorDialog::getColor(ToQColor({current, 0}));
    if (!chosen.isValid()) return std::nullopt;
    return MakeRgb(chosen.red(), chosen.green(), chosen.blue());
}

ColourSwatch::ColourSwatch(const ChosenColour& value, QWidget* parent) : QPushButton(parent) {
    SetValue(value);
    connect(this, &QPushButton::clicked, this, [this] { Choose(); });
}

void ColourSwatch::SetValue(const ChosenColour& value) {
    m_Value = value;
    setStyleSheet(QString("background-color: %1").arg(ToQColor({value.colour, 0}).name()));
    update();
}

bool ColourSwatch::Choose() {
    if (!m_Chooser) return false;
    std::optional<ChosenColour> chosen = m_Chooser(m_Value);
    if (!chosen) return false;
    SetValue(*chosen);
    return true;
}

}  // namespace glim::ui
