// SPDX-License-Identifier: MIT
// An option button of a group that is one Tab stop.
#pragma once

#include <QPointer>
#include <QRadioButton>

namespace velmarin::designed_forms {

// Tab enters the group at its checked button, wherever that lies in the
// focus order, and leaves it from there.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    OptionButton *checkedSibling() const;
    static QPointer<OptionButton> s_lastFocused;
};

} // namespace velmarin::designed_forms
