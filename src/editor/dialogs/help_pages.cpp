/*
 * Finds a help page's relative path by topic number in a sorted table and joins such a path to the
 * program folder. The number form of HelpPagePath goes through HelpTopicText and then the text
 * form, so an unknown number ends as the folder with its slash. No state is kept and the disk is
 * not touched.
 */
#include "editor/dialogs/help_pages.h"

#include <algorithm>
#include <iterator>

namespace glim::editor {

namespace {

// Rows must stay in ascending order of topic, because HelpTopicText searches by halving: a row out
// of place could make its own topic or others come back empty, with no error. A number should
// appear once, as the search stops at the first of equal rows.
constexpr HelpTopicEntry kHelpTopicTable[] = {
    {819, "Context Help\\componentprop.htm"},
    {827, "Context Help\\frameduration.htm"},
    {840, "Context Help\\nooverdown.htm"},
    {871, "Context Help\\loadmovie.htm"},
    {872, "Context Help\\btnloadmovie.htm"},
    {878, "Context Help\\numeric.htm"},
    {879, "Context Help\\gotoframe.htm"},
    {880, "Context Help\\geturl.htm"},
    {881, "Context Help\\addbtnsound.htm"},
    {883, "Context Help\\addtocanvas.htm"},
    {884, "Context Help\\preload.htm"},
    {885, "Context Help\\swfcaptureoptions.htm"},
    {887, "Context Help\\gotoframeoverview.htm"},
    {888, "Context Help\\gotourloverview.htm"},
    {901, "Context Help\\buttons.htm"},
    {902, "Context Help\\clipart.htm"},
    {903, "Context Help\\webinterfaces.htm"},
    {904, "Context Help\\animatedart.htm"},
    {912, "Context Help\\addtext.htm"},
    {913, "Context Help\\adddynamictext.htm"},
    {914, "Flash Help\\windowssecurity.htm"},
    {916, "Context Help\\imports.htm"},
    {917, "Context Help\\importflv.htm"},
    {918, "Context Help\\scripteditor.htm"},
    {927, "Context Help\\symbollibrary.htm"},
    {929, "Context Help\\faq.htm"},
    {949, "Context Help\\completecopy.htm"},
    {957, "Context Help\\embedfont.htm"},
    {963, "Context Help\\completebtncopy.htm"},
    {978, "Context Help\\setpanecontent.htm"},
    {990, "Context Help\\3deffects.htm"},
    {1000, "Context Help\\filtereffects.htm"},
    {1001, "Context Help\\blendmode.htm"},
    {1002, "Context Help\\spreadparm.htm"},
    {1017, "Context Help\\positionafterwizard.htm"},
    {1018, "Context Help\\textmotionscripts.htm"},
    {1019, "Context Help\\imagemotionscripts.htm"},
    {1021, "Context Help\\wizardviewhint.htm"},
    {4457, "Context Help\\shapepro.htm"},
    {4458, "Context Help\\buttonpr.htm"},
    {4459, "Context Help\\spritepr.htm"},
    {4460, "Context Help\\bonespro.htm"},
    {4461, "Context Help\\scorevie.htm"},
    {4462, "Context Help\\effectsv.htm"},
    {4463, "Context Help\\eventsvi.htm"},
    {4464, "Context Help\\storyboa.htm"},
    {4465, "Context Help\\addwebpa.htm"},
    {4471, "Context Help\\addsound.htm"},
    {4475, "Context Help\\htmlsettings.htm"},
    {4476, "Context Help\\swfsettings.htm"},
    {4477, "Context Help\\addswftopage.htm"},
    {4478, "Context Help\\dynamictextprop.htm"},
    {4479, "Context Help\\explorer.htm"},
    {4490, "Context Help\\swfsettingsbasic.htm"},
    {4494, "Context Help\\addcodetopage.htm"},
    {4496, "Context Help\\importswfasshapes.htm"},
    {4499, "Context Help\\texteffectstemplate.htm"},
    {4500, "Context Help\\insertmovie.htm"},
    {4507, "Context Help\\frameactionsound.htm"},
    {4529, "Context Help\\spinrotates.htm"},
    {4530, "Context Help\\fadesizeeffects.htm"},
    {4531, "Context Help\\motionscripts.htm"},
    {6019, "Context Help\\swfplushtml.htm"},
    {6051, "Context Help\\easing.htm"},
    {6081, "Context Help\\loaddynamictext.htm"},
    {6091, "Context Help\\mediacontent.htm"},
    {6092, "Context Help\\mediaskins.htm"},
    {6098, "Context Help\\playercolor.htm"},
    {6132, "Context Help\\htmlsettingsbasic.htm"},
    {6133, "Context Help\\btnactions.htm"},
    {6136, "Context Help\\moviecliphint.htm"},
    {6137, "Context Help\\buttonhint.htm"},
    {6144, "Context Help\\motionpath.htm"},
    {6146, "Context Help\\exportswfhtml.htm"},
};

}  // namespace

// The span looks into the static table, so it stays valid for the whole run and nothing is copied.
std::span<const HelpTopicEntry> HelpTopics() { return kHelpTopicTable; }

std::string HelpTopicText(int topic) {
    const auto* end = std::end(kHelpTopicTable);
    // This finds the first row whose number is not below the topic, which need not be the topic
    // itself: 820 lands on the row of 827, and 7000 on the end.
    const auto* it = std::lower_bound(std::begin(kHelpTopicTable), end, topic,
                                      [](const HelpTopicEntry& e, int t) { return e.topic < t; });
    // The end is tested first because it must not be dereferenced; the comparison of numbers then
    // turns a near miss such as 820 into an empty text.
    return it != end && it->topic == topic ? it->text : "";
}

std::string HelpPagePath(std::string_view programFolder, std::string_view topicText) {
    std::string path(programFolder);
    path += '/';
    // Only the topic text is converted; backslashes in the program folder stay as they are. A
    // folder "app" with the text of topic 929 gives "app/Context Help/faq.htm".
    for (char c : topicText) path += c == '\\' ? '/' : c;
    return path;
}

}  // namespace glim::editor
