#pragma once

#include "platform/Desktop.h"
#include "tools/Widgets.h"

#include <QScopedValueRollback>

namespace tarquil {

/// What a clerk would type. The codes are texts, so that judging them is left to the form.
struct Registration {
    QDate from, to, pay;
    bool withdrawal = false;
    QString type, entity, branch, layout, sequence;
};

/// Works the main form as a person would. While it lives it answers the message boxes and the save dialog, printing
/// each message, and no other program is opened.
class Driver {
public:
    explicit Driver(QWidget& window);

    /// Fills the form and selects all the employees. False when the form refused with a message.
    bool select(const Registration& registration);
    /// False when the run collected errors or warnings.
    bool generate(const QString& path);
    /// These two are false when what the run left could not be saved. Without a report, an earlier one is deleted,
    /// but never through a link: /dev/stdout is one, and may lead to a log.
    bool saveErrorReport(const QString& path);
    bool saveListing(const QString& pdfPath);
    /// Opens the listing of all the classes, for `inPreview` to work on.
    bool previewListing(const Answer& inPreview);

private:
    bool type(const QString& edit, const QString& text);
    bool press(const QString& button, const std::vector<Answer>& answers = {});

    QWidget& m_window;
    QScopedValueRollback<Desktop> m_desktop{desktop()};
    int m_messages = 0;
    bool m_askedForPath = false;
    QString m_pathToSave, m_pathOpened;
};

} // namespace tarquil
