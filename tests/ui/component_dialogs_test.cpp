// The component, media player, parameter and border dialogs and the preview
// buttons, driven through their members under the offscreen platform: the data
// checks, OK and Cancel, and what reaches the model.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "base/app/effect_tables.h"
#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/media_resources.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "kinds/component/component.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/text_field.h"
#include "model/movie/key_frame.h"
#include "render/canvas/raster_canvas.h"
#include "ui/dialogs/component_dialogs.h"
#include "ui/dialogs/component_settings_dialogs.h"
#include "ui/dialogs/media_player_dialogs.h"
#include "ui/dialogs/multipage_content_dialog.h"
#include "ui/dialogs/parameter_dialogs.h"
#include "ui/dialogs/preview_button.h"
#include "ui/dialogs/property_row_dialogs.h"
#include "ui/dialogs/slide_dialogs.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using ComponentDialogs = ShellTest;

// A SWF file of the given stage size that holds nothing else.
void WriteEmptySwf(const std::string& path, int width, int height) {
    // The stage rectangle is packed by bits, not bytes, so it is gathered here one bit per element
    // and turned into bytes once its length is known.
    std::vector<int> bits;
    // Appends the low n bits of value, highest first, so put(5, 3) adds 1, 0, 1. Higher bits are
    // dropped without notice, so the value must fit in n bits.
    auto put = [&](int value, int n) {
        for (int i = n - 1; i >= 0; --i) bits.push_back((value >> i) & 1);
    };
    // The first five bits give the width of the four fields after them, here 15 bits each, in the
    // order left, right, top, bottom. The fields are signed, so each holds at most 16383.
    put(15, 5);
    put(0, 15);
    // Sizes are stored in twentieths of a pixel: a width of 400 becomes 8000. With 15 signed bits
    // the widest stage is 819 pixels.
    put(width * 20, 15);
    put(0, 15);
    put(height * 20, 15);
    while (bits.size() % 8) bits.push_back(0);
    std::vector<std::uint8_t> body;
    // The rectangle takes 5 + 4 * 15 = 65 bits, padded with zeros to 72, so this makes nine bytes.
    // Without the padding the inner loop would read past the end of the bits.
    for (size_t i = 0; i < bits.size(); i += 8) {
        int byte = 0;
        for (size_t j = 0; j < 8; ++j) byte = byte << 1 | bits[i + j];
        body.push_back(static_cast<std::uint8_t>(byte));
    }
    // The frame rate is fixed point with its fraction byte first, so 0, 12 reads as 12.0. The
    // frame count follows with its low byte first, then the two zero bytes of the End tag.
    for (std::uint8_t b : {0, 12, 1, 0, 0, 0}) body.push_back(b);  // 12 frames a second, one frame, End
    // The length in the header counts the whole file, including the eight header bytes themselves:
    // nine rectangle bytes and six more make 15, so 23 is written.
    const std::uint32_t length = static_cast<std::uint32_t>(body.size() + 8);
    std::vector<std::uint8_t> file = {'F', 'W', 'S', 6};
    // The length goes out low byte first by shifting, so the result does not depend on the byte
    // order of the machine.
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    file.insert(file.end(), body.begin(), body.end());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before a test opens it. Binary mode keeps the bytes from being translated as line
    // ends.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

TEST_F(ComponentDialogs, NumberParameterRefusesALimitThatIsNotANumber) {
    // The scripted host collects the messages a dialog raises, so the test can count and read them
    // instead of waiting at a message box.
    platform::ScriptedHost host;
    // Declared after the host it refers to, so it is destroyed before it.
    platform::HostGuard guard(host);
    ui::ParameterNameDialog dlg({"Number Parameter", "speed", "", "1", "10"}, true);
    EXPECT_EQ(dlg.windowTitle(), "Number Parameter");
    dlg.maximum->setText("");
    // The argument picks the field to check: true for the maximum, false for the minimum.
    dlg.CheckLimit(true);
    EXPECT_TRUE(host.Messages().empty()) << "an empty limit is no limit";
    dlg.maximum->setText("ten");
    dlg.CheckLimit(true);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages().back().text, "Maximum value is not a number. Re-enter.");
    // A refused limit is also cleared from its field, which is why Values() gives two empty limits
    // further down although "ten" and "x1" were typed.
    EXPECT_TRUE(dlg.maximum->text().isEmpty());
    dlg.minimum->setText("x1");
    dlg.CheckLimit(false);
    EXPECT_EQ(host.Messages().back().text, "Minimum value is not a number. Re-enter.");
    dlg.name->setText("rate");
    const ParameterDialogValues v = dlg.Values();
    EXPECT_EQ(v.name, "rate");
    EXPECT_EQ(v.minimum, "");
    EXPECT_EQ(v.maximum, "");

    // With false as the second argument the limit fields are not made and their pointers stay
    // null, so code that handles both forms must test them before use.
    ui::ParameterNameDialog name({"String Parameter", "title", "help", "", ""}, false);
    EXPECT_EQ(name.minimum, nullptr);
    EXPECT_EQ(name.Values().description, "help");
}

