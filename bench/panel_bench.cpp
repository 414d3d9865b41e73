// SPDX-License-Identifier: MIT
// Benchmarks of the main window, offscreen, in-process: the program has no
// hooks of its own, so this drives the real Form1 the way its signals do and
// times up to a synchronous repaint.
//
//   panel_bench show FILE RUNS   click-to-painted time for FILE, medians in ms,
//                                then the peak RSS of the process in KiB
//   panel_bench switch RUNS      a category switch over a folder of 10,000
//                                files against std::filesystem listing it
//
// Both print "name ours_ms floor_ms" lines, or "rss_kib N", for run.sh.
#include "timing.h"
#include "velmarin/composition_data/categories.h"
#include "velmarin/designed_forms/file_list_box.h"
#include "velmarin/designed_forms/picture_box.h"
#include "velmarin/main_window/form1.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using velmarin::composition_data::CategoryId;
using velmarin::main_window::Form1;
namespace fs = std::filesystem;

namespace {

using velmarin::bench::Clock;
using velmarin::bench::median;
using velmarin::bench::ms;

long peakRssKib()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long v;
            status >> v;
            return v;
        }
        status.ignore(1 << 20, '\n');
    }
    return -1;
}

// A working directory with the three data folders.
struct WorkDir {
    QTemporaryDir dir;
    WorkDir()
    {
        for (const char *f : {"Data-1", "Data-2", "Data-3"})
            QDir(dir.path()).mkdir(QString::fromLatin1(f));
        QDir::setCurrent(dir.path());
    }
};

int show(const char *file, int runs)
{
    WorkDir wd;
    const std::string link = "Data-1/" + fs::path(file).filename().string();
    fs::create_symlink(fs::absolute(file), link);
    Form1 form;
    if (form.load())
        return 1;
    form.show();
    QApplication::processEvents();
    auto *list = form.fileList(CategoryId::One);
    std::vector<double> ours, floor;
    const std::string cat = std::string("cat '") + file + "' > /dev/null";
    for (int i = 0; i < runs; ++i) {
        list->clearSelection();
        QApplication::processEvents();
        const auto t0 = Clock::now();
        list->setCurrentRow(0); // selection -> fileClicked -> the panel prints
        form.panel()->repaint();
        ours.push_back(ms(Clock::now() - t0));
        if (form.panel()->printedCount() == 0)
            return 2;
        const auto t1 = Clock::now();
        if (std::system(cat.c_str()) != 0)
            return 3;
        floor.push_back(ms(Clock::now() - t1));
    }
    std::printf("show %.3f %.3f\n", median(ours), median(floor));
    std::printf("rss_kib %ld\n", peakRssKib());
    return 0;
}

int switchCategory(int runs)
{
    WorkDir wd;
    for (int i = 1; i <= 10000; ++i)
        std::ofstream("Data-2/" + std::to_string(i) + "_material.txt") << "x\r\n";
    Form1 form;
    if (form.load())
        return 1;
    form.show();
    QApplication::processEvents();
    auto *list2 = form.fileList(CategoryId::Two);
    // Unchanged: the folder is as it was at the last visit. Changed: a file
    // comes and goes between visits, so nothing of the last listing holds.
    for (const bool changed : {false, true}) {
        std::vector<double> ours, floor;
        for (int i = 0; i < runs; ++i) {
            form.selectCategory(CategoryId::One);
            if (changed)
                std::ofstream(i % 2 ? "Data-2/1_material.txt" : "Data-2/new.txt") << "x\r\n";
            if (changed)
                fs::remove(i % 2 ? "Data-2/new.txt" : "Data-2/1_material.txt");
            QApplication::processEvents();
            const auto t0 = Clock::now();
            form.selectCategory(CategoryId::Two);
            list2->repaint();
            ours.push_back(ms(Clock::now() - t0));
            if (list2->count() != 10000)
                return 2;

            const auto t1 = Clock::now();
            std::vector<std::string> names;
            for (const fs::directory_entry &e : fs::directory_iterator("Data-2"))
                if (e.is_regular_file())
                    names.push_back(e.path().filename().string());
            floor.push_back(ms(Clock::now() - t1));
            if (names.size() != 10000)
                return 3;
        }
        std::printf("%s %.3f %.3f\n", changed ? "folder-changed" : "folder-unchanged", median(ours),
                    median(floor));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "show" && argc == 4)
        return show(argv[2], std::atoi(argv[3]));
    if (mode == "switch" && argc == 3)
        return switchCategory(std::atoi(argv[2]));
    std::fprintf(stderr, "usage: panel_bench show FILE RUNS | switch RUNS\n");
    return 64;
}
