#pragma once
// The media player: a component that plays a list of audio, video and still
// image files through the library clip, dressed in a skin (one folder of
// images and a load script among the program's media player styles).

#include <memory>
#include <string>

#include "kinds/component/component.h"
#include "kinds/component/owned_items.h"

namespace glim {

inline constexpr const char* kDefaultSkin = "zArezaz";

// One play-list entry.
class CPlayerItem {
public:
    static constexpr const char* kClassName = "CPlayerItem";

    std::unique_ptr<CPlayerItem> Clone() const { return std::make_unique<CPlayerItem>(*this); }
    bool IsValid() const { return m_nValid == 1; }
    // The label, with " with frequency data" when the entry uses it.
    std::string GetLabel() const;
    // The file the player is handed: for an ".mp3" file with frequency data
    // on, its ".fd" file beside it, when `fdExists` says that file is there
    // (a document not yet saved has no folder to look in: the name is taken
    // without the test, which `fdExists` then answers true).
    std::string GetValue(bool (*fdExists)(const std::string& fdName, const void* context), const void* context) const;

    int m_nValid = 1;
    int m_bFrequencyData = 0;  // "$fd$"
    std::string m_strLabel;    // "$la$"
    std::string m_strFile;     // "$fi$"
};

// What the clip script takes from the document: the skin's load script
// (null when no style has the skin's name) and the test for ".fd" files.
struct MediaPlayerScriptContext {
    const std::string* loadScript = nullptr;
    bool (*fdExists)(const std::string& fdName, const void* context) = nullptr;
    const void* context = nullptr;
};

class CShapeMediaPlayer : public CShapeComponent {
public:
    static constexpr const char* kClassName = "CShapeMediaPlayer";

    CShapeMediaPlayer();
    explicit CShapeMediaPlayer(const std::string& name);
    ~CShapeMediaPlayer() override;

    KindId Kind() const override { return &kMediaPlayerKind; }
    // The base, the skin, the twelve settings, then clones of the entries.
    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    // Without a document: no load script, ".fd" names taken as they come.
    void WriteClipScript(std::string& script, int width, int height) const override;
    void WriteClipScript(std::string& script, int width, int height, const MediaPlayerScriptContext& doc) const;

    int GetItemCount() const { return m_Items.Count(); }
    CPlayerItem* GetItem(int i) const { return m_Items.At(i); }
    void AddItem(std::unique_ptr<CPlayerItem> item) { m_Items.Add(std::move(item)); }
    bool RemoveItem(const CPlayerItem* item) { return m_Items.Remove(item); }
    bool RemoveItemAt(int i) { return m_Items.RemoveAt(i); }
    void SwapItems(int i, int j) { m_Items.Swap(i, j); }
    void RemoveAllItems() { m_Items.Clear(); }

    int m_bStartPaused = 0;                // "$sb$"
    int m_nRepeat = 2;                     // "$r$": no, selected file only, all
    int m_nStillsDuration = 7;             // "$sd$", seconds
    int m_nBufferTime = 3;                 // "$ft$", seconds
    int m_nVolume = 70;                    // "$av$"
    int m_nScaleMode = 3;                  // "$sm$": fit, scale and crop, crop, skin default
    ColorRef m_clrDisplay = 0xF1E7DF;      // "$dc$"
    ColorRef m_clrComponent = 0xE9DFD7;    // "$cb$"
    ColorRef m_clrControlBase = 0xFCFCFC;  // "$bc$"
    ColorRef m_clrControl1 = 0xBB9983;     // "$c1$"
    ColorRef m_clrControl2 = 0xBB9983;     // "$c2$"
    ColorRef m_clrControl3 = 0xE9DFD7;     // "$c3$"
    std::string m_strSkin = kDefaultSkin;  // "$st$"

private:
    OwnedItems<CPlayerItem> m_Items;
};

class CMediaPlayerByFrame : public CComponentByFrame {
public:
    static constexpr const char* kClassName = "CMediaPlayerByFrame";
    using CComponentByFrame::CComponentByFrame;
    KindId Kind() const override { return &kMediaPlayerKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
};

}  // namespace glim
