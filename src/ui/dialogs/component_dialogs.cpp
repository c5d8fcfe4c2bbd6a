/*
 * Builds modal dialogs for the details of interface components and connects them to the main
 * window's component commands. A dialog copies its start values into controls, and the caller
 * reads the result after exec() reports acceptance; a cancelled edit comes back as nullopt.
 * QtComponentEditor runs the dialogs for single items, while ComponentWindows answers the commands
 * and hands such an editor to the content models. Folders of files browsed to travel separately
 * from the values, through public members and callbacks, so they can outlive a cancelled edit.
 * Help openers and folder callbacks are set after construction and before exec().
 */
#include "ui/dialogs/component_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <filesystem>
#include <utility>

#include "base/app/effect_tables.h"
#include "base/host/host.h"
#include "base/text/ascii.h"
#include "document/fun_doc.h"
#include "editor/commands/component_dialog_commands.h"
#include "editor/components/component_dialogs.h"
#include "editor/components/slide_dialogs.h"
#include "editor/dialogs/multipage_content.h"
#include "editor/state/component_detail_dialogs.h"
#include "formats/swf/import/swf_file.h"
#include "kinds/clip/clip.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/component_settings_dialogs.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/multipage_content_dialog.h"
#include "ui/dialogs/slide_dialogs.h"
#include "ui/dialogs/web_code_dialogs.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// QDialog::accept is virtual, so connecting the base slot still runs the accept() override of a
// derived dialog. That is how OK reaches the number checks and how a refused value keeps the
// dialog open.
QDialogButtonBox* OkCancel(QDialog* dialog, QLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons;
}

// Takes a pointer to the opener, not a copy, because the dialogs create this button in their
// constructor while the caller assigns m_ShowHelp afterwards. The opener is read at click time,
// and an empty one makes the click do nothing. Both the opener and the topic text must stay alive
// as long as the button can be clicked.
QPushButton* HelpButton(QWidget* parent, const HelpOpener* opener, const char* topic) {
    auto* button = new QPushButton("help", parent);
    button->setToolTip("Help");
    SetStripPicture(button, StripPicture::Help);
    QObject::connect(button, &QPushButton::clicked, parent, [opener, topic] {
        if (*opener) (*opener)(topic);
    });
    return button;
}

// A chosen file split into its name and its folder.
struct ChosenFile {
    std::string name;
    std::string folder;
};
// Returns nullopt when the prompt gives no path. Otherwise "media/pics/a.jpg" becomes the name
// "a.jpg" and the folder "media/pics"; a bare name leaves the folder empty, which the callers
// treat as no folder chosen.
std::optional<ChosenFile> PromptFile(const std::string& title, const std::string& filter) {
    platform::FilePrompt prompt;
    prompt.title = title;
    prompt.filter = filter;
    std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    if (!path) return std::nullopt;
    const std::filesystem::path p(*path);
    return ChosenFile{p.filename().string(), p.parent_path().string()};
}

// The whole number a field holds, or the framework's message.
std::string ReadInteger(const QLineEdit* field, int low, int high, int& out) {
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    // Empty text, letters and numbers too large for int, such as 3000000000, all end here, and out
    // keeps the value it had.
    if (!ok) return "Please enter an integer.";
    // The value is stored before the range check, so an out-of-range number reaches out together
    // with its message. Callers that ignore the message get the number as typed.
    out = value;
    return IntegerRangeMessage(value, low, high);
}

}  // namespace

// ---- "Scroll Bar Details"

