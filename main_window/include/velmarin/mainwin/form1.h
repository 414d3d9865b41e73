// The main window: category choice, the three file lists, the composition
// panel and the two buttons.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>
#include <span>

#include "velmarin/composition/categories.h"
#include "velmarin/composition/errors.h"
#include "velmarin/toolkit/controls.h"
#include "velmarin/toolkit/design.h"

namespace velmarin::sources {
class DataReferences;
}

namespace velmarin::mainwin {

class Form1 : public toolkit::DesignedForm {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    static std::span<const toolkit::ControlDesign> controlDesign();

    // Start-up: points the lists at their folders and selects category 1.
    // Returns the error of a folder that cannot be read; the window is then
    // not usable.
    std::optional<composition::FileError> load();

    // Category switching: empties the panel, re-reads the category's list and
    // shows it alone.
    void selectCategory(composition::CategoryId id);
    // Shows the chosen file of the category's list in the panel.
    void showChosenFile(composition::CategoryId id);

    toolkit::FileListBox *fileList(composition::CategoryId id) const;
    toolkit::PictureBox *panel() const;
    sources::DataReferences *references() const { return m_references; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    sources::DataReferences *m_references = nullptr;
};

// Centres `window`'s frame on its screen.
void centreOnScreen(QWidget *window);

} // namespace velmarin::mainwin
