/*
 * Builds the text effects window around a model it does not own: the constructor fills the widgets
 * from the model, installs the host callbacks and then connects the signals. After that, edits go
 * down to the model, and the Fill methods and ShowPalette bring its state back up. The model is
 * opened on the first show, not in the constructor, because the preview needs the browser's
 * laid-out size. Typing goes through Typed, which restarts refreshTimer when the model asks for
 * it. AddEffect and reject stop that timer and then let the model decide whether the window may
 * close.
 */
#include "ui/dialogs/text_effects_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/dialogs/text_effects_templates.h"
#include "render/text/installed_fonts.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/library_dialogs.h"
#include "ui/preview/web_browser.h"
#include "ui/widgets/expandable_area.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// Counted from the last edit that asked for a refresh: such edits at 0, 400 and 900 ms fire the
// timer once, at 1900 ms.
constexpr int kTextEffectsRefreshMs = 1000;

QString TextEffectsQt(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TextEffectsTemplatesDialog::TextEffectsTemplatesDialog(editor::TextTemplatesModel& model, CFunDoc& doc,
                                                       std::function<void(const std::string&)> showHelp,
                                                       QWidget* parent, platform::PageServer* server)
    : QDialog(parent), m_Model(model), m_Doc(doc) {
    setWindowTitle(editor::kTextEffectsCaption);
    auto* layout = new QVBoxLayout(this);

    // "Type": the text and its font.
    auto* type = new QGroupBox("Type", this);
    layout->addWidget(type);
    auto* typeForm = new QGridLayout(type);
    text = new QLineEdit(TextEffectsQt(m_Model.Lettering().Text()), type);
    text->setMaxLength(editor::kTextTemplateMaxText);
    QFont editFont(TextEffectsQt(m_Model.EditFace()), 8);
    editFont.setWeight(QFont::Medium);
    text->setFont(editFont);
    typeForm->addWidget(new QLabel("Your text", type), 0, 0);
    typeForm->addWidget(text, 0, 1, 1, 3);
    font = new QComboBox(type);
    for (const CFontListEntry* entry : m_Model.Lettering().Fonts()) font->addItem(TextEffectsQt(entry->GetName()));
    font->setCurrentIndex(m_Model.Lettering().FontIndex());
    style = new QComboBox(type);
    size = new QLineEdit(TextEffectsQt(m_Model.Lettering().SizeText()), type);
    size->setMaxLength(3);
    // The pattern matches an empty box as well as one to three digits, so TypeSize can receive an
    // empty string while a size is being retyped.
    size->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), size));
    script = new QComboBox(type);
    typeForm->addWidget(new QLabel("Font", type), 1, 0);
    typeForm->addWidget(font, 1, 1);
    typeForm->addWidget(new QLabel("Style", type), 1, 2);
    typeForm->addWidget(style, 1, 3);
    typeForm->addWidget(new QLabel("Size", type), 2, 0);
    typeForm->addWidget(size, 2, 1);
    typeForm->addWidget(new QLabel("Script", type), 2, 2);
    typeForm->addWidget(script, 2, 3);

    // The templates beside the preview.
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    templates = new QListWidget(this);
    row->addWidget(templates);
    browser = new WebBrowserCtrl(server, this);
    browser->setMinimumSize(360, 240);
    row->addWidget(browser, 1);

    auto* swatchRow = new QHBoxLayout;
    layout->addLayout(swatchRow);
    // The loop index ties three things together: swatches[i], the model's palette entry i and the
    // index sent to openPaletteColour. Keep the swatches in this order, because ShowPalette and
    // SetPaletteEntry rely on it.
    for (int i = 0; i < ColourTable::kEntries; ++i) {
        auto* swatch = new CanvasColourSwatch(
            {0xFFFFFF, 0}, [this] { return static_cast<ColorRef>(m_Doc.m_nCanvasColor); }, this);
        // The click handler below sends the choice through openPaletteColour, and the result comes
        // back later through SetPaletteEntry, so the swatch keeps no chooser of its own.
        swatch->m_Chooser = nullptr;
        swatches.push_back(swatch);
        swatchRow->addWidget(swatch);
        connect(swatch, &QPushButton::clicked, this, [this, i, swatch] {
            // A click does nothing when the model refuses a choice for this entry or when no
            // opener has been set.
            if (!m_Model.CanChooseColour(i) || !openPaletteColour) return;
            openPaletteColour(*this, i, swatch->Value().colour, swatch->Value().transparency);
        });
    }

    const LibraryPreviewRow previewRow = BuildLibraryPreviewRow(this, layout, m_Model.PreviewAll());
    offsetX = previewRow.x;
    offsetY = previewRow.y;
    QPushButton* replay = previewRow.replay;
    previewAll = previewRow.previewAll;
    advanced = previewRow.advanced;
    help = new QPushButton("help", this);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    previewRow.side->addWidget(help);

    // "Timing", shown only when expanded.
    const LibraryTimingGroup timingGroup = BuildLibraryTimingGroup(
        this, doc, m_Model.Speed(), [this] { return m_Model.StartSelection(); },
        [this] { return m_Model.EndSelection(); });
    timing = timingGroup.group;
    start = timingGroup.start;
    end = timingGroup.end;
    speed = timingGroup.speed;
    layout->addWidget(timing);

    auto* buttons = new QDialogButtonBox(this);
    // An ActionRole button does not make the box emit accepted(), so the window closes on Add
    // through AddEffect alone, after the model has agreed.
    add = buttons->addButton("Add", QDialogButtonBox::ActionRole);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    // Enter in a box never closes the dialog.
    add->setAutoDefault(false);
    cancel->setAutoDefault(false);
    layout->addWidget(buttons);
    BindExpandableArea(this, advanced, timing, m_Advanced);
    connect(add, &QPushButton::clicked, this, &TextEffectsTemplatesDialog::AddEffect);
    connect(cancel, &QPushButton::clicked, this, &TextEffectsTemplatesDialog::reject);

    // The model's refreshes come through the event queue, as the window's own.
    m_Model.host.postRefresh = [this] {
        // Queuing lets the model call that asked for the refresh return first. With the dialog as
        // context, Qt drops a call still waiting when the dialog is destroyed.
        QMetaObject::invokeMethod(
            this, [this] { m_Model.RefreshPreview(); }, Qt::QueuedConnection);
    };
    // processEvents delivers user input too, so slots of this dialog can run while the model call
    // that pumps is still on the stack.
    m_Model.host.pumpMessages = [] { QCoreApplication::processEvents(); };
    m_Model.host.navigate = [this](const std::string& page) { browser->Navigate(page); };
    m_Model.host.waitCursor = [](bool on) {
        // Qt stacks override cursors, so each call with true needs a matching call with false
        // before the normal cursor returns.
        on ? QApplication::setOverrideCursor(Qt::WaitCursor) : QApplication::restoreOverrideCursor();
    };
    m_Model.host.restaged = [this] {
        ShowPalette();
        FillRange();
    };

    refreshTimer.setSingleShot(true);
    refreshTimer.setInterval(kTextEffectsRefreshMs);
    connect(&refreshTimer, &QTimer::timeout, this, [this] { m_Model.TimerFired(); });

    // The lists are filled before the connections below are made, so the starting values never
    // reach the model as choices.
    FillStyles();
    FillScripts();
    FillRange();
    ShowPalette();

    // textEdited reports the user's typing but not setText. The model's answer tells Typed whether
    // to restart the timer.
    connect(text, &QLineEdit::textEdited, this, [this](const QString& t) { Typed(m_Model.TypeText(t.toStdString())); });
    connect(size, &QLineEdit::textEdited, this, [this](const QString& t) { Typed(m_Model.TypeSize(t.toStdString())); });
    // Both offsets are sent whichever box changed, since the model takes them as a pair.
    for (QSpinBox* box : {offsetX, offsetY})
        connect(box, &QSpinBox::valueChanged, this,
                [this] { Typed(m_Model.SetOffsets(offsetX->value(), offsetY->value())); });
    connect(font, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_Model.SelectFont(i);
        // Styles and scripts depend on the font, so both lists are read again after the model has
        // switched. Their signals are blocked meanwhile, so SelectStyle and SelectScript are not
        // called by the refill.
        FillStyles();
        FillScripts();
    });
    connect(style, &QComboBox::currentIndexChanged, this, [this](int i) { m_Model.SelectStyle(i); });
    connect(script, &QComboBox::currentIndexChanged, this, [this](int i) { m_Model.SelectScript(i); });
    connect(templates, &QListWidget::currentRowChanged, this, [this](int r) {
        // A row of -1 means that nothing is selected, which is no choice to pass on.
        if (r < 0) return;
        if (!m_Model.ChooseTemplate(r)) {
            QSignalBlocker block(templates);
            templates->setCurrentRow(-1);
        }
    });
    connect(start, &QComboBox::currentIndexChanged, this, [this](int i) { m_Model.ChooseStart(i); });
    connect(end, &QComboBox::currentIndexChanged, this, [this](int i) { m_Model.ChooseEnd(i); });
    connect(speed, &QComboBox::currentIndexChanged, this, [this](int i) { m_Model.SetSpeed(i); });
    connect(previewAll, &QCheckBox::toggled, this, [this](bool on) { m_Model.SetPreviewAll(on); });
    connect(replay, &QPushButton::clicked, browser, &WebBrowserCtrl::Refresh);
    connect(help, &QPushButton::clicked, this, [showHelp] {
        if (showHelp) showHelp(editor::kTextEffectsHelpTopic);
    });
}