ScrollBarDetailsDialog::ScrollBarDetailsDialog(const ScrollBarSpecs& v, QWidget* parent)
    : QDialog(parent), m_Values(v) {
    // The start values stay in m_Values; the "Filled" lists update that copy as they change, while
    // numbers and colours remain in their controls until Values() collects them.
    setWindowTitle("Scroll Bar Details");
    auto* layout = new QVBoxLayout(this);
    // Builds one box of five rows and hands the new controls back through the reference
    // parameters, so the slider and the track share one layout.
    auto group = [&](const char* title, int width, int thickness, ColorRef border, int borderT, int filled,
                     ColorRef fillColour, int fillT, QLineEdit*& w, QLineEdit*& t, QComboBox*& f, ColourSwatch*& b,
                     ColourSwatch*& c) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        w = new QLineEdit(QString::number(width), box);
        form->addRow("Width", w);
        t = new QLineEdit(QString::number(thickness), box);
        form->addRow("Border thickness", t);
        b = new ColourSwatch({border, borderT}, box);
        form->addRow("Border color", b);
        f = new QComboBox(box);
        f->addItems({"yes", "no"});
        // Just the value 1 shows as "yes"; other values show as "no". The change handlers are
        // connected after both groups are built, so this initial selection does not rewrite the
        // flag in m_Values.
        f->setCurrentIndex(filled == 1 ? 0 : 1);
        form->addRow("Filled", f);
        c = new ColourSwatch({fillColour, fillT}, box);
        form->addRow("Fill color", c);
        layout->addWidget(box);
    };
    // The positions in colours are fixed: 0 and 1 for the slider's border and fill, 2 and 3 for
    // the track's. Values() picks them by the same numbers, so both places must change together.
    group("Slider", v.sliderWidth, v.sliderBorderThickness, v.sliderBorderColour, v.sliderBorderTrans, v.sliderFilled,
          v.sliderFillColour, v.sliderFillTrans, sliderWidth, sliderBorderThickness, sliderFilled, colours[0],
          colours[1]);
    group("Track", v.trackWidth, v.trackBorderThickness, v.trackBorderColour, v.trackBorderTrans, v.trackFilled,
          v.trackFillColour, v.trackFillTrans, trackWidth, trackBorderThickness, trackFilled, colours[2], colours[3]);
    // Choosing in a "Filled" list sets its flag at once.
    connect(sliderFilled, &QComboBox::currentIndexChanged, this, [this](int i) { m_Values.sliderFilled = i == 0; });
    connect(trackFilled, &QComboBox::currentIndexChanged, this, [this](int i) { m_Values.trackFilled = i == 0; });
    OkCancel(this, layout);
}

// Stops at the first field refused. With a slider width of 8 and a track border of 9, the message
// concerns the slider width only, because that field comes first in the table.
std::string ScrollBarDetailsDialog::CheckNumbers() const {
    const struct {
        QLineEdit* field;
        int low, high;
    } fields[] = {
        {sliderWidth, 10, 40}, {sliderBorderThickness, 0, 6}, {trackWidth, 10, 40}, {trackBorderThickness, 0, 6}};
    for (const auto& f : fields) {
        int value = 0;
        std::string message = ReadInteger(f.field, f.low, f.high, value);
        if (!message.empty()) return message;
    }
    return {};
}

void ScrollBarDetailsDialog::accept() {
    const std::string message = CheckNumbers();
    if (!message.empty()) {
        platform::GetHost().Warning(message);
        // Returning without calling the base accept() leaves the dialog open with the typed text
        // intact.
        return;
    }
    QDialog::accept();
}

ScrollBarSpecs ScrollBarDetailsDialog::Values() const {
    // Starting from the copy brings in the "Filled" flags and gives each number a fallback: a
    // field that does not parse keeps its start value.
    ScrollBarSpecs v = m_Values;
    // The messages are dropped here, so the limits do not clamp anything: a typed 50 would come
    // back as 50. Keeping numbers in range is the task of CheckNumbers(), which accept() runs
    // before the dialog can close as accepted.
    ReadInteger(sliderWidth, 10, 40, v.sliderWidth);
    ReadInteger(sliderBorderThickness, 0, 6, v.sliderBorderThickness);
    ReadInteger(trackWidth, 10, 40, v.trackWidth);
    ReadInteger(trackBorderThickness, 0, 6, v.trackBorderThickness);
    const auto pick = [this](int i, ColorRef& colour, int& transparency) {
        colour = colours[static_cast<size_t>(i)]->Value().colour;
        transparency = colours[static_cast<size_t>(i)]->Value().transparency;
    };
    pick(0, v.sliderBorderColour, v.sliderBorderTrans);
    pick(1, v.sliderFillColour, v.sliderFillTrans);
    pick(2, v.trackBorderColour, v.trackBorderTrans);
    pick(3, v.trackFillColour, v.trackFillTrans);
    return v;
}

