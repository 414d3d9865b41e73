// SPDX-License-Identifier: MIT
#include "velmarin/main_window/find_field.h"

#include "velmarin/collation/find_rules.h"
#include "velmarin/designed_forms/file_list_box.h"
#include "velmarin/designed_forms/option_button.h"
#include "velmarin/designed_forms/picture_box.h"
#include "velmarin/main_window/form1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace velmarin::main_window {

using composition_data::CategoryId;

namespace {

using material_search::BuildProgress;
using material_search::Index;

std::string workingDirectory()
{
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

// The index the last opening read, kept so that the next reads only what
// changed, and the one thread that reads. The thread touches nothing but this
// object: the field asks it for news on a timer, so a field or window closed
// meanwhile is never reached from the thread.
class Reader {
public:
    static Reader &instance()
    {
        static Reader reader;
        return reader;
    }
    ~Reader() { stop(); }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // The last index read, if it was read in the working directory of now.
    std::shared_ptr<const Index> last()
    {
        const std::lock_guard lock(m_mutex);
        return m_lastFolder == workingDirectory() ? m_last : nullptr;
    }

    // Starts reading the folders afresh from the last index; the progress
    // stays valid as long as the caller keeps it.
    std::shared_ptr<BuildProgress> start()
    {
        {
            // One under way (a field opened again at once) is joined, not redone.
            const std::lock_guard lock(m_mutex);
            if (m_progress && !m_finished && !m_progress->cancelled)
                return m_progress;
        }
        stop();
        auto progress = std::make_shared<BuildProgress>();
        const std::shared_ptr<const Index> previous = last();
        {
            const std::lock_guard lock(m_mutex);
            m_progress = progress;
            m_finished = false;
        }
        m_thread = std::thread([this, progress, previous, rules = collation::findRules(),
                                folder = workingDirectory()] {
            auto built = std::make_shared<const Index>(
                Index::build(rules, {}, previous.get(), progress.get()));
            const std::lock_guard lock(m_mutex);
            if (!progress->cancelled) {
                m_last = std::move(built);
                m_lastFolder = folder;
            }
            m_finished = true;
            m_done.notify_all();
        });
        return progress;
    }

    // The index `progress` stands for once it is read, else nothing; waits
    // for it at most `wait`.
    std::shared_ptr<const Index> result(const std::shared_ptr<BuildProgress> &progress,
                                        std::chrono::milliseconds wait = {})
    {
        std::unique_lock lock(m_mutex);
        const auto ready = [&] { return m_progress == progress && m_finished; };
        if (!m_done.wait_for(lock, wait, ready))
            return nullptr;
        return m_last;
    }

    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_progress)
                m_progress->cancelled = true;
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    Reader() = default;

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::shared_ptr<const Index> m_last;
    std::string m_lastFolder; // where m_last was read
    std::shared_ptr<BuildProgress> m_progress;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace

// Marks a search or step under way (see m_handling).
class Handling {
public:
    explicit Handling(FindField *field) : m_field(field) { ++field->m_handling; }
    ~Handling()
    {
        if (m_field && --m_field->m_handling == 0 && m_field->m_deleteWhenDone)
            m_field->deleteLater();
    }
    Handling(const Handling &) = delete;
    Handling &operator=(const Handling &) = delete;

private:
    QPointer<FindField> m_field;
};

namespace {

// Up to this long, open() waits for the reading: a small data set is then
// searched at once, and the window is held up less than a frame.
constexpr std::chrono::milliseconds kWaitInOpen{8};

} // namespace

FindField::FindField(Form1 *form)
    : QFrame(form), m_form(form), m_edit(new QLineEdit(this)), m_status(new QLabel(this)),
      m_poll(new QTimer(this))
{
    setObjectName(QStringLiteral("FindField"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(6);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_status);
    m_edit->setAccessibleName(tr("検索"));
    m_edit->installEventFilter(this);
    hide();

    connect(m_edit, &QLineEdit::textEdited, this, &FindField::search);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, &FindField::checkReading);
}

void installFindShortcut(Form1 *form)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), form);
    QObject::connect(shortcut, &QShortcut::activated, form, [form] {
        // One that has just closed may linger until the event loop deletes it.
        for (FindField *open : form->findChildren<FindField *>(Qt::FindDirectChildrenOnly)) {
            if (open->isVisible()) {
                open->editor()->setFocus(Qt::ShortcutFocusReason);
                open->editor()->selectAll();
                return;
            }
        }
        (new FindField(form))->open();
    });
}

