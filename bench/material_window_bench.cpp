// SPDX-License-Identifier: MIT
// The material window (物質を作る) from nothing to its first frame, started
// from a 13-element tissue (ICRP soft tissue at 1.03 g/cm3), against a bare
// window of the same size rendered once, measured in the same run.
//
// Prints one line: name|ours|floor|ratio|goal.
//   material_window_bench [RUNS]   (default 11; QT_QPA_PLATFORM=offscreen is
//                                   set unless a platform is given)
#include "timing.h"
#include "velmarin/material_window/material_window.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using velmarin::bench::medianMicroseconds;

volatile unsigned sink = 0; // keeps the rendering from being optimised away

velmarin::material::Composition tissue()
{
    const struct {
        int z;
        const char *fraction;
    } elements[] = {
        {1, "0.104472"},  {6, "0.232190"},  {7, "0.024880"},  {8, "0.630238"},  {11, "0.001130"},
        {12, "0.000130"}, {15, "0.001330"}, {16, "0.001990"}, {17, "0.001340"}, {19, "0.001990"},
        {20, "0.000230"}, {26, "0.000050"}, {30, "0.000030"},
    };
    std::vector<velmarin::material::Constituent> constituents;
    for (const auto &e : elements)
        constituents.push_back({e.z, {e.fraction, std::atof(e.fraction)}});
    velmarin::material::Composition c =
        velmarin::material::Composition::make(std::move(constituents), {"1.03", 1.03});
    c.nameLines = {"軟組織"};
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 11;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const velmarin::material::Composition composition = tissue();
    const auto firstFrame = [](QWidget &w) {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        w.render(&image);
        sink = sink + image.pixel(0, 0);
    };
    const double window = medianMicroseconds(runs, [&] {
        velmarin::material_window::MaterialWindow w;
        w.startFrom(composition);
        w.ensurePolished();
        firstFrame(w);
    });
    const double bare = medianMicroseconds(runs, [&] {
        QWidget w;
        w.resize(1000, 620);
        firstFrame(w);
    });
    std::printf("material window to its first frame (offscreen)|%.1f ms|%.1f ms|%.2f|< 16.7 ms\n",
                window / 1000, bare / 1000, window / bare);
    return 0;
}
