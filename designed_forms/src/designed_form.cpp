// SPDX-License-Identifier: MIT
#include "velmarin/designed_forms/designed_form.h"

#include "velmarin/designed_forms/file_list_box.h"
#include "velmarin/designed_forms/frame.h"
#include "velmarin/designed_forms/line_control.h"
#include "velmarin/designed_forms/option_button.h"
#include "velmarin/designed_forms/picture_box.h"
#include "velmarin/designed_forms/text.h"
#include "velmarin/desktop/skip_taskbar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace velmarin::designed_forms {

namespace {

// The designed captions are marked with QT_TRANSLATE_NOOP in this one context
// (design.h); an installed translator turns them into the interface's language.
constexpr char kDesignContext[] = "velmarin::Design";

QString designCaption(const ControlDesign &c)
{
    if (c.caption.empty())
        return {};
    const std::string source(c.caption);
    return QCoreApplication::translate(kDesignContext, source.c_str());
}

QWidget *createControl(const ControlDesign &c, QWidget *container)
{
    const QString caption = designCaption(c);
    switch (c.kind) {
    case ControlKind::Frame:
        return new Frame(caption, container);
    case ControlKind::OptionButton:
        return new OptionButton(caption, container);
    case ControlKind::CommandButton:
        return new QPushButton(caption, container);
    case ControlKind::FileListBox:
        return new FileListBox(container);
    case ControlKind::PictureBox:
        return new PictureBox(container);
    case ControlKind::Label:
        return new QLabel(caption, container);
    case ControlKind::Line:
        return new LineControl(container);
    case ControlKind::TextBox: {
        auto *edit = new QLineEdit(caption, container);
        edit->setCursorPosition(0);
        return edit;
    }
    }
    return nullptr;
}

// A default text colour that cannot be read on a background the design fixes
// (light text of a dark theme on the white panel) gives way to black or white.
QColor readableOn(const QColor &background, const QColor &text)
{
    if (std::abs(qGray(background.rgb()) - qGray(text.rgb())) >= 96)
        return text;
    return qGray(background.rgb()) >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

// The colours a design row names, on top of the live palette. Only the roles
// set here are the control's own; every other role, and every colour of a
// control whose row names none, follows the application's palette as it
// changes (and reaches the controls inside it).
class DesignedColours : public QObject {
public:
    DesignedColours(const ControlDesign &row, QWidget *control)
        : QObject(control), m_foreground(row.foreground),
          m_background(showsBackground(row) ? row.background : Colour{}), m_kind(row.kind)
    {
        apply(control);
        control->installEventFilter(this);
    }

    static bool needed(const ControlDesign &row)
    {
        return row.foreground.isSet() || showsBackground(row);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // System colours and the readable text colour are worked out again
        // from the new palette, which reaches a control inside a window as a
        // change of its container's palette.
        const QEvent::Type type = event->type();
        if (!m_applying &&
            (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange)) {
            m_applying = true;
            apply(static_cast<QWidget *>(watched));
            m_applying = false;
        }
        return false;
    }

private:
    // A command button shows its face colour only in the graphical style.
    static bool showsBackground(const ControlDesign &row)
    {
        return row.background.isSet() && (row.kind != ControlKind::CommandButton ||
                                          row.flags.testFlag(ControlFlag::Graphical));
    }

    void apply(QWidget *w) const
    {
        const QPalette live = QApplication::palette(w);
        if (auto *frame = qobject_cast<Frame *>(w)) {
            // Kept off the palette, which the frame's option buttons inherit.
            frame->setCaptionColour(m_foreground.isSet() ? m_foreground.resolve(live) : QColor());
            return;
        }
        QPalette own;
        QColor text;
        if (m_foreground.isSet())
            text = m_foreground.resolve(live);
        if (m_background.isSet()) {
            const QColor bg = m_background.resolve(live);
            own.setColor(QPalette::Window, bg);
            own.setColor(QPalette::Base, bg);
            own.setColor(QPalette::Button, bg);
            if (!text.isValid()) {
                const QPalette::ColorRole role = m_kind == ControlKind::CommandButton
                                                     ? QPalette::ButtonText
                                                     : QPalette::WindowText;
                text = readableOn(bg, live.color(role));
                if (text == live.color(role))
                    text = QColor();
            }
        }
        if (text.isValid()) {
            own.setColor(QPalette::WindowText, text);
            own.setColor(QPalette::ButtonText, text);
            own.setColor(QPalette::Text, text);
        }
        w->setPalette(own);
    }

    Colour m_foreground;
    Colour m_background;
    ControlKind m_kind;
    bool m_applying = false;
};

void applyLook(const ControlDesign &c, QWidget *w, QWidget *form)
{
    // A control without a font of its own takes the form's, not its container's
    // (the category frame's caption font must not reach its option buttons).
    w->setFont(c.font.isSet() ? makeFont(c.font) : form->font());

    if (DesignedColours::needed(c))
        new DesignedColours(c, w);
    // A button's face and a text box's background are painted by the style.
    if (c.background.isSet() && c.kind != ControlKind::CommandButton &&
        c.kind != ControlKind::TextBox)
        w->setAutoFillBackground(true);

    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (c.flags.testFlag(ControlFlag::Transparent)) {
            label->setAutoFillBackground(false);
            label->setAttribute(Qt::WA_TranslucentBackground);
        }
        label->setTextFormat(Qt::PlainText);
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w);
        edit && c.flags.testFlag(ControlFlag::AlignCentre))
        edit->setAlignment(Qt::AlignCenter);
    if (c.tabIndex < 0)
        w->setFocusPolicy(Qt::NoFocus);
}

