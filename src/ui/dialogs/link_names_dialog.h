#pragma once
// "Link Names": the sheet of the document's movie clips, sounds and images with the names scripts
// attach them by. The Sounds and Images pages add an asset from a file, delete one, and rename
// the selected one through "Symbol Link Name".

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/movie_link_names.h"

class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace glim::ui {

class MovieClipsPage;

// "Symbol Link Name" on a name: the name typed, nothing on Cancel.
std::optional<std::string> AskSymbolLinkName(QWidget* parent, const std::string& current);
// What the three pages share: the two-column list of one selectable row, its rows, and its
// columns scaled to its width.
QTreeWidget* MakeLinkNameList(QWidget* page);
void ShowLinkNameRows(QTreeWidget* list, const std::vector<editor::MovieClipLinkRow>& rows);
void ScaleLinkNameColumns(QTreeWidget* list);

class MediaLinkPage : public QWidget {
    Q_OBJECT
public:
    MediaLinkPage(CFunDoc& doc, editor::MediaLinkKind kind, QWidget* parent = nullptr);

    std::function<std::optional<std::string>(const std::string&)> onLinkNameDialog;
    // The file dialog of Add: the chosen path, nothing on Cancel.
    std::function<std::optional<std::string>()> onChooseFile;

    QTreeWidget* list = nullptr;
    QPushButton* add = nullptr;
    QPushButton* linkName = nullptr;
    QPushButton* remove = nullptr;

    void Fill();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RenameSelected();
    int SelectedRow() const;

    CFunDoc& m_Doc;
    editor::MediaLinkKind m_Kind;
    std::vector<editor::MovieClipLinkRow> m_Rows;
};

class LinkNamesDialog : public QDialog {
    Q_OBJECT
public:
    explicit LinkNamesDialog(CFunDoc& doc, QWidget* parent = nullptr);

    QTabWidget* sheet = nullptr;
    MovieClipsPage* movieClips = nullptr;
    MediaLinkPage* sounds = nullptr;
    MediaLinkPage* images = nullptr;
};

}  // namespace glim::ui