TEST_F(ComponentDialogs, ScrollBarDetailsChecksItsNumbersAndKeepsCancelledColours) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ScrollBarSpecs start;
    start.sliderWidth = 12;
    start.sliderBorderThickness = 2;
    start.trackWidth = 20;
    start.trackBorderThickness = 0;
    start.sliderFilled = 0;
    start.trackFilled = 1;
    start.sliderFillColour = 0x0000FF;
    start.sliderFillTrans = 40;
    ui::ScrollBarDetailsDialog dlg(start);
    EXPECT_EQ(dlg.sliderFilled->currentText(), "no");
    EXPECT_EQ(dlg.trackFilled->currentText(), "yes");
    // The list runs "yes", "no", the reverse of the flag: position 0 stands for 1. Writing the
    // position straight into the flag would turn the setting round.
    dlg.sliderFilled->setCurrentIndex(0);
    EXPECT_EQ(dlg.Values().sliderFilled, 1) << "the flag is set as soon as the list changes";

    // Each row breaks one field of a dialog that is otherwise valid. 9 and 41 lie just outside 10
    // to 40, 7 lies just above 6, and "wide" fails before any range is looked at.
    struct Case {
        QLineEdit* field;
        const char* text;
        std::string message;
    } cases[] = {
        {dlg.sliderWidth, "9", "Please enter an integer between 10 and 40."},
        {dlg.sliderWidth, "41", "Please enter an integer between 10 and 40."},
        {dlg.trackBorderThickness, "7", "Please enter an integer between 0 and 6."},
        {dlg.trackWidth, "wide", "Please enter an integer."},
    };
    for (const Case& c : cases) {
        const QString before = c.field->text();
        c.field->setText(c.text);
        // accept() sets the result to Accepted when it goes through, so the result is reset before
        // each attempt to show that this one was refused.
        dlg.setResult(QDialog::Rejected);
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Rejected) << c.text << " keeps the dialog open";
        EXPECT_EQ(host.Messages().back().text, c.message);
        // Puts the valid text back, so the next row is refused for its own field and the final
        // accept() succeeds.
        c.field->setText(before);
    }

    // A cancelled colour dialog changes nothing; OK there takes colour and transparency.
    dlg.colours[1]->m_Chooser = [](const ui::ChosenColour&) { return std::optional<ui::ChosenColour>(); };
    // Choose() reports whether a colour was taken. The hook returned no value, which stands for
    // Cancel, so entry 1, the slider's fill, keeps both its colour and its transparency.
    EXPECT_FALSE(dlg.colours[1]->Choose());
    EXPECT_EQ(dlg.Values().sliderFillColour, 0x0000FFu);
    EXPECT_EQ(dlg.Values().sliderFillTrans, 40);
    dlg.colours[3]->m_Chooser = [](const ui::ChosenColour&) {
        return std::optional<ui::ChosenColour>({0x00FF00, 128});
    };
    // Entry 3 is the track's fill. Colour and transparency arrive together in one answer, and both
    // show up in Values() after OK.
    EXPECT_TRUE(dlg.colours[3]->Choose());

    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const ScrollBarSpecs v = dlg.Values();
    EXPECT_EQ(v.sliderWidth, 12);
    EXPECT_EQ(v.trackBorderThickness, 0);
    EXPECT_EQ(v.trackFillColour, 0x00FF00u);
    EXPECT_EQ(v.trackFillTrans, 128);
}

TEST_F(ComponentDialogs, TextOverlayShowsItsBoxesAndChecksThemInControlOrder) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ui::TextOverlayDialog dlg{OverlayDialogValues{}};
    EXPECT_EQ(dlg.windowTitle(), "Text Overlay");
    EXPECT_EQ(dlg.x->text(), "20");
    EXPECT_EQ(dlg.y->text(), "10");
    EXPECT_EQ(dlg.height->text(), "30");
    EXPECT_EQ(dlg.radius->text(), "4");
    EXPECT_TRUE(dlg.fromTop->isChecked());
    EXPECT_EQ(dlg.fromTop->text(), "From top");
    EXPECT_EQ(dlg.fromBottom->text(), "From bottom");
    QStringList groups;
    // The comparison covers number and order too, so an added, removed or moved group box fails
    // the test.
    for (const QGroupBox* g : dlg.findChildren<QGroupBox*>()) groups << g->title();
    EXPECT_EQ(groups, (QStringList{"Text", "Box Surrounding Text", "http:// Link (Optional)"}));

    // Each row sets the four boxes (X, Y, height, corner radius); the first refused in the
    // controls' order (X, corner radius, Y, height) gives its message and takes the focus.
    struct Case {
        const char *x, *y, *height, *radius;
        std::string message;
        QLineEdit* focused;
    } cases[] = {
        {"0", "0", "10", "0", "", nullptr},
        {"500", "400", "400", "30", "", nullptr},
        {"501", "0", "10", "0", "Please enter an integer between 0 and 500.", dlg.x},
        {"0", "401", "10", "0", "Please enter an integer between 0 and 400.", dlg.y},
        {"0", "0", "9", "0", "Please enter an integer between 10 and 400.", dlg.height},
        {"0", "0", "401", "0", "Please enter an integer between 10 and 400.", dlg.height},
        {"0", "0", "10", "31", "Please enter an integer between 0 and 30.", dlg.radius},
        {"", "0", "10", "0", "Please enter an integer.", dlg.x},
        {"0", "401", "9", "31", "Please enter an integer between 0 and 30.", dlg.radius},
        {"0", "", "9", "0", "Please enter an integer.", dlg.y},
    };
    dlg.show();
    for (const Case& c : cases) {
        dlg.x->setText(c.x);
        dlg.y->setText(c.y);
        dlg.height->setText(c.height);
        dlg.radius->setText(c.radius);
        // Takes the focus off the field the row before left it on. Two rows in a row expect the
        // height field, and the second must not pass on the first one's focus.
        dlg.setFocus();
        // Refused rows must add exactly one message. "0,401,9,31" has three bad fields, yet
        // checking stops at the first one in the controls' order, the corner radius.
        const std::size_t before = host.Messages().size();
        dlg.setResult(QDialog::Rejected);
        dlg.accept();
        const std::string where = std::string(c.x) + "," + c.y + "," + c.height + "," + c.radius;
        if (c.message.empty()) {
            EXPECT_EQ(dlg.result(), QDialog::Accepted) << where;
            EXPECT_EQ(host.Messages().size(), before) << where;
            continue;
        }
        EXPECT_EQ(dlg.result(), QDialog::Rejected) << where;
        ASSERT_EQ(host.Messages().size(), before + 1) << where;
        EXPECT_EQ(host.Messages().back().text, c.message) << where;
        // The focus goes to the refused field, so the user can correct it at once. The last row
        // shows that an empty Y is found before the height of 9 that is also out of range.
        EXPECT_EQ(dlg.focusWidget(), c.focused) << where;
    }

    // The values OK takes, the Y reference from its radio buttons.
    dlg.x->setText("35");
    dlg.y->setText("12");
    dlg.height->setText("44");
    dlg.radius->setText("6");
    // The two radio buttons exclude each other: checking this one clears fromTop, which the last
    // line of the test confirms.
    dlg.fromBottom->setChecked(true);
    dlg.link->setText("http://example.com");
    const OverlayDialogValues v = dlg.Values();
    EXPECT_EQ(v.x, 35);
    EXPECT_EQ(v.y, 12);
    EXPECT_EQ(v.height, 44);
    EXPECT_EQ(v.radius, 6);
    EXPECT_EQ(v.fromBottom, 1);
    EXPECT_EQ(v.link, "http://example.com");
    EXPECT_FALSE(dlg.fromTop->isChecked());
}

