// SPDX-License-Identifier: MIT
#include "velmarin/material_window/result_view.h"

#include "velmarin/composition_data/columns.h"
#include "velmarin/composition_data/panel_layout.h"
#include "velmarin/composition_data/unicode.h"
#include "velmarin/designed_forms/fonts.h"

#include <QPainter>

namespace velmarin::material_window {

namespace {

namespace panel = composition_data::panel_layout;

constexpr designed_forms::FontSpec kPanelFont{u"ＭＳ ゴシック", panel::kFontPoints,
                                              designed_forms::Charset::ShiftJis};
constexpr int kLinePx = panel::kLineTwips / panel::kTwipsPerPixel;

} // namespace

ResultView::ResultView(QWidget *parent) : QWidget(parent)
{
    QFont font = designed_forms::makeFont(kPanelFont);
    // The panel's cells are in pixels of its 96 dpi design.
    font.setPixelSize(int(panel::kFullWidthPx));
    setFont(font);
    setAutoFillBackground(false);
}

void ResultView::setLines(std::vector<std::string> lines)
{
    m_lines = std::move(lines);
    // The scroll area holding it keeps the size it is given.
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize ResultView::sizeHint() const
{
    const int lines = std::max<int>(int(m_lines.size()), 8);
    return {int(panel::twipsToPx(panel::kWidthTwips)), (lines + 1) * kLinePx};
}

QSize ResultView::minimumSizeHint() const
{
    return sizeHint();
}

void ResultView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    const double nameRule = panel::twipsToPx(panel::kNameRuleTwips);
    const double densityRule = panel::twipsToPx(panel::kDensityRuleTwips);
    p.drawLine(QPointF(nameRule, 0), QPointF(nameRule, height()));
    p.drawLine(QPointF(densityRule, 0), QPointF(densityRule, height()));
    p.setFont(font());
    const int ascent = p.fontMetrics().ascent();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::u16string text = composition_data::fromUtf8(m_lines[i]);
        const double y = kLinePx / 2.0 + double(i) * kLinePx + ascent;
        int cell = 1; // the space the panel prints before every line
        for (std::size_t k = 0; k < text.size();) {
            const composition_data::CodePoint cp = composition_data::codePointAt(text, k);
            const QString character = QString::fromUtf16(text.data() + k, qsizetype(cp.units));
            p.drawText(QPointF(cell * panel::kHalfWidthPx, y), character);
            cell += composition_data::cellWidth(cp.value);
            k += cp.units;
        }
    }
}

} // namespace velmarin::material_window
