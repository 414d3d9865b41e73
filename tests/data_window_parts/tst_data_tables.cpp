// SPDX-License-Identifier: MIT
// Every table of every data window (物質を作る, 減弱係数 with its comparison
// tab, 電子の阻止能), with water shown and so rows in the table: Tab and Shift+Tab leave it for the
// controls beside it, and bring the focus back to it, instead of walking
// its cells for ever; and each window's mnemonics are its own.
#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>
#include <set>

#include "velmarin/attenuation_window/attenuation_window.h"
#include "velmarin/data_window_parts/data_view.h"
#include "velmarin/electrons_window/electrons_window.h"
#include "velmarin/material_window/material_window.h"

#include "test_compositions.h"
#include "widget_test_main.h"

using WindowMaker = std::function<QWidget *()>;

namespace {

// Rows of given texts, for fitting columns to them.
class Rows : public velmarin::data_window_parts::TextTableModel {
public:
    Rows(QStringList headers, std::vector<QStringList> rows)
        : TextTableModel(std::move(headers)), m_rows(std::move(rows))
    {
    }
    QString text(int row, int column) const override { return m_rows[std::size_t(row)][column]; }

protected:
    int rows() const override { return int(m_rows.size()); }
    bool isText(int column) const override { return column == 2; }

private:
    std::vector<QStringList> m_rows;
};

// Each column's width.
QList<int> widths(const QTableView &table)
{
    QList<int> out;
    for (int c = 0; c < table.model()->columnCount(); ++c)
        out << table.columnWidth(c);
    return out;
}

} // namespace
Q_DECLARE_METATYPE(WindowMaker)

class DataTablesTest : public QObject {
    Q_OBJECT

    // Each data window, with what it shows, and how many tables it has.
    static void windows()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<int>("tables");
        QTest::newRow("material") << WindowMaker([] {
            auto *w = new velmarin::material_window::MaterialWindow;
            w->startFrom(velmarin::attenuation::test::water());
            return w;
        }) << 1;
        QTest::newRow("attenuation, comparison and shielding") << WindowMaker([] {
            auto *w = new velmarin::attenuation_window::AttenuationWindow;
            w->showMaterial(velmarin::attenuation::test::water(), QStringLiteral("水"));
            return w;
        }) << 3;
        QTest::newRow("electrons") << WindowMaker([] {
            auto *w = new velmarin::electrons_window::ElectronsWindow;
            // With its I, so that the window has its energy row, not a question.
            velmarin::material::Composition water = velmarin::attenuation::test::water();
            water.notes.emplace_back("I = 75.0 eV");
            w->showMaterial(water, QStringLiteral("水"));
            // None of ESTAR's records by its name: the I typed, as a user would.
            if (w->asksForMeanExcitation())
                w->findChild<QLineEdit *>(QStringLiteral("meanExcitation"))
                    ->setText(QStringLiteral("75"));
            return w;
        }) << 1;
    }

