/*
 * Holds the logic of the library dialogs apart from their windows: the button and clip art
 * galleries, the story board and the insertion of a whole movie. The galleries and the movie
 * dialog stage what they read as alternate frames of the document's current movie, and names,
 * counts and previews are taken from there. The movie dialog also keeps its colours in the
 * document's colour table and rereads its file when timing, place or range changes. Previews are
 * written out as web pages, whose paths go to a window or browser.
 */
#include "editor/dialogs/library_dialogs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/doc_frame.h"
#include "document/fun_doc.h"
#include "document/web_publish.h"
#include "export/web/web_page.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/swf/import/swf_file.h"
#include "kinds/group/library_insert.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace fs = std::filesystem;

namespace {

// Both sets of traits are filled by position, so a field added to or moved in GalleryTraits must
// be followed here and in kClipArtTraits.
const GalleryTraits kButtonTraits{
    "Button Gallery",
    "Add Button",
    "The buttons of this library may be used in the animations you make with Glimmerstride and published with "
    "them; they may not be sold or passed on as a library of their own.",
    "Context Help/buttons.htm",
    4,
    false,
    true};
const GalleryTraits kClipArtTraits{
    "Clipart Gallery",
    "Add Clip Art",
    "The clip art of this library may be used in the animations you make with Glimmerstride and published with "
    "them; it may not be sold or passed on as a library of its own.",
    "Context Help/clipart.htm",
    5,
    true,
    false};

std::string LowerLibraryName(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 may have.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<PointI> CellOf(int index, int columns, int rows) {
    // An index before or past the page has no cell, which is how a selection on another page shows
    // no mark. With 4 columns and 3 rows, index 6 is column 2 of row 1, and index 12 is outside.
    if (index < 0 || index >= columns * rows) return std::nullopt;
    return PointI{index % columns, index / columns};
}

bool IsButtonShape(const ShapeByFrame& state) {
    const CShapeParent* parent = state.GetShapeParent();
    return parent && (parent->GetButtonMark() != 0 || parent->Is(KindTrait::Button));
}

std::vector<std::string> SortedEntries(const std::string& folder, bool folders, const char* extension) {
    std::vector<std::string> names;
    std::error_code ec;
    // Errors go to ec instead of being thrown: a folder that cannot be opened gives an empty list,
    // and a failed step ends the walk with the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const bool isFolder = it->is_directory(ec);
        if (folders != isFolder) continue;
        const std::string name = it->path().filename().string();
        if (extension && !HasFileExtension(name, extension)) continue;
        names.push_back(name);
    }
    // A directory is walked in no particular order, so the list is sorted to keep indexes steady
    // between runs. The comparison is by character value, which puts "Zoo" before "apple".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string FrameEntry(const CKeyFrame* kf, int number) {
    std::string name;
    if (kf) kf->GetText(name);
    // The number is counted from 1 by the callers. A missing or unnamed frame passed with 3 reads
    // "Key Frame 3".
    return name.empty() ? "Key Frame " + std::to_string(number) : name;
}

int PickGridCell(PointI p, int clientWidth, int columns, int rows, int itemCount) {
    if (columns <= 0) return -1;
    // Cells are square, with the side taken from the width alone. At width 403 with 4 columns the
    // side is 100: the point (250, 120) is column 2 of row 1, index 6, while x = 401 lies in the
    // strip left over and picks nothing.
    const int side = clientWidth / columns;
    int index = 0;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col, ++index) {
            // Cells are walked in item order, so the first one past the items ends the search; a
            // count of zero or less picks nothing.
            if (index >= itemCount) return -1;
            if (p.x >= col * side && p.x < (col + 1) * side && p.y >= row * side && p.y < (row + 1) * side)
                return index;
        }
    return -1;
}

const GalleryTraits& TraitsOf(GalleryKind kind) {
    return kind == GalleryKind::Buttons ? kButtonTraits : kClipArtTraits;
}

// ---- galleries

GalleryModel::GalleryModel(GalleryKind kind, app::CFunApp& app, CFunDoc& doc)
    : m_Kind(kind),
      m_App(app),
      m_Doc(doc),
      m_strLibraryFolder(kind == GalleryKind::Buttons ? app.m_strButtonPath : app.m_strClipArtPath) {}

