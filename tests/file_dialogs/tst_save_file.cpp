// SPDX-License-Identifier: MIT
// The windows' face of saving: what the user reads when a save fails. The
// saving itself is tested in tests/saving.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <string>

#include "full_disk.h"
#include "velmarin/file_dialogs/runtime_error.h"
#include "velmarin/file_dialogs/save_file.h"
#include "widget_test_main.h"

using velmarin::file_dialogs::systemErrorText;

class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    // What the three windows suggest as a file name: each character a file
    // system here or elsewhere refuses becomes "_", the rest stays.
    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << QStringLiteral("水 (液体)") << QStringLiteral("水 (液体)");
        QTest::newRow("slash") << QStringLiteral("H2O/D2O") << QStringLiteral("H2O_D2O");
        QTest::newRow("every refused one")
            << QStringLiteral("a/b\\c:d*e?f\"g<h>i|j") << QStringLiteral("a_b_c_d_e_f_g_h_i_j");
        QTest::newRow("two-line title")
            << QStringLiteral("水\nWater") << QStringLiteral("水_Water");
        QTest::newRow("tab and CR") << QStringLiteral("a\tb\rc") << QStringLiteral("a_b_c");
        QTest::newRow("full-width stays")
            << QStringLiteral("Ａ／Ｂ：Ｃ") << QStringLiteral("Ａ／Ｂ：Ｃ");
    }
    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(velmarin::file_dialogs::fileNameFrom(name), file);
    }

    // The export of a form: the dialog's words, the bytes in the chosen file;
    // no file chosen, nothing written.
    void exportsAForm()
    {
        QTemporaryDir dir;
        QStringList asked;
        QString chosen = dir.filePath(QStringLiteral("water.mcnp"));
        const auto choose = [&](const QString &title, const QString &suggested,
                                const QString &filter) {
            asked = {title, suggested, filter};
            return chosen;
        };
        QVERIFY(velmarin::file_dialogs::exportToFile(nullptr, "MCNP", "mcnp", QStringLiteral("水"),
                                                     "m1 1000", choose));
        QCOMPARE(asked, (QStringList{QStringLiteral("MCNP の形で保存"), QStringLiteral("水.mcnp"),
                                     QStringLiteral("MCNP (*.mcnp)")}));
        QFile saved(chosen);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("m1 1000"));

        chosen.clear();
        QVERIFY(!velmarin::file_dialogs::exportToFile(nullptr, "CSV", "csv", QStringLiteral("b"),
                                                      "x", choose));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("water.mcnp")});
    }

    void failureText()
    {
        const QString text = velmarin::file_dialogs::saveFailureText(
            QStringLiteral("/a/b.txt"), {ENOSPC, systemErrorText(ENOSPC)});
        QCOMPARE(text,
                 QStringLiteral("/a/b.txt に保存できませんでした。\n") + systemErrorText(ENOSPC));
    }

    // Beyond and within Qt's 16 KiB buffer, new and replaced: false, the
    // system's reason in the report, the old file as it was.
    void reportsAFullDisk_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("size");
        QTest::newRow("new, buffered") << QByteArray() << 5000;
        QTest::newRow("replacing, past the buffer") << QByteArray(100, 'o') << 40000;
    }
    void reportsAFullDisk()
    {
        QFETCH(QByteArray, old);
        QFETCH(int, size);
        FullDisk disk;
        if (!disk.isValid())
            QSKIP("cannot mount a 4 KiB tmpfs here (needs root)");
        const QString name = QStringLiteral("out.txt");
        if (!old.isEmpty())
            QVERIFY(disk.write(name, old));
        const velmarin::test_support::SaveReports saveReports;
        const QStringList &reports = saveReports.texts();
        QVERIFY(!velmarin::file_dialogs::saveOrReport(nullptr, disk.filePath(name),
                                                      std::string(std::size_t(size), 'n')));
        QCOMPARE(reports, QStringList{velmarin::file_dialogs::saveFailureText(
                              disk.filePath(name), {ENOSPC, systemErrorText(ENOSPC)})});
        QCOMPARE(disk.entries(), old.isEmpty() ? QStringList() : QStringList{name});
        if (!old.isEmpty()) {
            QCOMPARE(disk.read(name), old);
            return;
        }
        QVERIFY(velmarin::file_dialogs::saveOrReport(nullptr, disk.filePath(name), "fits"));
        QCOMPARE(disk.read(name), QByteArray("fits"));
        QCOMPARE(reports.size(), 1);
    }
};

VELMARIN_WIDGET_TEST_MAIN(SaveFileTest)
#include "tst_save_file.moc"
