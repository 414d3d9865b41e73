// SPDX-License-Identifier: MIT
#include "velmarin/electrons_window/electrons_window.h"

#include "velmarin/data_window_parts/data_view.h"
#include "velmarin/designed_forms/text.h"
#include "velmarin/desktop/window_placement.h"
#include "velmarin/electrons/energy_range.h"
#include "velmarin/electrons/from_composition.h"
#include "velmarin/electrons_window/stopping_plot.h"
#include "velmarin/file_dialogs/save_file.h"
#include "velmarin/material/energy.h"
#include "velmarin/wording/electrons.h"
#include "velmarin/wording/material.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace velmarin::electrons_window {
namespace {

namespace el = velmarin::electrons;

using designed_forms::qs;

QString estar(double value)
{
    return qs(el::formatEstar(value));
}

// The text is also the label's accessible description: its name says what
// the line is ("出典"), the description what it says, for screen readers
// (Qt gives a label no text interface).
void setLabel(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

enum Column { Energy, Collision, Radiative, Total, Range, Yield, Delta, RangeCm, ColumnCount };

QString valueLines(const el::Row &row, double density)
{
    const el::Values &v = row.values;
    QString range = QCoreApplication::translate("velmarin::electrons_window", "CSDA 飛程 %1 g/cm²")
                        .arg(estar(v.csdaRange));
    if (density > 0)
        range += QStringLiteral(" = %1 cm").arg(estar(v.csdaRange / density));
    return QCoreApplication::translate("velmarin::electrons_window",
                                       "阻止能 (MeV cm²/g): 衝突 %1   放射 %2   全 %3\n"
                                       "%4   放射収率 %5   密度効果補正 δ = %6")
        .arg(estar(v.collision), estar(v.radiative), estar(v.total), range, estar(v.radiationYield),
             estar(v.densityEffect));
}

} // namespace

// ESTAR's 81 rows of the shown material, as the core computes them; the CSV
// is written from the same rows.
class StoppingModel : public data_window_parts::TextTableModel {
    Q_DECLARE_TR_FUNCTIONS(StoppingModel)

public:
    explicit StoppingModel(QObject *parent)
        : TextTableModel({tr("運動エネルギー (MeV)"), tr("衝突阻止能 (MeV cm²/g)"),
                          tr("放射阻止能 (MeV cm²/g)"), tr("全阻止能 (MeV cm²/g)"),
                          tr("CSDA 飛程 (g/cm²)"), tr("放射収率"), tr("密度効果補正 δ"),
                          tr("CSDA 飛程 (cm)")},
                         parent)
    {
    }

    void setMaterial(const el::Material *material)
    {
        beginResetModel();
        m_material = material;
        endResetModel();
    }
    const el::Material *material() const { return m_material; }

    QString text(int r, int column) const override
    {
        const el::Row &row = m_material->grid()[std::size_t(r)];
        const el::Values &v = row.values;
        switch (column) {
        case Energy:
            return qs(el::formatKineticEnergy(row.energy));
        case Collision:
            return estar(v.collision);
        case Radiative:
            return estar(v.radiative);
        case Total:
            return estar(v.total);
        case Range:
            return estar(v.csdaRange);
        case Yield:
            return estar(v.radiationYield);
        case Delta:
            return estar(v.densityEffect);
        default: {
            const double density = m_material->description().density;
            return density > 0 ? estar(v.csdaRange / density) : QString();
        }
        }
    }

protected:
    int rows() const override { return m_material ? int(m_material->grid().size()) : 0; }

private:
    const el::Material *m_material = nullptr;
};

ElectronsWindow::ElectronsWindow(QWidget *parent)
    : QWidget(parent), m_plot(new StoppingPlot), m_source(new QLabel), m_notes(new QLabel),
      m_pointer(new QLabel), m_meanExcitationRow(new QWidget), m_meanExcitationWhy(new QLabel),
      m_meanExcitation(new QLineEdit), m_energy(new QLineEdit), m_unit(new QComboBox),
      m_result(new QLabel), m_table(new QTableView), m_model(new StoppingModel(this)),
      m_save(new QPushButton(tr("CSV で保存…")))
{
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("電子の阻止能"));
    m_plot->setObjectName(QStringLiteral("plot"));
    m_source->setObjectName(QStringLiteral("source"));
    m_notes->setObjectName(QStringLiteral("notes"));
    m_pointer->setObjectName(QStringLiteral("pointer"));
    m_meanExcitationRow->setObjectName(QStringLiteral("meanExcitationRow"));
    m_meanExcitationWhy->setObjectName(QStringLiteral("meanExcitationWhy"));
    m_meanExcitation->setObjectName(QStringLiteral("meanExcitation"));
    m_energy->setObjectName(QStringLiteral("energy"));
    m_unit->setObjectName(QStringLiteral("unit"));
    m_result->setObjectName(QStringLiteral("result"));
    m_table->setObjectName(QStringLiteral("grid"));
    m_save->setObjectName(QStringLiteral("saveCsv"));