// ---- "Content File for Scroll Pane"

ContentFileDialog::ContentFileDialog(const std::string& name, QWidget* parent) : QDialog(parent), m_strFile(name) {
    // The name is stored twice, in m_strFile and in the edit. The textChanged connection keeps the
    // member equal to the edit, whether the user types or browses, so callers can read m_strFile
    // directly.
    setWindowTitle("Content File for Scroll Pane");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("File", this));
    file = new QLineEdit(Q(name), this);
    row->addWidget(file);
    auto* browse = new QPushButton("...", this);
    SetStripPicture(browse, StripPicture::Browse);
    browse->setToolTip("Select Image");
    row->addWidget(browse);
    layout->addLayout(row);
    connect(file, &QLineEdit::textChanged, this, [this](const QString& t) { m_strFile = S(t); });
    connect(browse, &QPushButton::clicked, this, &ContentFileDialog::Browse);
    OkCancel(this, layout);
}

void ContentFileDialog::Browse() {
    std::optional<ChosenFile> chosen = PromptFile("Content Pane Image", kContentImageFilter);
    if (!chosen) return;
    // Remains empty until a file is chosen, and callers use that to tell whether there is a folder
    // to remember.
    m_strLastFolder = chosen->folder;
    file->setText(Q(chosen->name));  // the member follows the edit
}

// ---- "Content"

