// SPDX-License-Identifier: MIT
// The attenuation window: mu/rho and mu_en/rho of the shown material as a
// plot, at an energy the user types, and as the table of its energy grid.
#pragma once

#include "velmarin/attenuation/attenuation.h"
#include "velmarin/material/composition.h"

#include <QWidget>

#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace velmarin::attenuation_window {

class AttenuationPlot;
class ComparisonPanel;
class GridModel;
class ShieldingPanel;

class AttenuationWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own even with a parent (the parent only ends its life).
    explicit AttenuationWindow(QWidget *parent = nullptr);
    ~AttenuationWindow() override;

    // Shows this material; the title is its name as the panel shows it,
    // `file` where it comes from (for the saved CSV's comment lines).
    void showMaterial(const material::Composition &composition, const QString &title,
                      const QString &file = {});
    // Shows nothing, saying why (the panel shows no composition ...).
    void clearMaterial(const QString &why);

    // The grid as CSV (UTF-8), after comment lines naming the material, its
    // file and density and the program's version.
    std::string csv() const;
    // That CSV at path; false when it cannot be written, the
    // old file then untouched and the system's reason in `reason`.
    bool saveCsv(const QString &path, QString *reason = nullptr);
    // The selected cells of the table as tab-separated text, rows in order.
    QString selectionAsTsv() const;

    const attenuation::Material *material() const { return m_material.get(); }

    // The comparison tab, made when first asked for or first shown (the
    // window's first frame does not show it); addForComparison adds a data
    // file to it and shows it.
    ComparisonPanel *comparison() const;
    QString addForComparison(const QString &path);
    // The shielding tab (point source, layers, buildup), made in the same way.
    ShieldingPanel *shielding() const;

private:
    void showEnergy();
    void fillTable();
    void askAndSave();
    // Sets a line's text, and its accessible name and description to follow.
    void showText(QLabel *label, const QString &text);
    void setEmpty(const QString &why);

    std::unique_ptr<attenuation::Material> m_material;
    material::Composition m_composition;
    QString m_file;
    AttenuationPlot *m_plot;
    QLabel *m_source;
    QLabel *m_caveat;
    QLabel *m_density;
    QLabel *m_pointer;
    QLineEdit *m_energy;
    QComboBox *m_unit;
    QLabel *m_result;
    QTableView *m_table;
    GridModel *m_model;
    QPushButton *m_save;
    QCheckBox *m_processes;
    QTabWidget *m_tabs;
    mutable ComparisonPanel *m_comparison = nullptr;
    mutable ShieldingPanel *m_shielding = nullptr;
};

} // namespace velmarin::attenuation_window
