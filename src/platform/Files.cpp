#include "platform/Files.h"

#include "platform/Error.h"
#include "platform/Text.h"

#include <QDir>
#include <QSaveFile>
#include <QStringConverter>

#include <algorithm>
#include <filesystem>

namespace tarquil {
namespace {

/// The characters of the bytes 0x80 to 0x9F, the only ones where the code page is not Latin-1. Five are unassigned:
/// they are read as noncharacters, which no other text holds, and so are written back as they were.
constexpr QStringView windowsBlock = u"€\uFDD0‚ƒ„…†‡ˆ‰Š‹Œ\uFDD1Ž\uFDD2\uFDD3‘’“”•–—˜™š›œ\uFDD4žŸ";

bool inWindowsBlock(unsigned code)
{
    return code >= 0x80 && code < 0xA0;
}

char toWindowsByte(QChar character)
{
    if (character.unicode() <= 0xFF && !inWindowsBlock(character.unicode()))
        return char(character.unicode());
    const qsizetype at = windowsBlock.indexOf(character);
    return at < 0 ? '?' : char(0x80 + at);
}

QStringConverter::Encoding converterFor(Encoding unicode)
{
    if (unicode == Encoding::Utf8)
        return QStringConverter::Utf8;
    return unicode == Encoding::Utf16LittleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

QByteArray encodeUnicode(const QString& text, Encoding encoding)
{
    return QStringEncoder(converterFor(encoding))(QChar(QChar::ByteOrderMark) + text);
}

} // namespace

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(), [](QChar each) { return toWindowsByte(each); });
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (inWindowsBlock(character.unicode()))
            character = windowsBlock[character.unicode() - 0x80];
    }
    return text;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error(QString("No se pudo leer el archivo %1: %2").arg(path, file.errorString()));
    return content;
}

QString destinationOf(const QString& path)
{
    std::filesystem::path file = QFileInfo(path).filesystemFilePath();
    std::error_code unreachable;
    // Qt would take a link's ".." from the path as written, which is wrong inside a linked folder. The limit is for
    // links that lead in a circle.
    for (int links = 0; std::filesystem::is_symlink(file, unreachable) && links < 128; ++links)
        file = file.parent_path() / std::filesystem::read_symlink(file, unreachable);
    const auto destination = std::filesystem::weakly_canonical(file, unreachable);
    return QFile::decodeName((unreachable ? file : destination).c_str());
}

void replaceFile(const QString& path, QByteArrayView content)
{
    // A pipe or a device would not be written to, but lose its place to the new file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        throw Error(QString("No se pudo escribir el archivo %1: no es un archivo normal").arg(path));
    QSaveFile file(target.isSymLink() ? destinationOf(path) : path);
    // commit() overlooks a failure of its own last flush, and would put a short file in place on a full disk.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(content.data(), content.size()) == content.size() && file.flush() && file.commit();
    if (!saved)
        throw Error(QString("No se pudo escribir el archivo %1: %2").arg(path, file.errorString()));
}

TextFile readTextFile(const QString& path, Encoding assumed)
{
    const QByteArray bytes = readFile(path);
    Encoding encoding = assumed;
    for (const Encoding unicode : {Encoding::Utf8, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian}) {
        if (bytes.startsWith(encodeUnicode({}, unicode)))
            encoding = unicode;
    }
    const QString text =
        encoding == Encoding::Windows1252 ? fromWindows1252(bytes) : QStringDecoder(converterFor(encoding))(bytes);
    return {splitLines(text), encoding};
}

void writeTextFile(const QString& path, const QStringList& lines, Encoding encoding)
{
    if (encoding != Encoding::Windows1252)
        return replaceFile(path, encodeUnicode(joinLines(lines), encoding));
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes(size, Qt::Uninitialized);
    for (char* next = bytes.data(); const QString& line : lines) {
        next = std::ranges::transform(line, next, toWindowsByte).out;
        next = std::copy_n("\r\n", 2, next);
    }
    replaceFile(path, bytes);
}

QString nativePath(QString path)
{
    return path.replace(u'\\', u'/');
}

QString folderPart(const QString& path)
{
    const qsizetype afterSeparator = nativePath(path).lastIndexOf(u'/') + 1;
    const bool driveAlone = afterSeparator == 0 && path.indexOf(u':') == 1;
    return nativePath(path.first(driveAlone ? 2 : afterSeparator));
}

QString namePart(const QString& path)
{
    return path.sliced(folderPart(path).size());
}

QString withExtension(const QString& path, const QString& extension)
{
    const QString name = namePart(path);
    return folderPart(path) + name.left(name.lastIndexOf(u'.')) + extension;
}

void createFolder(const QString& folder)
{
    const QFileInfo target(QDir::cleanPath(QDir(nativePath(folder)).absolutePath()));
    if (target.isDir() || target.isRoot())
        return;
    createFolder(target.path());
    if (!QDir().mkdir(target.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw Error("No se pudo crear la carpeta " + target.filePath());
}

QString localDataFolder()
{
    if (const QString chosen = qEnvironmentVariable("XDG_DATA_HOME"); chosen.startsWith(u'/'))
        return QDir::cleanPath(chosen);
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
    return home.startsWith(u'/') && home != "/" ? home + "/.local/share" : QString();
}

} // namespace tarquil