TEST_F(ComponentDialogs, ContentDialogShowsTheSourceAndTakesItsContentOnOk) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // Both lists of names feed the one combo box, in this order, so "Intro" is entry 0 and "Logo"
    // is entry 1.
    const ContentLinkNames names{{"Intro"}, {"Logo"}};

    ContentDialogValues text;
    text.source = kSourceText;
    text.content = "Hello\r\nthere";
    text.applyTransition = 0;
    text.transition = 2;
    // The stored duration is not the number shown: 3 appears in the list as "4".
    text.duration = 3;
    {
        ui::ContentDialog dlg(text, names);
        EXPECT_FALSE(dlg.transition->isEnabled()) << "no transition: its lists open disabled";
        EXPECT_FALSE(dlg.duration->isEnabled());
        EXPECT_EQ(dlg.transition->currentText(), "left to right") << "and keep their selections";
        EXPECT_EQ(dlg.duration->currentText(), "4");
        EXPECT_TRUE(dlg.text->isEnabled());
        EXPECT_FALSE(dlg.browse->isEnabled());
        EXPECT_FALSE(dlg.linkName->isEnabled());
        EXPECT_EQ(dlg.linkName->count(), 2);
        // Changing the source moves the enabled state with it: the field of the new source opens
        // and those of the other sources close.
        dlg.SetSource(kSourceLinkName);
        EXPECT_TRUE(dlg.linkName->isEnabled());
        EXPECT_FALSE(dlg.text->isEnabled());
        EXPECT_FALSE(dlg.html->isEnabled());
        dlg.accept();
        EXPECT_EQ(dlg.Values().source, kSourceLinkName);
        // The content is read from the field of the chosen source. The text typed for kSourceText
        // is not carried over when the source is a link name.
        EXPECT_EQ(dlg.Values().content, "") << "no name selected";
    }
    {
        // A fresh dialog from the same values, since the one above has already been accepted with
        // another source.
        ui::ContentDialog dlg(text, names);
        dlg.applyTransition->setChecked(true);
        EXPECT_TRUE(dlg.transition->isEnabled());
        dlg.accept();
        // The text box keeps a line break as a single line feed, so the dialog has to restore the
        // carriage return on the way out for the text to come back unchanged.
        EXPECT_EQ(dlg.Values().content, "Hello\r\nthere");
        EXPECT_EQ(dlg.Values().applyTransition, 1);
    }
    ContentDialogValues link;
    link.source = kSourceLinkName;
    // "Gone" is in neither list. The combo box then opens with nothing selected, and OK gives an
    // empty content instead of keeping the unknown name.
    for (const char* name : {"Logo", "Gone"}) {
        link.content = name;
        ui::ContentDialog dlg(link, names);
        const bool known = std::string(name) == "Logo";
        EXPECT_EQ(dlg.linkName->currentIndex(), known ? 1 : -1) << name;
        dlg.accept();
        EXPECT_EQ(dlg.Values().content, known ? "Logo" : "") << name;
    }
}

TEST_F(ComponentDialogs, ContentDialogReadsTheStageSizeOfAChosenSwfFile) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // The upper-case extension shows that a movie file is recognised whatever the case of its
    // name.
    WriteEmptySwf(Path("MOVIE.SWF"), 400, 300);
    std::ofstream(Path("photo.png")) << "png";
    ContentDialogValues file;
    file.source = kSourceFile;
    file.content = "old.swf";
    // A size of 1 by 1 differs from both the 400 by 300 of the movie and the 0 by 0 of the
    // picture, so each outcome below can be told apart.
    file.width = 1;
    file.height = 1;
    ui::ContentDialog dlg(file, {});
    EXPECT_EQ(dlg.file->text(), "old.swf");
    EXPECT_TRUE(dlg.browse->isEnabled());

    // An answer has to be queued before Browse(), which asks for the file and uses the reply
    // within the same call. An empty answer stands for Cancel.
    host.QueueFileAnswer(std::nullopt);
    dlg.Browse();
    EXPECT_EQ(dlg.Values().width, 1) << "a cancelled file prompt changes nothing";

    host.QueueFileAnswer(Path("MOVIE.SWF"));
    dlg.Browse();
    // The field and the content take the bare file name, while the folder is remembered apart in
    // m_strLastFolder.
    EXPECT_EQ(dlg.file->text(), "MOVIE.SWF");
    EXPECT_EQ(dlg.Values().width, 400);
    EXPECT_EQ(dlg.Values().height, 300);
    EXPECT_EQ(dlg.m_strLastFolder, dir.string());
    EXPECT_EQ(host.FilePrompts().back().prompt.filter, ui::kContentFileFilter);

    host.QueueFileAnswer(Path("photo.png"));
    dlg.Browse();
    // A file that is no movie gives no stage size, so the size is set to 0. Otherwise the 400 by
    // 300 of the movie chosen before would stay with the picture.
    EXPECT_EQ(dlg.Values().width, 0);
    EXPECT_EQ(dlg.Values().height, 0);
    dlg.accept();
    EXPECT_EQ(dlg.Values().content, "photo.png");

    std::string topic;
    // The help button calls this hook with the topic, which lets the test see the topic without a
    // help viewer.
    dlg.m_ShowHelp = [&](const std::string& t) { topic = t; };
    dlg.help->click();
    EXPECT_EQ(topic, "Context Help\\setpanecontent.htm");
}

TEST_F(ComponentDialogs, ContentFileDialogTakesTheChosenImagesName) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ui::ContentFileDialog dlg("old.jpg");
    dlg.file->setText("typed.jpg");
    // The member follows the field as it is typed in, without waiting for OK.
    EXPECT_EQ(dlg.m_strFile, "typed.jpg");
    host.QueueFileAnswer(Path("pane.jpg"));
    dlg.Browse();
    EXPECT_EQ(dlg.m_strFile, "pane.jpg");
    EXPECT_EQ(dlg.m_strLastFolder, dir.string());
    EXPECT_EQ(host.FilePrompts().back().prompt.title, "Content Pane Image");
    EXPECT_EQ(host.FilePrompts().back().prompt.filter, "JPG (JPEG)|*.jpg|Flash Movie (*.swf)|*.swf||");
}

TEST_F(ComponentDialogs, MediaContentOffersFrequencyDataForAnMp3WithItsFdFile) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // The contents do not matter here: the frequency option depends on the names and on whether
    // song.fd lies beside song.mp3. bare.mp3 is left without such a partner.
    std::ofstream(Path("song.mp3")) << "x";
    std::ofstream(Path("song.fd")) << "x";
    std::ofstream(Path("bare.mp3")) << "x";

    // Opens with the frequency flag set on a video file, a combination the dialog does not keep:
    // it withdraws the box and clears the flag straight away.
    ui::MediaContentDialog video({"Clip", "clip.flv", 1}, dir.string());
    EXPECT_FALSE(video.FrequencyOffered());
    EXPECT_EQ(video.Values().frequencyData, 0) << "the flag is cleared with the box";

    // The entry holds a bare file name, so the folder in the second argument is what lets the
    // dialog find song.fd.
    ui::MediaContentDialog dlg({"Song", "song.mp3", 1}, dir.string());
    EXPECT_TRUE(dlg.FrequencyOffered());
    EXPECT_EQ(dlg.Values().frequencyData, 1);
    host.QueueFileAnswer(Path("bare.mp3"));
    dlg.Browse();
    EXPECT_EQ(dlg.Values().file, "bare.mp3");
    EXPECT_EQ(dlg.m_strMediaFolder, dir.string());
    // The offer is worked out again for each chosen file. bare.mp3 has no .fd file, so the box
    // goes and the flag set for song.mp3 goes with it.
    EXPECT_FALSE(dlg.FrequencyOffered());
    EXPECT_EQ(dlg.Values().frequencyData, 0);
    host.QueueFileAnswer(Path("song.mp3"));
    dlg.Browse();
    EXPECT_TRUE(dlg.FrequencyOffered());
    dlg.label->setText("Tune");
    EXPECT_EQ(dlg.Values().label, "Tune");
}

