// SPDX-License-Identifier: MIT
#include "velmarin/composition_data/errors.h"

#include <cerrno>

#include <sys/stat.h>

namespace velmarin::composition_data {

FileKind fileKindOf(unsigned mode)
{
    return S_ISREG(mode)    ? FileKind::Regular
           : S_ISDIR(mode)  ? FileKind::Folder
           : S_ISFIFO(mode) ? FileKind::Pipe
           : S_ISCHR(mode)  ? FileKind::CharacterDevice
           : S_ISBLK(mode)  ? FileKind::BlockDevice
           : S_ISSOCK(mode) ? FileKind::Socket
                            : FileKind::Other;
}

ErrorNumber errorNumberForOpen(int err, bool isFolder)
{
    switch (err) {
    case ENOENT:
        return isFolder ? ErrorNumber::PathNotFound : ErrorNumber::FileNotFound;
    case ENOTDIR:
        // A component of the path is not a folder: the path itself is wrong.
        return ErrorNumber::PathNotFound;
    case EACCES:
    case EPERM:
        return ErrorNumber::PermissionDenied;
    case EIO:
        return ErrorNumber::DeviceIo;
    default:
        // EISDIR, ENXIO, ELOOP, EMFILE, ... : the path exists but cannot be
        // used as asked.
        return ErrorNumber::PathFileAccess;
    }
}

} // namespace velmarin::composition_data
