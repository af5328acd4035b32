// tarquil-bench: measures whole runs against the floor, which is reading the same selection once through Qt Sql.
// scripts/bench prepares its databases and its display, and gives it their folder.

#include "platform/Application.h"
#include "server/SqlServer.h"
#include "shell/ShellWindow.h"
#include "tools/Driver.h"
#include "tools/RecordingServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace tarquil;

namespace {

// Odd, so that the median is a time really measured: of five, the third smallest.
constexpr int rounds = 5;
// Shared by the runs in this process and those in child processes, so that both ask for the same
// selection.
const Registration registration{{2026, 1, 1}, {2026, 1, 31}, {2026, 1, 31}, false, "BAN", "7", "10", "1", "1"};

class Timings {
public:
    // Inserts in place to keep the list ascending, which the median relies on: 0.9 added to 0.8
    // and 1.1 lands between them.
    void add(double seconds) { m_seconds.insert(std::ranges::upper_bound(m_seconds, seconds), seconds); }
    void time(const std::function<void()>& work)
    {
        QElapsedTimer clock;
        clock.start();
        work();
        add(double(clock.nsecsElapsed()) / 1e9);
    }
    // Needs at least one time, since an empty list has no element to return. An even count gives
    // the upper of the two middle ones.
    double median() const { return m_seconds[m_seconds.size() / 2]; }

private:
    std::vector<double> m_seconds;
};

/// What only a run in this process can tell.
struct Inspection {
    size_t requests = 0;
    Request selection;
    Timings preview;
};

// Plays a whole run in this process with a recording server between the form and the real one. A
// run that ends with any message throws, so figures are never taken from a flawed one. With no
// previews the timings stay empty, and their median must not be asked for.
Inspection inspect(const QString& database, int previews)
{
    const Options options{{.alias = database}};
    SqlServer real(options.signOn, {});
    RecordingServer server(real);
    ShellWindow window(options, server);
    window.show();
    Driver driver(window);
    if (!driver.select(registration) || !driver.generate("inspected.txt"))
        throw Error("The run failed");

    // The count is copied before the previews start, so that whatever they request is left out of
    // it.
    Inspection result{server.requests.size(), {}, {}};
    for (const Request& request : server.requests) {
        if (request.provider == "DtsPEmpleados")
            result.selection = request;
    }
    // Each time runs from pressing the listing button until the preview is closed. Grabbing the
    // preview makes it paint itself, so drawing is part of the figure.
    for (int round = 0; round < previews; ++round)
        result.preview.time([&] { driver.previewListing([](QDialog& preview) { preview.grab(); }); });
    return result;
}

// Replays the recorded selection straight through Qt Sql. Opening the connection happens in here
// too, so it falls within the time taken.
void readEveryValue(const QString& file, const Request& selection)
{
    const Database database({.alias = file});
    const Statement statement(selection.statement);
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    query.prepare(statement.positional);
    // Placeholders are positional, so values are bound in the order in which the statement refers
    // to them, and a name referred to twice is bound twice. Each name must be among the recorded
    // parameters, and each value is bound as a date and time.
    for (const QString& name : statement.references)
        query.addBindValue(selection.params.find(name)->value.toDateTime().toStamp());
    if (!query.exec())
        throw Error("The floor's query failed");
    // The column count is taken once, ahead of the rows. Each value is then read and dropped, so
    // that the floor includes fetching it.
    for (const int columns = query.record().count(); query.next();) {
        for (int column = 0; column < columns; ++column)
            query.value(column);
    }
}

// Runs one registration in a child process and waits for it. Any exit code but 0 throws, so a run
// that merely gave warnings stops the benchmark as well.
void drive(const QStringList& signOn, const char* platform = "")
{
    const auto date = [](QDate value) { return value.toString(Qt::ISODate); };
    const QStringList form{
        "--from",   date(registration.from), "--to",       date(registration.to), "--pay",    date(registration.pay),
        "--type",   registration.type,       "--entity",   registration.entity,   "--branch", registration.branch,
        "--layout", registration.layout,     "--sequence", registration.sequence, "--out",    "driven.txt"};
    // The child inherits this. An empty platform makes tarquil-drive choose to run without a
    // display, while "xcb" is left as given.
    qputenv("QT_QPA_PLATFORM", platform);
    if (QProcess::execute(QCoreApplication::applicationDirPath() + "/tarquil-drive", signOn + form) != 0)
        throw Error("tarquil-drive failed");
}

double childrenPeakMegabytes()
{
    // Covers children that have ended and been waited for, and gives the largest one's peak, not
    // their sum. Linux counts it in units of 1024 bytes, so 390,625 becomes 400 MB.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_maxrss) * 1024 / 1e6;
}

// A figure equal to its limit is met: 11 s against a floor of 2 s gives 5.5, which passes at 5.5.
// A missed limit is only printed and leaves the exit code alone.
void report(const char* what, double figure, double limit)
{
    std::printf("%-52s %8.2f   at most %-5g %s\n", what, figure, limit, figure <= limit ? "met" : "NOT MET");
}

void measure()
{
    const QStringList onPostgresql{"--protocol", "postgresql", "--alias",
                                   "large",      "--user",     qEnvironmentVariable("PGUSER")};
    qputenv("TARQUIL_PASSWORD", qgetenv("PGPASSWORD"));

    // Comes first because the floor needs the selection recorded here. Its dates and codes are the
    // same for the large database, so the statement serves there too.
    const Inspection ofSmall = inspect("small.db", rounds);
    Timings floor, small, large, postgresql, onScreen;
    // Each round measures all five in turn, so a slow spell of the machine is spread over them
    // instead of falling on one.
    for (int round = 0; round < rounds; ++round) {
        floor.time([&] { readEveryValue("large.db", ofSmall.selection); });
        large.time([] { drive({"--alias", "large.db"}); });
        small.time([] { drive({"--alias", "small.db"}); });
        postgresql.time([&] { drive(onPostgresql); });
        onScreen.time([] { drive({"--alias", "large.db"}, "xcb"); });
    }
    // Last, because a child's peak counts the memory of the process that started it.
    const Inspection ofLarge = inspect("large.db", 0);

    std::printf("Medians of %d, in seconds: floor %.2f; 10,000 employees %.2f; 100,000 employees %.2f, on PostgreSQL "
                "%.2f, under Xvfb %.2f; preview %.2f\n",
                rounds, floor.median(), small.median(), large.median(), postgresql.median(), onScreen.median(),
                ofSmall.preview.median());
    report("100,000 employees / floor", large.median() / floor.median(), 5.5);
    report("100,000 employees / 10,000 employees", large.median() / small.median(), 12);
    report("Peak memory of any run, MB", childrenPeakMegabytes(), 400);
    // The small run's count is itself the limit: one request more for ten times the employees is
    // already too many.
    report("Requests for 100,000, against those for 10,000", double(ofLarge.requests), double(ofSmall.requests));
    report("PostgreSQL / SQLite", postgresql.median() / large.median(), 2);
    report("Under Xvfb / no display", onScreen.median() / large.median(), 1.5);
    report("Preview of 10,000 rows / run of 10,000 employees", ofSmall.preview.median() / small.median(), 4);
}

} // namespace

int main(int argc, char** argv)
{
    const Application application(argc, argv);
    try {
        // The databases and the output files are named relative to this folder, so it must be
        // current before anything is measured.
        if (argc != 2 || !QDir::setCurrent(argv[1]))
            throw Error("Run scripts/bench instead");
        measure();
        return EXIT_SUCCESS;
    } catch (const Error& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