ContentDialog::ContentDialog(const ContentDialogValues& v, const ContentLinkNames& names, QWidget* parent)
    : QDialog(parent), m_Values(v) {
    setWindowTitle("Content");
    auto* layout = new QVBoxLayout(this);
    // The index of a button is passed on as the source value, so the order of these names must
    // match the kSource constants.
    const char* sourceNames[] = {"File", "Link name", "Text or html"};
    for (int i = 0; i < 3; ++i) {
        sources[static_cast<size_t>(i)] = new QRadioButton(sourceNames[i], this);
        // The clicked signal is used because it fires for user clicks but not for setChecked().
        // SetSource() can therefore check the button itself without calling itself again.
        connect(sources[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { SetSource(i); });
    }
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(sources[0]);
    file = new QLineEdit(this);
    file->setReadOnly(true);
    fileRow->addWidget(file);
    browse = new QPushButton("...", this);
    SetStripPicture(browse, StripPicture::Browse);
    browse->setToolTip("Select Path");
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(sources[1]);
    linkName = new QComboBox(this);
    // Clip names come before image names in one list. If both hold the same name, the lookup of
    // the stored content further down selects the first, the clip's entry.
    for (const std::string& n : names.clips) linkName->addItem(Q(n));
    for (const std::string& n : names.images) linkName->addItem(Q(n));
    // A combo box selects its first entry as soon as one is added. Clearing that keeps a link name
    // from appearing chosen when the content comes from another source.
    linkName->setCurrentIndex(-1);
    linkRow->addWidget(linkName);
    layout->addLayout(linkRow);
    layout->addWidget(sources[2]);
    text = new QPlainTextEdit(this);
    layout->addWidget(text);
    html = new QCheckBox("Html", this);
    html->setChecked(v.html != 0);
    layout->addWidget(html);

    auto* form = new QFormLayout;
    applyTransition = new QCheckBox("Apply Transition", this);
    applyTransition->setChecked(v.applyTransition != 0);
    form->addRow(applyTransition);
    transition = new QComboBox(this);
    transition->addItems({"Cross fade", "Dissolve", "left to right", "Top to bottom"});
    transition->setCurrentIndex(v.transition);
    form->addRow("Transition", transition);
    duration = new QComboBox(this);
    duration->addItems({"1", "2", "3", "4", "5"});
    // The value is a position in the list, not a number of seconds: 0 means one second and 2 means
    // three. accept() stores the position back in the same form.
    duration->setCurrentIndex(v.duration);
    form->addRow("Duration (sec)", duration);
    layout->addLayout(form);
    // Set directly because the toggled handler is connected further down, so checking the box
    // above has not enabled or disabled these lists.
    transition->setEnabled(v.applyTransition != 0);
    duration->setEnabled(v.applyTransition != 0);

    help = HelpButton(this, &m_ShowHelp, kContentHelpTopic);
    layout->addWidget(help);

    // The content string goes to the field of its source.
    switch (v.source) {
        case kSourceFile:
            m_strFile = v.content;
            file->setText(Q(v.content));
            break;
        case kSourceLinkName:
            // A name that is not in the list gives -1, which leaves nothing selected. Pressing OK
            // in that state stores an empty content string.
            linkName->setCurrentIndex(linkName->findText(Q(v.content), Qt::MatchExactly | Qt::MatchCaseSensitive));
            break;
        default:
            text->setPlainText(EditLines(v.content));
            break;
    }
    // A source outside 0 to 2 leaves all three buttons unchecked; the test also protects the array
    // index.
    if (v.source >= 0 && v.source < 3) sources[static_cast<size_t>(v.source)]->setChecked(true);
    UpdateEnabling();

    connect(applyTransition, &QCheckBox::toggled, this, [this](bool on) {
        m_Values.applyTransition = on ? 1 : 0;
        transition->setEnabled(on);
        duration->setEnabled(on);
    });
    connect(html, &QCheckBox::toggled, this, [this](bool on) { m_Values.html = on ? 1 : 0; });
    connect(browse, &QPushButton::clicked, this, &ContentDialog::Browse);
    OkCancel(this, layout);
}

// Changes which fields are enabled but clears none of them, so the user can switch between sources
// and return without losing what was entered. Only accept() decides which field becomes the
// content.
void ContentDialog::SetSource(int source) {
    m_Values.source = source;
    if (source >= 0 && source < 3) sources[static_cast<size_t>(source)]->setChecked(true);
    UpdateEnabling();
}

void ContentDialog::UpdateEnabling() {
    const int s = m_Values.source;
    browse->setEnabled(s == kSourceFile);
    linkName->setEnabled(s == kSourceLinkName);
    text->setEnabled(s == kSourceText);
    html->setEnabled(s == kSourceText);
}

// The file field is read-only, so a new file can come only from here. The name goes to m_strFile
// and reaches the content string on OK, if the source is then still the file.
void ContentDialog::Browse() {
    std::optional<ChosenFile> chosen = PromptFile("", kContentFileFilter);
    if (!chosen) return;
    m_strFile = chosen->name;
    m_strLastFolder = chosen->folder;
    const std::size_t dot = chosen->name.rfind('.');
    // Taking the text from the last dot and lowering its case makes "Intro.v2.SWF" compare as
    // ".swf". A name without a dot gives an empty extension and skips the size lookup.
    std::string ext = dot == std::string::npos ? std::string() : chosen->name.substr(dot);
    for (char& c : ext) c = platform::AsciiLower(c);
    // The old size belonged to the previous file, so it is dropped for each newly chosen one.
    // Formats other than SWF keep the 0.
    m_Values.width = 0;
    m_Values.height = 0;
    if (ext == ".swf") {
        // A file that cannot be read leaves the size 0 (the export then asks for it again).
        swf::import::SwfFile swfFile;
        swf::import::MovieHeader header;
        std::string error;
        const std::string path = (std::filesystem::path(chosen->folder) / chosen->name).string();
        // The header is read only from a file that loaded, and the size is taken only when both
        // steps succeed. The error text is not shown, so an unreadable file is still accepted as
        // content.
        if (swf::import::LoadSwfFile(path, swfFile, error) && swf::import::ReadMovieHeader(swfFile, header, error)) {
            m_Values.width = header.Width();
            m_Values.height = header.Height();
        }
    }
    file->setText(Q(m_strFile));
}

// Performs no checks and always closes the dialog. This is where the content string is rebuilt, so
// Values() returns the old one until OK is pressed.
void ContentDialog::accept() {
    m_Values.applyTransition = applyTransition->isChecked() ? 1 : 0;
    m_Values.transition = transition->currentIndex();
    m_Values.duration = duration->currentIndex();
    m_Values.html = html->isChecked() ? 1 : 0;
    switch (m_Values.source) {
        case kSourceFile:
            m_Values.content = m_strFile;
            break;
        case kSourceLinkName:
            // Without a selection the content becomes empty.
            m_Values.content = linkName->currentIndex() < 0 ? std::string() : S(linkName->currentText());
            break;
        default:
            // Reverses the EditLines() conversion made when the text was put into the box; the two
            // calls must stay paired.
            m_Values.content = DocumentLines(text->toPlainText());
            break;
    }
    QDialog::accept();
}

// ---- "Text Overlay"

TextOverlayDialog::TextOverlayDialog(const OverlayDialogValues& v, QWidget* parent) : QDialog(parent) {
    // Unlike the other value dialogs here, this one keeps no copy of its start values. Whatever
    // the caller must get back has to be read from a control in Values().
    setWindowTitle("Text Overlay");
    auto* layout = new QVBoxLayout(this);
    auto* textGroup = new QGroupBox("Text", this);
    auto* textLayout = new QVBoxLayout(textGroup);
    text = new QPlainTextEdit(EditLines(v.text), textGroup);
    textLayout->addWidget(text);
    layout->addWidget(textGroup);

    auto* box = new QGroupBox("Box Surrounding Text", this);
    auto* form = new QFormLayout(box);
    // Digits only; an emptied box is refused on OK with the integer message.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    auto number = [&](int value) {
        auto* edit = new QLineEdit(QString::number(value), box);
        edit->setValidator(digits);
        return edit;
    };
    x = number(v.x);
    form->addRow("X position", x);
    y = number(v.y);
    auto* yRow = new QHBoxLayout;
    yRow->addWidget(y);
    fromTop = new QRadioButton("From top", box);
    fromBottom = new QRadioButton("From bottom", box);
    auto* reference = new QButtonGroup(this);
    reference->addButton(fromTop, 0);
    reference->addButton(fromBottom, 1);
    (v.fromBottom ? fromBottom : fromTop)->setChecked(true);
    yRow->addWidget(fromTop);
    yRow->addWidget(fromBottom);
    form->addRow("Y position", yRow);
    height = number(v.height);
    form->addRow("Height", height);
    radius = number(v.radius);
    form->addRow("Corner radius", radius);
    // The overlay values hold no transparency for fill or border, so the swatches start with 0 and
    // Values() reads back only the colour.
    fill = new ColourSwatch({v.fill, 0}, box);
    fill->m_Chooser = ChooseOpaqueSwatchColour;
    form->addRow("Background color", fill);
    border = new ColourSwatch({v.border, 0}, box);
    border->m_Chooser = ChooseOpaqueSwatchColour;
    form->addRow("Border color", border);
    layout->addWidget(box);

    auto* linkGroup = new QGroupBox("http:// Link (Optional)", this);
    auto* linkLayout = new QVBoxLayout(linkGroup);
    link = new QLineEdit(Q(v.link), linkGroup);
    linkLayout->addWidget(link);
    layout->addWidget(linkGroup);
    OkCancel(this, layout);
}