// An auto-sized label is as wide as its text. The stand-in faces run a few
// per cent wider than the faces the forms were laid out with, so a label that
// would run past its container's edge is narrowed just enough to stay whole.
void placeAutoSizeLabel(QWidget *label, QPoint topLeft, const QWidget *container)
{
    const int room = container->width() - topLeft.x();
    QSize hint = label->sizeHint();
    if (room > 0 && hint.width() > room) {
        QFont font = label->font();
        font.setStretch(std::max(50, 100 * room / hint.width()));
        label->setFont(font);
        hint = label->sizeHint();
    }
    label->setGeometry(QRect(topLeft, hint));
}

} // namespace

DesignedForm::DesignedForm(const FormDesign &form, std::span<const ControlDesign> controls,
                           QWidget *parent)
    : QWidget(parent)
{
    // Hide events of every window reach the form, to see its own close.
    qApp->installEventFilter(this);
    applyFormDesign(this, form);
    std::vector<std::pair<int, QWidget *>> focusable;
    for (const ControlDesign &c : controls) {
        QWidget *container = c.container ? m_controls.value(QLatin1String(c.container)) : this;
        Q_ASSERT(container);
        QWidget *w = createControl(c, container);
        w->setObjectName(QLatin1String(c.name));
        if (!c.caption.empty())
            w->setAccessibleName(designCaption(c));
        applyLook(c, w, this);
        const QRect r = designRect(c);
        if (c.kind == ControlKind::Label && c.flags.testFlag(ControlFlag::AutoSize))
            placeAutoSizeLabel(w, r.topLeft(), container);
        else
            w->setGeometry(r);
        m_controls.insert(w->objectName(), w);
        if (c.tabIndex >= 0)
            focusable.emplace_back(c.tabIndex, w);
    }
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    // The focus order starts at the lowest tab index, and so does the focus
    // when the window is first activated, by the window manager or by the
    // user's first click on a part of it that takes no focus.
    if (!focusable.empty())
        focusable.front().second->setFocus(Qt::OtherFocusReason);
}

DesignedForm::~DesignedForm()
{
    qApp->removeEventFilter(this);
    // The style caches what it draws (a button's face, say) under the
    // palette it drew with, and every palette of this form is its own: once
    // the form is gone those entries are never hit again, yet they stay until
    // the cache is full. A window opened and destroyed again and again would
    // fill it; what the other windows need is drawn again at their next paint.
    QPixmapCache::clear();
}

void DesignedForm::missingControl(const char *name, const char *className) const
{
    qFatal("%s: the design has no %s named %s", qPrintable(objectName()), className, name);
}

void DesignedForm::showEvent(QShowEvent *event)
{
    // Before the window is mapped, while the client still owns its state.
    desktop::setSkipTaskbar(this);
    QWidget::showEvent(event);
}

// The window names the form it gives the focus back to; nothing to forget
// when either goes.
static constexpr char kFocusReturnsTo[] = "velmarinFocusReturnsTo";

void DesignedForm::takeFocusBackFrom(QWidget *window)
{
    if (window)
        window->setProperty(kFocusReturnsTo, QVariant::fromValue<QObject *>(this));
}

bool DesignedForm::eventFilter(QObject *watched, QEvent *event)
{
    // The watched window may be half destroyed here: only its QObject and
    // QWidget parts are read, never its own class.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched != this &&
        watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() && isVisible()) {
        // Only what this form opened itself: a dialog of one of its child
        // windows gives the focus back to that window, which the window
        // manager does, as the window is in the taskbar.
        const QWidget *opener = static_cast<QWidget *>(watched)->parentWidget();
        const bool ours = watched->property(kFocusReturnsTo).value<QObject *>() == this ||
                          (opener && opener->window() == this);
        // Once the window is really gone: asked while it still maps, the window
        // manager would give the focus on to it.
        if (ours)
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    activateWindow();
            });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmarin::designed_forms