// Answers the play list's entry dialogs with a fixed entry.
struct OneEntry : ComponentEditor {
    // An empty result stands for a cancelled dialog. The play list needs just the player item
    // below, so the others simply cancel.
    std::optional<ContentDialogValues> EditContent(const ContentDialogValues&, const ContentLinkNames&) override {
        return std::nullopt;
    }
    std::optional<OverlayDialogValues> EditOverlay(const OverlayDialogValues&) override { return std::nullopt; }
    std::optional<SlideDialogValues> EditSlide(const SlideDialogValues&) override { return std::nullopt; }
    std::optional<PlayerItemValues> EditPlayerItem(const PlayerItemValues&) override {
        return PlayerItemValues{"Entry", "entry.mp3", 0};
    }
};

TEST_F(ComponentDialogs, PlayListButtonsEditThePlayersList) {
    CShapeMediaPlayer player;
    OneEntry editor;
    int modified = 0;
    // The dialog changes the player directly and calls the function for each change, so there is
    // no separate step that copies the list back.
    ui::PlayListDialog dlg(player, editor, [&] { ++modified; });
    EXPECT_EQ(dlg.list->count(), 0);
    EXPECT_FALSE(dlg.edit->isEnabled());
    EXPECT_FALSE(dlg.del->isEnabled());
    // Each click asks the editor for an entry, appends it and selects it. After two clicks the
    // current row is 1, the last one, so "up" is open and "down" is not.
    dlg.add->click();
    dlg.add->click();
    EXPECT_EQ(player.GetItemCount(), 2);
    EXPECT_EQ(dlg.list->count(), 2);
    EXPECT_EQ(dlg.list->currentRow(), 1);
    EXPECT_TRUE(dlg.up->isEnabled());
    EXPECT_FALSE(dlg.down->isEnabled());
    dlg.list->setCurrentRow(0);
    EXPECT_FALSE(dlg.up->isEnabled());
    EXPECT_TRUE(dlg.down->isEnabled());
    dlg.del->click();
    EXPECT_EQ(player.GetItemCount(), 1);
    // Deleting leaves no row selected, although one entry remains, so the delete button closes
    // until a row is picked again.
    EXPECT_EQ(dlg.list->currentRow(), -1);
    EXPECT_FALSE(dlg.del->isEnabled());
    // Two additions and one deletion. Moving the selection is not a change and is not counted.
    EXPECT_EQ(modified, 3);
}

TEST_F(ComponentDialogs, PlayerColorsComeBackInTheirOrder) {
    // Six different values, so two colours that changed places would show in the comparison at the
    // end.
    ui::PlayerColours colours = {1, 2, 3, 4, 5, 6};
    ui::PlayerColorDialog dlg(colours);
    // The hook stands in for the colour dialog and receives the swatch's present colour: position
    // 4 holds 5.
    dlg.swatches[4]->m_Chooser = [](const ui::ChosenColour& c) {
        EXPECT_EQ(c.colour, 5u);
        return std::optional<ui::ChosenColour>({0xABCDEF, 0});
    };
    dlg.swatches[4]->click();
    EXPECT_EQ(dlg.Values(), (ui::PlayerColours{1, 2, 3, 4, 0xABCDEF, 6}));
}

TEST_F(ComponentDialogs, SkinsDialogIgnoresOkWhileAPreviewIsBuilt) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CMediaPlayerStyle blue;
    blue.name = "blue";
    blue.displayName = "Azure";
    // This value is what adds "Audio files supported" to the description of this skin; the default
    // style's description has no such part.
    blue.audioVideo = 0;
    CMediaPlayerStyle classic;
    classic.name = kDefaultSkin;
    classic.displayName = "Classic";
    // The rows are not in the order of this vector. "Azure" comes before "Classic" in the list, so
    // the second style here is row 0 and the default skin is row 1.
    const std::vector<CMediaPlayerStyle> styles = {classic, blue};
    int modified = 0;
    // The builder needs the dialog and the dialog needs the builder, so the pointer is filled in
    // after construction. The builder must therefore not be run by the constructor, while the
    // pointer is still null.
    ui::MediaSkinsDialog* pDlg = nullptr;
    std::vector<std::string> built;
    auto build = [&](const std::string& skin) {
        built.push_back(skin);
        pDlg->accept();  // pressed while the preview is built: nothing happens
        pDlg->reject();
        return Path("~player.html");
    };
    ui::MediaSkinsDialog dlg(styles, "", build, Path(kPreviewBlankPage), false, nullptr);
    pDlg = &dlg;
    dlg.m_Modified = [&] { ++modified; };
    EXPECT_EQ(dlg.list->currentRow(), 1) << "an empty skin name selects the default skin";
    EXPECT_NE(qobject_cast<ui::CBitmapListBox*>(dlg.list), nullptr) << "the check-mark list";
    EXPECT_EQ(dlg.description->toPlainText(), "No colors parameterized");
    dlg.show();
    dlg.list->setCurrentRow(0);
    EXPECT_EQ(dlg.SkinName(), "blue");
    EXPECT_EQ(dlg.description->toPlainText(), "Audio files supported, No colors parameterized");
    // Preview() runs the builder before it returns, so both attempts to close the dialog have been
    // made, and ignored, by the next line.
    dlg.Preview();
    EXPECT_EQ(built.back(), "blue");
    EXPECT_TRUE(dlg.isVisible());
    // An ignored OK must not report a change either; the count rises to 1 only with the accept()
    // after the build.
    EXPECT_EQ(modified, 0);
    // A blank page is shown before the built one, so at least two pages are on record. The dialog
    // wrote that blank page itself, as the test made no such file.
    ASSERT_GE(dlg.ShownPages().size(), 2u);
    EXPECT_EQ(dlg.ShownPages().back(), Path("~player.html"));
    EXPECT_TRUE(std::filesystem::exists(Path(kPreviewBlankPage)));
    // Sent directly to the dialog, so it has been handled by the time sendEvent() returns and the
    // visibility can be checked at once.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &enter);
    EXPECT_TRUE(dlg.isVisible()) << "Enter presses the hidden default button, which does nothing";
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(modified, 1);
}