    // Names for screen readers.
    m_plot->setAccessibleName(tr("阻止能と CSDA 飛程のグラフ"));
    m_table->setAccessibleName(tr("ESTAR の 81 エネルギーの値"));
    m_meanExcitation->setAccessibleName(tr("平均励起エネルギー"));
    m_energy->setAccessibleName(tr("エネルギー"));
    m_unit->setAccessibleName(tr("エネルギーの単位"));
    m_result->setAccessibleName(tr("このエネルギーでの値"));
    m_source->setAccessibleName(tr("出典"));

    for (QLabel *label : {m_source, m_notes, m_meanExcitationWhy, m_result})
        label->setWordWrap(true);
    for (QLabel *label : {m_source, m_notes, m_pointer, m_result})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Asked for only when the file has no I and is none of ESTAR's materials.
    m_meanExcitation->setPlaceholderText(tr("例: 75"));
    auto *iLabel = new QLabel(tr("平均励起エネルギー I (eV)(&I):"));
    iLabel->setBuddy(m_meanExcitation);
    auto *iRow = new QHBoxLayout;
    iRow->addWidget(iLabel);
    iRow->addWidget(m_meanExcitation, 1);
    auto *iBox = new QVBoxLayout(m_meanExcitationRow);
    iBox->setContentsMargins(0, 0, 0, 0);
    iBox->addWidget(m_meanExcitationWhy);
    iBox->addLayout(iRow);
    m_meanExcitationRow->hide();

    m_energy->setPlaceholderText(tr("例: 1000"));
    m_energy->setClearButtonEnabled(true);
    m_unit->addItem(QStringLiteral("keV"));
    m_unit->addItem(QStringLiteral("MeV"));
    auto *energyLabel = new QLabel(tr("運動エネルギー(&E):"));
    energyLabel->setBuddy(m_energy);
    auto *energyRow = new QHBoxLayout;
    energyRow->addWidget(energyLabel);
    energyRow->addWidget(m_energy, 1);
    energyRow->addWidget(m_unit);
    m_result->setMinimumHeight(m_result->fontMetrics().height() * 2);

    data_window_parts::setUpDataTable(m_table, m_model);

    QSplitter *splitter =
        data_window_parts::plotOverTable(m_plot, m_pointer, energyRow, m_result, m_table, m_save);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_source);
    layout->addWidget(m_meanExcitationRow);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_notes);

    connect(m_plot, &StoppingPlot::pointed, m_pointer, &QLabel::setText);
    connect(m_meanExcitation, &QLineEdit::textChanged, this, &ElectronsWindow::compute);
    connect(m_energy, &QLineEdit::textChanged, this, &ElectronsWindow::showEnergy);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &ElectronsWindow::showEnergy);
    connect(m_save, &QPushButton::clicked, this, &ElectronsWindow::askAndSave);

    // Room for the plot and the table, within the screen it opens on (a
    // 768-pixel laptop screen, a 2× scaled one); beside the main window, not
    // over the panel it follows, where the screen has room. At the least,
    // the energy and the three stopping powers side by side and some ten
    // rows under a plot that reads.
    const int line = fontMetrics().height();
    desktop::openBesideParent(this, QSize(900, 940), QSize(44 * line, 45 * line));
    setEmpty(tr("材料が選ばれていません。"));
}

