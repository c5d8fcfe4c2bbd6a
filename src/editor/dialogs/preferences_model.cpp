#include "editor/dialogs/preferences_model.h"

#include <algorithm>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/text/numbers.h"
#include "document/fun_doc.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

int SkillLevelOfChoice(int choice) {
    switch (choice) {
        case 0:
            return app::kSkillWizards;
        case 1:
            return app::kSkillBasic;
        case 2:
            return app::kSkillAdvanced;
        default:
            return app::kSkillOther;
    }
}

int ChoiceOfSkillLevel(int level) {
    switch (level) {
        case app::kSkillWizards:
            return 0;
        case app::kSkillBasic:
            return 1;
        case app::kSkillAdvanced:
            return 2;
        default:
            return 3;
    }
}

PreferencesDraft GatherPreferences(const app::CFunApp& app, const CFunDoc& doc, bool navBarTop, bool paletteVisible) {
    PreferencesDraft draft;
    draft.program = app;
    draft.program.m_nBrowser = app.m_nBrowser != 0 ? 1 : 0;
    draft.globalUndos = doc.m_nGlobalUndos - 1;
    draft.localUndos = doc.m_nLocalUndos - 1;
    draft.saveCompressed = doc.m_bSaveCompressed;
    draft.canvasColour = doc.m_nCanvasColor;
    draft.navBarTop = navBarTop;
    draft.paletteVisible = paletteVisible;
    draft.skillChoice = ChoiceOfSkillLevel(app.m_nSkillLevel);
    draft.playFolder = doc.m_strWorkFolder;
    return draft;
}

void ApplyPreferences(const PreferencesDraft& draft, app::CFunApp& app, CFunDoc& doc, bool navBarTop,
                      const PreferencesEffects& effects) {
    const app::ProgramSettings& p = draft.program;
    const int oldScenesIcon = app.m_bScenesIconPref;
    // The values the pages show; the status bar and the panel's state are shown only.
    app.m_bDrawModeAfter = p.m_bDrawModeAfter;
    app.m_bRetainSelection = p.m_bRetainSelection;
    app.m_bDrawSymbolsPref = p.m_bDrawSymbolsPref;
    app.m_bAddToSymbolLibrary = p.m_bAddToSymbolLibrary;
    app.m_bEnableOpenGL = p.m_bEnableOpenGL;
    app.m_bGridOnTop = p.m_bGridOnTop;
    app.m_nGridTrans = p.m_nGridTrans;
    app.m_nFontSize = p.m_nFontSize;
    app.m_bMarkOfWeb = p.m_bMarkOfWeb;
    app.m_strClipArtPath = p.m_strClipArtPath;
    app.m_strTextEffectsPath = p.m_strTextEffectsPath;
    app.m_strButtonPath = p.m_strButtonPath;
    app.m_strAnimatedArtPath = p.m_strAnimatedArtPath;
    app.m_strWebInterfacesPath = p.m_strWebInterfacesPath;
    app.m_bChangeAllInstances = p.m_bChangeAllInstances;
    app.m_bAddToMovieMsg = p.m_bAddToMovieMsg;
    app.m_bWarnAnimationMissing = p.m_bWarnAnimationMissing;
    app.m_bDontAskSuggestions = p.m_bDontAskSuggestions;
    app.m_bNotifySwfHtmlExport = p.m_bNotifySwfHtmlExport;
    app.m_bScenesIconPref = p.m_bScenesIconPref;
    app.m_bLimitCheckPopups = p.m_bLimitCheckPopups;
    // The script editor's font travels through unchanged.
    app.m_nScriptFontWeight = p.m_nScriptFontWeight;
    app.m_nScriptFontSize = p.m_nScriptFontSize;
    app.m_nScriptCharSet = p.m_nScriptCharSet;
    app.m_bScriptItalic = p.m_bScriptItalic;
    app.m_strScriptFontName = p.m_strScriptFontName;
    doc.m_nGlobalUndos = draft.globalUndos + 1;
    doc.m_nLocalUndos = draft.localUndos + 1;
    doc.m_bSaveCompressed = draft.saveCompressed;
    doc.m_nCanvasColor = draft.canvasColour;
    doc.m_strWorkFolder = draft.playFolder;

    app.m_nBrowser = p.m_nBrowser != 0 ? 1 : 0;
    const int level = SkillLevelOfChoice(draft.skillChoice);
    if (level != app.m_nSkillLevel) {
        if (effects.applySkillLevel) effects.applySkillLevel(level);
        // The level's handler makes it the application's.
        app.m_nSkillLevel = level;
    }
    if (app.m_nSkillLevel == app::kSkillAdvanced || app.m_nSkillLevel == app::kSkillOther) {
        app.m_bDrawSymbols = app.m_bDrawSymbolsPref;
        app.m_bScenesIcon = app.m_bScenesIconPref;
    }
    if (app.m_bScenesIconPref != oldScenesIcon && effects.showSceneControls) effects.showSceneControls();
    app.m_bLargeIconToolbar = p.m_bLargeIconToolbar;
    if (draft.navBarTop != navBarTop && effects.post)
        effects.post(draft.navBarTop ? cmd::ID_NAV_BAR_TOP : cmd::ID_NAV_BAR_BOTTOM);
    // Both lists are rebuilt from the working copies, changed or not.
    app.m_AudioEditors.assign(p.m_AudioEditors.begin(), p.m_AudioEditors.end());
    app.m_ImageEditors.assign(p.m_ImageEditors.begin(), p.m_ImageEditors.end());
    if (effects.redrawView) effects.redrawView(app.m_bEnableOpenGL != 0);
}