GalleryModel::~GalleryModel() {
    // The elements were only staged in the current movie, so they go with the dialog. Pointers
    // from ShownElement must not be kept beyond this, and the document must outlive the model.
    if (CFunMovie* movie = m_Doc.GetCurrentMovie()) movie->DeleteAltFrames();
}

bool GalleryModel::Open() {
    m_Categories = SortedEntries(m_strLibraryFolder, true, nullptr);
    // True means that the library holds fewer category folders than this gallery calls for, not
    // that opening went well. The list is filled in either case.
    return static_cast<int>(m_Categories.size()) < Traits().fewestCategories;
}

void GalleryModel::ChooseCategory(int index) {
    if (index < 0 || index >= static_cast<int>(m_Categories.size())) return;
    m_strCategoryFolder = (fs::path(m_strLibraryFolder) / m_Categories[static_cast<size_t>(index)]).string();
    // Until the gallery is shown, the choice only records the folder and reads no elements.
    if (!m_bShown || m_strCategoryFolder.empty()) return;
    // The recycle folder of a library on a drive's root is listed, never read.
    if (LowerLibraryName(fs::path(m_strCategoryFolder).filename().string()) == "recycled") return;
    CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (!movie) return;
    // The call fills the alternate frames and the list of file names together; ElementName and
    // ElementFile rely on one index meaning the same element in both.
    LoadLibraryFolder(m_Doc, *movie, m_strCategoryFolder, Traits().convertButtons, &m_ElementFiles);
    // Indexes of the category before mean nothing in the new one, so selection and page go back to
    // the start.
    m_nSelected = 0;
    m_nFirst = 0;
}

int GalleryModel::ElementCount() const {
    const CFunMovie* movie = m_Doc.GetCurrentMovie();
    return movie ? static_cast<int>(movie->m_AltFrames.size()) : 0;
}

std::string GalleryModel::ElementName(int index) const {
    std::string name;
    // ElementCount is 0 without a current movie, so this range test also guards the pointer used
    // next.
    if (index >= 0 && index < ElementCount())
        if (CKeyFrame* kf = m_Doc.GetCurrentMovie()->m_AltFrames[static_cast<size_t>(index)].get()) kf->GetText(name);
    return name;
}

std::string GalleryModel::ElementFile(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ElementFiles.size())) return {};
    return m_ElementFiles[static_cast<size_t>(index)];
}

void GalleryModel::NextPage() {
    if (!CanNextPage()) return;
    m_nFirst += kColumns * kRows;
    // The selection moves to the first element of the new page, so it does not stay behind on a
    // page out of view.
    m_nSelected = m_nFirst;
}

void GalleryModel::PreviousPage() {
    if (!CanPreviousPage()) return;
    m_nFirst = std::max(m_nFirst - kColumns * kRows, 0);
    m_nSelected = m_nFirst;
}

CKeyFrame* GalleryModel::ShownElement(int index) const {
    // The index counts cells of the shown page, not elements of the category; m_nFirst turns one
    // into the other.
    if (index < 0 || index >= kColumns * kRows || m_nFirst + index >= ElementCount()) return nullptr;
    return m_Doc.GetCurrentMovie()->m_AltFrames[static_cast<size_t>(m_nFirst + index)].get();
}

bool GalleryModel::ClickAt(PointI p, int clientWidth) {
    // Only the elements from the page's first one on are offered, so an empty cell picks nothing:
    // with 14 elements and m_nFirst 12, just cells 0 and 1 answer.
    const int cell = PickGridCell(p, clientWidth, kColumns, kRows, ElementCount() - m_nFirst);
    if (cell < 0) return false;
    m_nSelected = m_nFirst + cell;
    return true;
}

std::optional<PointI> GalleryModel::SelectedCell() const { return CellOf(m_nSelected - m_nFirst, kColumns, kRows); }

