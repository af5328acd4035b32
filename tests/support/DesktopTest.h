#pragma once

#include "platform/DataSet.h"
#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "tools/Widgets.h"

#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/resource.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace tarquil {

void PrintTo(const Variant& value, std::ostream* out);

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

MATCHER_P(Has, part, "")
{
    return arg.contains(part);
}

/// The message of the Error that a statement raises; "no failure" when it raises none.
#define FAILURE_OF(...) failureOf([&] { __VA_ARGS__; })
QString failureOf(const std::function<void()>& action);

/// From "YYYY-MM-DD", with or without a time.
DateTime at(const QString& stamp);
/// The values of a field in every row, separated by commas.
QString column(DataSet& dataSet, const QString& name);

/// Input with a few random changes, each time others, but the same in every run of the tests.
QStringList mutationsOf(const QString& sample, int count);

/// While it lives, no file can grow beyond a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();

private:
    rlimit m_before{};
};

/// Gives a test a data folder of its own, a clock that stands still, and a desktop that only takes notes.
class DesktopTest : public testing::Test {
protected:
    DesktopTest();

    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString productPath(const QString& name) const { return path("data/Brimvale/Vormel/" + name); }
    QString workPath(const QString& name) const { return productPath("Trev/nm/wrk/" + name); }
    /// The messages shown since the last call.
    QStringList takeMessages() { return std::exchange(m_messages, {}); }

    DateTime clock = at("2026-01-02 09:05:03");
    bool answerYes = false;
    QString pathToSave; ///< Empty cancels the save dialog.
    std::vector<SaveDialog> saveDialogs;
    QStringList opened;

private:
    QTemporaryDir m_folder;
    QStringList m_messages;
    QScopedValueRollback<Desktop> m_desktop{desktop()};
    QScopedValueRollback<Formats> m_formats{formats(), Formats()};
};

} // namespace tarquil
