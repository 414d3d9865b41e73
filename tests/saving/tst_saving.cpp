// SPDX-License-Identifier: MIT
// Saving a file: the whole new file or the old one untouched, with the
// system's reason; never a rename over what is not a regular file. On a real
// full disk (a 4 KiB tmpfs), device nodes and a read-only mount where root
// can make them.
#include <QTest>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "full_disk.h"
#include "velmarin/saving/save_file.h"
#include "velmarin/saving/system_error.h"

using velmarin::saving::Existing;
using velmarin::saving::kStallSeconds;
using velmarin::saving::replacesFile;
using velmarin::saving::SaveFailure;
using velmarin::saving::saveFile;
using velmarin::saving::systemErrorText;
using velmarin::saving::Waiting;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

mode_t typeOf(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

} // namespace

class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void fullDisk_data()
    {
        QTest::addColumn<QByteArray>("old"); // what is there before, "" for no file
        QTest::addColumn<int>("size");       // bytes to save
        QTest::addColumn<bool>("saved");
        // QSaveFile's 16 KiB buffer hid the failure below it until commit();
        // both sides of it, new and replaced.
        QTest::newRow("new file fits") << QByteArray() << 1000 << true;
        QTest::newRow("new file, buffered") << QByteArray() << 5000 << false;
        QTest::newRow("new file, past the buffer") << QByteArray() << 40000 << false;
        QTest::newRow("replacing, buffered") << QByteArray(3000, 'o') << 10000 << false;
        QTest::newRow("replacing, does not fit beside") << QByteArray(3000, 'o') << 1000 << false;
        QTest::newRow("replacing, past the buffer") << QByteArray(100, 'o') << 40000 << false;
    }
    void fullDisk()
    {
        QFETCH(QByteArray, old);
        QFETCH(int, size);
        QFETCH(bool, saved);
        FullDisk disk;
        if (!disk.isValid())
            QSKIP("cannot mount a 4 KiB tmpfs here (needs root)");
        const QString name = QStringLiteral("out.txt");
        if (!old.isEmpty())
            QVERIFY(disk.write(name, old));
        const std::string bytes(std::size_t(size), 'n');

        const std::optional<SaveFailure> failure = saveFile(disk.filePath(name), bytes);
        QCOMPARE(!failure, saved);
        if (saved) {
            QCOMPARE(disk.read(name), QByteArray::fromStdString(bytes));
            return;
        }
        QCOMPARE(failure->sysErrno, ENOSPC);
        QCOMPARE(failure->reason, systemErrorText(ENOSPC));
        // The old file as it was, and no temporary file left behind.
        QCOMPARE(disk.entries(), old.isEmpty() ? QStringList() : QStringList{name});
        if (!old.isEmpty())
            QCOMPARE(disk.read(name), old);
    }

    void reasonsInWords()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::optional<SaveFailure> missing =
            saveFile(dir.filePath(QStringLiteral("no/such/folder.txt")), "x");
        QVERIFY(missing);
        QCOMPARE(missing->sysErrno, ENOENT);
        QCOMPARE(missing->reason, systemErrorText(ENOENT));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const std::optional<SaveFailure> onDirectory =
            saveFile(dir.filePath(QStringLiteral("folder")), "x");
        QVERIFY(onDirectory);
        QCOMPARE(onDirectory->sysErrno, EISDIR);
        QCOMPARE(onDirectory->reason, systemErrorText(EISDIR));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    }

    // Kept or replaced: the bytes, the permissions, the refusal under Keep.
    void replacingAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(!replacesFile(path));
        QVERIFY(!saveFile(path, "new", Existing::Keep));
        QCOMPARE(contents(path), QByteArray("new"));
        QVERIFY(replacesFile(path));
        const std::optional<SaveFailure> kept = saveFile(path, "other", Existing::Keep);
        QVERIFY(kept);
        QCOMPARE(kept->sysErrno, EEXIST);
        QCOMPARE(contents(path), QByteArray("new"));

        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(!saveFile(path, "replaced"));
        QCOMPARE(contents(path), QByteArray("replaced"));
        QCOMPARE(QFileInfo(path).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadUser | QFile::WriteUser |
                                                    QFile::ReadGroup);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
    }

    // A link to a regular file: the target is replaced and the link stays,
    // so a data file kept elsewhere and linked into Data-2 is updated where
    // it lives. A link to nothing yet makes its target; under Keep it is
    // something there already. A loop is refused with the system's reason.
    void symbolicLinks()
    {
        QTemporaryDir dir;
        const QDir d(dir.path());
        QVERIFY(d.mkdir(QStringLiteral("real")));
        const QString target = d.filePath(QStringLiteral("real/data.txt"));
        QVERIFY(put(target, "old"));
        // A relative link, through a second one.
        QVERIFY(::symlink("real/data.txt", QFile::encodeName(d.filePath("link1")).constData()) ==
                0);
        QVERIFY(::symlink("link1", QFile::encodeName(d.filePath("link2")).constData()) == 0);
        QVERIFY(replacesFile(d.filePath("link2")));
        QVERIFY(!saveFile(d.filePath("link2"), "through the links"));
        QCOMPARE(typeOf(d.filePath("link1")), mode_t(S_IFLNK));
        QCOMPARE(typeOf(d.filePath("link2")), mode_t(S_IFLNK));
        QCOMPARE(contents(target), QByteArray("through the links"));
        QCOMPARE(QDir(d.filePath("real")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"data.txt"});

        QVERIFY(::symlink("real/later.txt",
                          QFile::encodeName(d.filePath("dangling")).constData()) == 0);
        const std::optional<SaveFailure> kept =
            saveFile(d.filePath("dangling"), "x", Existing::Keep);
        QVERIFY(kept);
        QCOMPARE(kept->sysErrno, EEXIST);
        QVERIFY(!QFileInfo::exists(d.filePath("real/later.txt")));
        QVERIFY(!saveFile(d.filePath("dangling"), "made"));
        QCOMPARE(contents(d.filePath("real/later.txt")), QByteArray("made"));
        QCOMPARE(typeOf(d.filePath("dangling")), mode_t(S_IFLNK));

        QVERIFY(::symlink("loop2", QFile::encodeName(d.filePath("loop1")).constData()) == 0);
        QVERIFY(::symlink("loop1", QFile::encodeName(d.filePath("loop2")).constData()) == 0);
        for (const Existing existing : {Existing::Replace, Existing::Keep}) {
            const std::optional<SaveFailure> loop = saveFile(d.filePath("loop1"), "x", existing);
            QVERIFY(loop);
            QCOMPARE(loop->sysErrno, ELOOP);
            QCOMPARE(loop->reason, systemErrorText(ELOOP));
            QCOMPARE(typeOf(d.filePath("loop1")), mode_t(S_IFLNK));
        }
    }

    // A FIFO is written into, as `> fifo` would (waiting for its reader), and
    // stays a FIFO; so does it under Keep, which only guards regular files.
    void fifo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe"));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QVERIFY(!replacesFile(path));
        for (const Existing existing : {Existing::Replace, Existing::Keep}) {
            QByteArray got;
            std::thread reader([&] {
                const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
                char buffer[4096];
                ssize_t n;
                while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                    got.append(buffer, n);
                ::close(fd);
            });
            const std::string bytes(40000, 'f'); // more than a pipe holds at once
            const std::optional<SaveFailure> failure =
                saveFile(path, bytes, existing, Waiting::AsAShellWould);
            reader.join();
            QVERIFY2(!failure, failure ? qPrintable(failure->reason) : "");
            QCOMPARE(got, QByteArray::fromStdString(bytes));
            QCOMPARE(typeOf(path), mode_t(S_IFIFO));
            QCOMPARE(QDir(dir.path()).entryList(QDir::System | QDir::Files | QDir::Hidden),
                     QStringList{"pipe"});
        }
    }

    // A FIFO nobody reads: a window is told so at once instead of hanging in
    // open(); the command line waits for its reader as `> fifo` would. A
    // reader that stops reading lets a window give up after kStallSeconds.
    void fifoWithoutAReader()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe"));
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);

        QElapsedTimer clock;
        clock.start();
        std::optional<SaveFailure> failure = saveFile(path, "x");
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(failure);
        QCOMPARE(failure->sysErrno, ENXIO);
        QVERIFY2(failure->reason.contains(QStringLiteral("FIFO")), qPrintable(failure->reason));
        QCOMPARE(typeOf(path), mode_t(S_IFIFO));

        QByteArray got;
        std::thread late([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const int fd = ::open(name.constData(), O_RDONLY);
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                got.append(buffer, n);
            ::close(fd);
        });
        const std::string bytes(100000, 'w');
        failure = saveFile(path, bytes, Existing::Replace, Waiting::AsAShellWould);
        late.join();
        QVERIFY2(!failure, failure ? qPrintable(failure->reason) : "");
        QCOMPARE(got, QByteArray::fromStdString(bytes));

        // A reader that holds the FIFO open and reads nothing.
        const int idle = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(idle >= 0);
        clock.restart();
        failure = saveFile(path, std::string(1 << 20, 's'));
        const qint64 waited = clock.elapsed();
        ::close(idle);
        QVERIFY(failure);
        QCOMPARE(failure->sysErrno, ETIMEDOUT);
        QVERIFY(waited >= kStallSeconds * 1000 - 100 && waited < kStallSeconds * 1000 + 3000);
        QVERIFY2(failure->reason.contains(QStringLiteral("1048576")), qPrintable(failure->reason));
    }

    // Copies of /dev/null and /dev/full made in a temporary folder: the
    // first takes the bytes and stays a device, the second says the disk is
    // full in the system's words. Only root may make device nodes.
    void deviceNodes()
    {
        QTemporaryDir dir;
        const QString null = dir.filePath(QStringLiteral("null"));
        const QString full = dir.filePath(QStringLiteral("full"));
        if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
            ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            QSKIP("cannot make device nodes here (needs root)");
        // A temporary folder on a file system mounted nodev cannot open them.
        const int probe = ::open(QFile::encodeName(null).constData(), O_WRONLY);
        if (probe < 0)
            QSKIP("device nodes cannot be opened in the temporary folder (nodev)");
        ::close(probe);
        for (const Existing existing : {Existing::Replace, Existing::Keep}) {
            QVERIFY(!saveFile(null, std::string(40000, 'x'), existing));
            QCOMPARE(typeOf(null), mode_t(S_IFCHR));
            const std::optional<SaveFailure> failure = saveFile(full, "x", existing);
            QVERIFY(failure);
            QCOMPARE(failure->sysErrno, ENOSPC);
            QCOMPARE(failure->reason, systemErrorText(ENOSPC));
            QCOMPARE(typeOf(full), mode_t(S_IFCHR));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::System | QDir::Files | QDir::Hidden),
                 (QStringList{"full", "null"}));
    }

    // /dev/fd/N is the open descriptor: into a pipe as into a FIFO, and into
    // a regular file behind it without replacing that file.
    void ownDescriptors()
    {
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        QVERIFY(!saveFile(QStringLiteral("/dev/fd/%1").arg(ends[1]), "through the pipe"));
        ::close(ends[1]);
        char buffer[64] = {};
        QCOMPARE(::read(ends[0], buffer, sizeof buffer), ssize_t(16));
        QCOMPARE(QByteArray(buffer), QByteArray("through the pipe"));
        ::close(ends[0]);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        struct stat before {};
        QVERIFY(::fstat(fd, &before) == 0);
        QVERIFY(!saveFile(QStringLiteral("/dev/fd/%1").arg(fd), "behind the descriptor"));
        QVERIFY(!replacesFile(QStringLiteral("/dev/fd/%1").arg(fd)));
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &after) == 0);
        ::close(fd);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(contents(path), QByteArray("behind the descriptor"));

        const std::optional<SaveFailure> closed =
            saveFile(QStringLiteral("/dev/fd/%1").arg(fd), "x");
        QVERIFY(closed);
        QCOMPARE(closed->sysErrno, EBADF);
    }

    // A read-only mount gives the system's EROFS, for a new file and for a
    // replaced one, which stays.
    void readOnlyFileSystem()
    {
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") !=
            0)
            QSKIP("cannot mount a tmpfs here (needs root)");
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
        const QString old = dir.filePath(QStringLiteral("old.txt"));
        QVERIFY(put(old, "as it was"));
        QVERIFY(::mount("tmpfs", mountPoint.constData(), "tmpfs",
                        MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k") == 0);
        for (const QString &path : {old, dir.filePath(QStringLiteral("new.txt"))}) {
            const std::optional<SaveFailure> failure = saveFile(path, "x");
            QVERIFY(failure);
            QCOMPARE(failure->sysErrno, EROFS);
            QCOMPARE(failure->reason, systemErrorText(EROFS));
        }
        QCOMPARE(contents(old), QByteArray("as it was"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
    }
};

QTEST_GUILESS_MAIN(SavingTest)
#include "tst_saving.moc"