// Builds the result from a default-constructed value, so a box that does not parse leaves that
// default and not the number the dialog opened with. The caller reads it only after accept() has
// passed all four boxes. The limits given here do not alter the result; those in accept() decide.
OverlayDialogValues TextOverlayDialog::Values() const {
    OverlayDialogValues v;
    v.text = DocumentLines(text->toPlainText());
    ReadInteger(x, 0, 500, v.x);
    ReadInteger(y, 0, 400, v.y);
    ReadInteger(height, 10, 400, v.height);
    ReadInteger(radius, 0, 30, v.radius);
    v.fromBottom = fromBottom->isChecked() ? 1 : 0;
    v.link = S(link->text());
    v.fill = fill->Value().colour;
    v.border = border->Value().colour;
    return v;
}

void TextOverlayDialog::accept() {
    // The boxes are checked in the order of their controls; the first one refused takes the focus.
    const struct {
        QLineEdit* box;
        int low, high;
    } checks[] = {{x, 0, 500}, {radius, 0, 30}, {y, 0, 400}, {height, 10, 400}};
    for (const auto& c : checks) {
        int value = 0;
        // With a Y position of 450 and a height of 5, only the Y position is reported, since it
        // comes earlier in the table. The height gets its message at the next OK.
        const std::string message = ReadInteger(c.box, c.low, c.high, value);
        if (message.empty()) continue;
        platform::GetHost().Warning(message);
        c.box->setFocus();
        // Selecting the refused text lets the user type the replacement over it.
        c.box->selectAll();
        return;
    }
    QDialog::accept();
}

