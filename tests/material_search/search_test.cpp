// SPDX-License-Identifier: MIT
// The search over a small fixture of the three data folders, with the folding
// and the list order the program itself hands the core.
#include "../composition_data/test_support.h"

#include "velmarin/collation/find_rules.h"
#include "velmarin/composition_data/columns.h"
#include "velmarin/material_search/search.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <iconv.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmarin::material_search {
namespace {

using composition_data::ErrorNumber;
using composition_data::test::TempDir;

// One data-file line: the name padded to the name column (21 cells after the
// added space), then the composition, as the bundled files are laid out.
std::string row(const std::string &name, const std::string &composition = {})
{
    int cells = 0;
    for (const char32_t c : QString::fromUtf8(name).toUcs4())
        cells += composition_data::cellWidth(c);
    return name + std::string(std::size_t(std::max(1, 22 - cells)), ' ') + composition + "\r\n";
}

std::string toCp932(const std::string &utf8)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    std::string out(utf8.size() * 2 + 16, '\0');
    char *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    char *outPtr = out.data();
    const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == std::size_t(-1))
        throw std::runtime_error("not CP932: " + utf8);
    out.resize(out.size() - outLeft);
    return out;
}

// Three folders in the shapes the data take: a name in Japanese and English,
// maybe a source line, an empty name column, then notes.
class SearchFixture : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char *folder : {"Data-1", "Data-2", "Data-3"})
            std::filesystem::create_directory(dir / folder);
        // Natural order: "9_" before "10_", and an empty name column that is
        // not an empty line still ends the names.
        dir.write("Data-1/01_水.txt",
                  toCp932(row("水 (液体)", "H   0.111894     1.000") +
                          row("Water,  Liquid", "O   0.888106") + "\r\n" + row("NIST SRD 126")));
        dir.write("Data-1/02_肺 ICRP.txt",
                  toCp932(row("肺", "H   0.103") + row("Lung (ICRP)", "C   0.105") + "\r\n" +
                          row("骨と同じ出典")));
        dir.write("Data-1/9_脂肪.txt",
                  row("脂肪組織", "H   0.114") + row("Adipose Tissue", "C   0.598") + "\r\n");
        dir.write("Data-1/10_軟組織.txt", row("軟組織", "H   0.102") +
                                              row("Tissue, Soft", "C   0.143") +
                                              row("", "O   0.708") + row("Extra After Gap"));
        // A name line in half-width katakana, as code page 932 has it in one byte.
        dir.write(
            "Data-2/01_アクリル PMMA.txt",
            toCp932(row("ｱｸﾘﾙ樹脂", "H   0.080") + row("PMMA, Lucite", "C   0.600") + "\r\n"));
        dir.write("Data-2/02_水ファントム.txt",
                  row("固体水", "H   0.081") + row("Solid Water", "C   0.672") + "\r\n");
        dir.write("Data-2/03_ポリエチレン.txt", row("ﾎﾟﾘｴﾁﾚﾝ", "H   0.144") + row("Polyethylene"));
        // A name wrapped over two lines, and one split by a lone LF.
        dir.write("Data-3/05_水 0.998.txt", row("水 (ICRU 90,", "H   0.111894") +
                                                row("0.998 g/cm3)", "O   0.888106") + "\r\n");
        dir.write("Data-3/07_フッ化リチウム LiF.txt",
                  toCp932(row("フッ化リチウム", "Li  0.267585") +
                          row("Lithium Fluoride", "F   0.7324") + "\r\n" + row("TLD-100")));
        dir.write("Data-3/08_線.txt", " Alpha\n Beta\r\n\r\n");
    }

    Index build() const { return Index::build(collation::findRules(), dir.path()); }

    static std::vector<std::string> paths(const Index &index, const std::vector<std::size_t> &found)
    {
        std::vector<std::string> out;
        for (const std::size_t i : found)
            out.push_back(index.materials()[i].path);
        return out;
    }

    TempDir dir;
};