FindField::~FindField()
{
    qApp->removeEventFilter(this);
}

CategoryId FindField::selectedCategory() const
{
    for (const composition_data::CategoryInfo &info : composition_data::kCategories)
        if (m_form->optionButton(info.id)->isChecked())
            return info.id;
    return CategoryId::One;
}

QString FindField::status() const
{
    return m_statusText;
}

bool FindField::isReading() const
{
    return m_reading != nullptr;
}

void FindField::setAnchor()
{
    // Matches are taken from where the user is: the chosen entry, or the top
    // of the shown list.
    m_anchorCategory = selectedCategory();
    m_anchorFile = m_form->fileList(m_anchorCategory)->fileName().toStdString();
}

std::size_t FindField::anchorIn(const material_search::Index &index) const
{
    // A position, not kept: an index read since may hold more files before it.
    const std::vector<material_search::Material> &materials = index.materials();
    std::size_t anchor = 0;
    while (anchor < materials.size() && int(materials[anchor].category) < int(m_anchorCategory))
        ++anchor;
    for (std::size_t i = anchor; !m_anchorFile.empty() && i < materials.size(); ++i)
        if (materials[i].category == m_anchorCategory && materials[i].fileName == m_anchorFile)
            return i;
    return anchor;
}

void FindField::checkReading()
{
    if (!m_reading)
        return;
    if (auto index = Reader::instance().result(m_reading)) {
        m_poll->stop();
        m_reading.reset();
        takeIndex(std::move(index));
        return;
    }
    if (m_matches.empty() || !m_index)
        showReading();
}

QString FindField::readingText(bool brief) const
{
    if (!m_reading || !m_reading->listed)
        return tr("読み込み中…");
    const std::size_t files = m_reading->files, done = m_reading->done;
    const std::size_t left = files - std::min(files, done);
    return brief ? tr("残り %1 件").arg(left) : tr("読み込み中（残り %1 件）").arg(left);
}

void FindField::showReading()
{
    setStatus(readingText(), readingText(true));
}

void FindField::takeIndex(std::shared_ptr<const material_search::Index> index)
{
    // The match shown stays the one shown, found again in the new index.
    const material_search::Material *shown =
        m_index && !m_matches.empty() ? &m_index->materials()[m_matches[m_current]] : nullptr;
    const composition_data::CategoryId category =
        shown ? shown->category : composition_data::CategoryId::One;
    const std::string fileName = shown ? shown->fileName : std::string();
    m_index = std::move(index);
    const std::u16string query = m_edit->text().toStdU16String();
    m_matches = m_index->find(query);
    if (shown) {
        for (std::size_t i = 0; i < m_matches.size(); ++i) {
            const material_search::Material &m = m_index->materials()[m_matches[i]];
            if (m.category == category && m.fileName == fileName) {
                m_current = i;
                setStatus(tr("%1 件中 %2 件目").arg(m_matches.size()).arg(i + 1));
                return;
            }
        }
    }
    search();
}

void FindField::open()
{
    // Read afresh each time, so files added since are found; meanwhile the
    // last opening's index serves.
    Reader &reader = Reader::instance();
    m_index = reader.last();
    m_reading = reader.start();
    if (auto index = reader.result(m_reading, kWaitInOpen)) {
        m_index = std::move(index);
        m_reading.reset();
    } else {
        m_poll->start();
        showReading();
    }
    m_matches.clear();
    m_current = 0;

    setAnchor();

    place();
    for (const composition_data::CategoryInfo &info : composition_data::kCategories) {
        designed_forms::FileListBox *list = m_form->fileList(info.id);
        list->setCoveredBottom(height() - list->frameWidth());
        m_covered.emplace_back(list);
    }
    show();
    raise();
    qApp->installEventFilter(this);
    m_edit->setFocus(Qt::ShortcutFocusReason);
}

