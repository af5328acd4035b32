#pragma once

#include <QProcess>

namespace tarquil {

/// The text of each page of a PDF file, with single blanks between its words.
inline QStringList pagesOfPdf(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    reader.waitForFinished();
    QStringList pages = QString::fromUtf8(reader.readAll()).split(u'\f', Qt::SkipEmptyParts);
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

} // namespace tarquil
