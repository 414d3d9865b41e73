// SPDX-License-Identifier: MIT
// What the front ends say for a file that could not be read.
#include <gtest/gtest.h>

#include "velmarin/reading_errors/reading_errors.h"

namespace velmarin::composition_data {
namespace {

TEST(SaidForFiles, RunTimeErrorsAndKinds)
{
    const struct {
        ErrorNumber number;
        const char *says;
    } errors[] = {
        {ErrorNumber::FileNotFound, "ファイルが見つかりません。"},
        {ErrorNumber::DeviceIo, "デバイス I/O エラーです。"},
        {ErrorNumber::PermissionDenied, "アクセスが拒否されました。"},
        {ErrorNumber::PathFileAccess, "パス/ファイル アクセス エラーです。"},
        {ErrorNumber::PathNotFound, "パスが見つかりません。"},
        {ErrorNumber(1), "不明なエラーです。"},
    };
    for (const auto &c : errors)
        EXPECT_EQ(reading_errors::describe(c.number).toStdString(), c.says) << int(c.number);

    const struct {
        FileKind kind;
        const char *says;
    } kinds[] = {
        {FileKind::Regular, ""},
        {FileKind::Folder, "フォルダで、通常のファイルではありません。"},
        {FileKind::Pipe, "パイプ（FIFO）で、通常のファイルではありません。"},
        {FileKind::CharacterDevice, "文字デバイスで、通常のファイルではありません。"},
        {FileKind::BlockDevice, "ブロック デバイスで、通常のファイルではありません。"},
        {FileKind::Socket, "ソケットで、通常のファイルではありません。"},
        {FileKind::Other, "通常のファイルでないもので、通常のファイルではありません。"},
    };
    for (const auto &c : kinds)
        EXPECT_EQ(reading_errors::notRegular(c.kind).toStdString(), c.says) << int(c.kind);
}

} // namespace
} // namespace velmarin::composition_data
