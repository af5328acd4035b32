/*
 * Lays report pages on paper, in files and in the preview, and keeps the printer they share. A
 * document supplies its cells in millimetres through `page`, and the same painting code scales
 * them to a printer, a PDF, an image or the screen. Text export takes another path, turning the
 * positions of cells into columns of characters. File contents are built in memory before they go
 * to the disk, and a failure to paint or encode raises an Error.
 */
#include "platform/Report.h"

#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/ReportPreview.h"
#include "platform/Text.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <map>

namespace tarquil {
namespace {

/// Pages are painted in units so fine that a font's size in whole units is as good as exact on every device.
constexpr double unitsPerMillimetre = 20;
constexpr double millimetresPerInch = 25.4;

void paintText(QPainter& painter, const ReportCell& cell, const QRectF& box)
{
    QFont font("Liberation Sans");
    // Points become units by way of inches: 8 points are 8 / 72 * 25.4 * 20 = 56.4, rounded to 56
    // units, or 2.8 mm.
    font.setPixelSize(qRound(cell.style.points / 72 * millimetresPerInch * unitsPerMillimetre));
    font.setBold(cell.style.bold);
    font.setItalic(cell.style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);

    // A text too long for its box is first condensed, as far as it stays readable, and only then cut.
    const QFontMetricsF metrics(font, painter.device());
    const QString text = withoutLineBreaks(cell.text);
    // For a box of 120 units, a text of 149 gives 120 / 150 = 0.8 and is drawn whole. One of 299
    // gives 0.4, is held at 0.62 and is cut. A narrow style condenses to 0.88 even a text that
    // fits. The added one avoids a division by zero.
    const double squeeze =
        std::clamp(box.width() / (metrics.horizontalAdvance(text) + 1), 0.62, cell.style.narrow ? 0.88 : 1.0);
    // The width is measured before the scaling, so once squeezed the line is exactly as wide as
    // the box. The painter moves to the corner first, or the squeeze would shift the box as well.
    const QRectF line(0, 0, box.width() / squeeze, box.height());
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(squeeze, 1);
    painter.drawText(line, int(cell.alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                     metrics.elidedText(text, Qt::ElideRight, line.width()));
    painter.restore();
}

void paintCell(QPainter& painter, const ReportCell& cell)
{
    // Fill, picture and text are painted in this order, each over the one before.
    const QRectF box(cell.box.topLeft() * unitsPerMillimetre, cell.box.size() * unitsPerMillimetre);
    if (cell.fill.isValid())
        painter.fillRect(box, cell.fill);
    if (!cell.picture.isNull()) {
        QRectF frame({}, QSizeF(cell.picture.size()).scaled(box.size(), Qt::KeepAspectRatio));
        frame.moveCenter(box.center());
        // Smoothing helps a picture that is reduced, and only blurs one that is enlarged.
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              painter.transform().mapRect(frame).width() < cell.picture.width());
        // A PDF would otherwise hold it as a JPEG, in which a small logo's colours run together.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(frame, cell.picture);
    }
    if (!cell.text.isEmpty())
        paintText(painter, cell, box.adjusted(unitsPerMillimetre, 0, -unitsPerMillimetre, 0));
}

// Both page numbers count from zero and `last` is included. The device starts with a page open, so
// newPage is called from the second on; calling it for the first would leave a blank sheet.
void paintPages(const ReportDocument& document, QPagedPaintDevice& device, int first, int last)
{
    QPainter painter;
    bool painted = painter.begin(&device);
    for (int index = first; painted && index <= last; ++index) {
        painted = index == first || device.newPage();
        document.paint(painter, index, QRectF(0, 0, device.width(), device.height()));
    }
    if (!painted || !painter.end())
        throw Error("No se pudo imprimir el reporte");
}

// Cells whose tops round to the same millimetre share a line, and the sorted maps put lines from
// top to bottom and cells from left to right. Of two with the same line and left edge, the later
// replaces the earlier.
QStringList linesOf(const ReportPage& page)
{
    constexpr double millimetresPerCharacter = 1.25;
    std::map<int, std::map<double, const ReportCell*>> rows;
    for (const ReportCell& cell : page) {
        if (!cell.text.isEmpty())
            rows[qRound(cell.box.top())][cell.box.left()] = &cell;
    }

    QStringList lines;
    for (const auto& [top, cells] : rows) {
        QString& line = lines.emplace_back();
        for (const auto& [left, cell] : cells) {
            // The characters left over in the box, less two. "1,234", right-aligned in a box 50 mm
            // wide at 100 mm, has 40 - 5 - 2 = 33 to spare and goes to column 80 + 33 = 113.
            const double slack = cell->box.width() / millimetresPerCharacter - double(cell->text.size()) - 2;
            const double indent = cell->alignment & Qt::AlignRight     ? slack
                                  : cell->alignment & Qt::AlignHCenter ? slack / 2
                                                                       : 0;
            const int column = qRound(left / millimetresPerCharacter + indent);
            // leftJustified does not shorten, so a line already past the column keeps its text and
            // the cell follows after a space.
            line = (line + u' ').leftJustified(column) + withoutLineBreaks(cell->text);
        }
    }
    return lines;
}

} // namespace

void ReportDocument::paint(QPainter& painter, int index, const QRectF& area) const
{
    // The smaller ratio keeps the whole page within the area, and dividing by the units lets the
    // cells be painted in units whatever the device.
    const double scale = std::min(area.width() / paper.width(), area.height() / paper.height()) / unitsPerMillimetre;
    painter.save();

    painter.setPen(Qt::black);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    for (const ReportCell& cell : page(index))
        paintCell(painter, cell);
    painter.restore();
}

void ReportDocument::print(QPrinter& printer) const
{
    // A printer without a chosen range reports page 0. A range counts from one and may end past
    // the document: 3 to 5 of 4 pages becomes indexes 2 to 3.
    const bool all = printer.fromPage() == 0;
    printer.setDocName(title);
    paintPages(*this, printer, all ? 0 : printer.fromPage() - 1,
               (all ? pageCount : std::min(printer.toPage(), pageCount)) - 1);
}

void ReportDocument::exportPdf(const QString& path) const
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(title);
    // Without margins the device measures the whole paper, so cells keep their true size and
    // place.
    writer.setPageLayout({QPageSize(paper, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()});
    paintPages(*this, writer, 0, pageCount - 1);
    replaceFile(path, pdf.data());
}

void ReportDocument::exportJpeg(const QString& path) const
{
    // Page 2 of "x.jpg" gets the ending ".2.jpg". All the names are settled first, so that a
    // refusal below leaves no page written.
    QStringList paths{path};
    while (paths.size() < pageCount)
        paths << withExtension(path, QString(".%1.").arg(paths.size() + 1) + QFileInfo(path).suffix());
    // The save dialog asked only about the first.
    if (std::any_of(paths.begin() + 1, paths.end(), qOverload<const QString&>(QFileInfo::exists)) &&
        !confirmWarning("Ya existen imágenes de otras páginas con ese nombre. ¿Desea reemplazarlas?"))
        return;

    constexpr double dotsPerInch = 150;
    for (int index = 0; index < pageCount; ++index) {
        QImage image((paper * dotsPerInch / millimetresPerInch).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint(painter, index, image.rect());
        // The painter must let go of the image before it is encoded.
        painter.end();

        QBuffer jpeg;
        if (!image.save(&jpeg, "JPEG", 90))
            throw Error("No se pudo generar la imagen JPEG");
        replaceFile(paths[index], jpeg.data());
    }
}

void ReportDocument::exportText(const QString& path) const
{
    QStringList lines;
    for (int index = 0; index < pageCount; ++index) {
        if (index > 0)
            lines << "\f";
        lines << linesOf(page(index));
    }
    writeTextFile(path, lines, Encoding::Utf8);
}

void Report::showReport()
{
    ReportPreview preview(prepare(), previewButtons, QApplication::activeWindow());
    if (onPreview)
        onPreview(preview);
    preview.exec();
}

// Without a handler, the value stays as Variant starts it.
QString Report::variable(const QString& name) const
{
    Variant value;
    if (onGetValue)
        onGetValue(name, value);
    return value.toText();
}

void PrinterSetupDialog::execute(QWidget* parent) const
{
    // The dialog stores its choice in the shared printer, so it holds for later prints while the
    // application runs.
    QPageSetupDialog(&sharedPrinter(), parent).exec();
}

QPrinter& sharedPrinter()
{
    // Made on first use, since looking for printers is slow, and gone before the application is.
    static std::optional<QPrinter> printer;
    if (!printer) {
        printer.emplace(QPrinter::HighResolution).setPageSize(QPageSize(QPageSize::Letter));
        // A static needs no capture, which lets the lambda serve as the plain function that Qt
        // calls as the application object is destroyed.
        qAddPostRoutine([] { printer.reset(); });
    }
    return *printer;
}

} // namespace tarquil
