// SPDX-License-Identifier: MIT
#include "velmarin/saving/save_file.h"

#include "velmarin/saving/system_error.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmarin::saving {

namespace {

SaveFailure failure(int number)
{
    return {number, systemErrorText(number)};
}

// /dev/stdout, /dev/stderr, /dev/fd/N: the program's own descriptor N, which
// a shell gives the same meaning in a redirection. Opening the name anew
// would start at the beginning of what the descriptor has written, or, where
// it is a regular file, replace the file behind the descriptor's back.
std::optional<int> descriptorOf(const QByteArray &name)
{
    if (name == "/dev/stdout")
        return STDOUT_FILENO;
    if (name == "/dev/stderr")
        return STDERR_FILENO;
    for (const char *prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!name.startsWith(prefix))
            continue;
        const QByteArray digits = name.mid(qsizetype(std::strlen(prefix)));
        bool ok = false;
        const int fd = digits.toInt(&ok);
        if (ok && fd >= 0 && digits == QByteArray::number(fd))
            return fd;
    }
    return std::nullopt;
}

// 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        written += std::size_t(n);
    }
    return 0;
}

// Into a descriptor opened without blocking: each pause for room may last
// kStallSeconds. 0, the errno of the write that failed, or ETIMEDOUT.
int writeWithoutHanging(int fd, std::string_view bytes, std::size_t &written)
{
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            written += std::size_t(n);
            continue;
        }
        if (n == 0)
            return ENOSPC;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return errno;
        pollfd room{fd, POLLOUT, 0};
        const int ready = ::poll(&room, 1, kStallSeconds * 1000);
        if (ready == 0)
            return ETIMEDOUT;
        if (ready < 0 && errno != EINTR)
            return errno;
        if (ready > 0 && (room.revents & (POLLERR | POLLHUP)) && !(room.revents & POLLOUT))
            return EPIPE;
    }
    return 0;
}

// A device or a FIFO takes the bytes as they come; there is nothing to
// rename, nor a size to count back.
std::optional<SaveFailure> intoStream(const QByteArray &name, std::string_view bytes,
                                      Waiting waiting)
{
    if (const std::optional<int> own = descriptorOf(name)) {
        const int flags = ::fcntl(*own, F_GETFL);
        if (flags < 0)
            return failure(errno);
        if ((flags & O_ACCMODE) == O_RDONLY)
            return failure(EBADF);
        if (const int error = writeAll(*own, bytes))
            return failure(error);
        return std::nullopt;
    }
    const bool bounded = waiting == Waiting::Bounded;
    int fd;
    do
        fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (bounded ? O_NONBLOCK : 0));
    while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENXIO && bounded)
        return SaveFailure{ENXIO,
                           QCoreApplication::translate(
                               "velmarin::saving",
                               "この FIFO を読み出しているプログラムがないので、書き込めません。")};
    if (fd < 0)
        return failure(errno);
    std::size_t written = 0;
    int error = bounded ? writeWithoutHanging(fd, bytes, written) : writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == ETIMEDOUT)
        return SaveFailure{ETIMEDOUT, QCoreApplication::translate(
                                          "velmarin::saving",
                                          "読み出し側が %1 秒間読み取らないので、%2 "
                                          "バイトのうち %3 バイトを書いたところでやめました。")
                                          .arg(kStallSeconds)
                                          .arg(qulonglong(bytes.size()))
                                          .arg(qulonglong(written))};
    if (error)
        return failure(error);
    return std::nullopt;
}

// Where a chain of symbolic links ends: the name itself when it is none, or
// the last name in the chain, which need not exist yet. 0 in `error` unless
// the chain is broken (a loop: ELOOP).
QByteArray chainEnd(QByteArray name, int &error)
{
    error = 0;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0) {
            if (errno != ENOENT)
                error = errno;
            return name;
        }
        if (!S_ISLNK(status.st_mode))
            return name;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(name.constData(), target.data(), std::size_t(target.size()));
        if (n < 0) {
            error = errno;
            return name;
        }
        target.truncate(n);
        // A relative target is relative to the link's own folder.
        if (!target.startsWith('/'))
            target.prepend(name.left(name.lastIndexOf('/') + 1));
        name = target;
    }
    error = ELOOP;
    return name;
}

