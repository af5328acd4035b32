#pragma once

#include "platform/Variant.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRectF>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace tarquil {

struct TextStyle {
    double points = 8;
    bool bold = false;
    bool italic = false;
    bool narrow = false;
};

/// A box on a page, in millimetres. What it holds never reaches outside it.
struct ReportCell {
    QRectF box;
    QString text = {};
    TextStyle style = {};
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor fill = {};
    QImage picture = {}; ///< Scaled to fit, and centred.
};

using ReportPage = std::vector<ReportCell>;

/// A prepared report. Its pages are laid out when asked for, so a long one opens as fast as a short one.
struct ReportDocument {
    QString title;
    QSizeF paper; ///< In millimetres.
    int pageCount = 0;
    std::function<ReportPage(int index)> page;

    /// Paints a page as large as fits in `area`.
    void paint(QPainter& painter, int index, const QRectF& area) const;
    /// Prints the printer's range of pages, each fitted to its paper.
    void print(QPrinter& printer) const;
    void exportPdf(const QString& path) const;
    /// One picture for each page. With several pages, the page number goes before the extension from the second on.
    void exportJpeg(const QString& path) const;
    /// UTF-8, in columns like those of the page, with a form feed between pages.
    void exportText(const QString& path) const;
};

enum PreviewButton { pbPrint = 1, pbZoom = 2, pbNavigator = 4, pbExport = 8, pbExportQuick = 16 };
Q_DECLARE_FLAGS(PreviewButtons, PreviewButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(PreviewButtons)

/// A report component: it prepares its document from the data of the moment, and previews it.
class Report : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Gives the value of a variable that the report's design names.
    std::function<void(const QString& name, Variant& value)> onGetValue;
    /// Gets the preview window just before it is shown.
    std::function<void(QWidget& preview)> onPreview;
    PreviewButtons previewButtons = pbPrint | pbZoom | pbNavigator | pbExport;

    virtual ReportDocument prepare() = 0;
    /// Prepares the report anew, and returns when the user closes its preview.
    void showReport();

protected:
    QString variable(const QString& name) const;
};

/// Lets the user choose the paper, orientation and margins on which reports are printed.
class PrinterSetupDialog {
public:
    void execute(QWidget* parent) const;
};

/// The printer that the page set-up and every preview share.
QPrinter& sharedPrinter();

} // namespace tarquil