ElectronsWindow::~ElectronsWindow() = default;

void ElectronsWindow::showMaterial(const material::Composition &composition, const QString &title,
                                   const QString &file, bool sameMaterial)
{
    setWindowTitle(title);
    m_composition = composition;
    m_file = file;
    m_asksForI = false;
    if (!sameMaterial) {
        // A value typed for the previous material is not this one's.
        const QSignalBlocker blocker(m_meanExcitation);
        m_meanExcitation->clear();
    }
    compute();
    // Still without an I of its own: the one typed for it before.
    if (m_asksForI && !m_meanExcitation->text().trimmed().isEmpty())
        compute();
}

void ElectronsWindow::clearMaterial(const QString &why)
{
    setWindowTitle(tr("電子の阻止能"));
    m_composition.reset();
    setEmpty(why);
}

void ElectronsWindow::setEmpty(const QString &why)
{
    clearResults();
    setLabel(m_source, why);
    m_energy->setEnabled(false);
    m_unit->setEnabled(false);
    m_asksForI = false;
    m_meanExcitationRow->hide();
}

void ElectronsWindow::clearResults()
{
    m_plot->setMaterial(nullptr);
    m_model->setMaterial(nullptr);
    m_material.reset();
    m_notes->clear();
    m_notes->hide();
    setLabel(m_result, QString());
    m_save->setEnabled(false);
}

void ElectronsWindow::compute()
{
    if (!m_composition)
        return;
    std::optional<el::MeanExcitation> typed;
    QString typedWhy;
    if (m_asksForI && !m_meanExcitation->text().trimmed().isEmpty()) {
        const auto read = el::readMeanExcitation(m_meanExcitation->text().toStdU16String());
        if (const auto *reason = std::get_if<el::Error>(&read))
            typedWhy = wording::say(*reason);
        else
            typed = el::MeanExcitation{std::get<double>(read), tr("入力値").toStdString()};
    }
    const auto made = el::Material::make(el::inputFromComposition(*m_composition, typed));
    if (const auto *error = std::get_if<el::Error>(&made)) {
        // While the I comes from the box, whatever it makes of the material is
        // said beside the box: the box and the energy row stay as they are,
        // only the results go, so that the next key reaches the box.
        if (error->code == el::ErrorCode::MeanExcitationNeeded || m_asksForI) {
            m_asksForI = true;
            clearResults();
            setLabel(m_source, tr("この材料は ESTAR (NIST SRD 124) の物質ではなく、ファイルに"
                                  "平均励起エネルギー I の行 (I = … eV) もありません。"
                                  "推定値で済ませず、使う I を下に入れてください。"));
            const QString why = !typedWhy.isEmpty() ? typedWhy
                                : typed
                                    ? tr("この I では計算できません: %1").arg(wording::say(*error))
                                    : tr("I は ICRU 37 などの文献値か、"
                                         "材料の出典の値を使ってください。");
            setLabel(m_meanExcitationWhy, why);
            m_meanExcitation->setAccessibleDescription(why);
            m_meanExcitationRow->show();
            m_energy->setEnabled(true);
            m_unit->setEnabled(true);
            setLabel(m_result, tr("平均励起エネルギー I が決まると、"
                                  "このエネルギーでの値を示します。"));
            return;
        }
        setEmpty(tr("この材料の電子の阻止能は出せません: %1").arg(wording::say(*error)));
        return;
    }
    m_model->setMaterial(nullptr);
    m_material = std::make_unique<el::Material>(std::get<el::Material>(made));
    const el::Description &d = m_material->description();
    setLabel(
        m_source,
        tr("出典: %1。平均励起エネルギー %2")
                .arg(wording::say(d.source), wording::meanExcitationLine(d)) +
            (d.density > 0
                 ? tr("、密度 %1 g/cm³").arg(QString::fromStdString(m_composition->density().text))
                 : QString()));
    QStringList notes;
    for (const el::Note &note : d.notes)
        notes << tr("注: %1").arg(wording::say(note));
    m_notes->setText(notes.join(u'\n'));
    m_notes->setVisible(!notes.isEmpty());
    if (m_asksForI) {
        setLabel(m_meanExcitationWhy, tr("ファイルに I がないため、入れた値で計算しています。"));
        m_meanExcitation->setAccessibleDescription(m_meanExcitationWhy->text());
    }
    m_meanExcitationRow->setVisible(m_asksForI);
    m_plot->setMaterial(m_material.get());
    m_energy->setEnabled(true);
    m_unit->setEnabled(true);
    m_save->setEnabled(true);
    fillTable();
    showEnergy();
}

