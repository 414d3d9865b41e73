// SPDX-License-Identifier: MIT
// The window "物質を作る": the user describes a material (a formula, a mixture
// or mass fractions, a density, a name) and sees it live as the panel would
// show its data file, with the atom fractions, <Z/A> and electron density;
// it leaves the program as the panel's menu lets a file leave, or as a data
// file of its own.
#pragma once

#include "velmarin/material/mixture.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace velmarin::attenuation_window {
class AttenuationWindow;
}
namespace velmarin::electrons_window {
class ElectronsWindow;
}

namespace velmarin::material_window {

class AtomsModel;
class ResultView;

class MaterialWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own even with a parent (the parent only ends its life).
    explicit MaterialWindow(QWidget *parent = nullptr);
    ~MaterialWindow() override;

    // Starts from a composition (the panel's file): its fractions as typed
    // fractions, its density and its names, to be changed.
    void startFrom(const material::Composition &composition);

    // The material as the inputs make it now; null while they make none.
    const material::MadeMaterial *made() const { return m_made ? &*m_made : nullptr; }
    // What is wrong with the inputs, empty when nothing is.
    QString errorText() const;

    // Writes the data file (code page 932, CR LF) to `path`; the reason when
    // it cannot, empty on success.
    QString saveDataFile(const QString &path);
    // Asks for a file to save to; the default is a save dialog that starts in
    // the working directory's category folders and confirms before replacing
    // a file. Returns an empty string on cancel.
    using SavePathChooser = std::function<QString(const QString &title, const QString &suggested,
                                                  const QString &filter)>;
    void setSavePathChooser(SavePathChooser chooser) { m_choosePath = std::move(chooser); }
    // The characters the data file would hold as others (code page 932's
    // look-alikes, a tab), one line each, as the question before saving
    // words them; empty when the file reads back as shown.
    QString dataFileChangesText() const;
    // Asks whether to save all the same; the default is a question box.
    using ChangeConfirmer = std::function<bool(const QString &text)>;
    void setChangeConfirmer(ChangeConfirmer confirmer) { m_confirmChanges = std::move(confirmer); }

    // The attenuation window of this window's material, once opened.
    attenuation_window::AttenuationWindow *attenuationWindow() const { return m_attenuation; }
    void openAttenuation();
    // The electrons window of this window's material, once opened.
    electrons_window::ElectronsWindow *electronsWindow() const { return m_electrons; }
    void openElectrons();

signals:
    // After every change of the inputs, made or not.
    void materialChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void rebuild();
    void modeChanged();
    material::MaterialRequest request() const;
    void copyText(const std::string &text);
    void copyFormat(int format);
    void saveFormat(int format);
    void askAndSaveDataFile();
    bool confirmChanges(const QString &text);
    QString choosePath(const QString &title, const QString &suggested, const QString &filter);
    QString suggestedName() const;
    void followInAttenuation();
    void followInElectrons();

    QComboBox *m_mode;
    QComboBox *m_basis;
    QLineEdit *m_text;
    QLineEdit *m_density;
    QCheckBox *m_ideal;
    QLineEdit *m_name;
    QLineEdit *m_englishName;
    QLabel *m_message;
    ResultView *m_result;
    QLabel *m_quantities;
    QTableView *m_atoms;
    AtomsModel *m_atomsModel;
    QPushButton *m_copyTable;
    QPushButton *m_copyTsv;
    QPushButton *m_copyDefinition;
    QPushButton *m_saveAs;
    QPushButton *m_saveDataFile;
    QPushButton *m_attenuationButton;
    QPushButton *m_electronsButton;
    QMenu *m_definitionMenu;
    QMenu *m_saveMenu;

    std::optional<material::MadeMaterial> m_made;
    std::vector<std::string> m_lines;
    QString m_error;
    SavePathChooser m_choosePath;
    ChangeConfirmer m_confirmChanges;
    attenuation_window::AttenuationWindow *m_attenuation = nullptr;
    electrons_window::ElectronsWindow *m_electrons = nullptr;
};

} // namespace velmarin::material_window