// The result is the placement command, 0 when the user cancelled or there is no movie. Whether an
// element really went in is told by m_bInserted, so a caller needs both.
int GalleryModel::Add() {
    CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (!movie) return 0;
    int command = kInsertInCurrentFrame;
    // The question is put only when there is a choice to make, the setting asks for it and the
    // movie's flag is not set; otherwise the element goes into the current frame.
    if (movie->GetKeyFrameCount() > 1 && m_App.m_bAddToMovieMsg != 0 && !m_Doc.IsMovieFlagSet()) {
        PlacementQuestion question{Traits().placementCaption, m_Doc.ScenesActive() && m_Doc.GetSceneCount() > 1};
        // Without a callback to ask, the question counts as cancelled and nothing is inserted.
        const std::optional<int> chosen = askPlacement ? askPlacement(question) : std::nullopt;
        command = chosen ? *chosen : 0;
    }
    const bool inList = m_nSelected >= 0 && m_nSelected < ElementCount();
    if (command != 0 && inList && m_Kind == GalleryKind::Buttons && editButtonActions) {
        // Actions are edited on the staged element before the insertion below takes it, and only
        // for its first button shape, where the loop stops.
        CKeyFrame& element = *movie->m_AltFrames[static_cast<size_t>(m_nSelected)];
        for (int s = 0; s < element.GetShapeCount(); ++s) {
            ShapeByFrame* state = element.GetShape(s);
            if (state && IsButtonShape(*state)) {
                editButtonActions(*state->GetShapeParent());
                break;
            }
        }
    }
    if (command != 0 && inList) {
        const int sceneEnd = m_Doc.GetCurrentSceneEnd();
        if (m_Kind == GalleryKind::Buttons)
            m_bInserted = AddLibraryButtonFromFrame(m_Doc, *movie, command, m_nSelected, sceneEnd);
        else
            m_bInserted = AddLibraryFrameAsGroup(*movie, m_Doc, command, m_nSelected, sceneEnd) != nullptr;
    }
    return command;
}

