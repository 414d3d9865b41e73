// SPDX-License-Identifier: MIT
// The run-time error report under Japanese locales that are not UTF-8: the
// system's reason (strerror, in the locale's encoding) must read as the same
// Japanese text, not as bytes taken for UTF-8.
#include "velmarin/file_dialogs/runtime_error.h"

#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

using velmarin::composition_data::ErrorNumber;
using velmarin::composition_data::FileError;

bool hasKana(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x3040 && c.unicode() <= 0x30FF)
            return true;
    return false;
}

} // namespace

class RuntimeErrorLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(locales_.isValid());
        // The locales are compiled into a private folder; nothing is installed.
        qputenv("LOCPATH", QFile::encodeName(locales_.path()));
        qunsetenv("LANGUAGE");
        qunsetenv("LC_ALL");
    }

    void cleanup() { std::setlocale(LC_ALL, "C"); }

    void reasonIsDecodedFromTheLocale_data()
    {
        QTest::addColumn<QString>("charmap");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("icuName");
        QTest::newRow("EUC-JP") << "EUC-JP"
                                << "ja_JP.eucJP" << QByteArray("EUC-JP");
        QTest::newRow("Shift_JIS") << "SHIFT_JIS"
                                   << "ja_JP.SJIS" << QByteArray("Shift_JIS");
    }

    void reasonIsDecodedFromTheLocale()
    {
        QFETCH(QString, charmap);
        QFETCH(QString, locale);
        QFETCH(QByteArray, icuName);

        // Shift_JIS is not ASCII-compatible in glibc's eyes; -c writes it anyway.
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-c"), QStringLiteral("-i"), QStringLiteral("ja_JP"),
                         QStringLiteral("-f"), charmap, locales_.filePath(locale)});
        if (!localedef.waitForFinished(120000) || localedef.exitStatus() != QProcess::NormalExit)
            QSKIP("localedef is not available");
        const QByteArray name = locale.toLatin1();
        if (!std::setlocale(LC_ALL, name.constData()))
            QSKIP(qPrintable(
                QStringLiteral("%1 could not be made (%2)")
                    .arg(locale, QString::fromLocal8Bit(localedef.readAllStandardError()))));

        const QByteArray raw = std::strerror(ENOENT);
        QStringDecoder decoder(icuName.constData());
        QVERIFY2(decoder.isValid(), "Qt cannot decode this encoding");
        const QString reason = decoder.decode(raw);
        if (!hasKana(reason))
            QSKIP("the C library has no Japanese messages here (libc-l10n)");

        const FileError error{ErrorNumber::FileNotFound, ENOENT, "Data-1/gone.txt", {}};
        const QString text = velmarin::file_dialogs::runtimeErrorText(error);
        QVERIFY2(text.contains(QStringLiteral("(%1)").arg(reason)), qPrintable(text));
        QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(text));
    }

private:
    QTemporaryDir locales_;
};

QTEST_GUILESS_MAIN(RuntimeErrorLocale)
#include "tst_runtime_error_locale.moc"