void FindField::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    qApp->removeEventFilter(this);
    // Not through the form: this may run while the form is being destroyed.
    for (const QPointer<designed_forms::FileListBox> &list : m_covered)
        if (list)
            list->setCoveredBottom(0);
    hide();
    if (m_handling > 0)
        m_deleteWhenDone = true;
    else
        deleteLater();
}

void FindField::place()
{
    // Over the lower edge of the lists, which all share one rectangle.
    const QRect list = m_form->fileList(CategoryId::One)->geometry();
    const int height = sizeHint().height();
    setGeometry(list.left(), list.bottom() + 1 - height, list.width(), height);
}

void FindField::setStatus(const QString &text, const QString &brief)
{
    // The editor keeps most of the field, room for what the user types.
    const int room = m_form->fileList(CategoryId::One)->width() * 2 / 5;
    const QFontMetrics metrics(m_status->font());
    QString shown = text;
    if (metrics.horizontalAdvance(shown) > room && !brief.isEmpty())
        shown = brief;
    shown = metrics.elidedText(shown, Qt::ElideRight, room);
    m_statusText = text;
    m_status->setMaximumWidth(room);
    m_status->setText(shown);
    m_status->setToolTip(shown == text ? QString() : text);
    m_edit->setAccessibleDescription(text);
}

void FindField::search()
{
    const Handling handling(this);
    const QString text = m_edit->text();
    const std::u16string query = text.toStdU16String();
    if (!m_index) {
        // The first reading is under way; the query runs when it is done.
        m_matches.clear();
        showReading();
        return;
    }
    m_matches = m_index->find(query);
    if (m_matches.empty()) {
        setStatus(material_search::searchKey(query, {}).empty() ? QString() : tr("見つかりません"));
        return;
    }
    // The first match at or after where the field opened, else from the top.
    const std::size_t anchor = anchorIn(*m_index);
    m_current = 0;
    while (m_current < m_matches.size() && m_matches[m_current] < anchor)
        ++m_current;
    if (m_current == m_matches.size())
        m_current = 0;
    showCurrent();
}

void FindField::step(int by)
{
    const Handling handling(this);
    if (m_matches.empty())
        return;
    const std::size_t n = m_matches.size();
    m_current = (m_current + n + std::size_t(by < 0 ? n - 1 : 1)) % n;
    showCurrent();
}

void FindField::showCurrent()
{
    // A run-time error report on the way takes the focus and so closes the
    // field; it may be gone when the report returns.
    const QPointer<FindField> alive(this);
    const material_search::Material &material = m_index->materials()[m_matches[m_current]];
    const CategoryId id = material.category;
    designed_forms::OptionButton *option = m_form->optionButton(id);
    // Another category: switch as its option button does (the panel empties,
    // the folder is read again).
    bool switched = false;
    if (!option->isChecked()) {
        option->setChecked(true);
        m_form->selectCategory(id);
        if (!alive)
            return;
        switched = true;
    }
    designed_forms::FileListBox *list = m_form->fileList(id);
    const QByteArray name = QByteArray::fromStdString(material.fileName);
    int row = list->rowOfFile(name);
    if (row < 0 && !switched) {
        // Came into the folder after the list last read it.
        m_form->selectCategory(id);
        if (!alive)
            return;
        row = list->rowOfFile(name);
    }
    if (row >= 0) {
        // Choosing the entry is what a click does: the list reports the
        // choice and the form prints the file.
        list->setCurrentRow(row);
        list->scrollToItem(list->item(row));
        if (!alive)
            return;
    }
    setStatus(tr("%1 件中 %2 件目").arg(m_matches.size()).arg(m_current + 1));
}

bool FindField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool back = key->modifiers() & Qt::ShiftModifier;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F3:
            step(back ? -1 : 1);
            return true;
        case Qt::Key_Escape:
            m_form->fileList(selectedCategory())->setFocus(Qt::OtherFocusReason);
            dismiss();
            return true;
        default:
            break;
        }
    }
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        // The edit's own context menu takes the focus for a moment.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            dismiss();
    }
    if (event->type() == QEvent::MouseButtonPress && !m_dismissed) {
        // A click elsewhere closes the field and still does what it does.
        auto *target = qobject_cast<QWidget *>(watched);
        if (target && target != this && !isAncestorOf(target))
            dismiss();
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace velmarin::main_window