// Builds the page as separate lines without line ends, which Play adds. The object tag serves
// browsers with the ActiveX control; the script writes an embed tag where an enabled Flash plug-in
// is listed, and otherwise a text telling where to get one.
std::vector<std::string> ButtonPageLines(const std::string& swfName, int w, int h, bool markOfWeb,
                                         const std::string& playerPackage, const std::string& playerDownload,
                                         const std::string& vendorHome, int playerVersion) {
    const std::string W = std::to_string(w), H = std::to_string(h);
    // The name stands in attributes and, for the embed tag, in a script's quoted text.
    const std::string name = web::EscapeHtml(web::EscapeUrlPath(swfName));
    // The script escape goes on last because it is undone first: the script string yields the
    // attribute, the attribute yields the URL, and that yields the file name.
    const std::string scriptName = web::EscapeJs(name);
    const std::string text =
        "The animation cannot be displayed. Either the web browser does not have a Flash plug-in or Javascript "
        "is not enabled. To obtain a free Flash plug-in, go to";
    // This markup is also written inside a single-quoted script string below, so neither the text
    // nor vendorHome may hold an apostrophe.
    const std::string missing = "<P>" + text + " <A HREF=\"" + vendorHome + "\">" + vendorHome + "</A></P>";
    std::vector<std::string> lines = {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">", "<HTML>",
                                      "<HEAD>", "<TITLE></TITLE>"};
    if (markOfWeb) lines.push_back(web::kMarkOfTheWeb);
    // Today's browsers have no Flash plug-in: the copy of Ruffle beside the page plays the object.
    lines.push_back(web::RuffleScriptTag());
    const std::vector<std::string> rest = {
        "</HEAD>",
        "<BODY BGCOLOR=\"#ffffff\">",
        "<CENTER>",
        " \t    <object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=test width=" + W + " height=" + H +
            " codebase=\"" + playerPackage + "#version=" + std::to_string(playerVersion) +
            ",0,0,0\"> <param name=\"movie\" value=\"" + name + "\"> <param name=\"quality\" value=\"high\">",
        " <param name=\"play\" value=\"true\">",
        " <param name=\"loop\" value=\"true\">",
        " <param name=\"bgcolor\" value=\"#ffffff\">",
        " <SCRIPT LANGUAGE=JavaScript>",
        " <!--",
        " var ShockMode = 0;",
        " if (navigator.mimeTypes && navigator.mimeTypes[\"application/x-shockwave-flash\"] && "
        "navigator.mimeTypes[\"application/x-shockwave-flash\"].enabledPlugin) {",
        " \t if (navigator.plugins && navigator.plugins[\"Shockwave Flash\"])",
        " \t   ShockMode = 1;",
        " } if (ShockMode ) {",
        "   document.write('<embed src=\"" + scriptName + "\"');",
        "   document.write(' width=" + W + " height=" + H + " bgcolor=\"#ffffff\" quality=\"high\" loop=\"true\"');",
        "   document.write(' TYPE=\"application/x-shockwave-flash\" PLUGINSPAGE=\"" + playerDownload + "\">');",
        " document.write('</EMBED>');",
        " } else if (!(navigator.appName && navigator.appName.indexOf(\"Netscape\")>=0 && "
        "navigator.appVersion.indexOf(\"2.\")>=0)) {   document.write('" +
            missing + "');",
        "}",
        " //-->",
        " </SCRIPT><NOEMBED>" + missing + "</NOEMBED>",
        "<NOSCRIPT>" + missing + "</NOSCRIPT>",
        "</OBJECT>",
        "</CENTER>",
        "</BODY>",
        "</HTML>"};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// The movie is copied first and the page written after it, and the page is opened only once both
// are in place. False means that nothing was opened, with a message when a file could not be
// written and silently when no element is selected.
bool GalleryModel::Play(const std::string& playerPackage, const std::string& playerDownload,
                        const std::string& vendorHome) {
    if (m_nSelected < 0 || m_nSelected >= ElementCount()) return false;
    // The movie lies beside the element's document under the document's own name.
    const std::string swfName = ElementFile(m_nSelected) + ".swf";
    const fs::path movie = fs::path(m_strCategoryFolder) / swfName;
    // The page and its copy of the movie go to the preview folder: a library's folder may be
    // read-only or shared.
    const fs::path folder = platform::PreviewFolder();
    const fs::path page = folder / "button.html";
    std::error_code ec;
    // An empty folder is caught before the copy, since joining a name to it would give a path in
    // the working directory. Overwriting is needed because playing the same element again finds
    // the earlier copy.
    if (folder.empty() || !fs::copy_file(movie, folder / swfName, fs::copy_options::overwrite_existing, ec)) {
        platform::GetHost().Message(kCouldNotCreateFile);
        return false;
    }
    web::CopyRuffle(RufflePlayerFolder(), folder);
    // The movie's size from its header; a movie that cannot be read plays at no size.
    int w = 0, h = 0;
    swf::import::SwfFile file;
    swf::import::MovieHeader header;
    std::string error;
    if (swf::import::LoadSwfFile(movie.string(), file, error) && swf::import::ReadMovieHeader(file, header, error)) {
        w = header.Width();
        h = header.Height();
    }
    // The page has one fixed name, so each play replaces the last page. Binary mode keeps the line
    // ends as written on every platform.
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    if (!out) {
        platform::GetHost().Message(kCouldNotCreateFile);
        return false;
    }
    for (const std::string& line :
         ButtonPageLines(swfName, w, h, m_App.m_bMarkOfWeb != 0, playerPackage, playerDownload, vendorHome))
        out << line << "\n";
    out.close();
    // The stream is tested after closing because buffered text may fail to reach the disk only
    // then, for instance when it is full.
    if (!out) {
        platform::GetHost().Message(kCouldNotCreateFile);
        return false;
    }
    // The setting "nBrowser" 1 takes the user's browser; otherwise the Play window, sized to the movie.
    if (m_App.m_nBrowser == 1) {
        if (openInBrowser) openInBrowser(page.string());
    } else if (playWindow) {
        playWindow(page.string(), w, h);
    }
    // True says that the page is written; without a matching callback nothing is shown.
    return true;
}

// ---- story board

std::vector<StoryBoardModel::Cell> StoryBoardModel::PageCells() const {
    std::vector<Cell> cells;
    // The loop ends at the last key frame or after a full page, whichever comes first, so the
    // final page may have fewer cells.
    for (int s = m_nFirst; s < m_nCount; ++s) {
        const int a = s - m_nFirst, row = a / kColumns;
        if (row >= kRows) break;
        cells.push_back({s, a - row * kColumns, row});
    }
    return cells;
}

// Frames are counted from 1 for the reader: with m_nFirst 8 and 5 cells on the page it reads
// "Story Board of Frames 9 to 13".
std::string StoryBoardModel::Caption() const {
    return "Story Board of Frames " + std::to_string(m_nFirst + 1) + " to " +
           std::to_string(m_nFirst + static_cast<int>(PageCells().size()));
}

void StoryBoardModel::Next() {
    if (!CanNext()) return;
    // The cap at the last key frame keeps at least one frame on the page.
    m_nFirst = std::min(m_nFirst + kPage, m_nCount - 1);
}

void StoryBoardModel::Previous() {
    if (!CanPrevious()) return;
    m_nFirst = std::max(m_nFirst - kPage, 0);
}

bool StoryBoardModel::ClickAt(PointI p, int clientWidth) {
    // Cells past the last key frame are counted as the walk goes, so a click there picks nothing.
    const int cell = PickGridCell(p, clientWidth, kColumns, kRows, m_nCount);
    if (cell < 0) return false;
    m_nTarget = m_nFirst + cell;
    return true;
}

std::optional<PointI> StoryBoardModel::TargetCell() const { return CellOf(m_nTarget - m_nFirst, kColumns, kRows); }

// ---- Insert Movie

std::vector<std::string> MovieEntries(const std::string& folder, bool withoutExtension) {
    // Names kept here end in a dot and "fun", so cutting four characters leaves the bare name.
    // ChooseMovie puts the ending back for clip art and must change along with this.
    std::vector<std::string> names = SortedEntries(folder, false, "fun");
    if (withoutExtension)
        for (std::string& name : names) name.resize(name.size() - 4);
    return names;
}

int StagedFrameStep(int endFrame, int start, int stagedFrames) {
    // This is the distance divided by the gaps between staged frames, rounded up. Five staged
    // frames from 2 to 12 have 4 gaps: (10 + 3) / 4 = 3. Fewer than two frames have no gap, which
    // would mean a division by zero, so the step is 1.
    return stagedFrames < 2 ? 1 : (endFrame - start + stagedFrames - 2) / (stagedFrames - 1);
}

// The end list starts with the frame after the start, hence the 1 added to the selection. With
// start 2, selection 9 and 5 staged frames, the end is 12, the span 11 and the step 3. With no
// selection the span keeps its old value.
void SetStagedEnd(int selection, int start, int stagedFrames, int& endFrame, int& span, int& frameStep) {
    if (selection < 0) {
        endFrame = -1;
        frameStep = 1;
        return;
    }
    // An end past the staged frames' own length spreads their steps over more key frames.
    endFrame = start + 1 + selection;
    span = endFrame - start + 1;
    frameStep = StagedFrameStep(endFrame, start, stagedFrames);
}

std::optional<std::string> ExportStagedPreview(CFunDoc& doc, bool previewAll, int start, int areaWidth,
                                               int areaHeight) {
    // The pointer is taken before the main movie is selected, because the current movie changes
    // with the scene and the staged frames belong to this one.
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie || movie->m_AltFrames.empty()) return std::nullopt;
    std::optional<fs::path> page;
    {
        // The export runs from the main movie; the staged frames' movie shows them alone or laid
        // on its own key frames from "Start at".
        CurrentSceneGuard guard(doc);
        movie->m_AltShow = {!previewAll, previewAll, std::max(start, 0)};
        guard.SelectScene(doc.GetMainMovieHolder());
        page = MakeLibraryTestMovie(doc, areaWidth, areaHeight);
        guard.Restore();
    }
    // Reset comes before the test of the page, so a failed export does not leave the movie showing
    // its staged frames either.
    movie->m_AltShow.Reset();
    if (!page) return std::nullopt;
    return page->string();
}

