// SPDX-License-Identifier: MIT
// Several materials in one plot against photon energy: their mu/rho or
// mu_en/rho on log-log axes, or their ratio to a reference material on a
// linear axis with a line at 1. Each material has its own colour and line
// style, so that the curves stay apart in grey print and for colour-blind
// readers.
#pragma once

#include "velmarin/attenuation/attenuation.h"
#include "velmarin/plot/plot.h"

#include <QColor>
#include <QString>

#include <vector>

namespace velmarin::attenuation_window {

class ComparisonPlot : public plot::Plot {
    Q_OBJECT
public:
    explicit ComparisonPlot(QWidget *parent = nullptr);

    enum class Quantity { MuRho, MuenRho };
    enum class View { Coefficients, Ratio };

    struct Curve {
        QString name;
        const attenuation::Material *material = nullptr; // owned by the caller
    };
    // The materials in legend order; each keeps the colour and style of its place.
    void setCurves(std::vector<Curve> curves);
    void setQuantity(Quantity quantity);
    // The ratio view needs a reference; without one it shows the coefficients.
    void setView(View view, const attenuation::Material *reference, const QString &referenceName);

    View view() const { return m_view; }
    Quantity quantity() const { return m_quantity; }

    // The Okabe-Ito colour of place `index`, made lighter or darker until it
    // stands at least 3:1 (WCAG contrast ratio) against the palette's Base,
    // which the plot is filled with, and its Window colour around it.
    static QColor curveColour(int index, const QPalette &palette);
    static Qt::PenStyle curveStyle(int index);
    // "実線", "破線" ... as the legend's accessible text says it.
    static QString styleName(Qt::PenStyle style);

    // One line per curve: "1. 水 (液体): 色 #0072b2、実線".
    QString legendText() const;
    // The ratio axis' range, for the tests.
    std::pair<double, double> ratioRange();
    // The curves as drawn: sampled when first needed after a change, so that
    // a comparison behind its tab costs nothing.
    const std::vector<plot::Curve> &curves();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void sample();

    std::vector<Curve> m_materials;
    Quantity m_quantity = Quantity::MuRho;
    View m_view = View::Coefficients;
    const attenuation::Material *m_reference = nullptr;
    QString m_referenceName;
    bool m_sampled = false;
};

} // namespace velmarin::attenuation_window
