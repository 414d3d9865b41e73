// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace velmarin::desktop {

// Keeps `window` out of the taskbar (X11: _NET_WM_STATE_SKIP_TASKBAR). Call
// from showEvent, before the window is mapped; a no-op on other platforms.
void setSkipTaskbar(QWidget *window);

} // namespace velmarin::desktop
