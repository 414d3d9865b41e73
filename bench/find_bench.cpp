// SPDX-License-Identifier: MIT
// The find field, offscreen, in-process: Ctrl+F's work (reading the three
// folders and every file's names) and the first match as typed (the switch
// to its category, the choice and the printed file), against reading the
// folders' names alone.
//
//   find_bench DATA RUNS   over the folders Data-1..3 under DATA, then over a
//                          Data-2 of 10,000 files; medians in ms
//   find_bench --stall N   N files in Data-2: the first opening and a later
//                          one, each as the time until the match shows and the
//                          longest the event loop went without a turn (a frame
//                          is 16 ms); then a later one from Data-1, whose
//                          match switches category (the list of N is read)
//
// Prints "name ours_ms names_ms ratio files_ms ratio" lines: the floor is
// listing the folders' names; reading every file's bytes besides is given for
// scale, since the index cannot do with less.
#include "timing.h"
#include "velmarin/composition_data/categories.h"
#include "velmarin/composition_data/listing.h"
#include "velmarin/designed_forms/option_button.h"
#include "velmarin/main_window/find_field.h"
#include "velmarin/main_window/form1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using velmarin::composition_data::CategoryId;
using velmarin::main_window::FindField;
using velmarin::main_window::Form1;

namespace {

using velmarin::bench::Clock;
using velmarin::bench::median;
using velmarin::bench::ms;

// The floor: the names of the three folders, nothing read, nothing sorted.
std::size_t listNames()
{
    std::size_t n = 0;
    for (const auto &info : velmarin::composition_data::kCategories)
        n += velmarin::composition_data::listFolder(std::string(info.folder)).names.size();
    return n;
}

// A second floor, for scale: the names and then every file's bytes, opened,
// read and closed, nothing decoded.
std::size_t readEveryFile()
{
    std::size_t bytes = 0;
    static char buffer[64 * 1024];
    for (const auto &info : velmarin::composition_data::kCategories) {
        const std::string folder(info.folder);
        for (const std::string &name : velmarin::composition_data::listFolder(folder).names) {
            const int fd = ::open((folder + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
                bytes += std::size_t(got);
            ::close(fd);
        }
    }
    return bytes;
}

void report(const char *name, const std::vector<double> &ours, const std::vector<double> &names,
            const std::vector<double> &files)
{
    const double a = median(ours), b = median(names), c = median(files);
    std::printf("%s %.3f %.3f %.2f %.3f %.2f\n", name, a, b, a / b, c, a / c);
}

// Runs in the working directory's folders; `query` must find a file of
// category 2 or 3, so the first match switches category.
int measure(const char *label, const QString &query, int runs)
{
    Form1 form;
    if (form.load())
        return 1;
    form.show();
    QApplication::processEvents();
    std::vector<double> open, first, floor, files;
    for (int i = 0; i < runs; ++i) {
        form.selectCategory(CategoryId::One);
        QApplication::processEvents();

        const auto t0 = Clock::now();
        auto *field = new FindField(&form); // what Ctrl+F does
        field->open();
        // The folders are read in the background: the figure is until all are.
        while (field->isReading())
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        field->repaint();
        const auto t1 = Clock::now();
        QInputMethodEvent typed;
        typed.setCommitString(query);
        QApplication::sendEvent(field->editor(), &typed);
        form.repaint();
        const auto t2 = Clock::now();
        if (!field->status().contains(QStringLiteral("件目")))
            return 2;
        open.push_back(ms(t1 - t0));
        first.push_back(ms(t2 - t0));
        field->dismiss();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const auto t3 = Clock::now();
        if (listNames() == 0)
            return 3;
        floor.push_back(ms(Clock::now() - t3));

        const auto t4 = Clock::now();
        if (readEveryFile() == 0)
            return 4;
        files.push_back(ms(Clock::now() - t4));
    }
    const std::string name(label);
    report((name + "-open").c_str(), open, floor, files);
    report((name + "-first-match").c_str(), first, floor, files);
    return 0;
}

void writeFiles(int count)
{
    for (const char *f : {"Data-1", "Data-2", "Data-3"})
        QDir().mkdir(QString::fromLatin1(f));
    std::ofstream("Data-1/01_x.txt") << " x\r\n";
    for (int i = 1; i <= count; ++i) {
        std::ofstream out("Data-2/" + std::to_string(i) + "_material.txt", std::ios::binary);
        out << "Material " << i << "           H   0.111894     1.000\r\n"
            << "Phantom " << (i == count ? "last" : "one") << "           O   0.888106\r\n\r\n"
            << " NIST SRD 126\r\n";
    }
}

// One opening of the field as Ctrl+F does it, the query typed at once: the
// time until the match shows, and the longest stretch without an event-loop
// turn meanwhile (a timer that wants to run every millisecond notes it).
struct Opening {
    double untilMatch = 0;
    double longestStall = 0;
};
Opening openAndFind(Form1 &form, const QString &query, CategoryId from)
{
    // As a click on that option does: from another category the match
    // switches to its own, which reads that folder's list again.
    form.optionButton(from)->setChecked(true);
    form.selectCategory(from);
    QApplication::processEvents();
    Opening seen;
    QElapsedTimer sinceTurn;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        seen.longestStall = std::max(seen.longestStall, double(sinceTurn.nsecsElapsed()) / 1e6);
        sinceTurn.restart();
    });
    const auto t0 = Clock::now();
    sinceTurn.start();
    ticker.start();
    // The work of Ctrl+F runs inside one event, as the shortcut's would.
    FindField *field = nullptr;
    QTimer::singleShot(0, [&] {
        field = new FindField(&form);
        field->open();
        QInputMethodEvent typed;
        typed.setCommitString(query);
        QApplication::sendEvent(field->editor(), &typed);
    });
    while (!field || !field->status().contains(QStringLiteral("件目")))
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    seen.untilMatch = ms(Clock::now() - t0);
    // The turn that follows the match closes the last stretch.
    QApplication::processEvents();
    ticker.stop();
    field->dismiss();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seen;
}

int measureStall(int count)
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeFiles(count);
    listNames();
    Form1 form;
    if (form.load())
        return 1;
    form.show();
    QApplication::processEvents();
    // The match is in Data-2: opened there, the figures are the find's own.
    const QString query = QStringLiteral("phantom last");
    const Opening first = openAndFind(form, query, CategoryId::Two);
    const Opening later = openAndFind(form, query, CategoryId::Two);
    const Opening switching = openAndFind(form, query, CategoryId::One);
    std::printf("%d-files first-opening until-match %.0f ms, longest stall %.0f ms\n", count,
                first.untilMatch, first.longestStall);
    std::printf("%d-files later-opening until-match %.0f ms, longest stall %.0f ms\n", count,
                later.untilMatch, later.longestStall);
    std::printf("%d-files later-opening-from-Data-1 until-match %.0f ms, longest stall %.0f ms "
                "(with the switch to Data-2)\n",
                count, switching.untilMatch, switching.longestStall);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--stall")
        return measureStall(std::max(1, std::atoi(argv[2])));
    if (argc != 3) {
        std::fprintf(stderr, "usage: find_bench DATA RUNS\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[2]));
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 1;
    // Warm: the figures are for a folder the system has read before.
    listNames();
    if (const int rc = measure("bundled", QStringLiteral("lif"), runs))
        return rc;

    // 10,000 files laid out like the bundled ones; the match is the last.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeFiles(10000);
    listNames();
    return measure("10000-files", QStringLiteral("phantom last"), runs);
}
