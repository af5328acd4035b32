/*
 * Checks the text that the engine writes for employees, field by field, along with the warnings
 * and errors it logs. Most tests change rows with sql(), set a layout, call run() and compare the
 * lines; errors() comes after run(), which clears the log first. Expected values rest on the demo
 * data and on the fixture's dates and starting sequence of 100, so changing those moves them.
 */
#include "engine/EngineTest.h"

namespace tarquil {
namespace {

using LinesTest = EngineTest;
// Keeps a run to one employee, so a layout with only detail fields gives exactly one line.
const QString firstEmployee = "c.nro_cont = '1'";

TEST_F(LinesTest, AFixedWidthFileHasItsExactBytes)
{
    run();
    // Literals are split after some accented letters because a hex escape takes in every hex digit
    // that follows: "\xF1a" would be read as one escape. Accented letters take one byte, so each
    // name fills 30. The header announces 5 details, numbered 100 to 104, and the trailer's 7
    // counts all the lines, its own included; its 4 and 1 agree with the details marked AH and CC.
    EXPECT_EQ(readFile(pathToSave), "1"
                                    "09001234567"
                                    "20260205"
                                    "0010"
                                    "000005\r\n"
                                    "2"
                                    "000100"
                                    "CC"
                                    "000001000000001"
                                    "Pe\xF1"
                                    "a G\xF3mez Mar\xED"
                                    "a Jos\xE9         "
                                    "AH"
                                    "004410020031"
                                    "0010\r\n"
                                    "2"
                                    "000101"
                                    "CC"
                                    "000001000000002"
                                    "Mu\xF1oz R\xEDos Andr\xE9s Felipe      "
                                    "CC"
                                    "000007720045"
                                    "0020\r\n"
                                    "2"
                                    "000102"
                                    "CE"
                                    "000001000000003"
                                    "D'\xC1ngelo Su\xE1rez In\xE9s          "
                                    "AH"
                                    "004410020058"
                                    "0010\r\n"
                                    "2"
                                    "000103"
                                    "CC"
                                    "000000043000111"
                                    "Londo\xF1o \xC1vila Beatriz         "
                                    "AH"
                                    "004420031190"
                                    "0020\r\n"
                                    "2"
                                    "000104"
                                    "PE"
                                    "000000005550010"
                                    "Brice\xF1o Pe\xF1"
                                    "a Y\xE9sica           "
                                    "AH"
                                    "004410020074"
                                    "0010\r\n"
                                    "3"
                                    "000007"
                                    "000004"
                                    "000001\r\n");
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(LinesTest, ADelimitedFileHasItsExactBytes)
{
    data.gSmCodMagn = 2;
    run("c.nro_cont in ('2', '4', '10')");
    // The first address is stored as "80-15; apto 302". Its semicolon is this file's separator and
    // the field has no quotes, so a blank replaces it, hence the two blanks in a row.
    EXPECT_EQ(
        readFile(pathToSave),
        "1;1000000002;\"Andr\xE9s Felipe Mu\xF1oz R\xEDos\";C;7720045;P-020;Carrera 7 # 80-15  apto 302;Bogot\xE1;\r\n"
        "1;43000111;\"Beatriz Londo\xF1o \xC1vila\";A;4420031190;P-020;Calle 45 # 9-02;Medell\xEDn;\r\n"
        "5;900000000000010;\"Y\xE9sica Brice\xF1o Pe\xF1"
        "a\";A;4410020074;C-010;Calle 70 # 2-33;Bogot\xE1;\r\n");
}

TEST_F(LinesTest, EveryInformationCodeWritesItsValueAndCutsOnItsSide)
{
    // So many of each class that no two counts agree; the last employee is the one that a trailer sees.
    sql(R"(update bi_emple set box_mail = 'box@x', eee_mail = 'eee@x', tel_resi = '6041', cod_inte = ' X9 ' where cod_empl = 1000000002;
           with recursive c (n) as (select 1 union all select n + 1 from c where n < 15)
           insert into nm_cuent select 1, 1000000001, '1', 'BAN', 7, 10, case when n < 3 then 'DESPRENDIB' when n < 6
               then 'EFECTIVO' when n < 10 then 'CHEQUE' when n < 14 then 'AHORROS' else 'Ahorros' end, '1', '2026-01-01 00:00:00' from c)");
    // The 15 added accounts are 2 DESPRENDIB, 3 EFECTIVO, 4 CHEQUE, 4 AHORROS and 2 "Ahorros",
    // which no class counts. With the two employees' own accounts that makes 17 details: CE is 17,
    // CR is 18 with the trailer, and SE ends at 100 + 16 = 116.
    const std::pair<QString, QString> codes[] = {{"VF", "a\"b;"},
                                                 {"FP", "260102"},
                                                 {"HP", "0905"},
                                                 {"FA", "260205"},
                                                 {"CE", "17"},
                                                 {"CR", "18"},
                                                 {"NL", "18"},
                                                 {"SN", "0,00"},
                                                 {"CS", "10"},
                                                 {"OC", "0,00"},
                                                 {"OA", "0,00"},
                                                 {"OD", "0,00"},
                                                 {"OE", "0,00"},
                                                 {"OH", "0,00"},
                                                 {"CC", "1"},
                                                 {"CA", "5"},
                                                 {"CD", "2"},
                                                 {"CF", "3"},
                                                 {"CH", "4"},
                                                 {"SE", "116"},
                                                 {"TC", "Cte"},
                                                 {"NC", "7720045"},
                                                 {"SC", "20"},
                                                 {"NS", "Páramo Las Peñas"},
                                                 {"NE", "0,00"},
                                                 {"NA", "Andrés Felipe Muñoz Ríos"},
                                                 {"AN", "Muñoz Ríos Andrés Felipe"},
                                                 {"TI", "Ced"},
                                                 {"NI", "1000000002"},
                                                 {"NU", "090503"},
                                                 {"SR", "P-020"},
                                                 {"MB", "box@x"},
                                                 {"DE", "Carrera 7 # 80-15; apto 302"},
                                                 {"TE", "6041"},
                                                 {"ME", "Bogotá"},
                                                 {"EM", "eee@x"},
                                                 {"II", "X91000000002"},
                                                 {"nc", ""}};
    // Record 2 gets this single field; the codes under test go into record 3, whose line is the
    // one that last() returns.
    QStringList fields{"2 VF 1 I S"};
    QString expected;
    for (const auto& [code, value] : codes) {
        fields << "3 " + code + " 30 I _"
               << "3 " + code + " 1 I _";
        // Each code is written at width 30, to show its padding, and at width 1, to show its cut.
        // SC keeps its end, so "20" gives "0"; CR keeps its start, so "18" gives "1". An empty
        // value gives only fill.
        const bool keepsItsEnd = code == "SE" || code == "NC" || code == "SC" || code == "NS";
        expected += value.leftJustified(30, u'_') + (keepsItsEnd ? value.right(1) : value.leftJustified(1, u'_', true));
    }
    layout("fmt_fech = 'YYMMDD', sep_deci = ',', can_deci = 2, str_ctac = 'Cte', str_cedu = 'Ced'", fields);
    EXPECT_EQ(run("c.nro_cont in ('1', '2')").last(), expected);
}

TEST_F(LinesTest, AbbreviatesEachClassAndDocument)
{
    layout("str_ctaa = 'a', str_ctac = 'c', str_desp = 'd', str_efec = 'e', str_cheq = 'h', str_cedu = '1', str_tarj = "
           "'2', "
           "str_ceex = '3', str_pasa = '4', str_cadi = '5', str_salv = '6', str_pees = '7'",
           {"2 TC 1 I _", "2 TI 1 I _"});
    // Account class, document type and expected line. Matching is case-sensitive: "Ahorros" and
    // "c" find no abbreviation, and their fields hold only the fill.
    const std::array<const char*, 3> cases[] = {
        {"AHORROS", "C", "a1"},  {"CORRIENTE", "T", "c2"}, {"DESPRENDIB", "E", "d3"},
        {"EFECTIVO", "P", "e4"}, {"CHEQUE", "D", "h5"},    {"Ahorros", "S", "_6"},
        {"", "V", "_7"},         {"", "c", "__"},          {"", "", "__"}};
    for (const auto& [accountClass, document, line] : cases) {
        sql(QString("update nm_cuent set cla_cuen = '%1';\nupdate bi_emple set tip_docu = '%2'")
                .arg(accountClass, document));
        EXPECT_THAT(run(firstEmployee), ElementsAre(line));
    }
}

TEST_F(LinesTest, PadsAndCuts)
{
    // Fill S means a blank, while s is an ordinary character. A quote as fill wraps the text and
    // counts towards the width: 123 takes 5 of 6 places, leaving one blank, but at width 3 it
    // stays bare. Justification X matters only when padding is needed, and then gives an empty
    // field, as do widths of 0 or less.
    const std::tuple<int, const char*, char, char, const char*> cases[] = {
        {6, "123", '0', 'D', "000123"}, {6, "123", '0', 'I', "123000"},     {6, "123", 'S', 'I', "123   "},
        {6, "123", 's', 'D', "sss123"}, {6, "123", '"', 'D', "   \"123\""}, {6, "123", '"', 'I', "\"123\"   "},
        {3, "123", '"', 'X', "123"},    {6, "123", '0', 'X', ""},           {0, "123", '0', 'D', ""},
        {-4, "", '0', 'D', ""}};
    for (const auto& [width, value, fill, justification, field] : cases)
        EXPECT_EQ(TDtmMgEngine::AjustarCampo(qint16(width), value, u"D", fill, justification), field);

    // The comma set here must not show in the results: the separator passed in decides, and an
    // empty one leaves 1234.50 as 123450.
    formats().decimalMark = u',';
    EXPECT_EQ(TDtmMgEngine::FormatearNumero(".", 2, 1234.5), "1234.50");
    EXPECT_EQ(TDtmMgEngine::FormatearNumero({}, 2, 1234.5), "123450");
    EXPECT_EQ(TDtmMgEngine::FormatearNumero(".", 0, 1234.5), "1235");
    EXPECT_EQ(TDtmMgEngine::FormatearFecha({}, clock), "02/01/2026");
}

TEST_F(LinesTest, SeparatesFields)
{
    // With a file type set, the width only cuts: the account is reduced to 441, yet 10 isn't
    // padded to 5. O takes its separator from car_sepa; without one, or with a lowercase p, the
    // fields run together. C ends this line with a blank unless the last field is quoted.
    const std::array<const char*, 3> cases[] = {
        {"sep_file = 'P'", "", "441;10;"},      {"sep_file = 'T'", "", "441\t10\t"},
        {"sep_file = 'E'", "", "441 10 "},      {"sep_file = 'C'", "", "441,10 "},
        {"sep_file = 'C'", "\"", "441,\"10\""}, {"sep_file = 'O', car_sepa = '|'", "0", "441|10|"},
        {"sep_file = 'O'", "", "44110"},        {"sep_file = 'p', car_sepa = '|'", "", "44110"}};
    for (const auto& [header, fill, line] : cases) {
        layout(QString("tip_file = 'f', ") + header, {"2 NC 3", QString("2 SC 5 D ") + fill});
        EXPECT_THAT(run(firstEmployee), ElementsAre(line));
    }
    layout("tip_file = ' ', sep_file = 'P'", {"2 SC 5 D 0"});
    EXPECT_THAT(run(firstEmployee), ElementsAre("00010")) << "a blank file type is an empty one";
}

TEST_F(LinesTest, TypedTextCannotBreakARecord)
{
    sql(R"(update bi_emple set dir_resi = 'a"b;c' || char(13, 10) || 'd' where cod_empl = 1000000004)");
    const QString guarded = "c.nro_cont = '4'";
    const auto warning = [](int field) {
        return QString("WARNING: (1000000004) El campo %1 del registro 2 tenía un salto de línea o el separador del "
                       "archivo, y se escribió con blancos")
            .arg(field);
    };

    // In a fixed-width file the semicolon is harmless and stays; the two characters of the line
    // break become two blanks. The second field is cut to 5 before the break, so only the first
    // one warns.
    layout("sep_file = 'P'", {"2 DE 9 I _", "2 DE 5 I _"});
    EXPECT_THAT(run(guarded), ElementsAre("a\"b;c  d_a\"b;c"));
    EXPECT_THAT(errors(), ElementsAre(warning(1)));

    // Unquoted text loses the separator, while quoted text keeps it and doubles its inner quotes,
    // after the cut: width 2 leaves a", written as "a""". The fixed value of VF is written as it
    // stands, separator and quote included, without a warning.
    layout("tip_file = 'D', sep_file = 'P'",
           {"2 DE 5", "2 DE 3", "2 DE 2 I \"", "2 DE 9 I \"", "2 VF 9", "2 VF 9 I \""});
    EXPECT_THAT(run(guarded), ElementsAre(R"(a"b c;a"b;"a""";"a""b;c  d";a"b;;"a"b;";)"));
    EXPECT_THAT(errors(), ElementsAre(warning(1), warning(4)));

    sql("update bi_emple set dir_resi = 'a' || char(0, 26, 12, 127, 133, 9) || 'b'");
    // Five control characters become five blanks; the tab, the sixth, is kept.
    layout({}, {"2 DE 9 I _"});
    EXPECT_THAT(run(guarded), ElementsAre("a     \tb_"));
    EXPECT_THAT(errors(), ElementsAre(warning(1)));
}

TEST_F(LinesTest, TypedTextIsComposedBeforeItIsCutOrPadded)
{
    // The surnames fit their column's 25 characters only once they are composed.
    sql("update bi_emple set dir_resi = 'Pen\u0303a', ape_empl = 'Ferna\u0301ndez de Co\u0301rdoba Pen\u0303a'");
    // Composed, the address has 4 characters instead of 5, so width 3 keeps the whole ñ and width
    // 5 needs one fill. The surnames shrink from 28 to exactly 25, which leaves no room for the
    // first name.
    layout({}, {"2 DE 3 I _", "2 DE 5 I _", "2 AN 25 I _"});
    EXPECT_THAT(run(firstEmployee), ElementsAre("PeñPeña_Fernández de Córdoba Peña"));
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(LinesTest, AFieldThatCannotBePaddedFailsItsLine)
{
    // The third field has no fill. The first account has 10 digits and needs none; the second has
    // 7, so its line is dropped and logged, and the header counts just the 1 detail written.
    layout({}, {"1 CE 1", "2 SC 2", "2 NC 10 D"});
    EXPECT_THAT(run("c.nro_cont in ('1', '2')"), ElementsAre("1", "104410020031"));
    EXPECT_THAT(
        errors(),
        ElementsAre("ERROR: (1000000002) El campo 3 del registro 2 no tiene carácter de relleno o justificación"));
}

TEST_F(LinesTest, ARelatedIdentificationIsPlainDigitsAndOnlyTheEmployeesOwn)
{
    layout("nro_iddo = 'S', tip_file = 'D'", {"1 CE 1", "2 NI 20"});
    const auto runWith = [this](const QString& related, const QString& contract = "10") {
        sql("update bi_emple set rel_empl = " + quoted(related));
        return run("c.nro_cont = " + quoted(contract));
    };
    // These 20 digits exceed a 64-bit integer and must still come out unchanged. In the next case,
    // the outer blanks and the leading zero go.
    EXPECT_THAT(runWith("98765432109876543211"), ElementsAre("1", "98765432109876543211"));
    EXPECT_THAT(runWith(" 0555 "), ElementsAre("1", "555"));
    // Even a fraction of zeros is refused, as are exponents and signs. The employee's line is left
    // out, so the header says 0.
    for (const QString related : {"555.010", "555.000", "12E3", "-5", "+5"}) {
        EXPECT_THAT(runWith(related), ElementsAre("0"));
        EXPECT_EQ(errors().value(0), "ERROR: (900000000000010) '" + related + "' no es un número válido");
    }

    // With this type, contract 4 writes its own identification, 43000111, although a related one,
    // 555, is stored.
    sql("update gn_terce set tip_terc = 'V'");
    EXPECT_THAT(runWith("555", "4"), ElementsAre("1", "43000111"));
}

} // namespace
} // namespace tarquil
