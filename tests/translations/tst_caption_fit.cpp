// SPDX-License-Identifier: MIT
// Every caption of the designed forms, in Japanese and under the English
// translator, fits the rectangle its design gives the control, measured with
// the control's own font: a caption that does not fit is cut on screen (the
// places and sizes of the designs never change, so the words must).
#include "velmarin/designed_forms/design.h"
#include "velmarin/main_window/form1.h"
#include "velmarin/references_window/data_references.h"

#include "data_folders.h"
#include "widget_test_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <span>

namespace {

using velmarin::designed_forms::ControlDesign;
using velmarin::designed_forms::ControlKind;

// The room a control's caption has: its designed rectangle less what the
// style draws beside the text (a button's margins, a radio indicator, a
// frame's inset).
QSize captionRoom(const ControlDesign &design, const QWidget &w)
{
    const QSize size = velmarin::designed_forms::designRect(design).size();
    const QStyle *style = w.style();
    switch (design.kind) {
    case ControlKind::CommandButton: {
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &w);
        return size - QSize(margin, margin / 2) * 2;
    }
    case ControlKind::OptionButton:
        return size - QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &w) +
                                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &w),
                            0);
    case ControlKind::Frame: {
        // The title sits in the top border, inset from either side.
        QStyleOptionGroupBox option;
        option.initFrom(&w);
        option.rect = QRect(QPoint(), size);
        option.text = static_cast<const QGroupBox &>(w).title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &w);
        return {size.width() - 2 * std::max(0, label.left()), size.height()};
    }
    default:
        return size;
    }
}

QString captionOf(const QWidget &w)
{
    if (const auto *label = qobject_cast<const QLabel *>(&w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&w))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(&w))
        return frame->title();
    return {};
}

// "Label10: 'caption' is 560×21 px in 546×31" for each caption that does not fit.
QStringList captionsThatDoNotFit(const QWidget &form, std::span<const ControlDesign> designs)
{
    QStringList out;
    for (const ControlDesign &design : designs) {
        if (design.caption.empty() || design.kind == ControlKind::TextBox ||
            design.kind == ControlKind::Line)
            continue;
        const auto *w = form.findChild<const QWidget *>(QLatin1String(design.name));
        if (!w) {
            out << QStringLiteral("%1: no control").arg(QLatin1String(design.name));
            continue;
        }
        const QString caption = captionOf(*w);
        const auto *label = qobject_cast<const QLabel *>(w);
        const bool wraps = label && label->wordWrap();
        QSize room = captionRoom(design, *w);
        const QFontMetrics metrics(w->font());
        const auto measure = [&](const QString &text) {
            return metrics.boundingRect(
                QRect(QPoint(), wraps ? QSize(room.width(), 10000) : QSize(10000, 10000)),
                Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0), text);
        };
        // An auto-sized label takes its text's size; the stand-in faces make
        // some of the designed (Japanese or untranslated) captions a few pixels
        // larger than their rectangles. A caption may take that room, no more.
        if (design.flags.testFlag(velmarin::designed_forms::ControlFlag::AutoSize))
            room = room.expandedTo(
                measure(QString::fromUtf8(design.caption.data(), qsizetype(design.caption.size())))
                    .size());
        const QRect text = measure(caption);
        if (text.width() > room.width() || text.height() > room.height())
            out << QStringLiteral("%1: '%2' is %3×%4 px in %5×%6")
                       .arg(QLatin1String(design.name), caption)
                       .arg(text.width())
                       .arg(text.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    return out;
}

} // namespace

class TstCaptionFit : public QObject {
    Q_OBJECT

private slots:
    void captionsFitTheirControls_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("form");
        for (const char *language : {"ja", "en"})
            for (const char *form : {"Form1", "Form2"})
                QTest::addRow("%s %s", language, form)
                    << QString::fromLatin1(language) << QString::fromLatin1(form);
    }

    void captionsFitTheirControls()
    {
        QFETCH(QString, language);
        QFETCH(QString, form);
        QTranslator english;
        if (language == QLatin1String("en")) {
            QVERIFY(english.load(QStringLiteral(VELMARIN_ENGLISH_QM)));
            QVERIFY(QCoreApplication::installTranslator(&english));
        }
        DataFolders data;
        QVERIFY(data.isValid());
        QStringList cut;
        QString probe;
        if (form == QLatin1String("Form1")) {
            velmarin::main_window::Form1 w;
            QVERIFY(!w.load());
            cut = captionsThatDoNotFit(w, velmarin::main_window::Form1::controlDesign());
            probe = w.findChild<QPushButton *>(QStringLiteral("Command2"))->text();
        } else {
            velmarin::references_window::Form2 w;
            cut = captionsThatDoNotFit(w, velmarin::references_window::Form2::controlDesign());
            probe = w.findChild<QPushButton *>(QStringLiteral("Command1"))->text();
        }
        QCoreApplication::removeTranslator(&english);
        // The translator did its work (else the test would measure Japanese twice).
        QCOMPARE(probe.contains(QRegularExpression(QStringLiteral("^[ -~]+$"))),
                 language == QLatin1String("en"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

VELMARIN_WIDGET_TEST_MAIN(TstCaptionFit)
#include "tst_caption_fit.moc"
