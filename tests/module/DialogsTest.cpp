/*
 * Covers the lookup dialog, which is described by a button and hands the chosen row back in it,
 * and the binder that ties labels to programs named by the server. The dialog is modal, so each
 * test passes handlers that act as the user while CapturarLupa() is waiting. Binder tests fill the
 * session globals first, let the fake server edit the call's arguments, then click the labels and
 * read the messages.
 */
#include "module/DLLUFORM.h"
#include "module/uTbvPermisosLabels.h"
#include "suite/Ugnproce.h"
#include "support/Criteria.h"
#include "support/DatabaseTest.h"

#include <QLabel>
#include <QTest>

namespace tarquil {
namespace {

class LookUpDialogTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemo();
        button.Servidor = &connection;
        button.SQL = QStringList{"select cod_mpio, nom_mpio from gn_divip"};
        // The blanks and the mixed case are deliberate, as names are matched without regard to
        // either. The order here is the order of Valores, name before code, whatever the order of
        // the query's columns.
        button.Variables = QStringList{" Nom_Mpio", "cod_mpio"};
        button.Titulos = QStringList{"Código", "Nombre"};
    }

    // Takes one handler for each dialog expected, in the order they open, and tells whether a row
    // was chosen.
    bool look(const std::vector<Answer>& answers)
    {
        bool chosen = false;
        EXPECT_TRUE(answering([&] { chosen = dialog.CapturarLupa(button); }, answers));
        return chosen;
    }

    void press(const QString& name) { component<QAbstractButton>(dialog, name).click(); }

    TVPField button;
    TCaptura dialog;
    // These references are looked up inside dialog, which therefore has to be declared before
    // them.
    QLineEdit& search = component<QLineEdit>(dialog, "edtBusqueda");
    QTableView& grid = component<QTableView>(dialog, "DBGrid1");
};

TEST_F(LookUpDialogTest, SearchesAsTheUserTypes)
{
    // An unusable date format, set to see that opening the dialog puts dd/MM/yyyy back, as checked
    // further down.
    formats().shortDate = " ";
    EXPECT_TRUE(look({[&](QDialog&) {
        EXPECT_EQ(component<QLabel>(dialog, "LblVersion").text(), "Versión 26.0 2026");
        EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal), "Nombre");
        // The first column holds numbers, so the x is refused and the search reads 360, which
        // moves the grid to the third row.
        QTest::keyClicks(&search, "36x0");
        EXPECT_EQ(search.text(), "360");
        EXPECT_EQ(grid.currentIndex().row(), 2);

        // Searching by another column starts from an empty text.
        component<QComboBox>(dialog, "CmbCampos").setCurrentIndex(1);
        EXPECT_EQ(search.text(), "");
        component<QLineEdit>(dialog, "edtValor").setText("bog");
        press("SpeedButton1");
        press("Siguiente");
        QTest::keyClick(&search, Qt::Key_Return);
    }}));
    EXPECT_THAT(button.Valores, ElementsAre("Bogotá", "1"));
    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_EQ(formats().shortDate, "dd/MM/yyyy");

    // Escape returns false and leaves the values of the previous choice in the button.
    EXPECT_FALSE(look({[&](QDialog&) { QTest::keyClick(&search, Qt::Key_Escape); }}));
    EXPECT_THAT(button.Valores, ElementsAre("Bogotá", "1"));
    EXPECT_TRUE(look({[&](QDialog&) {
        // visualRect() gives viewport coordinates, so the clicks are sent to the viewport and not
        // to the grid.
        const QPoint second = grid.visualRect(grid.model()->index(1, 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, second);
    }}));
    EXPECT_THAT(button.Valores, ElementsAre("Medellín", "1"));
}

TEST_F(LookUpDialogTest, AsksForCriteriaFirstWhenTheButtonSaysSo)
{
    // With this Tag a criteria dialog opens before the lookup, so each look() needs two handlers.
    // Rejecting the criteria still opens the lookup, but with nothing to accept.
    button.Tag = 1;
    look({&QDialog::reject, [&](QDialog&) { EXPECT_FALSE(component<QWidget>(dialog, "BitBtnAceptar").isEnabled()); }});
    const auto narrow = [](QDialog& criteria) {
        // "GÜ" has to find Itagüí, so letter case is ignored for accented letters as well.
        addCriterion(criteria, "Nombre", "Contiene", "GÜ");
        criteria.accept();
    };
    look({narrow, [&](QDialog&) { press("BitBtnAceptar"); }});
    EXPECT_THAT(button.Valores, ElementsAre("Itagüí", "360"));
}

