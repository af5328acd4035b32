/*
 * Runs the engine from end to end and compares what it writes: the lines of the bank file, the
 * error file, the work files, the control table TblCntmg and the listing. A test describes the
 * file with layout(), adjusts the data with sql() and calls run(), which returns the lines or
 * throws when the run is refused. Hooks on the server make a request fail or stop the run halfway.
 * Engine, data and progress window live through a whole test, so a second run also shows whether
 * anything of the first one leaks into it.
 */
#include "engine/EngineTest.h"
#include "platform/Controls.h"

#include <QDir>
#include <QLabel>

namespace tarquil {
namespace {

class RunTest : public EngineTest {
protected:
    /// A header of employees, records and lines; the details' sequence and identification; a trailer's last employee.
    void countingLayout(const QString& header = "nro_iddo = 'S'")
    {
        // With these settings a field is written without padding and followed by a space, so the
        // widths do not show: counts of 3, 5 and 5 come out as "3 5 5 ".
        layout("tip_file = 'D', sep_file = 'E', " + header,
               {"1 CE 9", "1 CR 9", "1 NL 9", "2 SE 12", "2 NI 15", "3 NI 15"});
    }
};

TEST_F(RunTest, TakesTheAccountsOpenedOrTheContractsEndedInThePeriod)
{
    // Ten places, aligned left and filled with '_': 43000111 becomes "43000111__", while
    // 900000000000010 is cut to "9000000000".
    layout({}, {"2 NI 10 I _"});
    // The period ends at midnight on the 31st, so an account opened one second later is left out.
    // Contract 7 ends within the period but has a lower-case 'i' in ind_acti, and must not appear
    // among the ended contracts.
    sql("update nm_cuent set fec_inic = '2026-01-31 00:00:01' where nro_cont = '2';\n"
        "update nm_contr set ind_acti = 'i', fec_deja = '2026-01-10 00:00:00' where nro_cont = '7'");
    EXPECT_THAT(run(), ElementsAre("1000000001", "1000000003", "43000111__", "9000000000"));
    // The caption counts the employees selected, not those written: eight selected, four lines.
    EXPECT_EQ(caption, " Selección de Empleados (8 Reg.) ");
    data.gSmTipArch = taRetiro;
    EXPECT_THAT(run(), ElementsAre("1000000005", "1000000006"));
    EXPECT_EQ(column(engine->TblCntmg, "NRO_CONT"), "5,6");
    EXPECT_EQ(readFile(workPath("VQuorbel.tmp")), readFile(pathToSave));
}

TEST_F(RunTest, TheEmployeeKeepsTheirIdentityWithoutAGuardian)
{
    layout({}, {"2 NI 10 I _"});
    EXPECT_THAT(run("c.nro_cont = '4'"), ElementsAre("43000111__"));
    // The changes add up, each applied over the one before. The third therefore puts the
    // guardian's code back, which leaves the lower-case flag as the sole reason to keep the
    // employee's own number.
    for (const char* change : {"update nm_dsusp set cod_tuto = -1", "update nm_dsusp set cod_tuto = 5",
                               "update nm_dsusp set cod_tuto = 43000111, ind_tuto = 's'", "delete from nm_dsusp"}) {
        sql(change);
        EXPECT_THAT(run("c.nro_cont = '4'"), ElementsAre("1000000004")) << change;
    }
}

TEST_F(RunTest, TheTotalsCountExactlyTheRecordsWritten)
{
    countingLayout();
    // Both employees fail while their line is being built, because an empty rel_empl cannot be
    // read as a number.
    sql("update bi_emple set tip_docu = 'V', rel_empl = '' where cod_empl in (1000000002, 900000000000010)");
    failRequestsWith("AND COD_SUCU = 20"); // The guardian's listing row, after its line was built.

    // Header, three details and trailer make 5 records and 5 lines. Failed employees use up no
    // sequence number, so 1000000003 follows directly with 101, and the trailer names the last
    // employee written, not the last one tried.
    EXPECT_THAT(run(), ElementsAre("3 5 5 ", "100 1000000001 ", "101 1000000003 ", "102 43000111 ", "43000111 "));
    EXPECT_THAT(errors(), ElementsAre("ERROR: (1000000002) '' no es un número válido", "ERROR: (1000000004) caído",
                                      "ERROR: (900000000000010) '' no es un número válido"));
    // Contract 4 is marked N although its line is in the file, because its listing row failed
    // afterwards. The listing checked below lacks it for the same reason.
    EXPECT_EQ(column(engine->TblCntmg, "EST_LIQU"), "S,N,S,N,N");
    EXPECT_EQ(engine->TblCntmg.rowAt(3), (Row{1, 1000000004, "4", "N", "caído"}));
    progress.Finalizar();
    EXPECT_EQ(component<Gauge>(progress, "GBarraDeAvance").percent(), 100);
    EXPECT_EQ(component<QLabel>(progress, "LNumeroDeErroresProducidos").text(), "3");
    EXPECT_EQ(component<QLabel>(progress, "LNombreItemActual").text(), "900000000000010   Yésica Briceño Peña");
    EXPECT_EQ(column(data.cdsReporte, "Contrato"), "1,3");
}

TEST_F(RunTest, AStoppedRunWritesWhatItHad)
{
    countingLayout();
    // Starting at the largest 32-bit value shows that the sequence goes on to 2147483648 instead
    // of wrapping to a negative number.
    data.gInSecEmpl = std::numeric_limits<qint32>::max();
    // The stop arrives in the middle of the second employee's requests. That employee is still
    // finished, and the run ends before the third, so 2 of the 8 are written.
    server->onRequest = [this](const Request& request) {
        if (request.statement.contains("cod_sucu = 20"))
            progress.BDetenerProcesoClick();
    };
    EXPECT_THAT(run(), ElementsAre("2 4 4 ", "2147483647 1000000001 ", "2147483648 1000000002 ", "1000000002 "));
    EXPECT_THAT(errors(), ElementsAre(AllOf(Has("WARNING: (1) El archivo está incompleto"), Has("2 de los 8"))));

    // The hook is still in place and stops this run as well, but at its second and last row.
    EXPECT_EQ(run("c.nro_cont in ('1', '2')").first(), "2 4 4 ");
    EXPECT_THAT(errors(), IsEmpty()) << "a stop at the last row leaves nobody out";
}

TEST_F(RunTest, GroupsRecordsAndCountsTheLinesWritten)
{
    // Five records at four to a line make two lines, and the three empty places of the second are
    // filled with "000". The header counts itself too, hence 3.
    layout("reg_line = 4", {"1 NL 1 D 0", "2 SE 3 D 0"});
    EXPECT_THAT(run(), ElementsAre("3", "100101102103", "104000000000"));
    layout("reg_line = 3, tip_file = 'D', sep_file = 'C'", {"2 SE 3"});
    EXPECT_THAT(run(), ElementsAre("100 ,101 ,102 ", "103 ,104 ,0000"));
}

TEST_F(RunTest, ARunWithoutEmployeesShowsNoneOfAnEarlierRun)
{
    countingLayout();
    run();
    // The trailer must show 0 and not the last employee of the run before. Header and trailer
    // alone give 2 records and 2 lines.
    EXPECT_THAT(run("1 = 0"), ElementsAre("0 2 2 ", "0 "));
    EXPECT_THAT(errors(), ElementsAre(Has("WARNING: (1) El archivo no tiene empleados")));
}

TEST_F(RunTest, AnUnusableLayoutIsRefusedBeforeTheSaveDialog)
{
    data.gSmCodMagn = 9;
    EXPECT_EQ(FAILURE_OF(run()), "No pudo ser localizada la definición de magnetico");
    layout({}, {});
    EXPECT_EQ(FAILURE_OF(run()), "No hay registros de estructura (Nm_Deban) del archivo magnético seleccionado: 19");
    layout("reg_line = 0, nom_magn = 'Malo'", {"2 SE 3"});
    EXPECT_EQ(FAILURE_OF(run()), "El magnético 29 (Malo) debe tener al menos 1 registro por línea");
    // None of the three refusals may come after the user has been asked for a file name.
    EXPECT_THAT(saveDialogs, IsEmpty());
}

TEST_F(RunTest, ProposesOnlyTheNameAndDoesNothingWhenCancelled)
{
    // Both kinds of slash are used, and just the part after the last one may be proposed.
    layout(R"(nom_fisi = '..\../A.B.TXT')", {"2 SE 3"});
    run();
    // An empty pathToSave stands for a cancelled save dialog.
    pathToSave.clear();
    run("1 = 0");
    EXPECT_EQ(saveDialogs.back().folder + saveDialogs.back().fileName, workPath("A.B.TXT"));
    // The error file takes the proposed name up to its first dot, so A.B.TXT gives A.err, while
    // the path of the bank file stays the one chosen in the first run.
    EXPECT_EQ(engine->PathArchivoErrores(), workPath("A.err"));
    EXPECT_EQ(engine->PathArchivoMagnetico(), path("banco.txt"));
    // Five lines are those of the first run. The cancelled one selects nobody and would have left
    // none.
    EXPECT_EQ(readTextFile(workPath("VQuorbel.tmp")).lines.size(), 5);
}

TEST_F(RunTest, AFailureOfTheRunStillWritesTheLinesBuilt)
{
    // Record 7 does not exist, so the employee fails. The header's 0 fills its single place, but
    // the trailer's 0 needs a second character and has no fill for it, so just the trailer fails.
    layout("reg_repi = 7", {"1 CE 1", "3 CE 2"});
    EXPECT_THAT(run("c.nro_cont = '1'"), ElementsAre("0"));
    EXPECT_THAT(errors(),
                ElementsAre("ERROR: (1000000001) La descripción del registro 7 no existe.",
                            "ERROR: (1) El campo 2 del registro 3 no tiene carácter de relleno o justificación",
                            Has("El archivo no tiene empleados")));
    // Working through the records sets a filter on QryNmDeban, which has to be cleared even when
    // the run fails.
    EXPECT_EQ(engine->QryNmDeban.filter(), "");
}

TEST_F(RunTest, AFullDiskLeavesEveryPreviousFile)
{
    // The 9000 places of the header make the bank file too big for either limit below.
    layout({}, {"1 VF 9000 I S", "2 SE 3"});
    run();
    const auto files = [&] {
        return QList{readFile(pathToSave), readFile(workPath("VQuorbel.tmp")), readFile(workPath("VQuorbel.lst"))};
    };
    const auto before = files();
    {
        // The limit belongs to this object, so the braces end it before the files are read and
        // compared.
        const FullDisk disk(3);
        EXPECT_EQ(FAILURE_OF(run("c.nro_cont = '1'")), "No se generaron registros. El archivo no se generó");
    }
    EXPECT_THAT(errors(), ElementsAre(Has("ERROR: (1) No se pudo escribir el archivo")));
    EXPECT_EQ(files(), before);
    {
        const FullDisk disk(5000);
        EXPECT_THAT(FAILURE_OF(run("c.nro_cont = '1'")), Has("No se pudo escribir el archivo " + pathToSave));
    }
    // Just the bank file is compared this time, not the two work files.
    EXPECT_EQ(files()[0], before[0]);
}

TEST_F(RunTest, WithinARunNoRequestIsSentTwiceAndNoAnswerOutlastsIt)
{
    layout({}, {"2 NS 13 I _", "2 SR 5 I _"});
    select();
    // Cleared after select(), so that the requests made by Magnetico() are the ones counted.
    server->requests.clear();
    progress.Inicializar(8, true);
    engine->Magnetico();
    // A set drops duplicates, so equal sizes mean that no request was repeated.
    EXPECT_EQ(QSet<Request>(server->requests.begin(), server->requests.end()).size(), std::ssize(server->requests));

    // Changes names, file settings and fill character at once. An answer kept from the run before
    // would bring back an old value in the expected line.
    sql(R"(update nm_entid set nom_enti = 'Nueva';
           update nm_surel set cod_rela = 'N';
           update nm_caban set tip_file = 'D', sep_file = 'P';
           update nm_deban set car_rell = '"')");
    EXPECT_THAT(run(), testing::Each(R"("Nueva";"N";)"));
}

TEST_F(RunTest, AQuoteInTheEntityTypeStaysData)
{
    // A doubled quote in SQL is one quote in the data, so both tables hold B'N. The branch is
    // found only if the engine quotes that value again in its own request.
    sql("update nm_cuent set tip_enti = 'B''N';\nupdate nm_entid set tip_enti = 'B''N' where tip_enti = 'BAN'");
    layout({}, {"2 NS 6"});
    EXPECT_THAT(run("c.nro_cont = '1'"), ElementsAre("Centro"));
}

TEST_F(RunTest, TracesItsSteps)
{
    layout({}, {"2 SE 3"});
    data.gBvDevLog.SetDebugMode(true);
    // Contract 1 is written and contract 7 is turned down, so the trace covers both courses.
    run("c.nro_cont in ('1', '7')");
    // The clock stands still, so the time prefix is constant and can be removed. The first line of
    // the log is left out of the comparison.
    EXPECT_EQ(
        splitLines(data.gBvDevLog.GetLog().remove("[CLI 09:05:03] ")).mid(1),
        (QStringList{"Entra a: TDtmMgEngine.Magnetico", "FPathArchivoMagnetico = " + pathToSave,
                     "Entra a:TDtmMgEngine.ProcesarInfo", "Entra a: TDtmMgEngine.IterarEmpleados",
                     "Entra a TDtmMgEngine.ProcesarRegistro = 2", " Filtro aplicado: QryNmDeban.Filter = ord_regi = 2",
                     "QryNmDeban.RecordCount = 1", "Registro no cumple con condiciones = 1000000007 - 7",
                     "Comienza a iterar QryCtaReg. Registros = 1", "QryNmCabanREG_REPI = 2", "...QryCtaRegORD_REGI = 2",
                     "", "Entra a TDtmMgEngine.ExtraerEmpleados. registros por linea = 1", "pSmRegistrosPorLinea= = 1",
                     "Iterando para i = 0", "Finaliza ciclo", "Archivo Magnético Guardado...! Registros = 1"}));
}

TEST_F(RunTest, TheDataModulesOtherServicesWork)
{
    select("c.nro_cont = '7'");
    EXPECT_EQ(data.QryEmpleados.DtfNmbEmpresa.toText(), "Textiles del Río Claro S.A.S.");
    EXPECT_EQ(server->requests.back().provider, "DtsPEmpleados") << "no residence, so no municipality is asked for";

    engine->QryNoInclud.load(database->run("select * from nm_contr where nro_cont = '7'"));
    EXPECT_EQ(engine->QryNoInclud.DtfNmbEmpleado.toText(), "Quiñones Marín Óscar");

    // Three rows that differ in company or state. Just the one of company 1 with state N may go,
    // and each of the others shows that one of those conditions is kept.
    sql(R"(insert into nm_chegi values (1, 7, 'a', '2026-01-01 00:00:00', '2026-01-31 00:00:00', 'N'),
               (1, 7, 'a', '2026-01-01 00:00:00', '2026-01-31 00:00:00', 'P'), (2, 7, 'a', '2026-01-01 00:00:00', '2026-01-31 00:00:00', 'N'))");
    data.BorrarChegi(7, "a", data.gDtFecInic, data.gDtFecFina);
    EXPECT_EQ(database->run("select cod_empr, est_cheq from nm_chegi").rows, (QList<Row>{{1, "P"}, {2, "N"}}));
}

} // namespace
} // namespace tarquil