TEST_F(ComponentDialogs, APreviewButtonMakesItsCanvasAtItsSize) {
    ui::PreviewButton early;
    early.resize(40, 30);
    EXPECT_TRUE(early.NeedsSizing()) << "no canvas before the first drawing";
    int drawn = 0;
    // The owner's drawing is a single red-channel-free check on order: it sets one pixel and
    // leaves the rest to the background.
    early.m_Owner = [&](RasterCanvas& c) {
        ++drawn;
        c.SetPixel(0, 0, 0x0000FF);
    };
    // Set while there is no canvas yet, so the colour has to be kept until the first drawing makes
    // one.
    early.SetBackground(0x00FF00, ui::PreviewButton::FillWhen::FirstDrawing);
    early.show();
    // The first drawing makes canvas and mask at the button's size, fills the background and then
    // calls the owner. Pixel (5, 5) shows the fill, and (0, 0) shows that the owner drew after it.
    early.DrawItem();
    EXPECT_FALSE(early.NeedsSizing());
    EXPECT_EQ(early.GetCanvas().Width(), 40);
    EXPECT_EQ(early.GetCanvas().Height(), 30);
    EXPECT_EQ(early.GetMask().GetWidth(), 40);
    EXPECT_EQ(early.GetCanvas().GetPixel(5, 5), 0x00FF00u);
    EXPECT_EQ(early.GetCanvas().GetPixel(0, 0), 0x0000FFu);
    // Once a canvas exists, a new size reaches canvas and mask at once, without waiting for the
    // next drawing.
    early.resize(64, 48);
    EXPECT_EQ(early.GetCanvas().Width(), 64) << "resized after the first drawing";
    EXPECT_EQ(early.GetMask().GetHeight(), 48);
    early.DrawItem();
    // The owner is called once per DrawItem(). Showing or resizing the button has not added a
    // call.
    EXPECT_EQ(drawn, 2);
}

// The ease preview's small label font: made from the system's fonts without a word; with no font
// to be had (a fresh process whose font configuration holds none), reported, and the button
// goes on without it.
TEST(EasePreviewButtonDeathTest, ALabelFontThatCannotBeMadeIsReported) {
    // This style runs the test binary anew for the child instead of just forking. A forked child
    // would inherit any font setup the parent had already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string conf = ::testing::TempDir() + "glim_no_fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    // The variable is set before the application is made, because the font library reads its
    // configuration when it is first used. The child reports through its exit code: 0 when there
    // was no font and exactly one message with the expected text, 1 otherwise.
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", conf.c_str(), 1);
            test::App();
            platform::ScriptedHost host;
            platform::HostGuard guard(host);
            ui::EasePreviewButton button;
            const bool reported = button.LabelFont() == nullptr && host.Messages().size() == 1 &&
                                  host.Messages().front().text == ui::kNoLabelFontMessage;
            std::exit(reported ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    // Back in the parent, whose environment was not touched, as the variable was set in the child
    // alone. Here the system's fonts are found and no message may appear.
    test::App();
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ui::EasePreviewButton button;
    ASSERT_NE(button.LabelFont(), nullptr);
    EXPECT_GT(button.LabelFont()->pixelHeight, 0);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ComponentDialogs, GridClicksPickTheCellUnderThePoint) {
    struct Case {
        PointI p;
        int items;
        // Cells count along the rows: (65, 35) is column 2 of row 1, so 1 * 4 + 2 = 6. (95, 35)
        // would be 7, but seven items end at 6, so the answer is -1.
        int cell;
    } gallery[] = {
        {{5, 5}, 7, 0},   {{35, 5}, 7, 1},   {{65, 35}, 7, 6}, {{95, 35}, 7, -1},  // past the last item
        {{5, 65}, 7, -1}, {{120, 5}, 7, -1}, {{5, 95}, 9, -1},                     // beyond the rows
    };
    // 120 pixels wide, four columns of 30-pixel cells, three rows.
    for (const Case& c : gallery)
        EXPECT_EQ(editor::PickGridCell(c.p, 120, 4, 3, c.items), c.cell) << c.p.x << "," << c.p.y;

    ui::GridPreviewButton button;
    // Starts at a value that neither click produces, so an unwanted call would show.
    int picked = 3;
    // The button knows nothing of the grid. One hook turns the point into a cell, and the other is
    // told the cell unless it is -1; ClickAt() returns whether a cell was hit.
    button.m_PickCell = [](PointI p) { return editor::PickGridCell(p, 120, 4, 3, 7); };
    button.m_CellPicked = [&](int cell) { picked = cell; };
    EXPECT_FALSE(button.ClickAt({5, 65}));
    EXPECT_EQ(picked, 3) << "a click on no cell keeps the selection";
    // Column 1 of row 1: 1 * 4 + 1 = 5.
    EXPECT_TRUE(button.ClickAt({35, 35}));
    EXPECT_EQ(picked, 5);
}

// The main window's media-player commands open their dialogs on the selected player and take
// what OK gives: the play list edited in place, the skin chosen, the six colours.
class MediaPlayerWindowCommands : public EditorWindowTest {
protected:
    // Runs `command` while `answer` works the modal dialog of type D it opens, once the dialog
    // is ready for it.
    template <class D>
    bool RunWith(int command, const std::function<void(D&)>& answer) {
        bool shown = false;
        // The function posts itself again by name, so it is held in a variable that the lambda
        // refers to. That variable lives in this call, which ExecuteCommand() keeps open as long
        // as the dialog is up.
        std::function<void()> attempt = [&] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            // With no modal dialog of type D on screen it gives up without another try, and
            // RunWith() returns false.
            if (!dialog) return;
            if (!Ready(*dialog)) {
                // Tries again through the event loop instead of waiting here, so the dialog can go
                // on with the work that keeps it busy.
                QTimer::singleShot(0, attempt);
                return;
            }
            // Set before the answer runs, so the result tells that the dialog opened even if an
            // assertion ends the answer early.
            shown = true;
            answer(*dialog);
        };
        // Posted before the command, because the command does not return until the dialog closes.
        // The timer then fires inside the dialog's own event loop.
        QTimer::singleShot(0, attempt);
        EXPECT_TRUE(Context().ExecuteCommand(command));
        return shown;
    }
    // Dialogs in general are ready at once. For the skins dialog the overload below is the closer
    // match and is chosen instead.
    static bool Ready(const QDialog&) { return true; }
    // OK and Cancel wait while a preview is being built.
    static bool Ready(ui::MediaSkinsDialog& d) { return !d.Chooser().IsBusy(); }
};