bool PreferencesCommand(app::CFunApp& app, CFunDoc& doc, bool navBarTop, bool paletteVisible,
                        const std::function<bool(PreferencesDraft&)>& dialog, const PreferencesEffects& effects) {
    PreferencesDraft draft = GatherPreferences(app, doc, navBarTop, paletteVisible);
    if (!dialog || !dialog(draft)) return false;
    ApplyPreferences(draft, app, doc, navBarTop, effects);
    return true;
}

int GridTransparencyOfText(const std::string& text) {
    const long long value = platform::LeadingInt(std::string_view(text).substr(0, 9));
    return static_cast<int>(std::clamp<long long>(value, 0, 100));
}

int FontSizeChoice(int size) {
    const std::string text = std::to_string(size);
    for (int i = 0; i < static_cast<int>(std::size(kFontSizeChoices)); ++i)
        if (text == kFontSizeChoices[i]) return i;
    return -1;
}

bool ChooseLibraryFolder(PreferencesDraft& draft, int row) {
    if (row < 0 || row >= static_cast<int>(std::size(kLibraryFolderRows))) return false;
    std::string& folder = draft.program.*kLibraryFolderRows[row].folder;
    const std::optional<std::string> chosen = platform::GetHost().PromptFolder({kSelectDirectory, folder});
    if (!chosen) return false;
    folder = *chosen;
    return true;
}

EditorListPage::EditorListPage(std::vector<app::EditorEntry>& list, const EditorPageTexts& texts)
    : m_List(list), m_Texts(texts), m_nCurrent(static_cast<int>(list.size()) - 1) {}

void EditorListPage::Click(int selectedRow) {
    m_nCurrent = selectedRow >= 0 && selectedRow < static_cast<int>(m_List.size()) ? selectedRow : -1;
}

bool EditorListPage::Add(const EditorEntryDialog& dialog) {
    if (static_cast<int>(m_List.size()) >= kMaxExternalEditors) {
        platform::GetHost().Message(m_Texts.tooMany);
        return false;
    }
    if (!dialog) return false;
    const std::optional<app::EditorEntry> entry = dialog(m_Texts.addCaption, {});
    if (!entry) return false;
    m_List.push_back({EditorEntryName(entry->name), entry->location});
    m_nCurrent = static_cast<int>(m_List.size()) - 1;
    return true;
}

bool EditorListPage::Edit(const EditorEntryDialog& dialog) {
    if (m_nCurrent < 0 || !dialog) return false;
    app::EditorEntry& current = m_List[static_cast<std::size_t>(m_nCurrent)];
    const std::optional<app::EditorEntry> entry = dialog(m_Texts.editCaption, current);
    if (!entry) return false;
    current = {EditorEntryName(entry->name), entry->location};
    return true;
}

bool EditorListPage::Delete() {
    if (m_nCurrent < 0) return false;
    m_List.erase(m_List.begin() + m_nCurrent);
    if (m_nCurrent >= static_cast<int>(m_List.size())) m_nCurrent = static_cast<int>(m_List.size()) - 1;
    return true;
}

std::string EditorEntryName(const std::string& typed) {
    return typed.size() > static_cast<std::size_t>(kEditorNameLimit) ? typed.substr(0, kEditorNameLimit) : typed;
}

}  // namespace glim::editor
