// SPDX-License-Identifier: MIT
// What the data windows (attenuation, electrons) share: a plot above, and
// below it an energy row, the result at that energy and the table of the
// grid, whose selected rows Ctrl+C copies as tab-separated text.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

class QLayout;
class QSplitter;
class QTableWidget;
class QWidget;

namespace velmarin::window_toolkit {

// "10⁻²": a decade's label on a logarithmic axis, in superscript digits,
// which every CJK face has.
QString powerOfTen(int exponent);

// Where a plot with decade labels left of it and energies below it draws
// its curves inside `plot`.
QRectF plotArea(const QWidget &plot);

// Read-only, whole rows selected, Ctrl+C (and the context menu) copying the
// selection with selectedRowsAsTsv; Tab and Shift+Tab leave the table, and
// however small its window, it shows some rows. Every table of the data
// windows is set up here.
void setUpDataTable(QTableWidget *table, const QStringList &headers);

// The selected cells, row by row, tab-separated, each row ending in '\n'.
QString selectedRowsAsTsv(const QTableWidget *table);

// The plot over its pointer read-out, in a splitter over the energy row,
// the result, the table and, right-aligned, the save button.
QSplitter *plotOverTable(QWidget *plot, QWidget *pointer, QLayout *energyRow, QWidget *result,
                         QTableWidget *table, QWidget *save);

// The comment lines that open a saved table, so that a file can be traced
// back to what made it: "# Velmarin 1.00: <what>", then "# key: value" for
// each fact (a line end within a value becomes a space), in UTF-8.
using Facts = std::vector<std::pair<QString, QString>>;
std::string commentLines(const QString &what, const Facts &facts);

} // namespace velmarin::window_toolkit
