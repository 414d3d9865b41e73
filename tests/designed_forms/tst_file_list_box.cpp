// SPDX-License-Identifier: MIT
// The file list shows and orders its entries by the rules its caller gives;
// the toolkit holds none of its own beyond a plain default.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string_view>

#include "velmarin/designed_forms/file_list_box.h"
#include "widget_test_main.h"

using velmarin::designed_forms::FileListBox;
using velmarin::designed_forms::ListRules;

namespace {

QStringList shown(const FileListBox &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Orders by the raw bytes, backwards when `backwards`, and marks each shown name.
ListRules byBytes(bool backwards)
{
    return {
        [](const QByteArray &raw) { return QStringLiteral("<%1>").arg(QString::fromUtf8(raw)); },
        [] { return QCollator(); },
        [backwards](const QCollatorSortKey &, std::string_view a, const QCollatorSortKey &,
                    std::string_view b) { return backwards ? b < a : a < b; }};
}

} // namespace

class FileListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheCallersRules()
    {
        QTemporaryDir dir;
        for (const char *name : {"b", "a", "c"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        FileListBox list;
        list.setRules(byBytes(true));
        QVERIFY(!list.setPath(QFile::encodeName(dir.path())));
        QCOMPARE(shown(list), (QStringList{"<c>", "<b>", "<a>"}));
        QCOMPARE(list.fileNameAt(0), QByteArray("c"));

        // New rules order an unchanged folder anew at the next reading.
        list.setRules(byBytes(false));
        QVERIFY(!list.refresh());
        QCOMPARE(shown(list), (QStringList{"<a>", "<b>", "<c>"}));

        // A file that came goes where the rules put it.
        QFile added(dir.filePath(QStringLiteral("ab")));
        QVERIFY(added.open(QIODevice::WriteOnly));
        QVERIFY(!list.refresh());
        QCOMPARE(shown(list), (QStringList{"<a>", "<ab>", "<b>", "<c>"}));
        QCOMPARE(list.rowOfFile("ab"), 1);
    }
};

VELMARIN_WIDGET_TEST_MAIN(FileListBoxTest)
#include "tst_file_list_box.moc"
