// SPDX-License-Identifier: MIT
// A fixed form built from its design table.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <span>

#include "velmarin/designed_forms/design.h"

namespace velmarin::designed_forms {

// Creates the controls of `controls` as children of the form (or of their
// containers), in the table's order, and sets the focus chain from the tab
// indexes; the control with the lowest tab index has the focus when the form
// is first activated. The form stays out of the taskbar.
class DesignedForm : public QWidget {
    Q_OBJECT
public:
    DesignedForm(const FormDesign &form, std::span<const ControlDesign> controls,
                 QWidget *parent = nullptr);
    ~DesignedForm() override;

    // A control by its design name, for code that walks the design table;
    // nullptr for a name the design lacks.
    QWidget *control(const QString &name) const { return m_controls.value(name); }

    // A form stays out of the taskbar, so the window manager gives it no
    // focus back when a window it opened closes. It takes it back itself
    // from its own dialogs and child windows, and from `window` too (one it
    // opened without being its parent); not from the dialogs of its child
    // windows, whose focus goes back to the child window.
    void takeFocusBackFrom(QWidget *window);

protected:
    // For the form's constructor: the control named `name`, which the design
    // must hold as a T. A missing or mistyped row is a programming error and
    // stops the program here, not at its first use.
    template <class T> T *designed(const char *name) const
    {
        T *w = qobject_cast<T *>(m_controls.value(QLatin1String(name)));
        if (!w)
            missingControl(name, T::staticMetaObject.className());
        return w;
    }

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[noreturn]] void missingControl(const char *name, const char *className) const;

    QHash<QString, QWidget *> m_controls;
};

} // namespace velmarin::designed_forms
