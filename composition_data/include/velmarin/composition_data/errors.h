// SPDX-License-Identifier: MIT
// A failed file-system operation, numbered as this program's run-time error
// report shows it.
#pragma once

#include <string>
#include <string_view>

namespace velmarin::composition_data {

enum class ErrorNumber : int {
    FileNotFound = 53,     // the file is gone
    DeviceIo = 57,         // read() failed
    PermissionDenied = 70, // EACCES / EPERM
    PathFileAccess = 75,   // not a regular file (directory, FIFO, device ...)
    PathNotFound = 76,     // the folder is gone or is not a folder
};

struct FileError {
    ErrorNumber number;
    int sysErrno = 0; // errno that caused it, 0 when none
    std::string path; // the path as it was opened (raw bytes)
    // Why, in words (UTF-8), where the system has no error number for it
    // (a FIFO, a device ...); empty otherwise.
    std::string reason;
};

// Why a file of this st_mode that opened is still not read as a data file,
// UTF-8, or empty for a regular file.
std::string notRegularReason(unsigned mode);

// The Japanese description users know from the run-time error report
// ("ファイルが見つかりません。" ...), UTF-8.
std::string_view errorDescription(ErrorNumber number);

// Maps an errno from open()/opendir() to the error number shown to the user.
ErrorNumber errorNumberForOpen(int err, bool isFolder);

} // namespace velmarin::composition_data
