/*
 * Runs the media player's property commands on the current key frame. Execute checks that there is
 * a key frame, prepares the frame and lets the kRows table pick the handler, which gets its row
 * back and reads from it which int of the player to set. Choices, typed numbers and colours go to
 * every selected, editable player, while the play list and skin dialogs work on the first such
 * player in shape order.
 */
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

// Null for a missing, unselected or uneditable state and for a shape of another kind, so callers
// need a single null test.
CShapeMediaPlayer* PlayerOf(ShapeByFrame* s) {
    return s && s->IsSelectedAndEditable() ? dynamic_cast<CShapeMediaPlayer*>(s->GetShapeParent()) : nullptr;
}

// Calls `fn` on the player of every selected, editable player state of the key frame.
template <class Fn>
void ForSelectedPlayers(CKeyFrame& kf, Fn fn) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (CShapeMediaPlayer* p = PlayerOf(kf.GetShape(i))) fn(*p);
}

// SetColours reads the same six places, so both orders must change together.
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

// The first selected player of the key frame, in shape order.
CShapeMediaPlayer* FirstSelectedPlayer(CKeyFrame& kf) {
    CShapeMediaPlayer* first = nullptr;
    for (int i = 0; i < kf.GetShapeCount() && !first; ++i) first = PlayerOf(kf.GetShape(i));
    return first;
}

}  // namespace

// With a limit of 100, "150" gives 100, "12.7" gives 12 and "-5" gives 0. The limit must not be
// negative, as std::clamp needs ordered bounds.
int ParseTypedCount(const std::string& text, int limit) {
    const std::size_t start = text.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string::npos) return 0;
    const char* begin = text.data() + start;
    const char* end = text.data() + text.size();
    bool negative = false;
    // std::from_chars accepts no leading plus, so the sign is taken off here.
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
    }
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // On overflow ptr still passes the digits while value stays 0, so this test catches only text
    // with no digits; the overflow is dealt with next.
    if (ptr == begin) return 0;
    // A number too long for any count is past every limit.
    if (ec == std::errc::result_out_of_range) value = LLONG_MAX;
    if (negative) return 0;
    return static_cast<int>(std::clamp<long long>(value, 0, limit));
}

// The first inner braces of a kRows entry fill the binding, the rest these fields. A row that
// opens a dialog leaves value null, so its handler must not use it.
struct MediaPlayerCommands::Row : CommandBinding<MediaPlayerCommands, Row> {
    // The player's value a choice or a typed number sets; a choice sets its place in its run.
    int CShapeMediaPlayer::*value = nullptr;
    // The largest typed number.
    int limit = 0;
};

// A run needs consecutive ids in the order of the stored values, since SetChoice stores the
// distance from the run's first id: ID_PLAYER_SCALE_MODE + 2 stores 2.
const MediaPlayerCommands::Row MediaPlayerCommands::kRows[] = {
    {BindRun(cmd::ID_PLAYER_START_PAUSED, cmd::ID_PLAYER_START_PAUSED + 1, &MediaPlayerCommands::SetChoice),
     &CShapeMediaPlayer::m_bStartPaused},
    {BindRun(cmd::ID_PLAYER_SCALE_MODE, cmd::ID_PLAYER_SCALE_MODE + 3, &MediaPlayerCommands::SetChoice),
     &CShapeMediaPlayer::m_nScaleMode},
    {BindRun(cmd::ID_PLAYER_REPEAT, cmd::ID_PLAYER_REPEAT + 2, &MediaPlayerCommands::SetChoice),
     &CShapeMediaPlayer::m_nRepeat},
    {{cmd::ID_PLAYER_STILLS_DURATION, &MediaPlayerCommands::SetTyped},
     &CShapeMediaPlayer::m_nStillsDuration,
     kSecondsLimit},
    {{cmd::ID_PLAYER_BUFFER_TIME, &MediaPlayerCommands::SetTyped}, &CShapeMediaPlayer::m_nBufferTime, kSecondsLimit},
    {{cmd::ID_PLAYER_START_VOLUME, &MediaPlayerCommands::SetTyped}, &CShapeMediaPlayer::m_nVolume, kVolumeLimit},
    {{cmd::ID_PLAYER_COLORS, &MediaPlayerCommands::ChooseColours}},
    {{cmd::ID_PLAYER_PLAYLIST, &MediaPlayerCommands::EditPlayList}},
    {{cmd::ID_PLAYER_SKIN, &MediaPlayerCommands::ChooseSkin}},
};