std::vector<std::string> StagedStartEntries(const CFunMovie* movie) {
    const int count = movie ? movie->GetKeyFrameCount() : 0;
    std::vector<std::string> entries;
    // Every key frame gets a row, named or not, so the row index is the frame's index and can
    // serve as the start directly. The added rows go on from there: after 3 key frames comes "Key
    // Frame 4 (added)".
    for (int i = 0; i < count; ++i) entries.push_back(FrameEntry(movie->GetKeyFrame(i), i + 1));
    for (int n = count + 1; n <= count + InsertMovieModel::kAddedStart; ++n)
        entries.push_back("Key Frame " + std::to_string(n) + " (added)");
    return entries;
}

std::vector<std::string> StagedEndEntries(const CFunMovie* movie, int startSelection) {
    const int count = movie ? movie->GetKeyFrameCount() : 0;
    const int start = std::max(startSelection, 0);
    std::vector<std::string> entries;
    for (int i = start + 1; i < count; ++i) entries.push_back(FrameEntry(movie->GetKeyFrame(i), i + 1));
    // A start among the added frames lies past the movie's end, so counting goes on from the later
    // of the two: with 3 key frames and start index 5, which is Key Frame 6, the first end offered
    // is Key Frame 7.
    for (int n = std::max(count, start + 1) + 1; n <= count + InsertMovieModel::kAddedEnd; ++n)
        entries.push_back("Key Frame " + std::to_string(n) + " (added)");
    return entries;
}

