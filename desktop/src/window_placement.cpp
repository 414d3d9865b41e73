// SPDX-License-Identifier: MIT
#include "velmarin/desktop/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include "xcb_atoms.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace velmarin::desktop {

namespace {

bool rootSupports(xcb_connection_t *c, xcb_window_t root, xcb_atom_t atom)
{
    const xcb_atom_t supported = internAtom(c, "_NET_SUPPORTED", true);
    if (supported == XCB_ATOM_NONE || atom == XCB_ATOM_NONE)
        return false;
    const std::vector<xcb_atom_t> atoms = atomList(c, root, supported, 4096);
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

bool readExtents(xcb_connection_t *c, xcb_window_t wid, xcb_atom_t extents, QMargins *margins)
{
    bool ok = false;
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, wid, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr)) {
        if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
            // left, right, top, bottom
            const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            *margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
            ok = true;
        }
        std::free(reply);
    }
    return ok;
}

// The frame the window manager will put around `window`, asked for before it
// is mapped (_NET_REQUEST_FRAME_EXTENTS). In X pixels; zero without an answer.
QMargins requestedFrameExtents(QWidget *window)
{
    xcb_connection_t *c = xcbConnection();
    if (!c)
        return {};
    const xcb_setup_t *setup = xcb_get_setup(c);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    if (!screen)
        return {};
    const xcb_atom_t request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS", true);
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS", true);
    if (!rootSupports(c, screen->root, request) || extents == XCB_ATOM_NONE)
        return {};

    const auto wid = static_cast<xcb_window_t>(window->winId());
    QMargins margins;
    if (readExtents(c, wid, extents, &margins))
        return margins;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = wid;
    event.type = request;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
    // The window manager answers at once; a busy one is given a moment.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 200ms;
    while (!readExtents(c, wid, extents, &margins)) {
        if (std::chrono::steady_clock::now() > deadline)
            return {};
        std::this_thread::sleep_for(2ms);
    }
    return margins;
}

// X pixels to Qt's.
QMargins scaledDown(const QMargins &device, qreal ratio)
{
    return {qRound(device.left() / ratio), qRound(device.top() / ratio),
            qRound(device.right() / ratio), qRound(device.bottom() / ratio)};
}

QPoint framePosition(QSize frame, const QRect &area)
{
    const auto place = [](int start, int room, int length) {
        return length <= room ? start + (room - length) / 2 : start;
    };
    return {place(area.left(), area.width(), frame.width()),
            place(area.top(), area.height(), frame.height())};
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Once the window is shown, its real frame is known: a window manager that
// did not tell it beforehand gets the window moved once to where it belongs.
class FrameCheck : public QObject {
public:
    explicit FrameCheck(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize &&
            event->type() != QEvent::Show)
            return false;
        auto *window = static_cast<QWidget *>(watched);
        const QRect frame = window->frameGeometry();
        if (frame.size() == window->size())
            return false; // no frame yet
        const QRect area = availableArea(window);
        const QPoint wanted = framePosition(frame.size(), area);
        if ((frame.topLeft() - wanted).manhattanLength() > 1)
            window->move(wanted); // a shown window's frame position is known
        deleteLater();
        window->removeEventFilter(this);
        return false;
    }
};

} // namespace

void centreFrameOnScreen(QWidget *window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    QMargins margins;
    if (window->isVisible()) {
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        margins = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    } else {
        margins = scaledDown(requestedFrameExtents(window), window->devicePixelRatioF());
        if (margins.isNull())
            new FrameCheck(window);
    }
    // The client area goes inside the frame: move() would leave it to the
    // platform to tell the frame's place from the client's.
    const QPoint frame = framePosition(window->size().grownBy(margins), area);
    window->setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), window->size()));
}

