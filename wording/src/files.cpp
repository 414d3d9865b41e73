// SPDX-License-Identifier: MIT
#include "velmarin/wording/files.h"
#include "velmarin/wording/wording.h"

#include <QCoreApplication>

#include <string_view>

namespace velmarin::wording {

using composition_data::ErrorNumber;
using composition_data::FileKind;

// lupdate reads the context only as a literal in each call.
static_assert(std::string_view(kContext) == "velmarin::wording");

QString describe(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::FileNotFound:
        return QCoreApplication::translate("velmarin::wording", "ファイルが見つかりません。");
    case ErrorNumber::DeviceIo:
        return QCoreApplication::translate("velmarin::wording", "デバイス I/O エラーです。");
    case ErrorNumber::PermissionDenied:
        return QCoreApplication::translate("velmarin::wording", "アクセスが拒否されました。");
    case ErrorNumber::PathFileAccess:
        return QCoreApplication::translate("velmarin::wording",
                                           "パス/ファイル アクセス エラーです。");
    case ErrorNumber::PathNotFound:
        return QCoreApplication::translate("velmarin::wording", "パスが見つかりません。");
    }
    return QCoreApplication::translate("velmarin::wording", "不明なエラーです。");
}

QString notRegular(FileKind kind)
{
    // A device or pipe has no end to read to, or may be read only once.
    switch (kind) {
    case FileKind::Regular:
        return {};
    case FileKind::Folder:
        return QCoreApplication::translate("velmarin::wording",
                                           "フォルダで、通常のファイルではありません。");
    case FileKind::Pipe:
        return QCoreApplication::translate("velmarin::wording",
                                           "パイプ（FIFO）で、通常のファイルではありません。");
    case FileKind::CharacterDevice:
        return QCoreApplication::translate("velmarin::wording",
                                           "文字デバイスで、通常のファイルではありません。");
    case FileKind::BlockDevice:
        return QCoreApplication::translate("velmarin::wording",
                                           "ブロック デバイスで、通常のファイルではありません。");
    case FileKind::Socket:
        return QCoreApplication::translate("velmarin::wording",
                                           "ソケットで、通常のファイルではありません。");
    case FileKind::Other:
        break;
    }
    return QCoreApplication::translate(
        "velmarin::wording", "通常のファイルでないもので、通常のファイルではありません。");
}

} // namespace velmarin::wording
