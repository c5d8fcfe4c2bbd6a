// The media player and its play list: settings, entries and copies.

#include "kinds/component/media_player.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

// Names a play-list entry and its file, and copies a whole player with its entries. Both clone
// methods of the player start from a new one with an empty list and let CopyTo fill it, so a
// setting left out of CopyTo is lost in every clone. Entries are cloned rather than shared,
// because each player owns its list.
std::string CPlayerItem::GetLabel() const {
    return m_bFrequencyData ? m_strLabel + " with frequency data" : m_strLabel;
}

std::string CPlayerItem::GetValue(bool (*fdExists)(const std::string&, const void*), const void* context) const {
    // The length test comes first because size() - 4 is unsigned and would wrap for a shorter
    // name. The match is case-sensitive: "a.mp3" goes on to become "a.fd", "a.MP3" is returned
    // unchanged.
    if (!m_bFrequencyData || m_strFile.size() < 4 || m_strFile.compare(m_strFile.size() - 4, 4, ".mp3") != 0)
        return m_strFile;
    const std::string fd = m_strFile.substr(0, m_strFile.size() - 4) + ".fd";
    return !fdExists || fdExists(fd, context) ? fd : m_strFile;
}

CShapeMediaPlayer::CShapeMediaPlayer() : CShapeMediaPlayer(std::string()) {}
CShapeMediaPlayer::CShapeMediaPlayer(const std::string& name) : CShapeComponent(name) {
    m_strComponentLinkage = kMediaPlayerLinkage;
}

CShapeMediaPlayer::~CShapeMediaPlayer() { m_Items.Clear(); }

void CShapeMediaPlayer::CopyTo(CShapeParent* target) const {
    CShapeComponent::CopyTo(target);
    auto* t = dynamic_cast<CShapeMediaPlayer*>(target);
    // A target of another kind keeps just the base part. Self-copy must stop here, since CloneInto
    // would append to the vector it is iterating.
    if (!t || t == this) return;
    t->m_strSkin = m_strSkin;
    t->m_nRepeat = m_nRepeat;
    t->m_bStartPaused = m_bStartPaused;
    t->m_nStillsDuration = m_nStillsDuration;
    t->m_nBufferTime = m_nBufferTime;
    t->m_nVolume = m_nVolume;
    t->m_nScaleMode = m_nScaleMode;
    t->m_clrDisplay = m_clrDisplay;
    t->m_clrComponent = m_clrComponent;
    t->m_clrControlBase = m_clrControlBase;
    t->m_clrControl1 = m_clrControl1;
    t->m_clrControl2 = m_clrControl2;
    t->m_clrControl3 = m_clrControl3;
    m_Items.CloneInto(t->m_Items);
}

std::unique_ptr<CShapeParent> CShapeMediaPlayer::Clone() const {
    auto copy = std::make_unique<CShapeMediaPlayer>();
    CopyTo(copy.get());
    return copy;
}

std::unique_ptr<CShapeParent> CShapeMediaPlayer::CloneWithName(const std::string& name) const {
    auto copy = std::make_unique<CShapeMediaPlayer>();
    CopyTo(copy.get());
    copy->SetName(name);
    return copy;
}

std::unique_ptr<ShapeByFrame> CMediaPlayerByFrame::Clone() const {
    auto copy = std::make_unique<CMediaPlayerByFrame>();
    CopyTo(copy.get());
    return copy;
}

}  // namespace glim