QString counted(qint64 expected, qint64 size)
{
    return QCoreApplication::translate(
               "velmarin::saving", "書き込んだ %1 バイトのうち %2 バイトしかファイルにありません。")
        .arg(expected)
        .arg(size);
}

// The new file beside `final`, then renamed over it. `old` is the file being
// replaced, or null for a new one.
std::optional<SaveFailure> replace(const QByteArray &final, const struct stat *old,
                                   std::string_view bytes, Existing existing)
{
    // A file one could not write to in place is not replaced behind its
    // owner's back (a shell would refuse it too); on a read-only file system
    // this is where EROFS shows.
    if (old && ::access(final.constData(), W_OK) != 0)
        return failure(errno);
    const qsizetype slash = final.lastIndexOf('/');
    const QByteArray folder = final.left(slash + 1);
    QByteArray base = final.mid(slash + 1);
    if (base.size() > 200) // the temporary name must still fit in NAME_MAX
        base = "velmarin";
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = folder + '.' + base + '.' +
               QByteArray::number(QRandomGenerator::global()->generate64() & 0xffffffffffff, 36);
        // A new file gets the permissions the umask allows, as any other would.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            return failure(errno);
    }
    const auto abandon = [&](SaveFailure why) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.constData());
        return why;
    };
    if (old) {
        // Only the owner (or root) can keep the owner; the mode is kept in any case.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
        }
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            return abandon(failure(errno));
    }
    if (const int error = writeAll(fd, bytes))
        return abandon(failure(error));
    // A network or overcommitted file system may report the lost blocks only here.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return abandon(failure(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return abandon(failure(errno));
    const auto expected = qint64(bytes.size());
    if (qint64(status.st_size) != expected)
        return abandon({0, counted(expected, qint64(status.st_size))});
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        return abandon(failure(errno));

    int renamed;
    if (existing == Existing::Keep) {
        // Never over a file that appeared in the meantime.
        renamed =
            ::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, final.constData(), RENAME_NOREPLACE);
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
            struct stat there {};
            if (::lstat(final.constData(), &there) == 0)
                return abandon(failure(EEXIST));
            renamed = ::rename(temp.constData(), final.constData());
        }
    } else {
        renamed = ::rename(temp.constData(), final.constData());
    }
    if (renamed != 0)
        return abandon(failure(errno));
    // The rename itself on the device, where the file system allows.
    const int dir =
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // Renamed into place: what is there now must be what was written.
    if (::stat(final.constData(), &status) != 0)
        return failure(errno);
    if (qint64(status.st_size) != expected)
        return SaveFailure{0, counted(expected, qint64(status.st_size))};
    return std::nullopt;
}

} // namespace

std::optional<SaveFailure> saveFile(const QString &path, std::string_view bytes, Existing existing,
                                    Waiting waiting)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return failure(ENOENT);
    if (descriptorOf(name))
        return intoStream(name, bytes, waiting);
    struct stat status {};
    bool exists = false;
    if (::stat(name.constData(), &status) == 0) {
        exists = true;
        if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))
            return intoStream(name, bytes, waiting);
        if (S_ISDIR(status.st_mode))
            return failure(EISDIR);
        if (!S_ISREG(status.st_mode))
            return SaveFailure{0, QCoreApplication::translate(
                                      "velmarin::saving", "通常のファイルでも、文字デバイスや FIFO "
                                                          "でもないので、保存しません。")};
        if (existing == Existing::Keep)
            return failure(EEXIST);
    } else if (errno != ENOENT) {
        return failure(errno); // ELOOP, EACCES, ENOTDIR, ENAMETOOLONG
    } else if (struct stat link{};
               existing == Existing::Keep && ::lstat(name.constData(), &link) == 0) {
        return failure(EEXIST); // a link to nothing yet is there all the same
    }
    int error = 0;
    const QByteArray final = chainEnd(name, error);
    if (error)
        return failure(error);
    return replace(final, exists ? &status : nullptr, bytes, existing);
}

bool replacesFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    return !name.isEmpty() && !descriptorOf(name) && ::stat(name.constData(), &status) == 0 &&
           S_ISREG(status.st_mode);
}

} // namespace velmarin::saving