TEST_F(SearchFixture, QueriesFindTheirFiles)
{
    const Index index = build();
    ASSERT_TRUE(index.errors().empty());
    const std::vector<std::string> waters{"Data-1/01_水.txt", "Data-2/02_水ファントム.txt"};
    const std::vector<std::string> lif{"Data-3/07_フッ化リチウム LiF.txt"};
    const std::vector<std::string> wrapped{"Data-3/05_水 0.998.txt"};
    const std::vector<std::string> pe{"Data-2/03_ポリエチレン.txt"};
    const std::vector<std::string> none;
    const struct {
        const char *why;
        std::u16string query;
        std::vector<std::string> expected;
    } cases[] = {
        {"English name", u"water", waters},
        {"case", u"WATER", waters},
        {"full-width letters", u"Ｗａｔｅｒ", waters},
        {"full-width, file name and name line", u"ＰＭＭＡ", {"Data-2/01_アクリル PMMA.txt"}},
        {"half-width name line, full-width query",
         u"アクリル樹脂",
         {"Data-2/01_アクリル PMMA.txt"}},
        {"hiragana for katakana", u"ぽりえちれん", pe},
        {"half-width for full-width", u"ﾎﾟﾘｴﾁﾚﾝ", pe},
        {"hiragana, part of a word", u"りちうむ", lif},
        {"part of the file name only", u"lif", lif},
        {"Japanese name", u"肺", {"Data-1/02_肺 ICRP.txt"}},
        {"English name, second line", u"lung", {"Data-1/02_肺 ICRP.txt"}},
        {"one space for a run", u"water, liquid", {"Data-1/01_水.txt"}},
        {"a run for one space, ends trimmed", u"  lung   (icrp)  ", {"Data-1/02_肺 ICRP.txt"}},
        {"full-width space", u"lithium　fluoride", lif},
        {"full-width digits", u"０．９９８", wrapped},
        {"line of a wrapped name", u"icru 90,", wrapped},
        {"across the two lines of a wrapped name", u"ICRU 90, 0.998", none},
        {"across a lone LF", u"alpha beta", none},
        {"after a lone LF", u"beta", {"Data-3/08_線.txt"}},
        {"grouping prefix", u"01", none},
        {"grouping prefix and its mark", u"07_", none},
        {"extension", u"txt", none},
        {"note after the empty line", u"NIST", none},
        {"note in Japanese", u"骨", none},
        {"note, Data-3", u"TLD", none},
        {"name column after an empty one", u"extra", none},
        {"category then natural list order",
         u"tissue",
         {"Data-1/9_脂肪.txt", "Data-1/10_軟組織.txt"}},
        {"all three categories",
         u"水",
         {"Data-1/01_水.txt", "Data-2/02_水ファントム.txt", "Data-3/05_水 0.998.txt"}},
        {"empty", u"", none},
        {"spaces only", u"   ", none},
    };
    for (const auto &c : cases)
        EXPECT_EQ(paths(index, index.find(c.query)), c.expected) << c.why;
}

TEST_F(SearchFixture, MaterialsKeepTheirShownNames)
{
    const Index index = build();
    ASSERT_EQ(index.materials().size(), 10u);
    const Material &lif = index.materials()[8];
    EXPECT_EQ(lif.category, composition_data::CategoryId::Three);
    EXPECT_EQ(lif.fileName, "07_フッ化リチウム LiF.txt");
    EXPECT_EQ(lif.names, (std::vector<std::u16string>{u"フッ化リチウム", u"Lithium Fluoride"}));
    // Half-width katakana is shown, and kept, as the file has it.
    EXPECT_EQ(index.materials()[4].names.front(), u"ｱｸﾘﾙ樹脂");
}

