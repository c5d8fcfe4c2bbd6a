#pragma once
// The base of the dialogs and panels the user can resize: the controls it is
// told about follow its right and bottom edges (moved or stretched), it never
// gets smaller than its size when first shown, it shows a size grip, and it
// remembers its size in the application's profile from one run to the next.

#include <QDialog>
#include <QSize>
#include <QString>

#include <vector>

namespace glim::platform {
class AppProfile;
}

namespace glim::ui {

class ResizableDialog : public QDialog {
    Q_OBJECT
public:
    // How a control follows when the dialog grows by (dx, dy).
    enum Anchor : unsigned {
        kMoveRight = 1,     // keeps its distance to the right edge
        kMoveDown = 2,      // keeps its distance to the bottom edge
        kStretchRight = 4,  // its right edge follows (before kMoveRight)
        kStretchDown = 8,   // its bottom edge follows (before kMoveDown)
    };

    // `templateId` names the profile section of the remembered size; `profile`
    // may be null (nothing is remembered then).
    ResizableDialog(unsigned templateId, platform::AppProfile* profile, QWidget* parent = nullptr);

    // Registers a control by its object name; flags of 0 are ignored. A name
    // no child carries is skipped when laying out.
    void AddAnchor(const QString& objectName, unsigned flags);
    // The profile section: the profile id, else the template id, in lower-case hexadecimal.
    QString ProfileSection() const;

    bool m_bRememberSize = true;
    bool m_bGripper = true;
    unsigned m_nProfileId = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct AnchorEntry {
        QString name;
        unsigned flags;
    };
    std::vector<AnchorEntry> m_Anchors;
    unsigned m_nTemplateId;
    platform::AppProfile* m_pProfile;
    int m_nLastWidth = 0;
    int m_nLastHeight = 0;
    bool m_bResized = false;
    bool m_bSizeRestored = false;
    QSize m_MinimumSize;
};

}  // namespace glim::ui