// ---- "Media Player Content"

MediaContentDialog::MediaContentDialog(const PlayerItemValues& v, const std::string& docFolder, QWidget* parent)
    : QDialog(parent), m_Values(v) {
    setWindowTitle("Media Player Content");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* fileRow = new QHBoxLayout;
    file = new QLineEdit(Q(v.file), this);
    file->setReadOnly(true);
    fileRow->addWidget(file);
    browse = new QPushButton("...", this);
    SetStripPicture(browse, StripPicture::Browse);
    browse->setToolTip("Select Path");
    fileRow->addWidget(browse);
    form->addRow("Media file", fileRow);
    label = new QLineEdit(Q(v.label), this);
    form->addRow("Label", label);
    frequency = new QCheckBox("Include frequency data", this);
    frequency->setChecked(v.frequencyData != 0);
    form->addRow(frequency);
    help = HelpButton(this, &m_ShowHelp, kMediaContentHelpTopic);
    layout->addWidget(help);
    connect(browse, &QPushButton::clicked, this, &MediaContentDialog::Browse);
    // Must come after the check box is created and set from the values, because a Hidden decision
    // clears the check mark again.
    Decide(v.file, docFolder);
    OkCancel(this, layout);
}

// AsBefore leaves visibility, check mark and m_bOffered untouched. Hiding the box also unchecks
// it, so Values() then reports 0 for the frequency data. A later Shown brings the box back
// unchecked.
void MediaContentDialog::Decide(const std::string& path, const std::string& folder) {
    switch (DecideFrequencyBox(path, folder)) {
        case FrequencyBox::AsBefore:
            break;
        case FrequencyBox::Shown:
            m_bOffered = true;
            frequency->setVisible(true);
            frequency->setEnabled(true);
            break;
        case FrequencyBox::Hidden:
            m_bOffered = false;
            frequency->setVisible(false);
            frequency->setEnabled(false);
            frequency->setChecked(false);
            break;
    }
}

// Answers from a separate flag because a child widget does not count as visible until its dialog
// is shown, so isVisible() would report false before exec().
bool MediaContentDialog::FrequencyOffered() const { return m_bOffered; }

void MediaContentDialog::Browse() {
    platform::FilePrompt prompt;
    prompt.filter = kMediaFileFilter;
    std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    if (!path) return;
    const std::filesystem::path p(*path);
    m_Values.file = p.filename().string();
    m_strMediaFolder = p.parent_path().string();
    file->setText(Q(m_Values.file));
    // The prompt's path already contains its folder, so the folder argument is empty, unlike in
    // the constructor, where the stored file name comes with the document's folder.
    Decide(*path, "");
}

// The file comes from m_Values, which Browse() updates, since its field is read-only. The label
// and the check mark are read from their controls.
PlayerItemValues MediaContentDialog::Values() const {
    PlayerItemValues v = m_Values;
    v.label = S(label->text());
    v.frequencyData = frequency->isChecked() ? 1 : 0;
    return v;
}

// ---- the editor

std::optional<ContentDialogValues> QtComponentEditor::EditContent(const ContentDialogValues& values,
                                                                  const ContentLinkNames& names) {
    ContentDialog dlg(values, names, m_pParent);
    dlg.m_ShowHelp = m_ShowHelp;
    const int result = dlg.exec();
    // Reported before the result is tested, so the folder is remembered even when the user browses
    // and then cancels. An empty folder means nothing was browsed to and must not replace the
    // remembered one.
    if (!dlg.m_strLastFolder.empty() && m_SetLastFolder) m_SetLastFolder(dlg.m_strLastFolder);
    if (result != QDialog::Accepted) return std::nullopt;
    return dlg.Values();
}

