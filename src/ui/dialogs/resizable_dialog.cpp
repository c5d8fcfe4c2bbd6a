/*
 * Moves and stretches registered child controls by the difference between two successive sizes,
 * and stores the dialog's size in the profile. Each showing is a cycle: resizeEvent records a
 * first size as the baseline, showEvent fixes the minimum and restores the stored size, and
 * hideEvent saves and resets the state for the next showing.
 */
#include "ui/dialogs/resizable_dialog.h"

#include <QResizeEvent>
#include <QWidget>

#include "base/settings/profile.h"

namespace glim::ui {

ResizableDialog::ResizableDialog(unsigned templateId, platform::AppProfile* profile, QWidget* parent)
    : QDialog(parent), m_nTemplateId(templateId), m_pProfile(profile) {}

void ResizableDialog::AddAnchor(const QString& objectName, unsigned flags) {
    // Only the low 16 bits count: 0x10004 is kept as 4, and 0x10000 is dropped as if it were 0.
    if ((flags & 0xFFFFu) == 0) return;
    m_Anchors.push_back({objectName, flags & 0xFFFFu});
}

QString ResizableDialog::ProfileSection() const {
    // A template id of 418 with no profile id gives the section "1a2".
    return QString::number(m_nProfileId ? m_nProfileId : m_nTemplateId, 16);
}

void ResizableDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setSizeGripEnabled(m_bGripper);
    if (m_bSizeRestored) return;
    m_bSizeRestored = true;
    // The size it is first shown at is the smallest it may get, also when it is shown again
    // at the size the user gave it.
    if (m_MinimumSize.isEmpty()) m_MinimumSize = size();
    setMinimumSize(m_MinimumSize);
    if (!m_bRememberSize || !m_pProfile) return;
    const std::string section = ProfileSection().toStdString();
    const int cx = m_pProfile->GetProfileInt(section, "CX", 0);
    const int cy = m_pProfile->GetProfileInt(section, "CY", 0);
    // A missing entry reads as 0 and leaves the size alone. The minimum is already set, so Qt
    // raises a smaller stored size to it.
    if (cx > 0 && cy > 0) resize(cx, cy);
}

void ResizableDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (isMinimized()) return;
    const int cx = event->size().width(), cy = event->size().height();
    const int dx = cx - m_nLastWidth, dy = cy - m_nLastHeight;
    // A last width of 0 means there is no baseline yet. After 400 is recorded, a width of 430
    // gives dx = 30 for the anchored controls.
    if (m_nLastWidth != 0) {
        m_bResized = true;
        for (const AnchorEntry& a : m_Anchors) {
            auto* control = findChild<QWidget*>(a.name);
            if (!control) continue;
            QRect r = control->geometry();
            if (a.flags & kStretchRight) {
                r.setRight(r.right() + dx);
            } else if (a.flags & kMoveRight) {
                r.translate(dx, 0);
            }
            if (a.flags & kStretchDown) {
                r.setBottom(r.bottom() + dy);
            } else if (a.flags & kMoveDown) {
                r.translate(0, dy);
            }
            control->setGeometry(r);
        }
    }
    m_nLastWidth = cx;
    m_nLastHeight = cy;
}

void ResizableDialog::hideEvent(QHideEvent* event) {
    // A showing without a size change after the baseline writes nothing.
    if (m_bRememberSize && m_pProfile && m_bResized && m_nLastWidth != 0 && m_nLastHeight != 0) {
        const std::string section = ProfileSection().toStdString();
        m_pProfile->WriteProfileInt(section, "CX", width());
        m_pProfile->WriteProfileInt(section, "CY", height());
    }
    // The same dialog object can be shown again from here.
    m_nLastWidth = m_nLastHeight = 0;
    m_bResized = false;
    m_bSizeRestored = false;
    QDialog::hideEvent(event);
}

}  // namespace glim::ui
