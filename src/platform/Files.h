#pragma once

#include <QStringList>

namespace tarquil {

/// The Unicode encodings are written with their byte-order mark.
enum class Encoding { Windows1252, Utf8, Utf16LittleEndian, Utf16BigEndian };

struct TextFile {
    QStringList lines;
    Encoding encoding = Encoding::Windows1252;
};

/// One byte for each UTF-16 unit, "?" where the code page has none: a line keeps its length.
QByteArray toWindows1252(QStringView text);
QString fromWindows1252(QByteArrayView bytes);

QByteArray readFile(const QString& path);
/// Where a path leads through its links, also when nothing is there yet.
QString destinationOf(const QString& path);
/// Replaces the file whole or not at all: after a failure, or a crash, the previous file is as it was.
/// Anything at that path but a regular file, or a link to one, is an Error.
void replaceFile(const QString& path, QByteArrayView content);

/// Reads in the encoding that the byte-order mark shows, or in `assumed` when there is none.
TextFile readTextFile(const QString& path, Encoding assumed = Encoding::Windows1252);
/// Replaces the file with the lines, each followed by CR LF.
void writeTextFile(const QString& path, const QStringList& lines, Encoding encoding = Encoding::Windows1252);

/// The path routines take both "\" and "/" as separators, and give "/".
QString nativePath(QString path);
/// Up to and including the last separator, or the colon of a drive; empty for a bare name.
QString folderPart(const QString& path);
QString namePart(const QString& path);
/// `extension` includes its dot.
QString withExtension(const QString& path, const QString& extension);

/// Creates the folder and its missing parents, for their owner only: they are to hold personal data.
void createFolder(const QString& folder);
/// Where the user's programs keep their data; empty when the environment does not tell.
QString localDataFolder();

} // namespace tarquil
