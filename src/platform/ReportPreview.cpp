/*
 * Shows a report one page at a time and sends it to the printer or to a file. The page and zoom
 * boxes hold the state of the view: buttons change the page number, and a change in either box
 * paints the sheet again. Exports share one route, which asks for a path and then calls the
 * document's method for the format. Printing goes through the shared printer, which carries the
 * chosen range from the dialog to the document.
 */
#include "platform/ReportPreview.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "ui_ReportPreview.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QScrollBar>
#include <QStyle>

namespace tarquil {

ReportPreview::ReportPreview(ReportDocument document, PreviewButtons buttons, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ReportPreview>()), m_document(std::move(document))
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_ui->scrollArea->setBackgroundRole(QPalette::Dark);
    m_ui->scrollArea->setFocus();
    m_ui->printButton->setVisible(buttons & pbPrint);
    // PDF follows pbExportQuick, while JPEG and text follow pbExport, so the default buttons of a
    // Report offer the last two.
    m_ui->pdfButton->setVisible(buttons & pbExportQuick);
    m_ui->jpegButton->setVisible(buttons & pbExport);
    m_ui->textButton->setVisible(buttons & pbExport);
    m_ui->zoom->setVisible(buttons & pbZoom);
    m_ui->navigator->setVisible(buttons & pbNavigator);

    setUpNavigation();
    setUpExports();
    onClick(m_ui->printButton, this, &ReportPreview::print);
    connect(m_ui->closeButton, &QAbstractButton::clicked, this, &QDialog::reject);
    // Setting up the boxes paints nothing, as they are connected after the range is set, so the
    // first page is drawn here.
    showPage();
}

// Defined here, where ui_ReportPreview.h makes the type complete, as unique_ptr needs to destroy
// it.
ReportPreview::~ReportPreview() = default;

void ReportPreview::setUpNavigation()
{
    const int pages = m_document.pageCount;
    const auto turns = [this](QAbstractButton* button, QStyle::StandardPixmap icon, int steps) {
        button->setIcon(style()->standardIcon(icon));
        connect(button, &QAbstractButton::clicked, this,
                [=, this] { m_ui->pageNumber->setValue(m_ui->pageNumber->value() + steps); });
    };
    // A step of all the pages relies on the spin box to stop at its limits: from page 3 of 10, 3 +
    // 10 = 13 becomes 10.
    turns(m_ui->firstButton, QStyle::SP_MediaSkipBackward, -pages);
    turns(m_ui->priorButton, QStyle::SP_MediaSeekBackward, -1);
    turns(m_ui->nextButton, QStyle::SP_MediaSeekForward, 1);
    turns(m_ui->lastButton, QStyle::SP_MediaSkipForward, pages);

    m_ui->pageNumber->setRange(1, pages);
    m_ui->pageCount->setText(QString("de %1").arg(pages));
    for (QSpinBox* box : {m_ui->pageNumber, m_ui->zoom})
        connect(box, &QSpinBox::valueChanged, this, [this] { Application::guard([this] { showPage(); }); });
}

void ReportPreview::setUpExports()
{
    const auto exports = [this](QAbstractButton* button, const SaveDialog& dialog, auto write) {
        // The connection keeps its own copies of the dialog and the method pointer, since the
        // arguments are gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this,
                [=, this] { Application::guard([&] { exportAs(dialog, write); }); });
    };
    exports(m_ui->pdfButton, {"Exportar a PDF", "Documentos PDF (*.pdf)", "pdf"}, &ReportDocument::exportPdf);
    exports(m_ui->jpegButton, {"Exportar a JPEG", "Imágenes JPEG (*.jpg)", "jpg"}, &ReportDocument::exportJpeg);
    exports(m_ui->textButton, {"Exportar a texto", "Archivos de Texto (*.txt)", "txt"}, &ReportDocument::exportText);
}

void ReportPreview::showPage()
{
    const int number = m_ui->pageNumber->value();
    // At 96 dots per inch and 100 %, Letter paper is 215.9 / 25.4 * 96 = 816 wide. The pixmap
    // multiplies that by the screen's pixel ratio to stay sharp, while painting still uses the
    // logical size.
    const QSizeF size = m_document.paper / 25.4 * logicalDpiX() * m_ui->zoom->value() / 100;
    QPixmap sheet((size * devicePixelRatio()).toSize());
    sheet.setDevicePixelRatio(devicePixelRatio());
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    m_document.paint(painter, number - 1, QRectF({}, size));
    painter.end();

    m_ui->sheet->setPixmap(sheet);
    m_ui->sheet->adjustSize();
    m_ui->scrollArea->verticalScrollBar()->setValue(0);
    m_ui->firstButton->setEnabled(number > 1);
    m_ui->priorButton->setEnabled(number > 1);
    m_ui->nextButton->setEnabled(number < m_document.pageCount);
    m_ui->lastButton->setEnabled(number < m_document.pageCount);
}

void ReportPreview::print()
{
    // The dialog leaves the chosen range in the shared printer, where ReportDocument::print looks
    // for it.
    QPrintDialog dialog(&sharedPrinter(), this);
    dialog.setMinMax(1, m_document.pageCount);
    if (dialog.exec() == QDialog::Accepted)
        m_document.print(sharedPrinter());
}

// Takes the dialog by value, so the folder and name set here do not touch the copy kept for the
// next click. An empty path means that nothing was chosen, and nothing is written.
void ReportPreview::exportAs(SaveDialog dialog, void (ReportDocument::*write)(const QString&) const)
{
    dialog.folder = QDir::homePath();
    dialog.fileName = m_document.title + u'.' + dialog.defaultExtension;
    if (const QString path = dialog.execute(this); !path.isEmpty())
        (m_document.*write)(path);
}

} // namespace tarquil
