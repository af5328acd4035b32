/*
 * Supplies what the tests share: readable failure output, small data helpers, random input, a file
 * size limit and a desktop without real dialogs. The desktop's hooks read the fixture's members at
 * each call, so a test can change its clock or its answers midway.
 */
#include "support/DesktopTest.h"

#include <QRandomGenerator>

#include <csignal>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace tarquil {

void PrintTo(const Variant& value, std::ostream* out)
{
    if (value.is<VariantArray>())
        *out << testing::PrintToString(value.toArray());
    else
        *out << (value.isEmpty() ? "Empty" : value.isNull() ? "Null" : value.toText().toStdString());
}

QString failureOf(const std::function<void()>& action)
{
    try {
        action();
        return "no failure";
    } catch (const Error& failure) {
        return failure.message();
    }
}

DateTime at(const QString& stamp)
{
    return DateTime::fromStamp(stamp).value();
}

QString column(DataSet& dataSet, const QString& name)
{
    QStringList values;
    // The cursor moves and ends past the last row.
    for (dataSet.first(); !dataSet.eof(); dataSet.next())
        values << dataSet.field(name).toText();
    return values.join(u',');
}

QStringList mutationsOf(const QString& sample, int count)
{
    // The emoji takes two UTF-16 units, so picking one unit can insert half a character.
    const QString marks = QString("'\"():;<>=&\\/-*. \t\r\n09añ€\U0001F600") + QChar(0) + QChar(0xFFFF);
    // The fixed seed makes a failing input come back in the next run.
    QRandomGenerator random(20260102);
    QStringList mutations;
    while (mutations.size() < count) {
        QString text = sample;
        for (int changes = random.bounded(1, 5); changes > 0; --changes) {
            const qsizetype place = random.bounded(text.size() + 1);
            switch (random.bounded(8)) {
            case 0:
                text.truncate(place);
                break;
            case 1:
            case 2:
                text.remove(place, random.bounded(1, 6));
                break;
            case 3:
                text.insert(place, text.mid(random.bounded(text.size() + 1), 12).repeated(random.bounded(1, 40)));
                break;
            // Four of the eight numbers land here, so half of the changes insert a single mark.
            default:
                text.insert(place, marks[random.bounded(marks.size())]);
            }
        }
        mutations << text;
    }
    return mutations;
}

FullDisk::FullDisk(rlim_t bytes)
{
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Only the soft limit is lowered, so the destructor can raise it again.
    const rlimit limit{bytes, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, SIG_DFL);
}

DesktopTest::DesktopTest()
{
    // This must be set for every test, as the folder is new each time.
    qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
    desktop().clock = [this] { return clock; };
    desktop().messageBox = [this](const Message& message) {
        m_messages << message.text;
        return answerYes;
    };
    desktop().saveDialog = [this](const SaveDialog& dialog, QWidget*) {
        saveDialogs.push_back(dialog);
        return pathToSave;
    };
    desktop().start = [this](const QString&, const QStringList& arguments) { opened << arguments; };
}

} // namespace tarquil
