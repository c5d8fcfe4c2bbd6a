#include "editor/commands/media_player_commands.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/media_player_dialogs.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "kinds/component/media_player.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

namespace {

constexpr int kSecondsLimit = 1000;
constexpr int kVolumeLimit = 100;

struct ChoiceRow {
    int first;
    int count;
    int CShapeMediaPlayer::*value;
};

constexpr ChoiceRow kChoiceRows[] = {
    {cmd::ID_PLAYER_START_PAUSED, 2, &CShapeMediaPlayer::m_bStartPaused},
    {cmd::ID_PLAYER_SCALE_MODE, 4, &CShapeMediaPlayer::m_nScaleMode},
    {cmd::ID_PLAYER_REPEAT, 3, &CShapeMediaPlayer::m_nRepeat},
};

struct TypedRow {
    int id;
    int limit;
    int CShapeMediaPlayer::*value;
};

constexpr TypedRow kTypedRows[] = {
    {cmd::ID_PLAYER_STILLS_DURATION, kSecondsLimit, &CShapeMediaPlayer::m_nStillsDuration},
    {cmd::ID_PLAYER_BUFFER_TIME, kSecondsLimit, &CShapeMediaPlayer::m_nBufferTime},
    {cmd::ID_PLAYER_START_VOLUME, kVolumeLimit, &CShapeMediaPlayer::m_nVolume},
};

const ChoiceRow* FindChoice(int id) {
    for (const ChoiceRow& r : kChoiceRows)
        if (id >= r.first && id < r.first + r.count) return &r;
    return nullptr;
}

const TypedRow* FindTyped(int id) {
    for (const TypedRow& r : kTypedRows)
        if (r.id == id) return &r;
    return nullptr;
}

CShapeMediaPlayer* PlayerOf(ShapeByFrame* s) {
    return s && s->IsSelectedAndEditable() ? dynamic_cast<CShapeMediaPlayer*>(s->GetShapeParent()) : nullptr;
}

// Calls `fn` on the player of every selected, editable player state of the key frame.
template <class Fn>
void ForSelectedPlayers(CKeyFrame& kf, Fn fn) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (CShapeMediaPlayer* p = PlayerOf(kf.GetShape(i))) fn(*p);
}

PlayerColourSet ColoursOf(const CShapeMediaPlayer& p) {
    return {p.m_clrDisplay, p.m_clrComponent, p.m_clrControlBase, p.m_clrControl1, p.m_clrControl2, p.m_clrControl3};
}

void SetColours(CShapeMediaPlayer& p, const PlayerColourSet& c) {
    p.m_clrDisplay = c[0];
    p.m_clrComponent = c[1];
    p.m_clrControlBase = c[2];
    p.m_clrControl1 = c[3];
    p.m_clrControl2 = c[4];
    p.m_clrControl3 = c[5];
}

void RefreshMediaProperties() { platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES); }

}  // namespace

int ParseTypedCount(const std::string& text, int limit) {
    const std::size_t start = text.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string::npos) return 0;
    const char* begin = text.data() + start;
    const char* end = text.data() + text.size();
    bool negative = false;
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
    }
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ptr == begin) return 0;
    // A number too long for any count is past every limit.
    if (ec == std::errc::result_out_of_range) value = LLONG_MAX;
    if (negative) return 0;
    return static_cast<int>(std::clamp<long long>(value, 0, limit));
}

std::vector<int> MediaPlayerCommands::Ids() const {
    std::vector<int> ids{cmd::ID_PLAYER_COLORS, cmd::ID_PLAYER_PLAYLIST, cmd::ID_PLAYER_SKIN};
    for (const ChoiceRow& r : kChoiceRows)
        for (int i = 0; i < r.count; ++i) ids.push_back(r.first + i);
    for (const TypedRow& r : kTypedRows) ids.push_back(r.id);
    return ids;
}

bool MediaPlayerCommands::Execute(int commandId) {
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    if (!kf) return false;
    m_Frame.PrepareForCommand(1, 1);
    CFunDoc& doc = *m_Frame.Document();
    if (const ChoiceRow* row = FindChoice(commandId)) {
        doc.SetModifiedFlag(true);
        const int value = commandId - row->first;
        ForSelectedPlayers(*kf, [&](CShapeMediaPlayer& p) { p.*(row->value) = value; });
        RefreshMediaProperties();
        return true;
    }
    if (const TypedRow* row = FindTyped(commandId)) {
        const std::optional<std::string>& text = m_Frame.CommandValue();
        if (!text || text->empty()) return false;
        const int value = ParseTypedCount(*text, row->limit);
        doc.SetModifiedFlag(true);
        ForSelectedPlayers(*kf, [&](CShapeMediaPlayer& p) { p.*(row->value) = value; });
        RefreshMediaProperties();
        return true;
    }
    if (commandId == cmd::ID_PLAYER_PLAYLIST || commandId == cmd::ID_PLAYER_SKIN) {
        CShapeMediaPlayer* first = nullptr;
        for (int i = 0; i < kf->GetShapeCount() && !first; ++i) first = PlayerOf(kf->GetShape(i));
        if (!first) return false;
        if (commandId == cmd::ID_PLAYER_PLAYLIST) {
            if (dialogs) dialogs->PlayList(*first);
        } else {
            const std::optional<std::string> skin = dialogs ? dialogs->ChooseSkin(*first) : std::nullopt;
            if (!skin) return true;
            first->m_strSkin = *skin;
            doc.SetModifiedFlag(true);
        }
        platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
        m_Frame.InvalidateView();
        return true;
    }
    // The colours start from the topmost selected player; without one there is nothing to colour.
    CShapeMediaPlayer* top = nullptr;
    for (int i = kf->GetShapeCount() - 1; i >= 0 && !top; --i) top = PlayerOf(kf->GetShape(i));
    if (!top) return false;
    doc.SetModifiedFlag(true);
    const std::optional<PlayerColourSet> chosen = dialogs ? dialogs->ChooseColours(ColoursOf(*top)) : std::nullopt;
    if (!chosen) return true;
    ForSelectedPlayers(*kf, [&](CShapeMediaPlayer& p) { SetColours(p, *chosen); });
    RefreshMediaProperties();
    return true;
}

}  // namespace glim::editor
