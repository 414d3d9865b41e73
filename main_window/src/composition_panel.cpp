// SPDX-License-Identifier: MIT
#include "velmarin/main_window/composition_panel.h"

#include "velmarin/composition_data/columns.h"
#include "velmarin/composition_data/reader.h"
#include "velmarin/designed_forms/picture_box.h"

#include <QString>

namespace velmarin::main_window {

using composition_data::DisplayLine;
using composition_data::SinkAction;

std::optional<composition_data::FileError> printDataFile(designed_forms::PictureBox &panel,
                                                         const QByteArray &path, ReadLines *read)
{
    panel.cls();
    // Four empty lines bring the print position below the header rule.
    for (int i = 0; i < 4; ++i)
        panel.print();

    QString continuedLine;
    bool panelFull = false;
    // The reader stops decoding only once neither the panel nor `read` wants more.
    const auto keep = [&](const DisplayLine &line) { return read && read->keep(line); };
    const auto sink = [&](const DisplayLine &line) {
        const bool wanted = keep(line);
        if (panelFull)
            return wanted ? SinkAction::Continue : SinkAction::Drain;
        composition_data::forEachDrawnLine(
            line.text, [&](std::u16string_view piece, bool continued) {
                const QStringView text(piece.data(), qsizetype(piece.size()));
                if (continued) {
                    continuedLine.resize(0);
                    continuedLine.append(u' ').append(text);
                }
                // Nothing further would be visible: let the reader finish unseen.
                panelFull = !panel.print(continued ? QStringView(continuedLine) : text);
                return !panelFull;
            });
        return panelFull && !wanted ? SinkAction::Drain : SinkAction::Continue;
    };
    return composition_data::readDataFile(path.toStdString(), sink);
}

} // namespace velmarin::main_window