TEST_F(MediaPlayerWindowCommands, OpenTheirDialogsOnTheSelectedPlayer) {
    StartEditor(Store(), {}, 900, 700);
    CFunDoc& doc = *Context().Document();
    // The player bound to a library clip of its own, which its preview plays.
    auto library = std::make_shared<CFunMovie>();
    library->m_bMainMovie = 0;
    library->m_bComponentMovie = 1;
    library->m_LinkageName = kMediaPlayerLinkage;
    auto clipFrame = std::make_unique<CKeyFrame>(0);
    clipFrame->CreateInitialState();
    library->AddKeyFrame(std::move(clipFrame));
    // The clip joins the library before the player is marked as converted, and the assertion below
    // makes sure the marking took hold before the dialogs rely on it.
    doc.AddMovieClip(library, true);
    auto owned = std::make_unique<CShapeMediaPlayer>("player");
    // The plain pointer is taken before the movie receives ownership, since the unique_ptr is
    // empty after the move.
    CShapeMediaPlayer* player = owned.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
    player->SetConverted(doc, true);
    ASSERT_TRUE(player->IsConverted());
    // Declared with the base type because AddShapeNoUndo() is given the pointer variable itself,
    // and a unique_ptr to the derived class would not match.
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CMediaPlayerByFrame>(player);
    // The commands look for the selected shape, so the player has to be selected before it is
    // added to the frame.
    state->Select();
    ASSERT_NE(Context().CurrentKeyFrame(), nullptr);
    Context().CurrentKeyFrame()->AddShapeNoUndo(state, &doc);
    for (const char* label : {"Intro", "Outro"}) {
        auto entry = std::make_unique<CPlayerItem>();
        entry->m_strLabel = label;
        entry->m_strFile = std::string(label) + ".mp3";
        player->AddItem(std::move(entry));
    }
    CMediaPlayerStyle blue;
    blue.name = "Blue";
    blue.displayName = "Blue";
    doc.m_MediaPlayerStyles.push_back(blue);
    // Cleared after the setup, so that a set flag further down can come only from the commands.
    doc.SetModifiedFlag(false);

    EXPECT_TRUE(RunWith<ui::PlayListDialog>(editor::cmd::ID_PLAYER_PLAYLIST, [](ui::PlayListDialog& d) {
        ASSERT_EQ(d.list->count(), 2);
        EXPECT_EQ(d.list->item(0)->text(), "Intro");
        // The dialog opens with the first entry current, so this removes "Intro" and leaves
        // "Outro".
        d.del->click();
        d.accept();
    }));
    ASSERT_EQ(player->GetItemCount(), 1);
    EXPECT_EQ(player->GetItem(0)->m_strLabel, "Outro");
    EXPECT_TRUE(doc.IsModified());

    EXPECT_TRUE(RunWith<ui::MediaSkinsDialog>(editor::cmd::ID_PLAYER_SKIN, [&doc](ui::MediaSkinsDialog& d) {
        // On opening the document builds the player's test movie, which the browser then shows.
        const bool previewed =
            QTest::qWaitFor([&] { return d.ShownPages().size() >= 2 && !d.Chooser().IsBusy(); }, 20000);
        EXPECT_TRUE(previewed);
        // A plain condition instead of an assertion: returning early would leave the modal dialog
        // open and the command waiting. This way reject() is reached even when the preview did not
        // come in time.
        if (previewed) {
            EXPECT_EQ(d.ShownPages().back(), doc.m_strTestPagePath);
            EXPECT_TRUE(
                std::filesystem::exists(std::filesystem::path(doc.m_strTestPagePath).parent_path() / "~player.swf"));
        }
        const auto rows = d.list->findItems("Blue", Qt::MatchExactly);
        // The row is selected before Cancel on purpose, so the check after it shows that a mere
        // selection does not reach the player.
        if (rows.size() == 1) d.list->setCurrentItem(rows.front());
        EXPECT_EQ(rows.size(), 1);
        d.reject();
    }));
    EXPECT_EQ(player->m_strSkin, kDefaultSkin) << "Cancel keeps the skin";
    EXPECT_TRUE(RunWith<ui::MediaSkinsDialog>(editor::cmd::ID_PLAYER_SKIN, [](ui::MediaSkinsDialog& d) {
        d.list->setCurrentItem(d.list->findItems("Blue", Qt::MatchExactly).front());
        d.accept();
    }));
    EXPECT_EQ(player->m_strSkin, "Blue");

    EXPECT_TRUE(RunWith<ui::PlayerColorDialog>(editor::cmd::ID_PLAYER_COLORS, [](ui::PlayerColorDialog& d) {
        // Replaces the colour dialog, so the click on the swatch gets its answer at once and no
        // second modal dialog opens.
        d.swatches[3]->m_Chooser = [](const ui::ChosenColour&) {
            return std::optional<ui::ChosenColour>({0x123456, 0});
        };
        d.swatches[3]->click();
        d.accept();
    }));
    EXPECT_EQ(player->m_clrControl1, 0x123456u);
    // Only swatch 3 was changed, so the display colour must come back with the value it had.
    EXPECT_EQ(player->m_clrDisplay, 0xF1E7DFu);
}

// The property rows' dialogs are the window's: Leading and Morphing Hints open on the selected
// dynamic text field and what OK gives reaches it.
using PropertyRowWindowCommands = MediaPlayerWindowCommands;