TEST_F(SearchFixture, UnreadableFolderAndFile)
{
    std::filesystem::remove_all(dir / "Data-2");
    const std::string locked = dir / "Data-3/07_フッ化リチウム LiF.txt";
    ::chmod(locked.c_str(), 0);
    const bool lockedOut = ::access(locked.c_str(), R_OK) != 0; // not so for root
    const Index index = build();

    ASSERT_FALSE(index.errors().empty());
    EXPECT_EQ(index.errors().front().number, ErrorNumber::PathNotFound);
    EXPECT_EQ(index.errors().front().path, dir / "Data-2");
    // The other categories are still searched.
    EXPECT_EQ(paths(index, index.find(u"water")), (std::vector<std::string>{"Data-1/01_水.txt"}));
    if (!lockedOut)
        return;
    ASSERT_EQ(index.errors().size(), 2u);
    EXPECT_EQ(index.errors()[1].number, ErrorNumber::PermissionDenied);
    // Its file name still finds it; its names could not be read.
    EXPECT_EQ(paths(index, index.find(u"lif")),
              (std::vector<std::string>{"Data-3/07_フッ化リチウム LiF.txt"}));
    EXPECT_TRUE(index.find(u"lithium").empty());
}

// The bundled data as shipped: a query a user types finds every file it
// should, across the new groups (elements, crystals, the ICRP 110 media).
TEST(BundledData, QueriesFindTheirFiles)
{
    const Index index = Index::build(collation::findRules(), VELMARIN_DATA_DIR);
    ASSERT_TRUE(index.errors().empty());
    std::vector<std::string> spongiosa{"Data-1/04_海綿骨 ICRU 44／46.txt"};
    int group = 23;
    for (const char *site : {"上腕骨上半部", "上腕骨下半部", "前腕骨", "手の骨", "鎖骨", "頭蓋骨",
                             "大腿骨上半部", "大腿骨下半部", "下腿骨", "足の骨", "下顎骨", "骨盤",
                             "肋骨", "肩甲骨", "頸椎", "胸椎", "腰椎", "仙骨", "胸骨"}) {
        for (const char *phantom : {"AF", "AM"})
            spongiosa.push_back("Data-1/" + std::to_string(group) + "_" + site +
                                " 海綿骨 ICRP 110 " + phantom + ".txt");
        ++group;
    }
    const struct {
        const char *why;
        std::u16string query;
        std::vector<std::string> expected; // exactly, in order; or contained, if partOf
        bool partOf;
    } cases[] = {
        {"the element among the lead compounds", u"鉛", {"Data-3/19_元素 082 鉛 Pb.txt"}, true},
        {"the element by its English name", u"lead", {"Data-3/19_元素 082 鉛 Pb.txt"}, true},
        {"both lanthanum bromides, plain and doped",
         u"LaBr",
         {"Data-3/08_臭化ランタン Ce添加 LaBr3-Ce.txt", "Data-3/08_臭化ランタン LaBr3.txt"},
         false},
        {"spongiosa of every ICRP 110 bone site and ICRU 44/46", u"海綿骨", spongiosa, false},
    };
    for (const auto &c : cases) {
        std::vector<std::string> found;
        for (const std::size_t i : index.find(c.query))
            found.push_back(index.materials()[i].path);
        if (!c.partOf) {
            EXPECT_EQ(found, c.expected) << c.why;
            continue;
        }
        for (const std::string &path : c.expected)
            EXPECT_NE(std::find(found.begin(), found.end(), path), found.end())
                << c.why << ": " << path;
    }
}

