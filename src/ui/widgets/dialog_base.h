#pragma once
// Dialogs made of pages: a host window shows one of several child pages at one spot of its own
// layout and switches between them. A page lives only as long as its host, ignores Enter and
// Escape, and is told when it is made, shown, hidden and closed. A resizable host is a
// ResizableDialog that also hosts pages.

#include "ui/dialogs/resizable_dialog.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <vector>

namespace glim::ui {

// One page of a host.
class DialogBase : public QDialog {
    Q_OBJECT
public:
    explicit DialogBase(QWidget* parent = nullptr);

    // After the page was made visible; before it is hidden (and first when it is closed); once
    // it is made, placed and enabled; after OnPageHidden and before it goes.
    virtual void OnPageShown() {}
    virtual void OnPageHidden() {}
    virtual void OnPageCreated() {}
    virtual void OnPageClosing() {}

    // Enter and Escape inside a page never close it: they go on to the host, whose default
    // button or Cancel answers them.
    void accept() override {}
    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class PageHostCore;

// The host's record of one page: the three values are the caller's and never read by the host.
struct HostedPage {
    bool created = false;
    bool shown = false;
    int pageId = 0;
    QPointer<DialogBase> page;
    PageHostCore* host = nullptr;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;

    void Select();
    void Deselect();
};

// What every page host does: pages made on demand at the placeholder's top-left, one on view.
// `PageHostDialog` is the plain host; `ResizablePageDialog` the one the user can size.
class PageHostCore {
public:
    virtual ~PageHostCore() = default;

    HostedPage* AddPage(int pageId, int value1 = 0, int value2 = 0, int value3 = 0);
    // Hides the page on view, then shows the page of that id; an id no page has leaves none on
    // view. The page on view is hidden and shown again, with both notices.
    void SelectPage(int pageId);
    void HideCurrentPage();
    // Closes every page in order and forgets the records.
    void DestroyPages();
    // Closes the page (hidden and closing notices, the page object goes); its shown flag stays.
    void ClosePage(HostedPage* record);
    // Closes the page and hands its record to the caller.
    std::unique_ptr<HostedPage> RemovePage(HostedPage* record);
    HostedPage* FindPage(int pageId) const;
    HostedPage* GetFirstPage() const;
    HostedPage* GetCurrentPage() const;
    // The page after the current one, the first after the last; null when none is on view.
    HostedPage* GetNextPage() const;
    void ShowFirstPage();
    void ShowNextPage();
    void ShowPage(HostedPage& record);
    void HidePage(HostedPage& record);

protected:
    // The page object of that id, not yet shown; the host parents and places it.
    virtual DialogBase* CreatePage(int pageId) = 0;
    // Told after a page was shown or hidden by selection.
    virtual void OnPageChanged(int pageId, bool shown) = 0;
    // The host window and the widget whose top-left the pages take (none: the corner).
    virtual QWidget* HostWidget() = 0;
    QWidget* m_pPlaceholder = nullptr;

private:
    std::vector<std::unique_ptr<HostedPage>> m_Pages;
};

class PageHostDialog : public QDialog, public PageHostCore {
    Q_OBJECT
public:
    explicit PageHostDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    ~PageHostDialog() override { DestroyPages(); }

protected:
    QWidget* HostWidget() override { return this; }
};

class ResizablePageDialog : public ResizableDialog, public PageHostCore {
    Q_OBJECT
public:
    ResizablePageDialog(unsigned templateId, platform::AppProfile* profile, QWidget* parent = nullptr)
        : ResizableDialog(templateId, profile, parent) {}
    ~ResizablePageDialog() override { DestroyPages(); }

protected:
    QWidget* HostWidget() override { return this; }
};

}  // namespace glim::ui