TEST_F(PropertyRowWindowCommands, LeadingAndMorphingHintsOpenOnTheSelectedField) {
    StartEditor(Store(), {}, 900, 700);
    CFunDoc& doc = *Context().Document();
    auto owned = std::make_unique<CTextField>();
    CTextField* field = owned.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CTextFieldByFrame>(field, 0, 0, 1);
    state->Select();
    ASSERT_NE(Context().CurrentKeyFrame(), nullptr);
    Context().CurrentKeyFrame()->AddShapeNoUndo(state, &doc);

    EXPECT_TRUE(RunWith<ui::LeadingDialog>(editor::cmd::ID_TEXT_LEADING, [](ui::LeadingDialog& d) {
        EXPECT_EQ(d.leading->currentText(), "2");
        // Position 4 of the list gives a leading of 8: what reaches the field is the value of the
        // entry, not its position.
        d.leading->setCurrentIndex(4);
        d.accept();
    }));
    EXPECT_EQ(field->GetLeading(), 8);
    EXPECT_TRUE(RunWith<ui::MorphingHintsDialog>(editor::cmd::ID_MORPHING_HINTS, [](ui::MorphingHintsDialog& d) {
        EXPECT_FALSE(d.notRotation->isChecked());
        d.notRotation->setChecked(true);
        d.accept();
    }));
    // The checked box arrives at the field as the number 1.
    EXPECT_EQ(field->GetShapeNu(), 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MediaPlayerWindowCommands, ScrollBarDetailsAndContentOpenTheirDialogs) {
    StartEditor(Store(), {}, 900, 700);
    CFunDoc& doc = *Context().Document();
    CKeyFrame& kf = *Context().CurrentKeyFrame();
    auto ownedField = std::make_unique<CTextField>();
    CTextField* field = ownedField.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(ownedField));
    std::unique_ptr<ShapeByFrame> fieldState = std::make_unique<CTextFieldByFrame>(field, 0, 0, 1);
    fieldState->Select();
    kf.AddShapeNoUndo(fieldState, &doc);
    EXPECT_TRUE(
        RunWith<ui::ScrollBarDetailsDialog>(editor::cmd::ID_SCROLL_BAR_DETAILS, [](ui::ScrollBarDetailsDialog& d) {
            d.trackWidth->setText("33");
            d.accept();
        }));
    EXPECT_EQ(field->m_ScrollBar.trackWidth, 33);

    fieldState = nullptr;
    // The text field is still selected from the first part. Without this the next commands would
    // find two selected shapes.
    for (int i = 0; i < kf.GetShapeCount(); ++i) kf.GetShape(i)->Deselect();
    auto ownedPane = std::make_unique<CShapeScrollPane>("pane");
    CShapeScrollPane* pane = ownedPane.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(ownedPane));
    std::unique_ptr<ShapeByFrame> paneState = std::make_unique<CScrollPaneByFrame>(pane);
    paneState->Select();
    kf.AddShapeNoUndo(paneState, &doc);
    // For a pane that is not yet converted the command opens the dialog for a single file. The
    // same command gives the page list further down, once the pane is converted and has pages.
    EXPECT_TRUE(RunWith<ui::ContentFileDialog>(editor::cmd::ID_EDIT_CONTENT, [](ui::ContentFileDialog& d) {
        d.file->setText("photo.jpg");
        d.accept();
    }));
    EXPECT_EQ(pane->m_strContentFile, "photo.jpg");

    // A converted multipage pane lists its pages in "Multipage Content".
    pane->SetConvertedFlag(1);
    pane->m_bMultipage = 1;
    pane->AddPage(std::make_unique<CContentPage>());
    pane->AddPage(std::make_unique<CContentPage>());
    // A count no list can have, so a dialog that never opened is not mistaken for an empty one.
    int lines = -1;
    EXPECT_TRUE(RunWith<ui::MultipageContentDialog>(editor::cmd::ID_EDIT_CONTENT, [&](ui::MultipageContentDialog& d) {
        lines = d.findChild<QListWidget*>()->count();
        d.reject();
    }));
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(pane->GetPageCount(), 2);
}

// Works the next modal dialog of type D once it is shown (a dialog opened from within another).
template <class D>
void AnswerNextModalDialog(std::function<void(D&)> answer) {
    // Kept on the heap and shared with the lambda, because this function returns before the timer
    // fires. RunWith() can use a local variable since its call lasts as long as the dialog.
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [attempt, answer] {
        // The outer dialog may still be the active one at this point. The cast to D fails for it,
        // and the attempt is posted again until the inner dialog is up.
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            answer(*dialog);
            return;
        }
        QTimer::singleShot(0, *attempt);
    };
    // Call this before the click that opens the inner dialog, because that click does not return
    // until the dialog is closed.
    QTimer::singleShot(0, *attempt);
}

// A selected component of kind T in the current key frame.
template <class T, class ByFrame>
T* AddSelectedForComponentDialog(editor::EditorContext& controller, const char* name) {
    CFunDoc& doc = *controller.Document();
    auto owned = std::make_unique<T>(name);
    // The movie owns the component after the next line, so the pointer returned here is valid as
    // long as the movie keeps it.
    T* component = owned.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<ByFrame>(component);
    state->Select();
    controller.CurrentKeyFrame()->AddShapeNoUndo(state, &doc);
    return component;
}

