/*
 * Checks the listing that follows a run: the table in cdsReporte, the work file saved from it, and
 * the pages that frxReporte prepares. Tests change the database with sql(), call run() to fill the
 * tables, then take a document from prepare(), which is painted, exported, previewed or printed.
 * The order matters, because prepare() works on what the last run left. Page contents are read
 * back from the written PDF, JPEG and text files, or compared as pixels.
 */
#include "engine/EngineTest.h"
#include "support/Pdf.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QSpinBox>

namespace tarquil {
namespace {

class ListingTest : public EngineTest {
protected:
    /// 105 lines: two full pages and a third.
    ReportDocument longListing()
    {
        // The recursive query counts from 1 to 100, so contract '1' gets a hundred more accounts,
        // N1 to N100, on top of the five a plain run lists.
        sql(R"(with recursive c (n) as (select 1 union all select n + 1 from c where n < 100)
               insert into nm_cuent select 1, 1000000001, '1', 'BAN', 7, 99, 'AHORROS', 'N' || n, '2026-01-01 00:00:00' from c)");
        run();
        return data.frxReporte.prepare();
    }

    static QImage picture(const ReportDocument& document, const QRect& millimetres)
    {
        // Pages are painted at a fixed 4 pixels per millimetre so that two pictures can be
        // compared. A rectangle of (10, 10, 28, 20) is cut out as 112 by 80 pixels starting at
        // (40, 40).
        QImage page((document.paper * 4).toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        document.paint(painter, 0, page.rect());
        return page.copy({millimetres.topLeft() * 4, millimetres.size() * 4});
    }
};

TEST_F(ListingTest, TheWorkFileHoldsTheAccountsWritten)
{
    run("c.nro_cont = '4'");
    ClientDataSet saved;
    saved.loadFromFile(workPath("VQuorbel.lst"));
    EXPECT_EQ(saved.fieldDefs(), data.cdsReporte.fieldDefs());
    // Contract 4 is listed under the guardian's number, 43000111, and not under the employee's own
    // 1000000004.
    EXPECT_EQ(saved.table().rows, (QList<Row>{{"AHORROS", 43000111, "4420031190", "Beatriz", "Londoño Ávila",
                                               "Páramo Las Peñas", 0, "BAN", 7, 20, "4", 200}}));
}

TEST_F(ListingTest, BranchOrEntityMinusOneIsNotThePreviousEmployees)
{
    // The branch is lost in two ways: contract 2 has no branch code, contract 3 has a branch code
    // but no entity. Both follow a row with a real branch, so a lookup result left over from
    // contract 1 would show up in the expected blanks.
    sql("update nm_cuent set cod_sucu = -1 where nro_cont = '2';\n"
        "update nm_cuent set cod_enti = -1, cod_sucu = 10 where nro_cont = '3'");
    run("c.nro_cont in ('1', '2', '3')");
    EXPECT_EQ(column(data.cdsReporte, "Sucursal"), "Páramo Centro,,");
}

TEST_F(ListingTest, EveryPageHasItsBandsAndTheLastTheTotal)
{
    longListing().exportPdf(path("l.pdf"));
    const QStringList pages = pagesOfPdf(path("l.pdf"));
    ASSERT_EQ(pages.size(), 3);
    for (int number = 0; const QString& page : pages) {
        for (const char* text : {"Textiles del Río Claro S.A.S.", "NIT: 900123456-7", "NÓMINA - Archivos Magnéticos",
                                 "Relación de Cuentas Nuevas - Del 01/01/2026 al 31/01/2026",
                                 "Cuentas Corrientes y de Ahorros", "Fecha: 02/01/2026", "Hora: 09:05:03",
                                 "Número Cuenta Tipo Cuenta Identificación Nombre Empleado Sucursal",
                                 "VormeL: VTarquil Usuario: auxiliar Vormel Nómina Brimvale"})
            EXPECT_THAT(page, Has(text));
        // The increment makes number one-based, and it has to happen before the next check, which
        // compares the same page with 3.
        EXPECT_THAT(page, Has(QString("Página: %1").arg(++number)));
        EXPECT_EQ(page.contains("Total de Valores Netos $ 0.00"), number == 3);
    }
    // DCTDecode is the PDF filter for JPEG data, so an image without it was not stored with JPEG's
    // losses.
    EXPECT_THAT(readFile(path("l.pdf")), AllOf(Has("/Subtype /Image"), Not(Has("/DCTDecode")))) << "a lossless logo";
    // A hundred added accounts plus the employee's own one.
    EXPECT_EQ(pages.join(u' ').count("María José Peña Gómez"), 101);
    EXPECT_THAT(pages[2], Has("4410020074 AHORROS 900000000000010 Yésica Briceño Peña Páramo Centro"));
}

TEST_F(ListingTest, NeitherALongNameNorABadLogoSpillsOver)
{
    // Areas in millimetres: the logo, and the branch column that a long name would run into.
    const QRect logo(10, 10, 28, 20), branch(158, 38, 48, 6);
    run("c.nro_cont = '4'");
    const ReportDocument usual = data.frxReporte.prepare();

    sql("update gn_terce set nom_terc = '" + QString(60, u'W') + "', ape_terc = '" + QString(60, u'M') +
        "';\nupdate gn_empre set bmp_repo = 'BMroto'");
    // The update changes only the database, so the company rows have to be loaded again before the
    // next run can meet the bad logo.
    companies.load(database->run("select * from gn_empre"));
    run("c.nro_cont = '4'");
    const ReportDocument awkward = data.frxReporte.prepare();

    EXPECT_EQ(picture(awkward, branch), picture(usual, branch));
    EXPECT_FALSE(picture(usual, logo).allGray());
    // White paper counts as gray, so an all-gray area means that nothing coloured was drawn there.
    // The check before it proves that the usual logo has colour.
    EXPECT_TRUE(picture(awkward, logo).allGray());
}

TEST_F(ListingTest, ThePreviewTurnsPagesZoomsAndExports)
{
    longListing();
    EXPECT_TRUE(answering(
        [this] { data.frxReporte.showReport(); }, {[this](QDialog& preview) {
            // Read afresh at each call, since turning the page or zooming gives the label another
            // picture.
            const auto sheet = [&] { return component<QLabel>(preview, "sheet").pixmap().toImage(); };
            const QImage first = sheet();
            component<QAbstractButton>(preview, "lastButton").click();
            EXPECT_EQ(component<QSpinBox>(preview, "pageNumber").value(), 3);
            EXPECT_NE(sheet(), first);
            component<QSpinBox>(preview, "zoom").setValue(200);
            // The pixel of tolerance allows for rounding when the width is doubled.
            EXPECT_NEAR(sheet().width(), 2 * first.width(), 1);

            for (const auto& [button, name] : {std::pair("jpegButton", "l.jpg"), std::pair("textButton", "l.txt")}) {
                // The save dialog is answered with pathToSave, so it must be set before the click
                // that opens the dialog.
                pathToSave = path(name);
                component<QAbstractButton>(preview, button).click();
            }
        }}));
    EXPECT_EQ(QImage(path("l.jpg")).size(), QSize(1275, 1650));
    EXPECT_EQ(QImage(path("l.3.jpg")).size(), QSize(1275, 1650));
    const QString text = readTextFile(path("l.txt")).lines.join(u'\n');
    // Form feeds stand between pages, hence two for three pages.
    EXPECT_EQ(text.count(u'\f'), 2);
    EXPECT_THAT(text.simplified(), Has("7720045 CORRIENTE 1000000002 Andrés Felipe Muñoz Ríos Páramo Las Peñas"));
}

TEST_F(ListingTest, AsksBeforeReplacingThePictureOfALaterPage)
{
    // Just the second page's file exists, while the chosen name l.jpg is free. The export must
    // therefore look at the names of the later pages too, and the old file has to survive the
    // question.
    replaceFile(path("l.2.jpg"), "otra");
    longListing().exportJpeg(path("l.jpg"));
    EXPECT_THAT(takeMessages(), ElementsAre(Has("¿Desea reemplazarlas?")));
    EXPECT_EQ(readFile(path("l.2.jpg")), "otra");
}

TEST_F(ListingTest, PrintsTheChosenPages)
{
    QPrinter printer;
    printer.setOutputFileName(path("p.pdf"));
    printer.setPageOrientation(QPageLayout::Landscape);
    // The range runs past the end of a three-page document, so 2 to 9 prints pages 2 and 3.
    printer.setFromTo(2, 9);
    longListing().print(printer);
    EXPECT_THAT(pagesOfPdf(path("p.pdf")), ElementsAre(Has("Página: 2"), Has("Página: 3")));
}

} // namespace
} // namespace tarquil
