/*
 * Checks how files are written and opened: encoding, what survives a failed write, which targets
 * are accepted, how links are followed and how names are handed to other programs.
 */
#include "support/DesktopTest.h"

#include <QDir>

#include <sys/stat.h>

namespace tarquil {
namespace {

using FilesTest = DesktopTest;

TEST_F(FilesTest, ALineIsAsManyBytesAsItWasCharacters)
{
    // The bytes are those of Windows-1252, where € is 80. A character without a place there
    // becomes '?', and the emoji, two UTF-16 units, becomes two, so the second line keeps its
    // length of four.
    writeTextFile(path("a"), {"ñ€Ÿ“", "Ł\U0001F600\u0081", ""});
    EXPECT_EQ(readFile(path("a")), "\xF1\x80\x9F\x93\r\n????\r\n\r\n");
    EXPECT_THAT(readTextFile(path("a")).lines, ElementsAre("ñ€Ÿ“", "????", ""));
}

TEST_F(FilesTest, AFullDiskLeavesThePreviousFile)
{
    replaceFile(path("a"), "old");
    // One size fits the write buffer and fails only when that is flushed; the other does not.
    for (const int size : {100, 1'000'000}) {
        const FullDisk disk(10);
        EXPECT_THAT(FAILURE_OF(replaceFile(path("a"), QByteArray(size, 'x'))), Has("No se pudo escribir el archivo"));
    }
    EXPECT_EQ(readFile(path("a")), "old");
    // The failed attempts must leave no temporary file beside the old one.
    EXPECT_THAT(QDir(path({})).entryList(QDir::Files), ElementsAre("a"));
}

TEST_F(FilesTest, OnlyARegularFileIsReplaced)
{
    // A pipe, a link to it and a folder. Replacing the pipe through its link would be just as
    // wrong, and it must still be a pipe at the end.
    ASSERT_EQ(mkfifo(qPrintable(path("tubo")), 0600), 0);
    ASSERT_TRUE(QFile::link(path("tubo"), path("enlace")));
    for (const char* name : {"tubo", "enlace", "."})
        EXPECT_THAT(FAILURE_OF(replaceFile(path(name), "x")), Has("no es un archivo normal"));
    EXPECT_FALSE(QFileInfo(path("tubo")).isFile());
}

TEST_F(FilesTest, ARelativeLinkInALinkedFolderIsWrittenWhereItLeads)
{
    createFolder(path("sub/dentro"));
    QFile::link("sub/dentro", path("honda"));
    // The link is read from the real folder sub/dentro, so "../a" means sub/a and not the a beside
    // honda.
    QFile::link("../a", path("honda/relativo"));
    replaceFile(path("honda/relativo"), "x");
    EXPECT_FALSE(QFile::exists(path("a")));
    EXPECT_EQ(readFile(path("sub/a")), "x");
}

TEST_F(FilesTest, AFileNameIsOneArgumentAndNeverAnOption)
{
    // The names start with a dash and hold blanks and quotes. Given as a full path, they can no
    // longer be read as options.
    openWithDefaultProgram("-x \"a\" b.txt");
    openInTextEditor("-y.ERR");
    EXPECT_THAT(opened, ElementsAre(QDir::currentPath() + "/-x \"a\" b.txt", QDir::currentPath() + "/-y.ERR"));
}

} // namespace
} // namespace tarquil
