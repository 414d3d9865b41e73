// SPDX-License-Identifier: MIT
#include "velmarin/desktop/skip_taskbar.h"

#include "xcb_atoms.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <vector>

namespace velmarin::desktop {

void setSkipTaskbar(QWidget *window)
{
    if (!window)
        return;
    xcb_connection_t *c = xcbConnection();
    if (!c)
        return;
    const auto wid = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE", false);
    const xcb_atom_t skip = internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR", false);
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;

    // Before mapping, the client owns _NET_WM_STATE; keep what Qt put there.
    std::vector<xcb_atom_t> atoms = atomList(c, wid, state, 1024);
    for (xcb_atom_t a : atoms) {
        if (a == skip)
            return;
    }
    atoms.push_back(skip);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, wid, state, XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.data());
    xcb_flush(c);
}

} // namespace velmarin::desktop
