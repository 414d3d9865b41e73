// SPDX-License-Identifier: MIT
// Where a fixed-size window opens.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace velmarin::desktop {

// Places `window`, before it is first shown, so that its frame (title bar
// included) is centred on the available area of its screen. Where the frame
// is wider or taller than that area, its left or top edge lies on the area's,
// so the title bar and its close box stay within reach. Under a window
// manager the frame is asked for before mapping; one that does not tell is
// corrected once the frame is known.
void centreFrameOnScreen(QWidget *window);

// Where a new window opens next to the window whose frame is `owner`, on the
// available area `screen`: the frame it gets, as large as `wanted` where the
// room allows and never smaller than `least`. To the right of the owner, else
// to the left, below or above, the first side with room for `least`. Where no
// side has that room, against the screen's edge on the roomier side, covering
// as little of the owner as it can; centred over it only on a screen that has
// no room beside it at all.
QRect frameBeside(const QRect &owner, const QSize &wanted, const QSize &least, const QRect &screen);

// Moves `frame` off the title bars of the windows already open (`open`,
// frames): below the title bar it would cover, `step` lower and, where the
// screen has room, `step` to the right, shortened to stay on `screen` but
// never below `least`; where the screen has no room for that, `frame` as it
// is. The windows opened one after another so lie cascaded, each one's
// title bar in sight.
QRect cascadeFrame(QRect frame, const QSize &least, const std::vector<QRect> &open,
                   const QRect &screen, int step);

// Before its first show: moves and resizes the top-level `window` beside
// `owner`'s window by frameBeside, at least `least` in size (client area),
// cascaded from the frames `open` by cascadeFrame; the frame's margins are
// taken from the owner's.
void openBeside(QWidget *window, const QWidget *owner, QSize least,
                const std::vector<QRect> &open = {});

// For a data window's constructor: `wanted` in size, but within 90 % of the
// screen it opens on (frame and title bar included); on its first show
// beside the main window (the first of its parents), never smaller than
// `least` (where its plot, selectors and table are usable) nor than its
// layout allows, and cascaded from the data windows open there.
void openBesideParent(QWidget *window, QSize wanted, QSize least);

} // namespace velmarin::desktop