private slots:
    void tabLeavesEveryTable_data() { windows(); }
    void tabLeavesEveryTable()
    {
        QFETCH(WindowMaker, make);
        QFETCH(int, tables);
        const std::unique_ptr<QWidget> window(make());
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        std::set<QTableView *> tried;
        const auto tryVisibleTables = [&] {
            for (QTableView *table : window->findChildren<QTableView *>()) {
                if (!table->isVisible() || tried.count(table))
                    continue;
                tried.insert(table);
                const QString name = table->accessibleName();
                // The rows the window shows for water: cells to walk with the arrows.
                QVERIFY2(table->model()->rowCount() >= 2, qPrintable(name));
                for (const Qt::KeyboardModifiers back : {Qt::NoModifier, Qt::ShiftModifier}) {
                    table->setFocus(Qt::TabFocusReason);
                    table->setCurrentIndex(table->model()->index(0, 0));
                    QVERIFY2(table->hasFocus(), qPrintable(name));
                    QTest::keyClick(table, Qt::Key_Tab, back);
                    QWidget *next = QApplication::focusWidget();
                    QVERIFY2(next && next != table && !table->isAncestorOf(next),
                             qPrintable(name + QStringLiteral(": Tab stays in the table")));
                    QVERIFY2(window->isAncestorOf(next), qPrintable(name));
                    // ... and the other way round comes back to it.
                    QTest::keyClick(next, Qt::Key_Tab,
                                    back == Qt::NoModifier ? Qt::ShiftModifier : Qt::NoModifier);
                    QVERIFY2(table->hasFocus(),
                             qPrintable(name + QStringLiteral(": not reached by Tab")));
                }
            }
        };
        tryVisibleTables();
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                tryVisibleTables();
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QCOMPARE(int(tried.size()), tables);
    }

    // The rows of each window's table, fitted, are as wide, column by
    // column, as Qt's own fitting of every row makes them.
    void windowRowsFitAsQtFitsThem_data() { windows(); }
    void windowRowsFitAsQtFitsThem()
    {
        QFETCH(WindowMaker, make);
        const std::unique_ptr<QWidget> window(make());
        for (QTableView *table : window->findChildren<QTableView *>()) {
            auto *model =
                qobject_cast<velmarin::data_window_parts::TextTableModel *>(table->model());
            QVERIFY(model);
            QTableView ours, qts;
            velmarin::data_window_parts::setUpDataTable(&ours, model);
            velmarin::data_window_parts::setUpDataTable(&qts, model);
            velmarin::data_window_parts::fitColumnsToContents(&ours);
            qts.resizeColumnsToContents();
            QCOMPARE(widths(ours), widths(qts));
        }
    }

    // Texts whose widths their characters' advances do not tell apart:
    // numbers of one format, kerned pairs, wide and narrow letters, a
    // header wider than its cells, a wider text among many of one width.
    void fittedColumnsAreQtsFitOfEveryRow_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::newRow("few rows") << 3;
        QTest::newRow("many rows") << 400;
        QTest::newRow("beyond the header's precision") << 1100;
    }
    void fittedColumnsAreQtsFitOfEveryRow()
    {
        QFETCH(int, repeat);
        std::vector<QStringList> rows;
        for (int i = 0; i < repeat; ++i)
            rows.push_back({QStringLiteral("%1.%2E-03").arg(1 + i % 9).arg(100 + i % 900),
                            QString::number(i % 7 == 0 ? 1111 : 8888),
                            i % 2 ? QStringLiteral("AVAVAV To") : QStringLiteral("WWW iii"),
                            QStringLiteral("x")});
        rows.push_back({QStringLiteral("1.111E+10"), QStringLiteral("8888"),
                        QStringLiteral("混合則 (mixture rule)"), QStringLiteral("y")});
        const QStringList headers = {QStringLiteral("μ/ρ (cm²/g)"), QStringLiteral("n"),
                                     QStringLiteral("出典"),
                                     QStringLiteral("とても長い見出しの列")};
        Rows model(headers, rows);
        QTableView ours, qts;
        velmarin::data_window_parts::setUpDataTable(&ours, &model);
        velmarin::data_window_parts::setUpDataTable(&qts, &model);
        velmarin::data_window_parts::fitColumnsToContents(&ours);
        qts.resizeColumnsToContents();
        QCOMPARE(widths(ours), widths(qts));
    }

    // Shrunk as far as it goes, a window still shows rows of each table, not
    // one (what a table in a scroll area shows, scrolled to it).
    void everyTableShowsRowsAtTheLeastSize_data() { windows(); }
    void everyTableShowsRowsAtTheLeastSize()
    {
        QFETCH(WindowMaker, make);
        QFETCH(int, tables);
        const std::unique_ptr<QWidget> window(make());
        window->show();
        window->resize(1, 1);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Each tab once, as a user opens it: a tab may make its contents when first shown.
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            for (int i = tabs->count() - 1; i >= 0; --i)
                tabs->setCurrentIndex(i);
        const QList<QTableView *> found = window->findChildren<QTableView *>();
        QCOMPARE(int(found.size()), tables);
        for (QTableView *table : found) {
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(table))
                        tabs->setCurrentIndex(i);
            QApplication::processEvents();
            const int rows =
                table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
            QVERIFY2(rows >= 5, qPrintable(QStringLiteral("%1: %2 rows in %3 px")
                                               .arg(table->accessibleName())
                                               .arg(rows)
                                               .arg(table->viewport()->height())));
        }
    }

    // Alt and a letter reach one control of the window, not the first of two.
    void mnemonicsAreUniqueInEachWindow_data() { windows(); }
    void mnemonicsAreUniqueInEachWindow()
    {
        QFETCH(WindowMaker, make);
        const std::unique_ptr<QWidget> window(make());
        QStringList texts;
        for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
            texts << b->text();
        for (const QLabel *l : window->findChildren<QLabel *>())
            if (l->buddy())
                texts << l->text();
        for (const QTabWidget *tabs : window->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        QHash<QChar, QString> seen;
        static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
        for (const QString &text : texts) {
            const QRegularExpressionMatch m = mnemonic.match(text);
            if (!m.hasMatch())
                continue;
            const QChar key = m.captured(1).at(0).toUpper();
            QVERIFY2(!seen.contains(key),
                     qPrintable(
                         QStringLiteral("%1 and %2 share Alt+%3").arg(seen.value(key), text, key)));
            seen.insert(key, text);
        }
        QVERIFY(!seen.isEmpty());
    }
};

VELMARIN_WIDGET_TEST_MAIN(DataTablesTest)
#include "tst_data_tables.moc"
