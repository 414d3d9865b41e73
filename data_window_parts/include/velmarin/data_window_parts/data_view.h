// SPDX-License-Identifier: MIT
// What the data windows (attenuation, electrons) share: a plot above, and
// below it an energy row, the result at that energy and the table of the
// grid, whose selected rows Ctrl+C copies as tab-separated text.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

class QLayout;
class QSplitter;
class QTableView;
class QWidget;

namespace velmarin::data_window_parts {

// The model of a data table: read-only rows of text that the core libraries
// computed, which the view shows, Ctrl+C copies and the CSV is written from.
// A subclass says how many rows there are and what each cell reads; it
// wraps a change of its rows in beginResetModel() and endResetModel().
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextTableModel(QStringList headers, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // What cell (row, column) reads.
    virtual QString text(int row, int column) const = 0;

protected:
    virtual int rows() const = 0;
    // Numbers are right-aligned; a column of words says so.
    virtual bool isText(int column) const;

private:
    QStringList m_headers;
};

// Read-only, whole rows selected, Ctrl+C (and the context menu) copying the
// selection with selectedRowsAsTsv; Tab and Shift+Tab leave the table, and
// however small its window, it shows some rows. Every table of the data
// windows is set up here, over its model.
void setUpDataTable(QTableView *table, TextTableModel *model);

// The table's columns as wide as resizeColumnsToContents makes them, for a
// table of this model not yet shown (so every row counts) without laying out
// every cell's text: the rows whose texts could be the widest are measured
// by the view, the others by their characters' advances only. A shown table
// is left to resizeColumnsToContents, which measures the rows in view.
void fitColumnsToContents(QTableView *table);

// The selected cells, row by row, tab-separated, each row ending in '\n'.
QString selectedRowsAsTsv(const QTableView *table);

// The plot over its pointer read-out, in a splitter over the energy row,
// the result, the table and, right-aligned, the save button.
QSplitter *plotOverTable(QWidget *plot, QWidget *pointer, QLayout *energyRow, QWidget *result,
                         QTableView *table, QWidget *save);

// The comment lines that open a saved table, so that a file can be traced
// back to what made it: "# Velmarin 1.00: <what>", then "# key: value" for
// each fact (a line end within a value becomes a space), in UTF-8.
using Facts = std::vector<std::pair<QString, QString>>;
std::string commentLines(const QString &what, const Facts &facts);

} // namespace velmarin::data_window_parts