// "Slide" shows a new slide's defaults and takes the fields on OK only; an empty duration is 0.
TEST_F(ComponentDialogs, SlideDialogShowsTheDefaultsAndTakesTheFieldsOnOk) {
    struct NoDialogs : ComponentEditor {
        std::optional<ContentDialogValues> EditContent(const ContentDialogValues&, const ContentLinkNames&) override {
            return std::nullopt;
        }
        std::optional<OverlayDialogValues> EditOverlay(const OverlayDialogValues&) override { return std::nullopt; }
        std::optional<SlideDialogValues> EditSlide(const SlideDialogValues&) override { return std::nullopt; }
        std::optional<PlayerItemValues> EditPlayerItem(const PlayerItemValues&) override { return std::nullopt; }
    } noDialogs;
    EffectTables table;
    // The table comes from the source tree's data. The function given for messages discards them,
    // so a failed load shows up in the checks on the transition lists instead.
    table.LoadTransitionTable(std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data/Bin", [](const std::string&) {});
    CSlidePage slide;
    // The dialog works on this model, not on the slide. The slide changes only when
    // ApplySlideValues() copies the model's values into it.
    editor::SlideEditorModel model(SlideValuesOf(slide), &table, nullptr, noDialogs);
    ui::SlideDialog dlg(model);
    EXPECT_EQ(dlg.windowTitle(), "Slide");
    EXPECT_EQ(dlg.imageFile->text(), "");
    EXPECT_EQ(dlg.imageLoaded->currentText(), "embed in swf file");
    EXPECT_EQ(dlg.slideDuration->text(), "4");
    EXPECT_EQ(dlg.cropScale->currentText(), "crop");
    EXPECT_EQ(dlg.tone->currentText(), "normal");
    EXPECT_EQ(dlg.transitionDuration->currentText(), "2");
    EXPECT_EQ(dlg.transition->currentText(), "Cross fade");
    EXPECT_EQ(dlg.background->Value().colour, 0xFFFFFFu);
    EXPECT_EQ(dlg.soundFile->text(), "");
    EXPECT_EQ(dlg.overlayTransition->currentText(), "fade in/fade out");
    EXPECT_EQ(dlg.overlays->count(), 0);
    // "Examples..." shows the transitions through the hook its opener gives.
    int examples = 0;
    // Pressed while no hook is set: the click must do nothing, as calling an empty std::function
    // would throw. Only the second click is counted.
    dlg.examples->click();
    dlg.onExamples = [&] { ++examples; };
    dlg.examples->click();
    EXPECT_EQ(examples, 1);

    dlg.slideDuration->setText("");
    dlg.tone->setCurrentIndex(2);
    dlg.transition->setCurrentIndex(1);
    dlg.accept();
    ApplySlideValues(slide, model.Values());
    EXPECT_EQ(slide.m_nSlideDuration, 0);
    EXPECT_EQ(slide.m_nTone, 2);
    // The slide stores the id of the transition, not its position in the list, so position 1 is
    // looked up in the table for the comparison.
    EXPECT_EQ(slide.m_strTransition, table.GetTransition(1)->id);
}

// The component commands of the main window open their dialogs on the selected components.
TEST_F(MediaPlayerWindowCommands, SlidesListItemsSliderAndBevelOpenTheirDialogs) {
    StartEditor(Store(), {}, 900, 700);
    CFunDoc& doc = *Context().Document();
    auto* show = AddSelectedForComponentDialog<CShapeSlideShow, CSlideShowByFrame>(Context(), "show");
    for (const char* image : {"one.jpg", "two.jpg"}) {
        auto slide = std::make_unique<CSlidePage>();
        slide->m_strImageFile = image;
        show->AddSlide(std::move(slide));
    }
    doc.SetModifiedFlag(false);
    // "down" moves the first slide; "edit" opens "Slide" on it, whose OK is taken.
    EXPECT_TRUE(
        RunWith<ui::SlideShowContentDialog>(editor::cmd::ID_SLIDE_SHOW_CONTENT, [](ui::SlideShowContentDialog& d) {
            ASSERT_EQ(d.slides->count(), 2);
            EXPECT_FALSE(d.up->isEnabled());
            // The selection moves along with the slide: "one.jpg" is now second and still current,
            // so "edit" opens that slide and the duration of 12 ends up on position 1.
            d.down->click();
            AnswerNextModalDialog<ui::SlideDialog>([](ui::SlideDialog& s) {
                EXPECT_TRUE(static_cast<bool>(s.onExamples)) << "examples wired";
                s.slideDuration->setText("12");
                s.accept();
            });
            d.edit->click();
            // Cancel here does not undo anything. The move and the edited slide were applied as
            // they were made, as the checks below confirm.
            d.reject();
        }));
    EXPECT_EQ(show->GetSlide(0)->m_strImageFile, "two.jpg");
    EXPECT_EQ(show->GetSlide(1)->m_nSlideDuration, 12);
    EXPECT_TRUE(doc.IsModified());

    for (int i = 0; i < Context().CurrentKeyFrame()->GetShapeCount(); ++i)
        Context().CurrentKeyFrame()->GetShape(i)->Deselect();
    auto* list = AddSelectedForComponentDialog<CShapeListBox, CListBoxByFrame>(Context(), "list");
    EXPECT_TRUE(RunWith<ui::ListBoxItemsDialog>(editor::cmd::ID_LIST_BOX_ITEMS, [](ui::ListBoxItemsDialog& d) {
        AnswerNextModalDialog<ui::ListItemDialog>([](ui::ListItemDialog& item) {
            item.label->setText("Tea");
            item.value->setText("t");
            item.accept();
        });
        d.add->click();
        ASSERT_EQ(d.items->topLevelItemCount(), 1);
        EXPECT_EQ(d.items->topLevelItem(0)->text(1), "t");
        EXPECT_FALSE(d.edit->isEnabled()) << "adding leaves no current item";
        // The press position is in the coordinates of the list's viewport, the same ones
        // visualItemRect() gives, so no conversion is needed.
        d.PressAt(d.items->visualItemRect(d.items->topLevelItem(0)).center());
        EXPECT_TRUE(d.edit->isEnabled());
        // Two pixels above the lower edge of the viewport, well below the single row. Such a press
        // clears the current item, and "edit" closes with it.
        d.PressAt(QPoint(5, d.items->viewport()->height() - 2));
        EXPECT_FALSE(d.edit->isEnabled()) << "a press below the rows";
        // The added item stays in spite of Cancel, just as with the slides: the list is edited in
        // place.
        d.reject();
    }));
    ASSERT_EQ(list->GetParameters().GetCount(), 1);
    EXPECT_EQ(list->GetParameters().GetAt(0)->m_Name, "Tea");

    for (int i = 0; i < Context().CurrentKeyFrame()->GetShapeCount(); ++i)
        Context().CurrentKeyFrame()->GetShape(i)->Deselect();
    auto* slider = AddSelectedForComponentDialog<CShapeSlider, CSliderByFrame>(Context(), "slider");
    // The window fixture brings its own scripted host, and the slider dialog's messages are read
    // from there.
    platform::ScriptedHost& messages = answers;
    EXPECT_TRUE(RunWith<ui::SliderSettingsDialog>(editor::cmd::ID_SLIDER_SETTINGS, [&](ui::SliderSettingsDialog& d) {
        EXPECT_EQ(d.maximum->text(), "100");
        d.minimum->setText("10");
        // Equal limits are refused as well: a minimum of 10 needs a maximum above 10. The dialog
        // stays open, so the following attempts work on the same fields.
        d.maximum->setText("10");
        d.accept();
        ASSERT_FALSE(messages.Messages().empty());
        EXPECT_EQ(messages.Messages().back().text, editor::kSliderMinimumAboveMaximum);
        EXPECT_TRUE(d.isVisible());
        d.maximum->setText("");
        d.accept();
        EXPECT_EQ(messages.Messages().back().text, "Please enter an integer.");
        d.maximum->setText("40");
        // The start value may equal the maximum, so with limits of 10 and 40 the value 40 is
        // accepted.
        d.initial->setText("40");
        d.accept();
    }));
    EXPECT_EQ(slider->GetMinimum(), 10);
    EXPECT_EQ(slider->GetMaximum(), 40);
    EXPECT_EQ(slider->GetStartValue(), 40);

    // An angle that is not in the list, chosen because it is the beginning of other entries. A
    // search by prefix would wrongly select one of them.
    slider->m_nBevelAngle = 5;
    EXPECT_TRUE(RunWith<ui::BevelSettingsDialog>(editor::cmd::ID_BEVEL_SETTINGS, [](ui::BevelSettingsDialog& d) {
        EXPECT_EQ(d.angle->currentIndex(), -1) << "5 is no item, neither 50 nor 55";
        EXPECT_EQ(d.thickness->currentText(), "2");
        // With no angle selected, OK stores 0 and does not keep the old 5.
        d.angle->setCurrentIndex(-1);
        // Selects the entry with this text, so the thickness that reaches the slider is 4 whatever
        // its position in the list.
        d.thickness->setCurrentText("4");
        d.accept();
    }));
    EXPECT_EQ(slider->m_nBevelAngle, 0);
    EXPECT_EQ(slider->m_nBevelThickness, 4);
}

}  // namespace
}  // namespace glim::test
