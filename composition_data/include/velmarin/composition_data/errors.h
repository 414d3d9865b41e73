// SPDX-License-Identifier: MIT
// A failed file-system operation, numbered as this program's run-time error
// report shows it.
#pragma once

#include <string>

namespace velmarin::composition_data {

enum class ErrorNumber : int {
    FileNotFound = 53,     // the file is gone
    DeviceIo = 57,         // read() failed
    PermissionDenied = 70, // EACCES / EPERM
    PathFileAccess = 75,   // not a regular file (directory, FIFO, device ...)
    PathNotFound = 76,     // the folder is gone or is not a folder
};

// What a path that opened is, where that is why it is not read as a data file.
enum class FileKind {
    Regular = 0, // a data file, or not known
    Folder,
    Pipe,
    CharacterDevice,
    BlockDevice,
    Socket,
    Other, // none of these, and no regular file either
};

struct FileError {
    ErrorNumber number;
    int sysErrno = 0; // errno that caused it, 0 when none
    std::string path; // the path as it was opened (raw bytes)
    // What the path is where that is why, and the system has no error number
    // for it (a FIFO, a device ...); Regular otherwise.
    FileKind kind = FileKind::Regular;
};

// The kind of a file of this st_mode.
FileKind fileKindOf(unsigned mode);

// Maps an errno from open()/opendir() to the error number shown to the user.
ErrorNumber errorNumberForOpen(int err, bool isFolder);

} // namespace velmarin::composition_data
