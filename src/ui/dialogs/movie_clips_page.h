#pragma once
// The "Movie Clips" page of the link names: the document's movie clips with their link names,
// sorted by description, and "Link Name" to rename the selected one in place.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/movie_link_names.h"

class QPushButton;
class QTreeWidget;

namespace glim::ui {

class MovieClipsPage : public QWidget {
    Q_OBJECT
public:
    MovieClipsPage(CFunDoc& doc, QWidget* parent = nullptr);

    // The link-name dialog on a name: the new name, or nothing on Cancel.
    std::function<std::optional<std::string>(const std::string&)> onLinkNameDialog;

    QTreeWidget* list = nullptr;
    QPushButton* linkName = nullptr;

    void Fill();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CFunDoc& m_Doc;
    std::vector<editor::MovieClipLinkRow> m_Rows;
};

}  // namespace glim::ui