std::optional<OverlayDialogValues> QtComponentEditor::EditOverlay(const OverlayDialogValues& values) {
    TextOverlayDialog dlg(values, m_pParent);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.Values();
}

// The edits are kept in the model, which is why the result comes from it and not from the dialog.
// Without a document, the model receives null for both the transition tables and the slide files.
std::optional<SlideDialogValues> QtComponentEditor::EditSlide(const SlideDialogValues& values) {
    // The run's transition table, read at the first slide edited.
    app::CFunApp* app = m_pDocument ? m_pDocument->GetApp() : nullptr;
    if (app) app->LoadTransitionTable([](const std::string& message) { platform::GetHost().Error(message); });
    // Declared ahead of the model, which gets a pointer to it, so that it is destroyed after the
    // model and the dialog.
    std::optional<editor::DocumentSlideFiles> files;
    if (m_pDocument) files.emplace(*m_pDocument);
    editor::SlideEditorModel model(values, app ? &app->Tables() : nullptr, files ? &*files : nullptr, *this);
    SlideDialog dlg(model, m_pParent);
    // Set only when there is an application to show the examples for. Capturing the dialog by
    // reference works because the callback is a member of that same dialog.
    if (app) dlg.onExamples = [app, &dlg] { ShowTransitionExamplesWindow(*app, nullptr, &dlg); };
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return model.Values();
}

std::optional<PlayerItemValues> QtComponentEditor::EditPlayerItem(const PlayerItemValues& values) {
    MediaContentDialog dlg(values, m_strDocFolder, m_pParent);
    dlg.m_ShowHelp = m_ShowHelp;
    const int result = dlg.exec();
    // As in EditContent(), the folder is passed on before the result is tested, so cancelling the
    // entry does not lose it.
    if (!dlg.m_strMediaFolder.empty() && m_SetMediaFolder) m_SetMediaFolder(dlg.m_strMediaFolder);
    if (result != QDialog::Accepted) return std::nullopt;
    return dlg.Values();
}

// ---- The main window's commands

