// SPDX-License-Identifier: MIT
#include "velmarin/data_window_parts/data_view.h"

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

namespace velmarin::data_window_parts {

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

void fitColumnsToContents(QTableView *table)
{
    auto *model = qobject_cast<TextTableModel *>(table->model());
    QHeaderView *header = table->horizontalHeader();
    const int rows = model ? model->rowCount() : 0;
    // Beyond the header's precision, or shown, Qt measures only some rows.
    if (!model || table->isVisible() || rows > header->resizeContentsPrecision() ||
        table->verticalHeader()->hiddenSectionCount() > 0) {
        table->resizeColumnsToContents();
        return;
    }
    table->ensurePolished();
    const QFontMetricsF metrics(table->font());
    std::map<char16_t, qreal> advances;
    const auto advance = [&](const QString &text) {
        qreal sum = 0;
        for (const QChar c : text) {
            auto [at, added] = advances.try_emplace(c.unicode(), 0);
            if (added)
                at->second = metrics.horizontalAdvance(c);
            sum += at->second;
        }
        return sum;
    };
    // Kerning and shaping move a text's width from the sum of its characters'
    // by a little: every text within this of the widest is measured.
    const qreal slack = 2 + metrics.averageCharWidth();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        std::vector<std::pair<qreal, int>> sums;
        sums.reserve(std::size_t(rows));
        qreal widest = 0;
        for (int row = 0; row < rows; ++row) {
            const qreal sum = advance(model->text(row, column));
            sums.emplace_back(sum, row);
            widest = std::max(widest, sum);
        }
        // Texts of the same characters' sum and the same shape but for their
        // digits (numbers of one format) are as wide: one of each is measured.
        std::set<std::pair<qreal, QString>> measured;
        int hint = 0;
        for (const auto &[sum, row] : sums) {
            if (sum < widest - slack)
                continue;
            QString shape = model->text(row, column);
            for (QChar &c : shape)
                if (c.isDigit())
                    c = u'0';
            if (!measured.emplace(sum, shape).second)
                continue;
            hint = std::max(hint, table->sizeHintForIndex(model->index(row, column)).width());
        }
        if (table->showGrid())
            ++hint;
        header->resizeSection(column, std::max(hint, header->sectionSizeHint(column)));
    }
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
        new QAction(QCoreApplication::translate("velmarin::data_window_parts", "コピー"), table);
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

} // namespace velmarin::data_window_parts
