// SPDX-License-Identifier: MIT
#include "velmarin/designed_forms/option_button.h"

#include <QFocusEvent>

namespace velmarin::designed_forms {

QPointer<OptionButton> OptionButton::s_lastFocused;

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
}

OptionButton *OptionButton::checkedSibling() const
{
    for (auto *sibling : parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly)) {
        if (sibling->isChecked() && sibling->isVisible() && sibling->isEnabled())
            return sibling;
    }
    return nullptr;
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab && !isChecked() && parentWidget()) {
        const bool fromGroup = s_lastFocused && s_lastFocused != this &&
                               s_lastFocused->parentWidget() == parentWidget();
        if (fromGroup) {
            // Leaving the group: this button is no stop of its own.
            QRadioButton::focusInEvent(event);
            focusNextPrevChild(event->reason() == Qt::TabFocusReason);
            return;
        }
        if (OptionButton *checked = checkedSibling()) {
            checked->setFocus(event->reason());
            return;
        }
    }
    QRadioButton::focusInEvent(event);
}

void OptionButton::focusOutEvent(QFocusEvent *event)
{
    s_lastFocused = this;
    QRadioButton::focusOutEvent(event);
}

} // namespace velmarin::designed_forms
