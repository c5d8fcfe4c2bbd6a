/*
 * Runs the text tables of the Bin folder and the gradient bar preloader through their public
 * calls. The table tests write small files into a temporary folder, load them through EffectTables
 * and gather its complaints in a callback. The preloader tests call BuildParameterList first and
 * then take the script text, the parameter values and the editable rows from the same object. Two
 * tests read files under GLIM_TEST_SOURCE_DIR, so they depend on the source tree being present at
 * run time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/app/effect_tables.h"
#include "effects/preloader/preloaders.h"
#include "model/effect/param_holder.h"
#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"
#include "script/script_document.h"
#include "support/temp_folder.h"

using namespace glim;

namespace {

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a loader opens it. An existing file is replaced, and the read-once check below relies on
// that.
void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(EffectTables, LinesAreReadOnceAndOnlyWhatIsThere) {
    glim::test::TempFolder folder;
    const std::filesystem::path bin = folder.Path();
    // An entry is an id, a parameter, one word that is passed over, nine weights and a name. The
    // first entry gives id 7, parameter 12, last weight 9 and the name "Three", because the name
    // ends at the next blank. The empty line between the entries yields no entry.
    WriteFile(bin / "convolution_matrices.txt",
              "5\n7 12 x 1 2 3 4 5 6 7 8 9 Three word name\n\n9 0 x 0 0 0 0 1 0 0 0 0 Plain\n");
    // The expected values fit a name that starts two characters past the first blank. For "fade"
    // the blank is at 4 and the name starts at 6; a line with no blank acts as if it were at -1,
    // so the id is empty and the name starts at 1, giving "oblank".
    WriteFile(bin / "transition_id_table.txt", "fade  Fade away\nnoblank\n");
    EffectTables tables;
    std::vector<std::string> messages;
    auto sink = [&](const std::string& m) { messages.push_back(m); };
    tables.LoadConvolutionMatrices(bin, sink);
    tables.LoadTransitionTable(bin, sink);
    EXPECT_TRUE(messages.empty());
    // The first line promises five; the list holds the two that are there.
    const std::vector<ConvolutionMatrix>& kernels = tables.ConvolutionMatrices();
    ASSERT_EQ(kernels.size(), 2u);
    EXPECT_EQ(kernels[0].id, 7);
    EXPECT_EQ(kernels[0].param, 12);
    EXPECT_EQ(kernels[0].kernel[8], 9.0f);
    EXPECT_EQ(kernels[0].name, "Three");
    EXPECT_EQ(kernels[1].name, "Plain");
    ASSERT_EQ(tables.GetTransitionCount(), 2);
    EXPECT_EQ(tables.GetTransition(0)->id, "fade");
    EXPECT_EQ(tables.GetTransition(0)->name, "Fade away");
    EXPECT_EQ(tables.GetTransition(1)->id, "");
    EXPECT_EQ(tables.GetTransition(1)->name, "oblank");

    // Read once: a changed file is not read again.
    WriteFile(bin / "convolution_matrices.txt", "1\n1 0 x 0 0 0 0 1 0 0 0 0 Other\n");
    tables.LoadConvolutionMatrices(bin, sink);
    // The rewritten file holds one entry, so a second read would show as a size of 1.
    EXPECT_EQ(tables.ConvolutionMatrices().size(), 2u);

    // A missing file gives one message and an empty table.
    EffectTables missing;
    // The second call adds no message, so a failed attempt also counts as the one read.
    missing.LoadConvolutionMatrices(bin / "none", sink);
    missing.LoadConvolutionMatrices(bin / "none", sink);
    EXPECT_EQ(messages, (std::vector<std::string>{"can't find convolution_matrices.txtin Bin folder"}));
    EXPECT_TRUE(missing.ConvolutionMatrices().empty());
}

TEST(EffectTables, TheShippedKernelsHoldTheDefaultKernel) {
    EffectTables tables;
    tables.LoadConvolutionMatrices(std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data/Bin", nullptr);
    // A later entry with the same id overwrites the result, so the last match decides. Index 4 is
    // the middle of the nine weights, and the bounds accept a value of one third.
    bool found = false;
    for (const ConvolutionMatrix& m : tables.ConvolutionMatrices())
        if (m.id == kDefaultKernelKey) found = m.kernel[4] > 0.33f && m.kernel[4] < 0.334f;
    EXPECT_TRUE(found);
}

TEST(Preloaders, GradientBarParameterBlockAndRows) {
    CQuorbelPreloader bar;
    bar.BuildParameterList();
    std::string script;
    bar.WriteParameterScript(script);
    EXPECT_EQ(script,
              "dx = 0;\r\ndy = 0;\r\nprogress_type = 0;\r\nline_thickness = 2;\r\n"
              "text_format = new TextFormat('Verdana',11,5592405,1);\r\ntext_align = 2;\r\ndisplay = 2;\r\n"
              "os_width = 100;\r\nos_height = 10;\r\nos_line_color = 10066329;\r\nos_line_alpha = 30;\r\n"
              "os_fill_type = 1;\r\nos_fill_colors = [13684960,13684960];\r\nos_fill_alphas = [255,255];\r\n"
              "os_fill_ratios = [0,255];\r\nos_roundness = 100;\r\nis_padding = 0;\r\n"
              "is_line_color = 10066329;\r\nis_line_alpha = 30;\r\nis_fill_type = 1;\r\n"
              "is_fill_colors = [3487029,16777215];\r\nis_fill_alphas = [255,255];\r\nis_fill_ratios = [0,255];\r\n"
              "is_roundness = 100;\r\ndelay_showing = 0;\r\n");
    const CParameter* top = nullptr;
    for (const auto& p : bar.Parameters())
        if (p->m_LabelId == 3477) top = p.get();
    ASSERT_TRUE(top);
    // Bands are written as colour|position, with the colour in decimal and its alpha on top:
    // 4281677109 is 0xFF353535. The script block splits this up, giving 3487029 (0x353535) as the
    // colour, 255 as the alpha, and ratio 255 for position 10000.
    EXPECT_EQ(top->GetValue(), "#4281677109|0#4294967295|10000");

    // Rows edited and read back; a clone keeps copies of the bands.
    ParameterRows rows(bar.Parameters());
    // The row holds the complement of the stored opacity, so 40 comes back as 100 - 40 = 60.
    rows.SetText(3471, "40");
    rows.SetIndex(3458, 2);
    EXPECT_EQ(bar.ReadValuesFromHolder(rows), 1);
    EXPECT_EQ(bar.m_TopLineOpacity, 60);
    EXPECT_EQ(bar.m_ProgressType, 2);
    std::unique_ptr<CEffect> copy = bar.Clone();
    auto* c = static_cast<CPreloaderEffect*>(copy.get());
    ASSERT_EQ(c->m_TopBands.size(), 2u);
    // Changing the clone's band and then looking at the original's would expose storage shared
    // between the two.
    c->m_TopBands[0].color = 1;
    EXPECT_EQ(bar.m_TopBands[0].color, 0x353535u);
    EXPECT_EQ(c->m_TopLineOpacity, 60);
    EXPECT_EQ(bar.GetMinPlayerVersion(), 6);
    EXPECT_TRUE(bar.IsPreloader());
    EXPECT_FALSE(bar.IsTextEffect());
}

// The gradient bar's script of the program's Bin folder compiles behind the parameter block, and
// reads every value the block gives it.
TEST(Preloaders, TheShippedGradientBarScriptCompiles) {
    CQuorbelPreloader bar;
    bar.BuildParameterList();
    std::string script;
    bar.WriteParameterScript(script);
    std::ifstream in(std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data/Bin/preloader.as", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This is a plain substring search, so a name counts as present wherever its letters occur in
    // the file.
    for (const char* name : {"dx",
                             "dy",
                             "progress_type",
                             "line_thickness",
                             "text_format",
                             "text_align",
                             "display",
                             "os_width",
                             "os_height",
                             "os_line_color",
                             "os_line_alpha",
                             "os_fill_type",
                             "os_fill_colors",
                             "os_fill_alphas",
                             "os_fill_ratios",
                             "os_roundness",
                             "is_padding",
                             "is_line_color",
                             "is_line_alpha",
                             "is_fill_type",
                             "is_fill_colors",
                             "is_fill_alphas",
                             "is_fill_ratios",
                             "is_roundness",
                             "delay_showing",
                             "perc = "})
        EXPECT_NE(file.find(name), std::string::npos) << name;
    // Catches the compiler's message so that a failed compile prints it. It is declared before the
    // compiler, which holds its address, and therefore outlives it.
    struct Quiet : script::AsScriptDocument {
        void ShowMessage(const std::string& m) override { shown = m; }
        std::string shown;
    } doc;
    script::AsScriptCompiler compiler(&doc);
    swf::ActionBuilder out(6);
    // The parameter block goes in front so that its assignments run before the code that reads
    // them.
    EXPECT_TRUE(compiler.Compile(script + file, out)) << doc.shown;
    EXPECT_FALSE(out.Bytes().empty());
}

}  // namespace
