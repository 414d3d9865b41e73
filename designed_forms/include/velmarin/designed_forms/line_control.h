// SPDX-License-Identifier: MIT
// A thin ruling line.
#pragma once

#include <QWidget>

namespace velmarin::designed_forms {

// Its widget is the line's bounding box; the line takes no clicks or focus.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmarin::designed_forms