namespace {

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class ComponentWindows final : public BoundWindows<editor::ComponentDialogs> {
public:
    // The parent serves twice: it goes to the base class, which ties this object to the window,
    // and it is kept as the parent of each dialog opened here.
    ComponentWindows(editor::ComponentDialogCommands& commands, std::function<CFunDoc*()> document, HelpOpener help,
                     QWidget* parent)
        : BoundWindows(parent, {&commands.dialogs}),
          m_commands(commands),
          m_document(std::move(document)),
          m_help(std::move(help)),
          m_parent(parent) {}

    std::optional<ScrollBarSpecs> ScrollBarDetails(const ScrollBarSpecs& start) override {
        ScrollBarDetailsDialog dialog(start, m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Values();
    }

    std::optional<std::string> ContentFile(const std::string& file) override {
        ContentFileDialog dialog(file, m_parent);
        const int result = dialog.exec();
        // The folder of a file browsed to is kept even when the dialog is then cancelled.
        CFunDoc* doc = Document();
        if (doc && !dialog.m_strLastFolder.empty()) doc->m_strLastFolder = dialog.m_strLastFolder;
        if (result != QDialog::Accepted) return std::nullopt;
        return dialog.m_strFile;
    }

    // The result is that of EditContentPage(), which receives a temporary editor. The editor lives
    // only for this call, so the document pointer held by its folder callback is not kept beyond
    // it.
    bool ContentPage(CContentPage& page, const ContentLinkNames& names) override {
        CFunDoc* doc = Document();
        QtComponentEditor editor(m_parent, doc ? doc->m_strDocFolder : std::string());
        KeepLastFolder(editor, doc);
        return EditContentPage(page, editor, names);
    }

    void MultipageContent(CShapeScrollPane& pane) override {
        CFunDoc* doc = Document();
        QtComponentEditor editor(m_parent, doc ? doc->m_strDocFolder : std::string());
        KeepLastFolder(editor, doc);
        // The model receives the pane itself and reports changes through the callback, which marks
        // the document as modified. The dialog's result is therefore not examined. Without a
        // document the list of link names is empty.
        editor::MultipageContentModel model(pane, editor, doc ? ContentLinkNamesOf(*doc) : ContentLinkNames{}, [doc] {
            if (doc) doc->SetModifiedFlag(true);
        });
        MultipageContentDialog dialog(model, m_parent);
        dialog.exec();
    }

    void SlideShowContent(CShapeSlideShow& show) override {
        CFunDoc* doc = Document();
        QtComponentEditor editor(m_parent, doc ? doc->m_strDocFolder : std::string());
        editor.m_ShowHelp = m_help;
        // EditSlide() takes its transitions and slide files from this document, so it has to be
        // set before the dialog runs.
        editor.m_pDocument = doc;
        editor::SlideShowContentModel model(show, editor, [doc] {
            if (doc) doc->SetModifiedFlag(true);
        });
        SlideShowContentDialog dialog(model, m_parent);
        dialog.exec();
    }

    void ListBoxItems(CShapeComponent& listBox) override {
        CFunDoc* doc = Document();
        // A local copy lets the callback capture the window pointer alone and not this object.
        QWidget* parent = m_parent;
        // The model gets three callbacks: one that edits a single entry in its own dialog and
        // returns nullopt on cancel, one that marks the document as modified, and one that
        // refreshes the score pane.
        editor::ListBoxItemsModel model(
            listBox.GetParameters(),
            [parent](const editor::ListItemValues& start) -> std::optional<editor::ListItemValues> {
                ListItemDialog item(start, parent);
                if (item.exec() != QDialog::Accepted) return std::nullopt;
                return item.Values();
            },
            [doc] {
                if (doc) doc->SetModifiedFlag(true);
            },
            [] { platform::GetHost().RefreshPanes(platform::REFRESH_SCORE); });
        ListBoxItemsDialog dialog(model, m_parent);
        dialog.exec();
    }

    std::optional<editor::SliderValues> SliderSettings(const editor::SliderValues& start) override {
        SliderSettingsDialog dialog(start, m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Values();
    }

    std::optional<editor::BevelValues> BevelSettings(const editor::BevelValues& start) override {
        BevelSettingsDialog dialog(start, m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Values();
    }

    std::optional<std::string> SwfParameters(const std::string& start) override {
        SwfParametersDialog dialog(start, m_parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Parameters();
    }

private:
    // Asked anew for each command, because the current document can change while this object
    // lives. The result is null without a provider or when the provider has no document, so
    // callers test it.
    CFunDoc* Document() const { return m_document ? m_document() : nullptr; }

    // The editor of a pane's pages: a file browsed to becomes the document's last-used folder.
    void KeepLastFolder(QtComponentEditor& editor, CFunDoc* doc) const {
        // Sets the help opener as well as the folder callback; an editor that does not pass
        // through here must be given its help opener separately, as SlideShowContent() does.
        editor.m_ShowHelp = m_help;
        editor.m_SetLastFolder = [doc](const std::string& folder) {
            if (doc) doc->m_strLastFolder = folder;
        };
    }

    editor::ComponentDialogCommands& m_commands;
    std::function<CFunDoc*()> m_document;
    HelpOpener m_help;
    QWidget* m_parent;
};

}  // namespace

void InstallComponentDialogs(editor::ComponentDialogCommands& commands, std::function<CFunDoc*()> document,
                             HelpOpener help, QWidget* parent) {
    // The pointer is not kept because the parent window owns the object and deletes it. With a
    // null parent nothing would delete it.
    new ComponentWindows(commands, std::move(document), std::move(help), parent);
}

// Only detaches the dialogs from the commands. The object created by InstallComponentDialogs() is
// not deleted here and stays with its parent window.
void UninstallComponentDialogs(editor::ComponentDialogCommands& commands) { commands.dialogs = nullptr; }

}  // namespace glim::ui
