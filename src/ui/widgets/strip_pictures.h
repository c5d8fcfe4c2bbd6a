#pragma once
// The small pictures of the dialogs' image buttons (add, edit, delete, up, down, help, play, ...),
// drawn once at 16 x 16 and shared. A picture button keeps its tool tip; its former caption becomes
// its accessible name, so that screen readers and scripted runs still find it by that word.
// Qt makes the greyed form of each picture for a disabled button.

#include <QIcon>
#include <QPixmap>

class QAbstractButton;

namespace glim::ui {

// The pictures by their place in the dialogs' and panes' 16-pixel button strip; the List of Key
// Frames' tween button, the panes' collapse button and the colour dialog's buttons have pictures
// of their own.
enum class StripPicture : int {
    Edit = 0,
    Up = 1,
    Down = 2,
    Delete = 3,
    MoveUp = 4,
    MoveDown = 5,
    Cut = 6,
    Copy = 7,
    Paste = 8,
    DeleteShapes = 9,
    Reverse = 11,
    ToFile = 12,
    Lock = 13,
    EditSound = 14,
    Play = 15,
    Browse = 23,
    Help = 28,
    Add = 31,
    LockAll = 34,
    ShowFrame = 35,
    FrameDuration = 100,
    Collapse = 101,
    // The colour dialog's Sliders, Grab Color and Grab Gradient Color buttons.
    Sliders = 102,
    Eyedropper = 103,
    GradientPick = 104,
};

inline constexpr int kStripPictureSize = 16;

QIcon StripIcon(StripPicture picture);

// The 16 x 16 event pictures of the Actions and Sounds Overview, by their place in its event
// strip (0 a sound starts, 1 Play Movie ... 16 Action Script); empty for any other place.
inline constexpr int kEventPictureCount = 17;
QPixmap EventStripPicture(int icon);

// The pictures of the four frame scopes (0 this frame, 1 all frames, 2 this frame to the first,
// 3 this frame to the last), 18 x 17 with a see-through background (the scope bar whitens it): a
// row of frames, those the scope reaches filled, the current one marked above; empty for any
// other entry.
inline constexpr int kScopePictureWidth = 18, kScopePictureHeight = 17;
QPixmap ScopePicture(int entry);

// The labels of the colour fields, 9 x 19: a bar running from dark at the bottom to the channel's
// colour at the top (to clear over a checkerboard, for transparency).
enum class Channel { Red, Green, Blue, Transparency };
inline constexpr int kChannelPictureWidth = 9, kChannelPictureHeight = 19;
QPixmap ChannelPicture(Channel channel);

// The pictures of the in-place edit popup's two buttons, 12 x 12 on the button face colour `face`:
// a green tick (accept) and a red cross (cancel the change).
enum class InplacePicture { Accept, Cancel };
inline constexpr int kInplacePictureSize = 12;
QPixmap InplaceButtonPicture(InplacePicture picture, const QColor& face);

// Shows `picture` on the button in place of its caption.
void SetStripPicture(QAbstractButton* button, StripPicture picture);

}  // namespace glim::ui