InsertMovieModel::InsertMovieModel(app::CFunApp& app, CFunDoc& doc, int current, bool clipArt)
    : m_App(app),
      m_Doc(doc),
      m_bClipArt(clipArt),
      m_strFolder(clipArt ? app.m_strAnimatedArtPath : app.m_strInsertMoviePath),
      m_bPreviewAll(app.m_bPreviewEntireMovie != 0),
      m_nStartSelection(current) {
    // The document's colour table starts empty for each dialog: what an earlier one staged is gone.
    m_Doc.m_ColourTable.Clear();
    m_Movies = MovieEntries(m_strFolder, m_bClipArt);
}

std::string InsertMovieModel::LicenceNote() const {
    if (!m_bClipArt) return {};
    std::string note = kAnimatedClipArtLicence;
    // The name is put into a copy, so the constant keeps its placeholder.
    app::SubstituteProductName(note);
    return note;
}

// Returns a reference, so an assignment to the result changes the application's setting for this
// kind of dialog.
std::string& InsertMovieModel::FolderSetting() {
    return m_bClipArt ? m_App.m_strAnimatedArtPath : m_App.m_strInsertMoviePath;
}

void InsertMovieModel::SetFolder(const std::string& folder) {
    m_strFolder = folder;
    FolderSetting() = folder;
    m_Doc.m_ColourTable.Clear();
    // With the path empty, Refresh does nothing until a movie of the new folder is chosen.
    // Colours, frames and range belonged to the movie before and are dropped with it.
    m_strMoviePath.clear();
    m_nFrameStep = 1;
    m_nEndSelection = -1;
    m_Movies = MovieEntries(m_strFolder, m_bClipArt);
    if (CFunMovie* movie = m_Doc.GetCurrentMovie()) movie->DeleteAltFrames();
    m_nStagedFrames = 0;
}

bool InsertMovieModel::ChooseMovie(int index) {
    if (index < 0 || index >= static_cast<int>(m_Movies.size())) return false;
    m_strMoviePath =
        (fs::path(m_strFolder) / (m_Movies[static_cast<size_t>(index)] + (m_bClipArt ? ".fun" : ""))).string();
    // Colours and range start afresh for each movie; a selection of -1 makes Restage work out the
    // end from the new movie's length. Offsets and speed are not reset and carry over.
    m_Doc.m_ColourTable.Clear();
    m_nFrameStep = 1;
    m_nEndSelection = -1;
    return Refresh();
}

// Reads the chosen file again on each call, so that Restage puts the settings onto frames as they
// are in the file and not onto the results of the previous change. False means that no movie was
// staged by this call.
bool InsertMovieModel::Refresh() {
    CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (!movie || m_strMoviePath.empty()) return false;
    if (!HasFileExtension(m_strMoviePath, "fun")) {
        // Forgetting the path makes later calls stop at the test above instead of trying the same
        // file again.
        m_strMoviePath.clear();
        return false;
    }
    // The older buttons of the movie stay shapes while staged, so the palette lists and recolours
    // their colours; the command converts them once the frames are inserted.
    if (!LoadMovieFile(m_Doc, *movie, m_strMoviePath, MovieLoadSwitches{true, true, false, true, false})) return false;
    // The folder of the movie actually previewed is the one remembered (the library's stays).
    if (!m_bClipArt) m_App.m_strInsertMoviePath = fs::path(m_strMoviePath).parent_path().string();
    Restage();
    return true;
}

