#include "velmarin/toolkit/controls.h"

#include "velmarin/composition/listing.h"

#include <QCollator>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace velmarin::toolkit {

namespace {

// What the list shows for a raw name: invalid UTF-8 and control characters
// (a newline, say) become U+FFFD, so every entry stays one readable line.
QString displayName(const QByteArray &raw)
{
    QString text = QString::fromUtf8(raw);
    for (QChar &ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            ch = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

} // namespace

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Selection, not the current item, means "chosen": Qt makes the first row
    // current on focus-in without choosing it.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_filling)
            return;
        const QList<QListWidgetItem *> chosen = selectedItems();
        if (!chosen.isEmpty())
            emit fileClicked();
    });
}

std::optional<composition::FileError> FileListBox::setPath(const QByteArray &folder)
{
    m_path = folder;
    return refresh();
}

std::optional<composition::FileError> FileListBox::refresh()
{
    composition::FolderListing listing = composition::listFolder(m_path.toStdString());

    std::vector<QString> shown;
    shown.reserve(listing.names.size());
    for (const std::string &name : listing.names)
        shown.push_back(displayName(QByteArray::fromStdString(name)));

    // Natural order in the user's locale: "2_" before "10_", case folded.
    // Qt's collator drops numeric mode for the C locale of a bare session, so
    // that one sorts by the language-neutral rules instead.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(shown.size());
    for (const QString &s : shown)
        keys.push_back(collator.sortKey(s));
    std::vector<std::size_t> order(shown.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int c = keys[a].compare(keys[b]);
        // Names that collate equal still get a fixed order, by their bytes.
        return c != 0 ? c < 0 : listing.names[a] < listing.names[b];
    });

    QStringList items;
    items.reserve(static_cast<qsizetype>(order.size()));
    m_names.clear();
    m_names.reserve(order.size());
    for (std::size_t i : order) {
        items.push_back(shown[i]);
        m_names.push_back(QByteArray::fromStdString(listing.names[i]));
    }

    m_filling = true;
    setUpdatesEnabled(false);
    clear();
    addItems(items);
    setCurrentRow(-1, QItemSelectionModel::Clear);
    setUpdatesEnabled(true);
    m_filling = false;
    return listing.error;
}

QByteArray FileListBox::fileName() const
{
    const QList<QListWidgetItem *> chosen = selectedItems();
    if (chosen.isEmpty())
        return {};
    const int r = row(chosen.front());
    return r >= 0 && static_cast<std::size_t>(r) < m_names.size() ? m_names[r] : QByteArray();
}

} // namespace velmarin::toolkit
