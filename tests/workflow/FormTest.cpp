/*
 * Works the data entry form by keyboard and mouse and checks how its inputs, look-ups, selection
 * and run depend on one another. The codes form a cascade of type, entity, branch and layout, in
 * which each opens the next. SpdBtnSeleccion validates the inputs and leaves data entry, VLDBQbe1
 * selects employees, BitBtnAcepta writes the file, and SpdBtnDatos goes back. Messages are taken
 * inside the tests, because any left over fails the fixture's TearDown.
 */
#include "platform/Application.h"
#include "support/Criteria.h"
#include "workflow/WorkflowTest.h"

#include <QComboBox>
#include <QTableView>

namespace tarquil {
namespace {

using testing::UnorderedElementsAre;

// Helpers that turn the state of the cascade into short values, so that one comparison covers
// several widgets.
class FormTest : public WorkflowTest {
protected:
    /// A letter for each input of the cascade that is enabled: type, entity, branch, layout.
    QString enabledInputs()
    {
        QString letters;
        // The letters come out in this order whichever input was opened first, so "TEB" means that
        // all but the layout are enabled.
        for (const auto& [letter, edit] :
             {std::pair('T', "EdtTipEnti"), {'E', "EdtCodenti"}, {'B', "EdtCodSucu"}, {'L', "EdtCodMagn"}}) {
            if (the(edit).isEnabled())
                letters += letter;
        }
        return letters;
    }

    // The names shown for entity, branch and layout, in that order.
    QStringList names() { return {textOf("EdtNomEnti"), textOf("EdtNomSucu"), textOf("EdtNomMagn")}; }
};

TEST_F(FormTest, EachCodeShowsItsNameAndOpensTheNext)
{
    EXPECT_EQ(textOf("EdtFecAbon"), "02/01/2026");
    // Each step is the edit, the text, the inputs then enabled and the message. They run on one
    // form, so each builds on the one before. 32768 is one more than a signed 16-bit number holds,
    // and 65543 is 65536 + 7, which would pass for entity 7 if it were cut to 16 bits.
    const std::array<const char*, 4> steps[] = {
        {"EdtTipEnti", "BAN", "TE", ""},
        {"EdtCodenti", "99", "TEB", ""},
        {"EdtCodenti", "7", "TEB", ""},
        {"EdtCodSucu", "20", "TEBL", ""},
        {"EdtCodMagn", "x", "TEBL", "Código de Magnetico no Válido"},
        {"EdtCodSucu", "32768", "TEB", "Código de Sucursal no Válido"},
        {"EdtCodenti", "65543", "TE", "Código de Entidad no Válido"},
        {"EdtTipEnti", " ", "T", ""},
    };
    for (const auto& [edit, text, enabled, message] : steps) {
        type(edit, text);
        EXPECT_EQ(enabledInputs(), enabled) << text;
        // With no message the list joins to an empty string, which matches the "" in the table.
        EXPECT_EQ(takeMessages().join(u'|'), message);
    }

    fillForm();
    EXPECT_THAT(names(), ElementsAre("Banco del Páramo", "Páramo Centro", "Cuentas, ancho fijo"));
    type("EdtCodenti", "");
    // Both codes below the entity are emptied while all four inputs stay enabled. The three texts
    // are joined, so "TEBL" alone means that the two edits are blank.
    EXPECT_EQ(textOf("EdtCodSucu") + textOf("EdtCodMagn") + enabledInputs(), "TEBL");
}

TEST_F(FormTest, APickerFillsItsOwnEditUnlessItIsCancelled)
{
    for (const auto& [picker, key] : {std::pair("VlFecha2", Qt::Key_Return), std::pair("VlFecha3", Qt::Key_Escape)}) {
        // Queued before the click so that the keys arrive once the calendar is open. Down moves
        // one week, from 02/01 to 09/01; Return takes that day and Escape drops it.
        QTimer::singleShot(0, [key = key] {
            QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), key);
        });
        the<QAbstractButton>(picker).click();
    }
    EXPECT_THAT((QStringList{textOf("EdtFecInic"), textOf("EdtFecFina"), textOf("EdtFecAbon")}),
                ElementsAre("02/01/2026", "09/01/2026", "02/01/2026"));
}

