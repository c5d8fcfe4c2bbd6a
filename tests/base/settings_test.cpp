/*
 * Checks how program settings travel between a registry store and the settings structs, and how
 * values that are missing, of the wrong type or out of range are handled. The fixture opens
 * registry.txt in a temporary folder that belongs to one test, and ReadAll runs the readers on it
 * in start-up order. Tests store values first, read them into new structs and compare single
 * fields or whole structs. The last test reads trace switches from an ini file instead and leaves
 * the registry alone.
 */
#include "base/settings/program_settings.h"

#include "base/settings/registry.h"
#include "base/settings/registry_key.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace glim::app;
using glim::platform::RegistryKey;
using glim::platform::RegistryStore;
using glim::test::TempFolder;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    // Builds a new store on the same path at each call, so a test can write through one object and
    // read through another.
    RegistryStore Store() const { return RegistryStore(dir / "registry.txt"); }
    RegistryKey Key() const { return RegistryKey(Store()); }

    // Reads everything as start-up does.
    void ReadAll(ProgramSettings& s, MainFrameSettings& frame, DocumentSettings& doc) {
        const RegistryKey key = Key();
        // Must come before the readers: run after them, it would put defaults over stored values.
        ApplyDefaults(s, env);
        ReadFirstSettings(key, s, env);
        ReadSecondSettings(key, s, doc, env);
        // The flag has to be read by an earlier step, because it decides whether the view offset
        // is limited: a stored -1000 becomes -300 with it and stays -1000 without it.
        ReadMainFrameSettings(key, frame, s.m_bLimitCheckPopups != 0);
        ReadDocumentSettings(key, doc);
    }
    void StoreDword(const char* name, int value) {
        // The cast wraps negative values modulo 2^32, so -3 is stored as 4294967293. A failed
        // ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(Store().WriteDword(kSettingsKey, name, static_cast<std::uint32_t>(value)),
                  glim::platform::RegStatus::Ok);
    }

    TempFolder dir;
    // Expected positions are worked out from this 1024 by 768 screen, so changing it means
    // changing the numbers in the tests.
    SettingsEnvironment env{1024, 768, "DejaVu Sans", 204, true};
};

TEST_F(SettingsTest, EmptyStoreGivesTheDefaults) {
    ProgramSettings s;
    MainFrameSettings frame;
    DocumentSettings doc;
    ReadAll(s, frame, doc);

    // Starts from the struct's own initial values; only the fields that depend on the environment
    // are set, such as 1024 - 280 = 744 for the property pane.
    ProgramSettings expected;
    expected.m_nXPropertyDlg = 1024 - 280;
    expected.m_nXFramesDlg = 1024 - 150;
    expected.m_nXScenesDlg = 1024 - 250;
    expected.m_nXShapesDlg = 1024 - 250;
    expected.m_nXExplorerDlg = 1024 - 200;
    expected.m_nYScoreDlg = 768 - 185;
    expected.m_strPrevFontName = "DejaVu Sans";
    expected.m_nPrevFontCharSet = 204;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(frame, MainFrameSettings());
    EXPECT_EQ(doc, DocumentSettings());

    // Spot checks of the documented defaults.
    EXPECT_EQ(s.m_nMovieWidth, 550);
    EXPECT_EQ(s.m_nMovieHeight, 300);
    EXPECT_EQ(s.m_nFrameRate, 16);
    EXPECT_EQ(s.m_nSkillLevel, kSkillBasic);
    EXPECT_EQ(s.m_nTweenUnit, 1);
    EXPECT_EQ(s.m_bWarnAnimationMissing, 1);
    EXPECT_EQ(s.m_cBonesColor, 3145887u);
    EXPECT_EQ(doc.m_cCanvasColor, 9868950u);
    EXPECT_EQ(frame.m_nFillColorDef, 16777215u);

    // ApplyDefaults is left out here, so this shows ReadFirstSettings itself taking the fallback
    // for an unstored "bEnableOpenGL" from the environment.
    SettingsEnvironment noGL = env;
    noGL.openGLDefault = false;
    ProgramSettings s2;
    ReadFirstSettings(Key(), s2, noGL);
    EXPECT_EQ(s2.m_bEnableOpenGL, 0);
}

