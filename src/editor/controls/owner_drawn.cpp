#include "editor/controls/owner_drawn.h"

#include <cctype>

namespace glim::editor::controls {

PointI HoldMarkerAt(RectI client) {
    // Wide buttons keep the marker a little further in from the corner.
    const int in = client.right - client.left > 30 ? 10 : 7;
    return {client.right - in, client.bottom - in};
}

bool InHoldMarker(PointI marker, PointI at) {
    return at.x >= marker.x && at.x < marker.x + 5 && at.y >= marker.y && at.y < marker.y + 5;
}

ButtonImageChoice ChooseButtonImage(const ButtonImages& images, bool disabled, bool checked) {
    ButtonImageChoice c;
    if (images.normal) c = {ButtonImage::Normal, images.normalOffset, false};
    if (disabled) {
        if (images.disabled)
            c = {ButtonImage::Disabled, images.disabledOffset, false};
        else if (images.normal)
            c.disabledEffect = true;
    }
    if (checked && images.checked) {
        // The checked picture keeps the disabled effect chosen above.
        c.image = ButtonImage::Checked;
        c.offset = images.checkedOffset;
    }
    return c;
}

FlatLook FlatComboLook::Poll(bool pointerInside) {
    if (m_bDown) {
        m_bPolling = false;
        if (!m_bHot) return FlatLook::None;
        m_bHot = false;
        return FlatLook::Pressed;
    }
    if (pointerInside || m_bFocus) {
        m_bPolling = true;
        if (m_bHot) return FlatLook::None;
        m_bHot = true;
        return FlatLook::Hot;
    }
    m_bPolling = false;
    if (!m_bHot) return FlatLook::None;
    m_bHot = false;
    return FlatLook::Flat;
}

FlatLook FlatComboLook::ButtonUp(bool pointerInside) {
    m_bDown = false;
    return pointerInside || m_bFocus ? FlatLook::Hot : FlatLook::Flat;
}

FlatLook FlatComboLook::FocusIn() {
    m_bFocus = true;
    return FlatLook::Hot;
}

FlatLook FlatComboLook::FocusOut() {
    m_bFocus = false;
    return FlatLook::Flat;
}

namespace {

bool StartsWithNoCase(const std::string& item, const std::string& prefix) {
    if (prefix.size() > item.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(item[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

}  // namespace

Completion CompleteFromList(const std::vector<std::string>& items, const std::string& typed, int selStart, int selEnd) {
    Completion c;
    c.text = typed;
    const bool unread = selStart == -1 && selEnd == -1;
    for (size_t i = 0; i < items.size() && c.index < 0; ++i)
        if (StartsWithNoCase(items[i], typed)) c.index = static_cast<int>(i);
    if (c.index >= 0) c.text = items[static_cast<size_t>(c.index)];
    const int n = static_cast<int>(typed.size());
    if (unread || selEnd >= n) {
        c.selStart = n;
        c.selEnd = static_cast<int>(c.text.size());
    } else {
        c.selStart = selStart;
        c.selEnd = selEnd;
    }
    return c;
}

}  // namespace glim::editor::controls
