/*
 * Takes the enrolment and withdrawal runs from the inputs to the bank file, the error report and
 * the printed listing, with the database protocol as the test parameter. A run leaves its rows in
 * VQuorbel.lst, and the listing is built from that file, not from the form, so it outlives the
 * window that made it. The texts are checked in the PDF that the preview saves.
 */
#include "platform/Packet.h"
#include "support/Criteria.h"
#include "support/Pdf.h"
#include "workflow/WorkflowTest.h"

namespace tarquil {
namespace {

class RegistrationTest : public WorkflowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { start(GetParam()); }

    QString listing(const QString& choice)
    {
        // The preview asks for a file name too, so the shared path points to the PDF for the
        // length of this method. The bank file's path returns when it ends, after the pages have
        // been read.
        const QScopedValueRollback pdf(pathToSave, path("listado.pdf"));
        const auto choose = [&](QDialog& filter) {
            clickOn(component<QWidget>(filter, choice));
            pressEnter(filter);
        };
        // Two dialogs open one after the other: the first chooses the kind of account, the second
        // is the preview.
        click("BitBtnListado", {choose, [](QDialog& preview) { clickOn(component<QWidget>(preview, "pdfButton")); }});
        return pagesOfPdf(pathToSave).join(u' ');
    }

    QString selectionCaption() { return the<QGroupBox>("GRpBoxSeleccion").title(); }
};
ON_BOTH_DATABASES(RegistrationTest);

TEST_P(RegistrationTest, EnrolsThroughLookUpsAndACriterion)
{
    const auto choose = [](const QString& name) -> Answer {
        // The name is captured by value because the answer runs after choose has returned. End
        // picks the last field to search by, which is the name.
        return [name](QDialog& lookUp) {
            QTest::keyClick(&component<QWidget>(lookUp, "CmbCampos"), Qt::Key_End);
            component<QLineEdit>(lookUp, "edtBusqueda").insert(name);
            pressEnter(lookUp);
        };
    };
    type("EdtFecInic", "1/1/2026");
    type("EdtFecFina", "31/1/2026");
    type("EdtFecAbon", "31/1/2026");
    type("EdtSecEmpl", "1");
    // Each text is just long enough to single out one row and is in small letters, so the search
    // must ignore case: "banco del" finds Banco del Páramo but not Banco de la Bahía.
    click("VPFldtipcod_enti", {choose("banco del")});
    click("VPFldcod_sucu", {choose("páramo l")});
    click("VPFldcod_magn", {choose("cuentas, con")});
    EXPECT_EQ(textOf("EdtTipEnti") + textOf("EdtCodenti") + textOf("EdtCodSucu") + textOf("EdtCodMagn"), "BAN7202");

    click("SpdBtnSeleccion");
    EXPECT_EQ(selectionCaption(), " Selección de Empleados (0 Reg.) ");
    // Both criteria must hold. "ban" has to match the stored BAN, so this comparison ignores case
    // as well.
    click("VLDBQbe1", {[](QDialog& criteria) {
              addCriterion(criteria, "Identificación", "Menor o igual que", "1000000002");
              addCriterion(criteria, "Tipo Entidad", "Igual a", "ban");
              pressEnter(criteria);
          }});
    EXPECT_EQ(selectionCaption(), " Selección de Empleados (2 Reg.) ");

    // A warning does not keep an employee out: 1000000002 is reported here and still has a line in
    // the file below.
    EXPECT_THAT(runWithErrors(), Has("WARNING: (1000000002) El campo 7 del registro 1"));
    EXPECT_THAT(readTextFile(pathToSave).lines,
                testing::UnorderedElementsAre(
                    "1;1000000001;\"María José Peña Gómez\";A;4410020031;C-010;Calle 10 # 4-21;Medellín;",
                    "1;1000000002;\"Andrés Felipe Muñoz Ríos\";C;7720045;P-020;Carrera 7 # 80-15  apto 302;Bogotá;"));
    click("BitBtnMagnetico");
    click("BitBtnRptErr");
    // The first entry is the report that runWithErrors opened, so it is skipped.
    EXPECT_THAT(opened.mid(1), ElementsAre(pathToSave, productPath("Wrk/VTarquil.ERR")));

    EXPECT_THAT(listing("RadCorriente"), AllOf(Has("Cuentas Corrientes"), Has("Muñoz"), Not(Has("Gómez"))));
    EXPECT_THAT(listing("RadTodas"), AllOf(Has("Cuentas Nuevas"), Has("Muñoz"), Has("Gómez")));
}

TEST_P(RegistrationTest, WithdrawsTheLeavers)
{
    selectEverybody();
    // Changing the kind after selecting keeps the selection; the next test does it the other way
    // round.
    click("RadRetiro");
    click("BitBtnAcepta");

    const QStringList lines = readTextFile(pathToSave).lines;
    EXPECT_THAT(lines, testing::UnorderedElementsAre("109001234567202602050010000002", Has("Argüello Díaz"),
                                                     Has("Cárdenas Patiño"), "3000004000001000001"));
    // This run had no errors, so there is no report to offer.
    EXPECT_FALSE(the("BitBtnRptErr").isEnabled());
    EXPECT_THAT(listing("RadAhorros"),
                AllOf(Has("Cuentas Retiradas"), Has("Cuentas de Ahorros"), Has("Lucía"), Not(Has("Ramón"))));
}

TEST_P(RegistrationTest, TheListingKeepsTheHeadingOfItsRun)
{
    click("RadRetiro");
    selectEverybody();
    click("BitBtnAcepta");
    // Replaces the shell with one for company 2. The listing must still show company 1, its dates
    // and its kind of run, all of which come from the saved file.
    window.emplace(Options{signOn, "2"}, *server).show();
    EXPECT_THAT(listing("RadTodas"), AllOf(Has("Textiles del Río Claro"), Has("NIT: 900123456-7"), Has("Lucía"),
                                           Has("Relación de Cuentas Retiradas - Del 01/01/2026 al 31/01/2026")));
    EXPECT_THAT(readFile(path("listado.pdf")), Has("/Subtype /Image")) << "only the run's company has a logo";

    const QString saved = workPath("VQuorbel.lst");
    const Table rows = readPacket(readFile(saved));
    // Writes back the fields and rows alone, which drops the heading that the run had stored with
    // them.
    replaceFile(saved, writePacket({rows.fields, rows.rows}));
    EXPECT_THAT(listing("RadTodas"), AllOf(Has("Lucía"), Not(Has("Cafés")), Not(Has("Nuevas")), Not(Has("1899"))))
        << "a file without its heading borrows none from the form";
}

// Where several rows match, the database may return them in any order, so the lowest key has to be
// asked for. For the town, the row ending in 0, Medellín, must win over the one ending in 9,
// Vereda, though it was inserted later.
TEST_P(RegistrationTest, OfSeveralRowsALookUpTakesTheLowestOnEitherDatabase)
{
    // Each row that is wanted comes to be stored after the others.
    sql(R"(delete from gn_divip;
           insert into gn_divip values (57, 5, 1, 9, 'Vereda'), (57, 5, 1, 0, 'Medellín');
           delete from nm_entid where cod_sucu = 0;
           insert into nm_entid values (1, 'BAN', 7, 0, 'Banco del Páramo');
           update nm_dsusp set rmt_sust = null, ind_tuto = 'N';
           insert into nm_dsusp (cod_empr, cod_empl, nro_cont, rmt_sust, ind_tuto, cod_tuto) values
               (1, 1000000004, '4', 2, 'N', 5), (1, 1000000004, '4', 1, 'S', 43000111))");
    sql("analyze"); // PostgreSQL then reads such small tables without their indexes.
    selectEverybody("2");
    // The row with branch 0 is now stored after the branches of the same entity, yet it must still
    // supply the entity's name.
    EXPECT_EQ(textOf("EdtNomEnti"), "Banco del Páramo");
    runWithErrors();
    EXPECT_THAT(readTextFile(pathToSave).lines, testing::Contains(AllOf(Has("Beatriz"), Has(";Medellín;"))));
}

} // namespace
} // namespace tarquil
