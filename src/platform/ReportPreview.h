#pragma once

#include "platform/Report.h"

#include <QDialog>

namespace tarquil {

struct SaveDialog;
namespace Ui {
class ReportPreview;
}

/// Shows a prepared report one page at a time, and prints or exports it.
class ReportPreview : public QDialog {
    Q_OBJECT

public:
    ReportPreview(ReportDocument document, PreviewButtons buttons, QWidget* parent);
    ~ReportPreview() override;

private:
    void setUpNavigation();
    void setUpExports();
    void showPage();
    void print();
    void exportAs(SaveDialog dialog, void (ReportDocument::*write)(const QString&) const);

    std::unique_ptr<Ui::ReportPreview> m_ui;
    ReportDocument m_document;
};

} // namespace tarquil
