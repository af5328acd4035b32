/*
 * Drives the component library from outside, through functions resolved by name at run time and,
 * in the last test, through the shell that hosts it. The fixture prepares the demo data, and its
 * load() signs on with fixed strings that the tests later find again in the library's shared
 * variables. What a load leaves behind is reached through the returned handle and Application.
 * TearDown calls the unload export first and only then releases the library, since the export's
 * code lives in it.
 */
#include "platform/Application.h"
#include "shell/ShellWindow.h"
#include "suite/Ugnproce.h"
#include "support/DatabaseTest.h"

#include <QProcess>

namespace tarquil {
namespace {

// The one name serves both as the symbol to look up and as the declaration whose pointer type the
// result takes. It reads the fixture's library member, so it works only inside the fixture and its
// tests.
#define EXPORTED(name) reinterpret_cast<decltype(&::name)>(library.resolve(#name))

class ExportsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemo();
    }
    void TearDown() override
    {
        // Called even after a test that loaded nothing, so the export must accept that.
        // QLibrary::resolve loads the library first if it is not in memory.
        EXPORTED(VOpUnLoadDll)();
        // Qt shares one handle. Left loaded, it would be closed under a later test by that test's shell.
        library.unload();
    }

    quint32 load(const char16_t* company, const char16_t* params = nullptr, const char16_t* version = nullptr)
    {
        return EXPORTED(VOpLoadDll)(this, u"sqlite", u"alias", u"servidor", u"auxiliar", nullptr, company, params,
                                    version);
    }

    QLibrary library{QCoreApplication::applicationDirPath() + "/CTarquil.ovtr"};
};

TEST_F(ExportsTest, TheLibraryExportsTwelveFunctionsAndLinksNoDatabaseOrAllocator)
{
    const auto outputOf = [&](const QString& tool, const QStringList& options) {
        QProcess process;
        process.start(tool, options + QStringList{library.fileName()});
        process.waitForFinished();
        return QString(process.readAll()).simplified();
    };
    // nm sorts by name, and in the C.UTF-8 locale that main sets, capitals come before small
    // letters. An added export therefore has to be inserted here at its sorted place.
    EXPECT_EQ(outputOf("nm", {"--dynamic", "--defined-only", "--just-symbols"}),
              "CambiarAltura CambiarTamano CambiarTamanoW VOpLoadDll VOpLoadDllW VOpUnLoadDll getServerGuidNet "
              "getServerGuidNetW getServerNameNet getServerNameNetW getServerPublicT getServerPublicTW");
    EXPECT_THAT(outputOf("ldd", {}), AllOf(Has("Qt6Widgets"), Not(Has("Qt6Sql")), Not(Has("sqlite")), Not(Has("libpq")),
                                           Not(Has("mimalloc"))));
    EXPECT_THAT(readFile(library.fileName()), Has("Generación de Magnético Incripción de Cuentas"));
}

TEST_F(ExportsTest, TellsTheServersIdentityWithoutALoad)
{
    const auto both = [](auto copyOf, auto constantOf) {
        // The first function of each pair hands over memory that the caller must release with
        // free; the second lends a constant through its argument.
        const std::unique_ptr<char16_t, decltype(&std::free)> copy(copyOf(), std::free);
        const char16_t* constant = nullptr;
        EXPECT_EQ(constantOf(&constant), constantOf(nullptr));
        EXPECT_EQ(QStringView(copy.get()), QStringView(constant));
        return QString::fromUtf16(constant);
    };
    EXPECT_EQ(both(EXPORTED(getServerGuidNet), EXPORTED(getServerGuidNetW)), "{BE94E264-1187-4D70-898B-9487881999E8}");
    EXPECT_EQ(both(EXPORTED(getServerNameNet), EXPORTED(getServerNameNetW)), "VTarquilBD.VTarquil");
    EXPECT_THAT(both(EXPORTED(getServerPublicT), EXPORTED(getServerPublicTW)).toStdString(),
                testing::MatchesRegex("[0-9a-f]{16}"));
}

TEST_F(ExportsTest, ALoadStoresTheSignOnAndReplacesAnEarlierOne)
{
    const quint32 first = load(u"2", u"01 \"AND a=1\"", u"7.2;2024;x");
    EXPECT_EQ(Application::tag(), 2);
    EXPECT_THAT((QStringList{gStProtocolo, gStAliasCnx, gStParSrv, gStCodiUsua, gStParHpv, gSlParams.join(u'|'),
                             gStVersionCliente, gStFechaCliente}),
                ElementsAre("sqlite", "alias", "servidor", "auxiliar", "AND a=1", "01", "7.2", "2024;x"));

    // No company falls back to 1, and a version without a semicolon leaves the date empty. In the
    // first load the split was at the first semicolon only: "7.2;2024;x" gave "7.2" and "2024;x".
    const quint32 second = load(nullptr, u"  ", u"7.3");
    EXPECT_EQ(Application::tag(), 1);
    EXPECT_THAT((QStringList{gStParHpv, gSlParams.join(u'|'), gStVersionCliente, gStFechaCliente}),
                ElementsAre("  ", "01", "7.3", ""));
    EXPECT_EQ(Application::windowOf(first), nullptr);
    EXPECT_FALSE(Application::windowOf(second)->isVisible());
}

TEST_F(ExportsTest, ResizesOnlyWhatIsLoaded)
{
    EXPORTED(CambiarTamano)(1, 1);
    EXPORTED(CambiarAltura)(1);
    const QWidget* form = Application::windowOf(load(u"1"));
    EXPORTED(CambiarTamanoW)(u"800", u"600");
    EXPORTED(CambiarAltura)(500);
    // The height "80x" is no number, so the call throws before the width 900 is applied: the size
    // stays 800 from the text call by 500 from CambiarAltura.
    EXPECT_THROW(EXPORTED(CambiarTamanoW)(u"900", u"80x"), Error);
    EXPECT_EQ(form->size(), QSize(800, 500));
}

TEST_F(ExportsTest, TheShellLoadsAndUnloadsAgainAndAgainLeavingNothing)
{
    EXPECT_THAT(FAILURE_OF(ShellWindow({signOn}, *server, "Nada.ovtr")), Has("No se pudo cargar el módulo"));
    for (int round = 0; round < 5; ++round) {
        // A load that fails comes before a good one in each round, so leftovers of a failed start
        // would spoil the next shell or show up among the widgets counted at the end.
        EXPECT_EQ(FAILURE_OF(ShellWindow({signOn, "1 or 1"}, *server)), "La empresa 1 or 1 no existe");
        ShellWindow window({signOn}, *server);
        window.resize(1000, 700);
        window.show();
        EXPECT_EQ(component<QWidget>(window, "FrmTarquil").size(), window.size());
    }
    EXPECT_THAT(QApplication::allWidgets(), IsEmpty());
}

} // namespace
} // namespace tarquil