TEST_F(SettingsTest, CloseWritesEveryValueAndTheNextStartReadsThemBack) {
    ProgramSettings s;
    MainFrameSettings frame;
    DocumentSettings doc;
    ReadAll(s, frame, doc);
    // These values differ from the defaults, 640 against 550 for the width, so the comparison
    // below cannot pass merely because nothing was stored.
    s.m_nMovieWidth = 640;
    s.m_nFrameRate = 24;
    s.m_bDontAskSkillLevel = 1;
    s.m_nSkillLevel = kSkillWizards;
    s.m_nXToolsDlg = 33;
    s.m_nScriptCharSet = 0x80;
    s.m_AudioEditors = {{"Wave", "/usr/bin/wave"}, {"Other", "/opt/o"}};
    s.m_strClipArtPath = "/data/Clip Art";
    s.m_strPrevFontName = "Liberation Sans";
    frame.m_nGridSize = 12;
    // Lies inside the -300 limit applied on reading, so it comes back unchanged.
    frame.m_nViewOffsetX = -40;
    doc.m_nLocalUndos = 9;
    doc.m_cCanvasColor = 0x123456;
    RegistryKey key = Key();
    WriteSettings(key, s, frame, doc, "6.0", "/home/ann");

    std::vector<std::string> names;
    ASSERT_EQ(Store().ListValues(kSettingsKey, names), glim::platform::RegStatus::Ok);
    // Guards the front(), [1] and back() accesses below, which also pin the order in which names
    // are listed.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "nNavToolBarPos");
    EXPECT_EQ(names[1], "nSkillLevel");
    EXPECT_EQ(names.back(), "PrevFontName");
    // This position is not stored; the next start derives it from the screen again, 1024 - 200 =
    // 824, and so still matches.
    EXPECT_EQ(std::count(names.begin(), names.end(), "nXExplorerDlg"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "sPlayerPath"), 1);
    std::string lastVersion;
    EXPECT_TRUE(key.ReadString(kSettingsKey, "Last Version", lastVersion));
    EXPECT_EQ(lastVersion, "6.0");

    ProgramSettings again;
    MainFrameSettings frameAgain;
    DocumentSettings docAgain;
    ReadAll(again, frameAgain, docAgain);
    // Stored "bAnimationMissing" turns the warning off at the next start.
    EXPECT_EQ(again.m_bWarnAnimationMissing, 0);
    // Two fields differ after a restart by design: the warning flag and the last version, which
    // was empty in the first session. Levelling them lets one comparison cover all the other
    // fields.
    again.m_bWarnAnimationMissing = 1;
    again.m_strLastVersion.clear();
    EXPECT_EQ(again, s);
    EXPECT_EQ(frameAgain, frame);
    EXPECT_EQ(docAgain, doc);

    // "bViewSprites" is stored now, so a missing "nTweenUnit" defaults to 0.
    ASSERT_TRUE(key.Delete(kSettingsKey, "nTweenUnit"));
    // The same read on an empty store gives 1, as the first test shows.
    ProgramSettings third;
    ReadFirstSettings(Key(), third, env);
    EXPECT_EQ(third.m_nTweenUnit, 0);
}

TEST_F(SettingsTest, WrongTypedValuesKeepTheirDefaults) {
    // Text is not converted to a number: the frame rate stays 16 instead of becoming 30.
    ASSERT_EQ(Store().WriteString(kSettingsKey, "nFrameRate", "30"), glim::platform::RegStatus::Ok);
    ASSERT_EQ(Store().WriteString(kSettingsKey, "bStatusBarOn", "0"), glim::platform::RegStatus::Ok);
    ASSERT_EQ(Store().WriteDword(kSettingsKey, "ScriptFontName", 5), glim::platform::RegStatus::Ok);
    // The names have the wrong type while the locations are valid, and one usable half is not
    // enough to give an entry.
    ASSERT_EQ(Store().WriteString(kSettingsKey, "AudEditors", "one"), glim::platform::RegStatus::Ok);
    ASSERT_EQ(Store().WriteMultiString(kSettingsKey, "AudEditorLocs", {"/a"}), glim::platform::RegStatus::Ok);
    StoreDword("bEnableOpenGL", 0);
    ProgramSettings s;
    MainFrameSettings frame;
    DocumentSettings doc;
    ReadAll(s, frame, doc);
    EXPECT_EQ(s.m_nFrameRate, 16);
    EXPECT_EQ(s.m_bStatusBarOn, 1);
    EXPECT_EQ(s.m_strScriptFontName, "Arial");
    EXPECT_TRUE(s.m_AudioEditors.empty());
    EXPECT_EQ(s.m_bEnableOpenGL, 0);  // a stored 0 wins over the default
}