TEST_F(FormTest, ValidationNamesTheFirstWrongInputAndStaysInDataEntry)
{
    // Each case is the edit to spoil, its text and the message. Later inputs are valid when an
    // earlier one is tested, and texts such as "' or ''='" must be looked up as plain values and
    // not found.
    const std::array<const char*, 3> cases[] = {
        {"EdtFecInic", "31/02/2026", "Fecha Inicial no Válida"},
        {"EdtFecFina", "", "Fecha Final no Válida"},
        {"EdtFecAbon", "'; drop", "Fecha de Abono no Válida"},
        {"EdtFecFina", "31/12/2025", "Rango de Fecha Invalido"},
        {"EdtTipEnti", "", "Tipo de Entidad no Válido"},
        {"EdtTipEnti", "' or ''='", "Entidad no Existe en Maestro de Entidades"},
        {"EdtCodenti", "", "Código de Entidad no Válido"},
        {"EdtCodSucu", "", "Código de Sucursal no Válido"},
        {"EdtCodSucu", "1", "Sucursal no Existe en Maestro de Entidades"},
        {"EdtCodMagn", "", "Código de Magnético no Válido"},
        {"EdtCodMagn", "3", "Magnético no Existe en Maestro de Magnéticos"},
        {"EdtSecEmpl", "1 or 1", "Secuencial de Empleados no Válido"},
        {"EdtSecEmpl", "-3", "Secuencial de Empleados no Válido"},
    };
    for (const auto& [edit, text, message] : cases) {
        // Refills every input, so that no case inherits the wrong value of the one before.
        fillForm();
        type(edit, text);
        click("SpdBtnSeleccion");
        EXPECT_THAT(takeMessages(), ElementsAre(message));
        // The wrong text stays in place for the user to correct.
        EXPECT_EQ(textOf(edit), text);
        EXPECT_FALSE(the("BitBtnAcepta").isEnabled() || the<QAbstractButton>("SpdBtnSeleccion").isChecked());
    }
}

TEST_F(FormTest, ValidationAsksAfreshAndShowsTheNamesItFound)
{
    // The row with branch 0 carries the name of the entity itself. Branch 10 is left out on
    // purpose, so the first validation finds entity COR 7 but not its branch.
    sql(R"(insert into nm_entid values (1, 'COR', 7, 0, 'Corporación');
           update nm_caban set tip_enti = 'COR', nom_magn = 'Otro' where cod_magn = 2)");
    fillForm("2");
    type("EdtTipEnti", "COR");
    type("EdtSecEmpl", "0");
    click("SpdBtnSeleccion");
    EXPECT_THAT(takeMessages(), ElementsAre("Sucursal no Existe en Maestro de Entidades"));
    EXPECT_EQ(textOf("EdtNomSucu"), "");

    sql("insert into nm_entid values (1, 'COR', 7, 10, 'Nueva')");
    // Nothing is typed again, so the new branch is found only if validation queries the database
    // rather than trusting what it knew. No message follows either, which also shows that a
    // sequence of 0 is accepted.
    click("SpdBtnSeleccion");
    EXPECT_THAT(names(), ElementsAre("Corporación", "Nueva", "Otro"));
}

TEST_F(FormTest, TheLookUpsListOnlyTheCompanysEntitiesAndTheirBranches)
{
    // Renames the other company's entities, so that one of them in a list would be recognised by
    // its name.
    sql("update nm_entid set nom_enti = 'Ajeno' where cod_empr = 2");
    const auto listedBy = [this](const QString& button) {
        QStringList names;
        click(button, {[&](QDialog& lookUp) {
                  // The name is in the last column, whatever keys a look-up shows before it.
                  const QAbstractItemModel& rows = *component<QTableView>(lookUp, "DBGrid1").model();
                  for (int row = 0; row < rows.rowCount(); ++row)
                      names << rows.index(row, rows.columnCount() - 1).data().toString();
              }});
        return names;
    };
    fillForm();
    EXPECT_THAT(listedBy("VPFldtipcod_enti"), UnorderedElementsAre("Banco del Páramo", "Banco de la Bahía"));
    EXPECT_THAT(listedBy("VPFldcod_sucu"), UnorderedElementsAre("Páramo Centro", "Páramo Las Peñas"));
}

TEST_F(FormTest, TheSelectionAndTheFileFollowTheInputsAsTheyNowStand)
{
    sql("update nm_cuent set tip_enti = 'COR' where nro_cont = '7'");
    selectEverybody();
    // The selection made after the changes below gets nothing but Enter. Were this criterion or
    // the old inputs still in force, the count of 7 would not come out.
    click("VLDBQbe1", {[](QDialog& criteria) {
              addCriterion(criteria, "Centro de Costo", "Igual a", "0");
              pressEnter(criteria);
          }});

    click("SpdBtnDatos");
    type("EdtFecFina", "01/01/2026");
    type("EdtSecEmpl", "42");
    click("SpdBtnSeleccion");
    click("VLDBQbe1", {pressEnter});
    EXPECT_THAT(the<QGroupBox>("GRpBoxSeleccion").title(), Has("(7 Reg.)")) << "all that are open on the payment date";
    click("BitBtnAcepta");
    // Seven are selected, but the range is now the single day 01/01/2026, so one employee is
    // written between the first and last lines. The new sequence 42 appears in that line padded to
    // 000042.
    EXPECT_THAT(readTextFile(pathToSave).lines, ElementsAre(testing::_, Has("2000042CC000001000000001"), testing::_));
}

