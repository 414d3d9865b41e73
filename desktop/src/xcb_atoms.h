// SPDX-License-Identifier: MIT
// The X connection and X11 atoms, for the window-manager hints the toolkit
// sets and reads.
#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velmarin::desktop {

// The atom called `name`; XCB_ATOM_NONE when the server has none and
// `onlyIfExists` forbids making it.
inline xcb_atom_t internAtom(xcb_connection_t *c, const char *name, bool onlyIfExists)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The application's X connection; null on any other platform. Others
// (offscreen among them) may still answer the X11 interface, with no
// connection or with windows that are not X windows.
inline xcb_connection_t *xcbConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms the ATOM[] property `property` of `window` holds, at most
// `maxAtoms`; none when it is unset or of another type.
inline std::vector<xcb_atom_t> atomList(xcb_connection_t *c, xcb_window_t window,
                                        xcb_atom_t property, uint32_t maxAtoms)
{
    std::vector<xcb_atom_t> atoms;
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, maxAtoms), nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return atoms;
}

} // namespace velmarin::desktop