TEST_F(SettingsTest, NumbersAreBroughtIntoRangeOnRead) {
    struct Case {
        const char* name;
        int stored;
        int ProgramSettings::*member;
        int expected;
    };
    // Each pane keeps its own distance from the screen edge: 1024 - 50 = 974, 1024 - 30 = 994, 768
    // - 50 = 718 and 768 - 90 = 678. An unaccepted skill level falls back to basic instead of
    // moving to the nearest accepted one.
    const Case cases[] = {
        {"nFrameRate", 0, &ProgramSettings::m_nFrameRate, 1},
        {"nFrameRate", -12, &ProgramSettings::m_nFrameRate, 1},
        {"nFrameRate", 100000, &ProgramSettings::m_nFrameRate, kMaxFrameRate},
        {"nFrameRate", 30, &ProgramSettings::m_nFrameRate, 30},
        {"nMovieWidth", 0, &ProgramSettings::m_nMovieWidth, 1},
        {"nMovieWidth", 1000000, &ProgramSettings::m_nMovieWidth, kMaxMovieSize},
        {"nMovieHeight", -300, &ProgramSettings::m_nMovieHeight, 1},
        {"nDefaultTweens", -1, &ProgramSettings::m_nDefaultTweens, 0},
        {"nFontSize", 0, &ProgramSettings::m_nFontSize, 1},
        {"nXScoreDlg", 5000, &ProgramSettings::m_nXScoreDlg, 974},
        {"nXToolsDlg", 5000, &ProgramSettings::m_nXToolsDlg, 994},
        {"nYScoreDlg", 5000, &ProgramSettings::m_nYScoreDlg, 718},
        {"nYFillDlg", 5000, &ProgramSettings::m_nYFillDlg, 678},
        {"nXFillDlg", -20, &ProgramSettings::m_nXFillDlg, 0},
        {"nSkillLevel", kSkillAdvanced, &ProgramSettings::m_nSkillLevel, kSkillAdvanced},
        {"nSkillLevel", kSkillOther, &ProgramSettings::m_nSkillLevel, kSkillBasic},
        {"nSkillLevel", kSkillWizards, &ProgramSettings::m_nSkillLevel, kSkillWizards},
    };
    for (const Case& c : cases) {
        // A new folder per case keeps a value stored by an earlier case from reaching this one.
        TempFolder fresh;
        RegistryStore store(fresh / "registry.txt");
        // A stored -12 is the dword 4294967284. Its expected result is 1, not the maximum, so
        // readers must treat the dword as signed before limiting it.
        store.WriteDword(kSettingsKey, c.name, static_cast<std::uint32_t>(c.stored));
        ProgramSettings s;
        DocumentSettings doc;
        ApplyDefaults(s, env);
        ReadFirstSettings(RegistryKey(store), s, env);
        ReadSecondSettings(RegistryKey(store), s, doc, env);
        EXPECT_EQ(s.*c.member, c.expected) << c.name << " stored as " << c.stored;
    }

    // Without "bLimitCheckPopups" the pane positions stay as stored.
    StoreDword("bLimitCheckPopups", 0);
    StoreDword("nXScoreDlg", 5000);
    StoreDword("nViewOffsetX", -1000);
    // Only the low byte is kept: 0x1CC becomes 0xCC.
    StoreDword("nScriptCharSet", 0x1CC);
    StoreDword("nLocalUndos", -3);
    ProgramSettings s;
    MainFrameSettings frame;
    DocumentSettings doc;
    ReadAll(s, frame, doc);
    EXPECT_EQ(s.m_nXScoreDlg, 5000);
    EXPECT_EQ(frame.m_nViewOffsetX, -1000);
    EXPECT_EQ(s.m_nScriptCharSet, 0xCC);
    EXPECT_EQ(doc.m_nLocalUndos, 0);

    // The store still holds -1000; only the flag passed in differs from the read above.
    MainFrameSettings limited;
    ReadMainFrameSettings(Key(), limited, true);
    EXPECT_EQ(limited.m_nViewOffsetX, -300);
    EXPECT_EQ(ClampFrameRate(0), 1);
}

TEST_F(SettingsTest, EditorListsPairNamesWithLocations) {
    // Three names meet two locations: pairing ends with the shorter list, so "C" is dropped.
    Store().WriteMultiString(kSettingsKey, "AudEditors", {"A", "B", "C"});
    Store().WriteMultiString(kSettingsKey, "AudEditorLocs", {"/a", "/b"});
    Store().WriteMultiString(kSettingsKey, "ImgEditors", {"Paint"});
    ProgramSettings s;
    MainFrameSettings frame;
    DocumentSettings doc;
    ReadAll(s, frame, doc);
    EXPECT_EQ(s.m_AudioEditors, (std::vector<EditorEntry>{{"A", "/a"}, {"B", "/b"}}));
    EXPECT_TRUE(s.m_ImageEditors.empty());  // the locations are missing
}

TEST_F(SettingsTest, IniSwitches) {
    ProgramSettings s;
    ReadTraceSwitches(dir / "brantelle.ini", s);  // absent: all off
    EXPECT_EQ(s.m_bTraceExit, 0);

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. Yes, 1 and TRUE turn a switch on; no, an empty value and an absent
    // name leave it off.
    std::ofstream(dir / "brantelle.ini") << "[Settings]\nTraceExit=Yes\nTraceExportSwf=1\n"
                                            "TraceWebBrowser=no\nMakeAsciiFun=TRUE\n"
                                            "LoadStylesOnExport=\n";
    ReadTraceSwitches(dir / "brantelle.ini", s);
    EXPECT_EQ(s.m_bTraceExit, 1);
    EXPECT_EQ(s.m_bTraceExportSwf, 1);
    EXPECT_EQ(s.m_bTraceWebBrowser, 0);
    EXPECT_EQ(s.m_bMakeAsciiFun, 1);
    EXPECT_EQ(s.m_bLoadStylesOnExport, 0);
    EXPECT_EQ(s.m_bTraceTimelineResize, 0);
}

}  // namespace