// The child widgets, the browser among them, are destroyed after this body has run, so the
// callbacks that use them are dropped while they still exist.
TextEffectsTemplatesDialog::~TextEffectsTemplatesDialog() {
    // The model outlives the window: nothing of it may call back here.
    m_Model.host = {};
}

void TextEffectsTemplatesDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Sizes that arrive before the first show are not passed on; showEvent reports the size itself
    // once the list has its final width.
    if (m_bOpened) m_Model.SetBrowserSize(browser->width(), browser->height());
}

void TextEffectsTemplatesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_bOpened) return;
    // Set before Open, so that another show event arriving meanwhile stops at the guard above
    // instead of filling the list twice.
    m_bOpened = true;
    const bool missing = m_Model.Open();
    {
        // Filling the list must not count as choosing a template, so its signals stay blocked
        // until no row is current.
        QSignalBlocker block(templates);
        for (const std::string& name : m_Model.Templates()) templates->addItem(TextEffectsQt(name));
        FitListToNames(templates);
        templates->setCurrentRow(-1);
    }
    // The browser's size once the list has taken the room its names need.
    if (layout()) layout()->activate();
    m_Model.SetBrowserSize(browser->width(), browser->height());
    if (missing) platform::GetHost().Message(editor::kLibrariesMissing);
}