QRect frameBeside(const QRect &owner, const QSize &wanted, const QSize &least, const QRect &screen)
{
    constexpr int kGap = 8;
    const QSize size = wanted.boundedTo(screen.size()).expandedTo(least.boundedTo(screen.size()));
    // Along the side, the new frame starts level with the owner, moved back
    // onto the screen where it would run off.
    const auto along = [](int start, int length, int low, int high) {
        return std::max(low, std::min(start, high - length + 1));
    };
    const int right = screen.right() - (owner.right() + kGap);
    const int left = owner.left() - kGap - screen.left();
    const int below = screen.bottom() - (owner.bottom() + kGap);
    const int above = owner.top() - kGap - screen.top();
    if (right >= least.width()) {
        const int w = std::min(size.width(), right);
        return {owner.right() + kGap + 1,
                along(owner.top(), size.height(), screen.top(), screen.bottom()), w, size.height()};
    }
    if (left >= least.width()) {
        const int w = std::min(size.width(), left);
        return {owner.left() - kGap - w,
                along(owner.top(), size.height(), screen.top(), screen.bottom()), w, size.height()};
    }
    if (below >= least.height()) {
        const int h = std::min(size.height(), below);
        return {along(owner.left(), size.width(), screen.left(), screen.right()),
                owner.bottom() + kGap + 1, size.width(), h};
    }
    if (above >= least.height()) {
        const int h = std::min(size.height(), above);
        return {along(owner.left(), size.width(), screen.left(), screen.right()),
                owner.top() - kGap - h, size.width(), h};
    }
    // No side has the room: against the screen's edge on the roomier side,
    // as narrow as allowed, so that as little of the owner as can be is
    // covered; at the top, which leaves the most room to cascade the next
    // windows below it.
    if (screen.width() >= size.width() && std::max(right, left) > 0) {
        const int w = std::max(least.width(), std::max(right, left));
        const int x =
            right >= left ? screen.right() - std::min(w, size.width()) + 1 : screen.left();
        return {x, screen.top(), std::min(w, size.width()), size.height()};
    }
    QRect over(QPoint(), size);
    over.moveCenter(owner.center());
    over.moveLeft(along(over.left(), size.width(), screen.left(), screen.right()));
    over.moveTop(along(over.top(), size.height(), screen.top(), screen.bottom()));
    return over;
}

QRect cascadeFrame(QRect frame, const QSize &least, const std::vector<QRect> &open,
                   const QRect &screen, int step)
{
    const QRect start = frame;
    // Each try puts the frame below one more title bar; as many tries as
    // there are windows.
    for (std::size_t tries = 0; tries < open.size(); ++tries) {
        const auto covered = std::find_if(open.begin(), open.end(), [&](const QRect &o) {
            return frame.intersects(QRect(o.left(), o.top(), o.width(), step));
        });
        if (covered == open.end())
            break;
        frame.moveTop(covered->top() + step);
        if (covered->left() + step + frame.width() - 1 <= screen.right())
            frame.moveLeft(std::max(frame.left(), covered->left() + step));
        if (frame.bottom() > screen.bottom())
            frame.setBottom(std::max(screen.bottom(), frame.top() + least.height() - 1));
        if (frame.bottom() > screen.bottom())
            return start; // no room lower: where it was, on the screen before all
    }
    return frame;
}

void openBeside(QWidget *window, const QWidget *owner, QSize least, const std::vector<QRect> &open)
{
    const QWidget *top = owner->window();
    const QScreen *screen = top->screen();
    if (!screen)
        return;
    const QRect ownerFrame = top->frameGeometry();
    const QRect ownerClient = top->geometry();
    // The frame the window manager will give this window (a resizable one
    // may have a thicker border than the owner's); where it does not say,
    // the owner's.
    QMargins margins = scaledDown(requestedFrameExtents(window), window->devicePixelRatioF());
    if (margins.isNull())
        margins = QMargins(
            ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
            ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    least = least.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize()) + extra;
    const QRect area = screen->availableGeometry();
    // A title bar's height, or a line's where there is no frame to tell.
    const int step = std::max(margins.top(), window->fontMetrics().height() + 8);
    const QRect frame = cascadeFrame(frameBeside(ownerFrame, window->size() + extra, least, area),
                                     least.boundedTo(area.size()), open, area, step);
    // The client area inside the frame, as centreFrameOnScreen places it:
    // before the window is mapped, a move() is taken for the client's place,
    // and the frame would lie a title bar higher.
    window->setGeometry(
        QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), frame.size() - extra));
}

namespace {

// Marks the windows that open beside the main window, so that the next one
// is cascaded from those open.
constexpr char kDataWindow[] = "velmarinDataWindow";

// The main window: the first window up the parents (a data window opened
// from another data window opens beside the main window too).
const QWidget *mainWindowOf(const QWidget *window)
{
    const QWidget *main = nullptr;
    for (const QWidget *w = window->parentWidget(); w; w = w->parentWidget())
        if (w->isWindow())
            main = w;
    return main;
}

// Places its window beside the main window on the first show, then goes.
class FirstShowPlacement : public QObject {
public:
    FirstShowPlacement(QWidget *window, QSize least) : QObject(window), m_least(least) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            if (const QWidget *owner = mainWindowOf(window)) {
                std::vector<QRect> open;
                for (const QWidget *other : QApplication::topLevelWidgets())
                    if (other != window && other->isVisible() &&
                        other->property(kDataWindow).toBool())
                        open.push_back(other->frameGeometry());
                openBeside(window, owner, m_least, open);
            }
            deleteLater();
            window->removeEventFilter(this);
        }
        return false;
    }

private:
    QSize m_least;
};

} // namespace

void openBesideParent(QWidget *window, QSize wanted, QSize least)
{
    const QWidget *parent = window->parentWidget();
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 0.9);
    window->resize(wanted.expandedTo(least));
    window->setProperty(kDataWindow, true);
    window->installEventFilter(new FirstShowPlacement(window, least));
}

} // namespace velmarin::desktop