std::vector<int> MediaPlayerCommands::Ids() const { return BoundIds(kRows); }

// The handlers dereference the current key frame without a test and rely on the check here.
bool MediaPlayerCommands::Execute(int commandId) {
    if (!m_Frame.CurrentKeyFrame()) return false;
    m_Frame.PrepareForCommand(1, 1);
    return RunBound(*this, kRows, commandId);
}

bool MediaPlayerCommands::SetChoice(const Row& row, int commandId) {
    m_Frame.Document()->SetModifiedFlag(true);
    const int value = commandId - row.id;
    ForSelectedPlayers(*m_Frame.CurrentKeyFrame(), [&](CShapeMediaPlayer& p) { p.*(row.value) = value; });
    RefreshMediaProperties();
    return true;
}

bool MediaPlayerCommands::SetTyped(const Row& row, int /*commandId*/) {
    const std::optional<std::string>& text = m_Frame.CommandValue();
    // Missing or empty text leaves the players and the modified flag alone, but text without
    // digits, such as "abc", counts as 0 and is stored.
    if (!text || text->empty()) return false;
    const int value = ParseTypedCount(*text, row.limit);
    m_Frame.Document()->SetModifiedFlag(true);
    ForSelectedPlayers(*m_Frame.CurrentKeyFrame(), [&](CShapeMediaPlayer& p) { p.*(row.value) = value; });
    RefreshMediaProperties();
    return true;
}

bool MediaPlayerCommands::EditPlayList(const Row& /*row*/, int /*commandId*/) {
    CShapeMediaPlayer* first = FirstSelectedPlayer(*m_Frame.CurrentKeyFrame());
    if (!first) return false;
    if (dialogs) dialogs->PlayList(*first);
    AfterPlayerDialog();
    return true;
}

bool MediaPlayerCommands::ChooseSkin(const Row& /*row*/, int /*commandId*/) {
    CShapeMediaPlayer* first = FirstSelectedPlayer(*m_Frame.CurrentKeyFrame());
    if (!first) return false;
    const std::optional<std::string> skin = dialogs ? dialogs->ChooseSkin(*first) : std::nullopt;
    // Cancel counts as handled, so the command returns true with the skin unchanged.
    if (!skin) return true;
    first->m_strSkin = *skin;
    m_Frame.Document()->SetModifiedFlag(true);
    AfterPlayerDialog();
    return true;
}

void MediaPlayerCommands::AfterPlayerDialog() {
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    m_Frame.InvalidateView();
}

bool MediaPlayerCommands::ChooseColours(const Row& /*row*/, int /*commandId*/) {
    // The colours start from the topmost selected player; without one there is nothing to colour.
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    CShapeMediaPlayer* top = nullptr;
    // Searches from the last shape down, the opposite of FirstSelectedPlayer: with players at
    // shapes 1 and 4, the one at 4 supplies the starting colours and both get the chosen set.
    for (int i = kf.GetShapeCount() - 1; i >= 0 && !top; --i) top = PlayerOf(kf.GetShape(i));
    if (!top) return false;
    m_Frame.Document()->SetModifiedFlag(true);
    const std::optional<PlayerColourSet> chosen = dialogs ? dialogs->ChooseColours(ColoursOf(*top)) : std::nullopt;
    if (!chosen) return true;
    ForSelectedPlayers(kf, [&](CShapeMediaPlayer& p) { SetColours(p, *chosen); });
    RefreshMediaProperties();
    return true;
}

}  // namespace glim::editor
