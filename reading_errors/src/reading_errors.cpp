// SPDX-License-Identifier: MIT
#include "velmarin/reading_errors/reading_errors.h"

#include <QCoreApplication>

#include <string_view>

namespace velmarin::reading_errors {

using composition_data::ErrorNumber;
using composition_data::FileKind;

QString describe(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::FileNotFound:
        return QCoreApplication::translate("velmarin::reading_errors",
                                           "ファイルが見つかりません。");
    case ErrorNumber::DeviceIo:
        return QCoreApplication::translate("velmarin::reading_errors", "デバイス I/O エラーです。");
    case ErrorNumber::PermissionDenied:
        return QCoreApplication::translate("velmarin::reading_errors",
                                           "アクセスが拒否されました。");
    case ErrorNumber::PathFileAccess:
        return QCoreApplication::translate("velmarin::reading_errors",
                                           "パス/ファイル アクセス エラーです。");
    case ErrorNumber::PathNotFound:
        return QCoreApplication::translate("velmarin::reading_errors", "パスが見つかりません。");
    }
    return QCoreApplication::translate("velmarin::reading_errors", "不明なエラーです。");
}

QString notRegular(FileKind kind)
{
    // A device or pipe has no end to read to, or may be read only once.
    switch (kind) {
    case FileKind::Regular:
        return {};
    case FileKind::Folder:
        return QCoreApplication::translate("velmarin::reading_errors",
                                           "フォルダで、通常のファイルではありません。");
    case FileKind::Pipe:
        return QCoreApplication::translate("velmarin::reading_errors",
                                           "パイプ（FIFO）で、通常のファイルではありません。");
    case FileKind::CharacterDevice:
        return QCoreApplication::translate("velmarin::reading_errors",
                                           "文字デバイスで、通常のファイルではありません。");
    case FileKind::BlockDevice:
        return QCoreApplication::translate("velmarin::reading_errors",
                                           "ブロック デバイスで、通常のファイルではありません。");
    case FileKind::Socket:
        return QCoreApplication::translate("velmarin::reading_errors",
                                           "ソケットで、通常のファイルではありません。");
    case FileKind::Other:
        break;
    }
    return QCoreApplication::translate(
        "velmarin::reading_errors", "通常のファイルでないもので、通常のファイルではありません。");
}

} // namespace velmarin::reading_errors