void ElectronsWindow::fillTable()
{
    m_model->setMaterial(m_material.get());
    data_window_parts::fitColumnsToContents(m_table);
}

void ElectronsWindow::showEnergy()
{
    if (!m_material)
        return;
    const QString typed = m_energy->text();
    if (typed.trimmed().isEmpty()) {
        setLabel(m_result, tr("運動エネルギーを入れると、その値での阻止能、CSDA 飛程、"
                              "放射収率、密度効果補正を示します。"));
        return;
    }
    const auto unit =
        m_unit->currentIndex() == 0 ? material::EnergyUnit::keV : material::EnergyUnit::MeV;
    // The same grammar as --energy: full-width forms, either decimal mark, a unit.
    const auto read = material::readEnergy(typed.toStdU16String(), unit);
    if (const auto *reason = std::get_if<material::Error>(&read)) {
        setLabel(m_result, wording::say(*reason) + tr(" (例: 1000、1 MeV、0,5 MeV)"));
        return;
    }
    const material::TypedEnergy &energy = std::get<material::TypedEnergy>(read);
    std::optional<el::Row> row;
    if (const auto at = el::energyInRange(energy.mev))
        row = m_material->at(*at);
    if (!row) {
        setLabel(m_result, wording::noStoppingValue(energy.text));
        return;
    }
    setLabel(m_result, QStringLiteral("%1 MeV: %2")
                           .arg(qs(el::formatKineticEnergy(row->energy)),
                                valueLines(*row, m_material->description().density)));
}

std::string ElectronsWindow::csv() const
{
    const el::Material *shown = m_model->material();
    if (!shown || !m_composition)
        return {};
    const el::Description &d = shown->description();
    data_window_parts::Facts facts = {{QStringLiteral("material"), windowTitle()}};
    if (!m_file.isEmpty())
        facts.emplace_back(QStringLiteral("file"), m_file);
    for (const std::string &note : m_composition->notes)
        facts.emplace_back(QStringLiteral("note"), qs(note));
    facts.emplace_back(QStringLiteral("method"), wording::say(d.source));
    facts.emplace_back(QStringLiteral("mean_excitation_energy"), wording::meanExcitationLine(d));
    facts.emplace_back(QStringLiteral("density_g_cm3"),
                       d.density > 0 ? QString::fromStdString(m_composition->density().text)
                                     : tr("なし"));
    return data_window_parts::commentLines(tr("電子の阻止能"), facts) +
           el::stoppingTable(d, shown->grid(), ',', wording::sourceColumn(d.source));
}

QString ElectronsWindow::selectionAsTsv() const
{
    return data_window_parts::selectedRowsAsTsv(m_table);
}

bool ElectronsWindow::saveCsv(const QString &path, QString *reason)
{
    if (!m_material) {
        if (reason)
            *reason = tr("表示している物質がありません。");
        return false;
    }
    const std::optional<saving::SaveFailure> failure = saving::saveFile(path, csv());
    if (failure && reason)
        *reason = failure->reason;
    return !failure;
}

void ElectronsWindow::askAndSave()
{
    const QString name = file_dialogs::fileNameFrom(windowTitle());
    const QString path =
        QFileDialog::getSaveFileName(this, tr("電子の阻止能を CSV で保存"),
                                     name + tr(" 電子の阻止能.csv"), QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!saveCsv(path, &reason))
        file_dialogs::reportSaveFailure(this, path, {0, reason});
}

} // namespace velmarin::electrons_window