// A later build reads only what changed since the one before: a file
// rewritten (size or time), renamed or added; the rest keeps its names.
TEST_F(SearchFixture, LaterBuildsReadOnlyWhatChanged)
{
    const Index first = build();
    EXPECT_EQ(first.filesRead(), 10u);
    const Index again = Index::build(collation::findRules(), dir.path(), &first);
    EXPECT_EQ(again.filesRead(), 0u);
    EXPECT_EQ(paths(again, again.find(u"lithium")), paths(first, first.find(u"lithium")));

    // Same size, new time: read again, and its new names found.
    dir.write("Data-2/02_水ファントム.txt",
              row("固体水", "H   0.081") + row("Solid Wader", "C   0.672") + "\r\n");
    const std::string phantom = dir / "Data-2/02_水ファントム.txt";
    const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, phantom.c_str(), times, 0), 0);
    std::filesystem::rename(dir / "Data-1/9_脂肪.txt", dir / "Data-1/9_脂肪組織.txt");
    dir.write("Data-3/09_新しい.txt", row("New One", "H   1.0"));
    const Index later = Index::build(collation::findRules(), dir.path(), &again);
    EXPECT_EQ(later.filesRead(), 3u);
    EXPECT_EQ(later.materials().size(), 11u);
    EXPECT_EQ(paths(later, later.find(u"wader")),
              (std::vector<std::string>{"Data-2/02_水ファントム.txt"}));
    EXPECT_TRUE(later.find(u"solid water").empty());
    EXPECT_EQ(paths(later, later.find(u"adipose")),
              (std::vector<std::string>{"Data-1/9_脂肪組織.txt"}));
    EXPECT_EQ(paths(later, later.find(u"new one")),
              (std::vector<std::string>{"Data-3/09_新しい.txt"}));
    // Unchanged files keep what was read from them.
    EXPECT_EQ(paths(later, later.find(u"lithium")),
              (std::vector<std::string>{"Data-3/07_フッ化リチウム LiF.txt"}));
}

// A file rewritten in place with its size and modification time put back, as
// `cp -p` and `tar` leave it: what it now says is found, not what it said.
TEST_F(SearchFixture, RewriteWithTimesPutBackIsReadAgain)
{
    const std::string phantom = dir / "Data-2/02_水ファントム.txt";
    struct stat before {};
    ASSERT_EQ(::stat(phantom.c_str(), &before), 0);
    const Index first = build();
    ASSERT_EQ(paths(first, first.find(u"solid water")),
              (std::vector<std::string>{"Data-2/02_水ファントム.txt"}));

    // The same inode and size, the old modification time set back.
    dir.write("Data-2/02_水ファントム.txt",
              row("固体水", "H   0.081") + row("Solid Wader", "C   0.672") + "\r\n");
    const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, phantom.c_str(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(phantom.c_str(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    const Index later = Index::build(collation::findRules(), dir.path(), &first);
    EXPECT_EQ(later.filesRead(), 1u);
    EXPECT_EQ(paths(later, later.find(u"wader")),
              (std::vector<std::string>{"Data-2/02_水ファントム.txt"}));
    EXPECT_TRUE(later.find(u"solid water").empty());
}

// A build watched from another thread counts what is left, and stops early.
TEST_F(SearchFixture, ProgressAndCancel)
{
    BuildProgress progress;
    const Index index = Index::build(collation::findRules(), dir.path(), nullptr, &progress);
    EXPECT_TRUE(progress.listed);
    EXPECT_EQ(progress.files.load(), 10u);
    EXPECT_EQ(progress.done.load(), 10u);
    EXPECT_EQ(index.materials().size(), 10u);

    BuildProgress stopped;
    stopped.cancelled = true;
    const Index cut = Index::build(collation::findRules(), dir.path(), nullptr, &stopped);
    EXPECT_EQ(cut.filesRead(), 0u);
    EXPECT_TRUE(cut.materials().empty());
}

TEST(NameStem, PrefixAndExtensionGo)
{
    const struct {
        std::u16string_view name, stem;
    } cases[] = {
        {u"03_水.txt", u"水"},          {u"123_Lung.dat", u"Lung"}, {u"水.txt", u"水"},
        {u"03水.txt", u"03水"}, // no grouping mark: the digits are part of the name
        {u"_水.txt", u"_水"},           {u"水 0.998", u"水 0.998"}, // a number is no extension
        {u"水 0.998.txt", u"水 0.998"}, {u".txt", u".txt"},         {u"水", u"水"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nameStem(c.name), c.stem) << std::string(c.name.begin(), c.name.end());
}

TEST(NameLines, BoundedForAFileWhoseNamesNeverEnd)
{
    NameLines names;
    std::size_t taken = 0;
    while (names.add(u" name") && taken < 1000)
        ++taken;
    EXPECT_EQ(names.lines().size(), NameLines::kMaxLines);
}

} // namespace
} // namespace velmarin::material_search