TEST_F(FormTest, ACompanyChangeReturnsToAnEmptyDataEntry)
{
    selectEverybody();
    // Once a selection is made, the codes are locked until SpdBtnDatos returns to data entry.
    EXPECT_EQ(enabledInputs(), "");
    click("BitBtnAcepta");
    click("SpdBtnDatos");
    EXPECT_EQ(enabledInputs(), "TEBL");
    click("SpdBtnSeleccion");

    // Down picks the next company in the list. The codes of the old one mean nothing there, so
    // they are emptied and only the type stays open.
    QTest::keyClick(&the("cmbEmpresa"), Qt::Key_Down);
    EXPECT_EQ(Application::tag(), 2);
    EXPECT_EQ(textOf("EdtTipEnti") + textOf("EdtCodenti") + enabledInputs(), "T");
    EXPECT_FALSE(the("BitBtnAcepta").isEnabled() || the("VLDBQbe1").isEnabled());

    fillForm();
    type("EdtCodSucu", "30");
    type("EdtCodMagn", "1");
    click("SpdBtnSeleccion");
    click("VLDBQbe1", {pressEnter});
    click("BitBtnAcepta");
    EXPECT_THAT(readTextFile(pathToSave).lines,
                ElementsAre("000002000000001Castaño Mejía Jesús           004430000017"));

    click("Lblcod_enti");
    EXPECT_THAT(
        takeMessages(),
        ElementsAre(
            "Programa: no está instalado\nLlave de origen: cod_enti;tip_enti\nLlave de destino: cod_enti;tip_enti"));
}

TEST_F(FormTest, AFailedCompanyChangeCannotRunTheOldSelection)
{
    selectEverybody();
    // Makes every call to the server throw, so the change of company fails halfway. The old
    // selection must be given up anyway, or the button would write company 1's employees.
    server->onCall = [](VariantArray&) -> Variant { throw Error("caído"); };
    QTest::keyClick(&the("cmbEmpresa"), Qt::Key_Down);
    EXPECT_THAT(takeMessages(), ElementsAre("caído"));
    EXPECT_FALSE(the("BitBtnAcepta").isEnabled());
}

TEST_F(FormTest, QuotesInTheTypeAndTheDataAreOnlyText)
{
    // The doubled quotes store the type as ':a, which holds both a quote, the end of a text in
    // SQL, and a colon, the start of a placeholder.
    for (const char* table : {"nm_entid", "nm_caban", "nm_cuent"})
        sql(QString("update %1 set tip_enti = ''':a' where tip_enti = 'BAN'").arg(table));
    sql("update bi_emple set ape_empl = ''');drop table x;--' where cod_empl = 1000000001");
    fillForm();
    type("EdtTipEnti", "':a");
    // Enter takes the row at hand, so the odd type also passes through the look-ups and back into
    // the edits.
    for (const char* button : {"VPFldtipcod_enti", "VPFldcod_sucu", "VPFldcod_magn"})
        click(button, {pressEnter});
    click("SpdBtnSeleccion");
    click("VLDBQbe1", {pressEnter});
    click("BitBtnAcepta");
    EXPECT_THAT(readTextFile(pathToSave).lines,
                AllOf(testing::SizeIs(7), testing::Contains(Has("');drop table x;--"))));
}

TEST_F(FormTest, TabGoesThroughTheInputsInReadingOrder)
{
    fillForm();
    window->activateWindow();
    // Without an active window there is no focus widget to send the keys to, so the test cannot go
    // on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
    the("cmbEmpresa").setFocus();
    QStringList visited;
    // Eighteen Tabs for the eighteen names below. The codes were filled in first because a
    // disabled input is passed over, as BitBtnAcepta still is. Of the radio buttons for the kind
    // of run only the checked one is a stop.
    while (visited.size() < 18) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(u' '),
              "EdtFecInic VlFecha1 EdtFecFina VlFecha2 EdtFecAbon VlFecha3 EdtSecEmpl RadInscripcion "
              "EdtTipEnti EdtCodenti VPFldtipcod_enti EdtCodSucu VPFldcod_sucu EdtCodMagn VPFldcod_magn "
              "SpdBtnDatos SpdBtnSeleccion BitBtnListado");
}

} // namespace
} // namespace tarquil
