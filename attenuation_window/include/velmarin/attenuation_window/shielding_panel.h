// SPDX-License-Identifier: MIT
// The attenuation window's shielding tab: a point source (a nuclide or typed
// lines) behind slab layers, its air-kerma and exposure rates with the GP
// buildup factor and without (narrow beam), per line and in total, the
// thickness for a target rate, and the rate against the first layer's
// thickness. The same point_kernel calls, typed grammar and sentences as
// the command line's --shield.
#pragma once

#include "velmarin/material/composition.h"
#include "velmarin/point_kernel/point_kernel.h"
#include "velmarin/point_kernel/typed.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace velmarin::plot {
class Plot;
}

namespace velmarin::attenuation_window {

class ShieldingModel;

class ShieldingPanel : public QWidget {
    Q_OBJECT
public:
    // `root` holds the data folders (the working directory when empty).
    explicit ShieldingPanel(QWidget *parent = nullptr, const QString &root = {});
    ~ShieldingPanel() override;

    // The material the window shows, which "add the shown material" adds.
    void setFollowed(const material::Composition &composition, const QString &name,
                     const QString &file = {});
    void clearFollowed();

    // Adds a layer from a data file, or the shown material; the reason it
    // cannot (Japanese), or an empty string. `thickness` as typed ("5 cm").
    QString addLayerFile(const QString &path, const QString &thickness = {});
    QString addShownLayer(const QString &thickness = {});
    bool removeLayer(int index);
    int layerCount() const { return int(m_layers.size()); }

    // Whether every field reads and the arrangement computes, so that what
    // is shown can be saved.
    bool fieldsRead() const;
    const std::optional<point_kernel::Result> &result() const { return m_result; }
    const std::optional<point_kernel::Thickness> &thickness() const { return m_thickness; }

    // What the table shows as CSV, after comment lines naming the source,
    // the layers and their files, the buildup material and the program's
    // version; false when it cannot be written (a field that does not read,
    // the system's reason), the old file then untouched.
    std::string csv() const;
    bool saveCsv(const QString &path, QString *reason = nullptr);

    plot::Plot *plot() const { return m_plot; }

private:
    struct LayerRow;
    void addRow(const material::Composition &composition, const QString &name, const QString &file,
                const QString &thickness);
    void fillBuildupChoices();
    void recompute();
    void showCurves(const point_kernel::Arrangement &arrangement);
    void pickFromData();
    void askAndSave();
    // Shows `why` under a field (hidden when empty), for screen readers too.
    static void sayBeside(QLineEdit *field, QLabel *label, const QString &why);

    QString m_root;
    std::optional<material::Composition> m_followed;
    QString m_followedName, m_followedFile;
    std::vector<std::unique_ptr<LayerRow>> m_layers;

    QComboBox *m_nuclides, *m_buildup;
    QLineEdit *m_source, *m_activity, *m_distance, *m_target;
    QLabel *m_sourceError, *m_activityError, *m_distanceError, *m_targetError;
    QVBoxLayout *m_layerRows;
    QPushButton *m_add, *m_addShown, *m_save;
    QLabel *m_message, *m_found, *m_notes;
    ShieldingModel *m_model;
    QTableView *m_table;
    plot::Plot *m_plot;

    // The fields as last read, for the table, the notes and the CSV alike.
    std::optional<point_kernel::TypedSource> m_typedSource;
    std::optional<point_kernel::TypedQuantity> m_typedActivity, m_typedDistance, m_typedTarget;
    std::optional<point_kernel::Result> m_result;
    std::optional<point_kernel::Thickness> m_thickness;
    QString m_buildupName;
    bool m_read = false;
};

} // namespace velmarin::attenuation_window