void TextEffectsTemplatesDialog::Typed(bool restartTimer) {
    if (restartTimer) refreshTimer.start();
}

void TextEffectsTemplatesDialog::AddEffect() {
    // Stopped first so that no delayed refresh fires during the add. If Add returns false the
    // window stays open, and the next edit can start the timer again.
    refreshTimer.stop();
    if (!m_Model.Add()) return;
    done(editor::kInsertMovieAdd);
}

// Escape and the window's close button arrive here as well as Cancel, so a model that refuses to
// cancel keeps the window open in each case.
void TextEffectsTemplatesDialog::reject() {
    refreshTimer.stop();
    if (!m_Model.Cancel()) return;
    QDialog::reject();
}

void TextEffectsTemplatesDialog::FillStyles() {
    // Clearing a combo box and adding its first item both change its current index, which would
    // reach the model as a choice.
    QSignalBlocker block(style);
    style->clear();
    for (const std::string& name : m_Model.Lettering().Styles()) style->addItem(TextEffectsQt(name));
    style->setCurrentIndex(m_Model.Lettering().StyleIndex());
}

void TextEffectsTemplatesDialog::FillScripts() {
    QSignalBlocker block(script);
    script->clear();
    for (const auto& [name, code] : m_Model.Lettering().Scripts()) script->addItem(TextEffectsQt(name), code);
    script->setCurrentIndex(m_Model.Lettering().ScriptIndex());
}

void TextEffectsTemplatesDialog::FillRange() {
    QSignalBlocker blockStart(start);
    QSignalBlocker blockEnd(end);
    start->clear();
    for (const std::string& entry : m_Model.StartEntries()) start->addItem(TextEffectsQt(entry));
    start->setCurrentIndex(m_Model.StartSelection());
    end->clear();
    for (const std::string& entry : m_Model.EndEntries()) end->addItem(TextEffectsQt(entry));
    end->setCurrentIndex(m_Model.EndSelection());
}

void TextEffectsTemplatesDialog::SetPaletteEntry(int index, ColorRef colour, int transparency) {
    // The swatches are redrawn from the model's palette, not from the arguments, and only when the
    // model took the colour.
    if (m_Model.SetPaletteColour(index, colour, static_cast<std::uint32_t>(transparency))) ShowPalette();
}

void TextEffectsTemplatesDialog::ShowPalette() {
    for (int i = 0; i < ColourTable::kEntries; ++i) {
        const ColourTableEntry& e = m_Model.Palette().entries[i];
        CanvasColourSwatch* swatch = swatches[static_cast<std::size_t>(i)];
        swatch->setEnabled(e.inUse);
        // An entry the template does not use shows as disabled white, whatever colour the model
        // still holds for it.
        swatch->SetValue(e.inUse ? ChosenColour{e.currentColour, static_cast<int>(e.currentTrans)}
                                 : ChosenColour{0xFFFFFF, 0});
    }
}

}  // namespace glim::ui
