// SPDX-License-Identifier: MIT
#include "velmarin/window_toolkit/data_view.h"

#include "velmarin/version/version.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace velmarin::window_toolkit {

TextTableModel::TextTableModel(QStringList headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers))
{
}

int TextTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int TextTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows() || index.column() >= m_headers.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return isText(index.column()) ? QVariant()
                                      : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headers[section];
}

bool TextTableModel::isText(int) const
{
    return false;
}

void setUpDataTable(QTableView *table, TextTableModel *model)
{
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrow keys move between cells; Tab goes on to the next control
    // instead of cycling through the cells for ever.
    table->setTabKeyNavigation(false);
    // However small the window, the table shows some rows, not one.
    constexpr int kLeastRows = 6;
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            kLeastRows * table->verticalHeader()->defaultSectionSize() +
                            table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                            2 * table->frameWidth());
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    auto *copy =
        new QAction(QCoreApplication::translate("velmarin::window_toolkit", "コピー"), table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table->addAction(copy);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    QObject::connect(copy, &QAction::triggered, table, [table] {
        const QString text = selectedRowsAsTsv(table);
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
    });
}

QString selectedRowsAsTsv(const QTableView *table)
{
    std::map<int, std::set<int>> cells;
    for (const auto &index : table->selectionModel()->selectedIndexes())
        cells[index.row()].insert(index.column());
    const QAbstractItemModel *model = table->model();
    QString out;
    for (const auto &[row, columns] : cells) {
        QStringList line;
        for (const int column : columns)
            line << model->data(model->index(row, column)).toString();
        out += line.join(u'\t') + u'\n';
    }
    return out;
}

QSplitter *plotOverTable(QWidget *plot, QWidget *pointer, QLayout *energyRow, QWidget *result,
                         QTableView *table, QWidget *save)
{
    auto *lower = new QWidget;
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addLayout(energyRow);
    lowerLayout->addWidget(result);
    lowerLayout->addWidget(table, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    lowerLayout->addLayout(buttons);

    auto *upper = new QWidget;
    auto *upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(plot, 1);
    upperLayout->addWidget(pointer);

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

std::string commentLines(const QString &what, const Facts &facts)
{
    const auto oneLine = [](QString text) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(u'\r', u' ');
        text.replace(u'\n', u' ');
        return text;
    };
    QString out = QStringLiteral("# %1: %2\n")
                      .arg(QString::fromUtf8(version::kNameAndVersion), oneLine(what));
    for (const auto &[key, value] : facts)
        out += QStringLiteral("# %1: %2\n").arg(key, oneLine(value));
    return out.toUtf8().toStdString();
}

} // namespace velmarin::window_toolkit