// Needs a current movie with frames freshly loaded; Refresh sees to both before calling.
void InsertMovieModel::Restage() {
    CFunMovie& movie = *m_Doc.GetCurrentMovie();
    // The colours chosen so far, the shift and the timing go onto the frames just read, then the
    // frames offer their pairs.
    const int count = ApplyTemplateTiming(m_Doc, movie, m_Doc.m_ColourTable,
                                          TemplateTiming{m_nFrameStep, m_nOffsetX, m_nOffsetY, m_nSpeed, m_nSpan});
    CollectAltFrameColours(m_Doc.m_ColourTable, movie);
    movie.ShiftAltFramesForNestedMovie();
    // At step 1, or with no end chosen, the end follows the movie's own length: 5 frames from
    // start 2 give selection 3 and end frame 6, and a single frame gives no selection. A larger
    // step keeps the end set by ChooseEnd and the frame count that step was worked out from.
    if (m_nEndSelection == -1 || m_nFrameStep == 1) {
        m_nStagedFrames = count;
        m_nEndSelection = std::max(count - 2, -1);
        m_nEndFrame = m_nStartSelection + count - 1;
    }
}

const ColourTable& InsertMovieModel::Palette() const { return m_Doc.m_ColourTable; }

void InsertMovieModel::SetPaletteColour(int slot, std::uint32_t colour, std::uint32_t trans) {
    // Slots that are out of range or not in use are ignored. The staged frames are recoloured in
    // place, without reading the file again.
    if (slot < 0 || slot >= ColourTable::kEntries || !m_Doc.m_ColourTable.entries[slot].inUse) return;
    CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (movie) RecolourAltFrames(m_Doc.m_ColourTable, *movie, slot, colour, trans);
}

void InsertMovieModel::SetOffsets(int x, int y) {
    // Values are held to the range, so 5000 becomes 1000. They are kept even when no movie is
    // chosen yet and take effect with the first one staged.
    m_nOffsetX = std::clamp(x, -1000, 1000);
    m_nOffsetY = std::clamp(y, -1000, 1000);
    Refresh();
}

void InsertMovieModel::SetSpeed(int speed) {
    m_nSpeed = std::clamp(speed, 0, 4);
    Refresh();
}

void InsertMovieModel::SetPreviewAll(bool on) {
    m_bPreviewAll = on;
    // Only Preview reads this choice, so the frames need no refresh; the setting is written at
    // once for the next dialog.
    m_App.m_bPreviewEntireMovie = on ? 1 : 0;
}

std::optional<std::string> InsertMovieModel::Preview(int areaWidth, int areaHeight) {
    return ExportStagedPreview(m_Doc, m_bPreviewAll, m_nStartSelection, areaWidth, areaHeight);
}

std::vector<std::string> InsertMovieModel::StartEntries() const { return StagedStartEntries(m_Doc.GetCurrentMovie()); }

std::vector<std::string> InsertMovieModel::EndEntries() const {
    return StagedEndEntries(m_Doc.GetCurrentMovie(), m_nStartSelection);
}

void InsertMovieModel::ChooseStart(int selection) {
    // Choosing the same start again must not pass, as it would throw away the end the user picked.
    if (selection == m_nStartSelection || selection < 0) return;
    m_nStartSelection = selection;
    m_nFrameStep = 1;
    m_nEndSelection = -1;
    if (!m_strMoviePath.empty() && Refresh()) return;
    // Reached when no movie could be staged again; a successful Refresh has already set the end
    // through Restage. The end moves with the start: 5 frames from start 4 end at 8.
    m_nEndFrame = m_nStartSelection + m_nStagedFrames - 1;
    if (m_nStagedFrames > 0) m_nEndSelection = std::max(m_nStagedFrames - 2, -1);
}

void InsertMovieModel::ChooseEnd(int selection) {
    if (selection == m_nEndSelection) return;
    m_nEndSelection = selection;
    // Step and span must be set before Refresh, which lays the reread frames out by them.
    SetStagedEnd(selection, m_nStartSelection, m_nStagedFrames, m_nEndFrame, m_nSpan, m_nFrameStep);
    Refresh();
}

}  // namespace glim::editor