TEST_F(LookUpDialogTest, ReportsAButtonThatIsBadlyDefined)
{
    const Answer accept = [&](QDialog&) { press("BitBtnAceptar"); };
    // The blank second line is reported by its one-based number. The dialog can still be accepted,
    // but Valores then holds a lone "0".
    button.Variables = QStringList{"cod_mpio", " ", "nom_mpio"};
    EXPECT_TRUE(look({accept}));
    EXPECT_THAT(takeMessages(), ElementsAre("[Error en VARIABLES][Linea (2) vacia ]"));
    EXPECT_THAT(button.Valores, ElementsAre("0"));

    // One title for two columns: the second is offered under its field name, NOM_MPIO.
    button.Variables = QStringList{"nada"};
    button.Titulos = QStringList{"Código"};
    EXPECT_TRUE(look({accept}));
    EXPECT_EQ(component<QComboBox>(dialog, "CmbCampos").itemText(1), "NOM_MPIO");
    const QString titles = "[Error en TITULOS][Falta definicion de titulos]";
    EXPECT_THAT(takeMessages(), ElementsAre(titles, titles, Has("no se encontró el campo 'NADA'")));

    // The query fails before any dialog opens, so no handler is needed.
    button.SQL = QStringList{"select * from nada"};
    EXPECT_THAT(FAILURE_OF(dialog.CapturarLupa(button)), Has("Falta una tabla"));
}

class LabelBinderTest : public DatabaseTest {
protected:
    TFrmFormaProcesos form;
    TVInfoAyuda help;
    QLabel first, second;
    // Declared last and so destroyed first, while the labels it was given still exist.
    TbvPermisosLabels binder{nullptr};
};

TEST_F(LabelBinderTest, PairsLabelsWithTheServersPaths)
{
    gStCodiUsua = "U";
    gStPassUsua = "clave";
    gStCodiEmpr = "1";
    gStTipoUsuario = "T";
    // Plays the server: the user type at index 2 is replaced, and the paths come back at index 4
    // as quoted, comma-separated text, where "c d" is a single path.
    server->onCall = [](VariantArray& arguments) {
        arguments[2] = "A";
        arguments[4] = VariantArray{R"(a,"c d")"};
        return Variant();
    };
    // Setting first again replaces its entry but keeps its place, so "Uno" is sent before "Dos".
    // The keys given earlier go too, which is why its message shows just the program.
    binder.setLabel(&first, "x", "o", "d")
        .setLabel(&second, "Dos", "o", "d")
        .setLabel(&first, "Uno", "o", {})
        .AsignarPermisos(form, help);

    // The arguments as they were sent: type T and an empty last place, before the answer changed
    // both. The second joins user, password, company and type.
    EXPECT_THAT(server->calls.back().second,
                ElementsAre(VariantArray{R"("Uno","Dos")"}, "U clave 1T", "T", "U", Variant()));
    EXPECT_EQ(gStTipoUsuario, "A");
    QTest::mouseClick(&first, Qt::LeftButton);
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_THAT(takeMessages(), ElementsAre("Programa: a", "Programa: c d\nLlave de origen: o\nLlave de destino: d"));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(LabelBinderTest, ChecksBeforeCallingTheServer)
{
    QLineEdit plain;
    DataEdit aware;
    first.setObjectName("L");
    // Each step below mends the previous failure: no buddy at all, then a plain edit, then a
    // data-aware one. The last call fails because it passes a line edit where the form is
    // expected.
    binder.setLabel(&first, "p", {}, {}).SetValidaFocusControl(true);
    EXPECT_EQ(FAILURE_OF(binder.AsignarPermisos(form, help)),
              "El Label: L no tiene asignado un control en la propiedad FocusControl");
    first.setBuddy(&plain);
    EXPECT_EQ(FAILURE_OF(binder.AsignarPermisos(form, help)),
              "El Label: L no tiene asignado un DBEdit en la propiedad FocusControl");
    first.setBuddy(&aware);
    EXPECT_THAT(FAILURE_OF(binder.AsignarPermisos(plain, help)), Has("Conversión de tipo no válida"));
    EXPECT_THAT(server->calls, IsEmpty());
}

} // namespace
} // namespace tarquil
