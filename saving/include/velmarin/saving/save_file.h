// SPDX-License-Identifier: MIT
// Saving a file: either the whole new file is there, or what was there is as
// it was and the caller learns why, in the system's words.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace velmarin::saving {

struct SaveFailure {
    int sysErrno = 0; // 0 when the system gave no error number
    QString reason;   // the system's reason under the locale, or ours
};

// What to do with a regular file already at the path.
enum class Existing { Replace, Keep };

// A FIFO or device that takes no bytes: one nobody reads yet, or whose reader
// has stopped. The command line waits for it as a shell redirection would; a
// window must not hang, so it is told at once that nobody reads, and gives up
// after kStallSeconds without progress.
enum class Waiting { Bounded, AsAShellWould };
inline constexpr int kStallSeconds = 5;

// Writes `bytes` to `path`.
//
// A regular file (new, or one a symbolic link leads to: the link stays and
// its target is replaced) is written to a temporary file beside it, which
// takes its place only when every byte is written, flushed to the device and
// counted back; a replaced file keeps its permissions. With Existing::Keep
// an existing one is left alone and the failure is EEXIST.
//
// A character device or a FIFO (/dev/null, /dev/stdout, a pipe) is written
// into as a shell redirection would, never renamed over (how long it waits
// for a reader: Waiting); /dev/stdout, /dev/stderr and /dev/fd/N are the
// program's own open descriptors.
// A folder, a symbolic link loop or anything else is refused with the reason.
std::optional<SaveFailure> saveFile(const QString &path, std::string_view bytes,
                                    Existing existing = Existing::Replace,
                                    Waiting waiting = Waiting::Bounded);

// Whether saving to `path` would replace a regular file that is there now.
bool replacesFile(const QString &path);

} // namespace velmarin::saving
