/*
 * Declares the data sets that the engine reads and fills, so that a column is named as a member. A
 * layout comes from three of them: QryNmCaban holds its settings, QryNmDeban its fields and
 * QryCtaReg its record types. Others answer questions about one employee while the selection is
 * walked, and TblCntmg takes the outcome. Values are handed to AbrirConsulta by position, so the
 * placeholders in a statement, its list of types and the values given by the caller must keep the
 * same order.
 */
#pragma once

#include "suite/SClientDataSet.h"

namespace tarquil {

/// The headers of a company's layouts; see docs/layouts.md.
struct TQryNmCaban : SClientDataSet {
    using enum DataType;

    // Fetches the company's whole list of layouts. CargarDefinicion then moves to the chosen
    // cod_magn, and later reads of QryNmCaban rely on the cursor staying on that row.
    TQryNmCaban()
        : SClientDataSet("QryNmCaban", "DtsPNmCaban", {"select *", "from nm_caban", "where cod_empr = :CODEMPR"},
                         {SmallInt})
    {
    }

    const Field COD_EMPR = declare("COD_EMPR", SmallInt);
    const Field COD_MAGN = declare("COD_MAGN", SmallInt);
    const Field NOM_MAGN = declare("NOM_MAGN", Text, 40);
    const Field TIP_ENTI = declare("TIP_ENTI", Text, 3);
    const Field COD_ENTI = declare("COD_ENTI", SmallInt);
    const Field NOM_FISI = declare("NOM_FISI", Text, 25);
    // When this is empty, FormatearFecha falls back on the default date form.
    const Field FMT_FECH = declare("FMT_FECH", Text, 10);
    // From here to STR_CHEQ: the text written for an account class, picked through ClasesDeCuenta.
    const Field STR_CTAA = declare("STR_CTAA", Text, 10);
    const Field STR_CTAC = declare("STR_CTAC", Text, 10);
    const Field STR_DESP = declare("STR_DESP", Text, 10);
    const Field STR_EFEC = declare("STR_EFEC", Text, 10);
    const Field STR_CHEQ = declare("STR_CHEQ", Text, 10);
    const Field STR_CEDU = declare("STR_CEDU", Text, 5);
    const Field STR_TARJ = declare("STR_TARJ", Text, 5);
    const Field STR_CEEX = declare("STR_CEEX", Text, 5);
    // Detail records that share one line of the file. It must be at least 1, because it is used as
    // a divisor and as a loop step.
    const Field REG_LINE = declare("REG_LINE", SmallInt);
    // The ord_regi of the record type that is repeated for each employee; the other types give one
    // line each.
    const Field REG_REPI = declare("REG_REPI", SmallInt);
    // Takes the place of the decimal mark. Empty, it leaves the digits alone: 1234.50 is written
    // 123450.
    const Field SEP_DECI = declare("SEP_DECI", Text, 1);
    const Field CAN_DECI = declare("CAN_DECI", SmallInt);
    const Field ACT_USUA = declare("ACT_USUA", Text, 8);
    const Field ACT_HORA = declare("ACT_HORA", DateTime);
    const Field ACT_ESTA = declare("ACT_ESTA", Text, 1);
    // Blank or "F" means fixed width; with other values the fields are separated as SEP_FILE says.
    const Field TIP_FILE = declare("TIP_FILE", Text, 1);
    const Field SEP_FILE = declare("SEP_FILE", Text, 1);
    // Read when SEP_FILE is "O".
    const Field CAR_SEPA = declare("CAR_SEPA", Text, 1);
    const Field STR_PASA = declare("STR_PASA", Text, 5);
    const Field STR_CADI = declare("STR_CADI", Text, 5);
    const Field STR_SALV = declare("STR_SALV", Text, 5);
    const Field STR_PEES = declare("STR_PEES", Text, 5);
    // With "S", a holder of identification type "V" is written with the related identification.
    const Field NRO_IDDO = declare("NRO_IDDO", Text, 1);
};

/// The fields of a layout, in the order in which they are written.
struct TQryNmDeban : SClientDataSet {
    using enum DataType;

    // The order of the rows is the order of the text: ProcesarRegistro filters on one ord_regi and
    // joins the fields as the cursor meets them.
    TQryNmDeban()
        : SClientDataSet("QryNmDeban", "DtsPNmDeban",
                         {"select *", "from nm_deban", "where cod_empr = :cod_empr", "  and cod_magn = :cod_magn",
                          "order by ord_regi, ord_camp"},
                         {SmallInt, SmallInt})
    {
    }

    const Field COD_EMPR = declare("COD_EMPR", SmallInt);
    const Field COD_MAGN = declare("COD_MAGN", SmallInt);
    const Field ORD_REGI = declare("ORD_REGI", SmallInt);
    const Field ORD_CAMP = declare("ORD_CAMP", SmallInt);
    // Both ends count: from 11 to 20 is a width of 10. In a separated file the width is just an
    // upper limit.
    const Field POS_INIC = declare("POS_INIC", SmallInt);
    const Field POS_FINA = declare("POS_FINA", SmallInt);
    const Field TIP_INFO = declare("TIP_INFO", Text, 2);
    // "D" puts the fill before the value and "I" puts it after.
    const Field JUS_INFO = declare("JUS_INFO", Text, 1);
    // Also says whether the field is quoted: a double quote here asks for quotes, and the letter
    // "S" stands for a blank.
    const Field CAR_RELL = declare("CAR_RELL", Text, 1);
    const Field VAL_FIJO = declare("VAL_FIJO", Text, 250);
    const Field ACT_USUA = declare("ACT_USUA", Text, 8);
    const Field ACT_HORA = declare("ACT_HORA", DateTime);
    const Field ACT_ESTA = declare("ACT_ESTA", Text, 1);
};

/// The record types of a layout.
struct TQryCtaReg : SClientDataSet {
    using enum DataType;

    // Grouping gives one row per record type, so the row count is the number of types, and their
    // ascending order is that of the lines in the file.
    TQryCtaReg()
        : SClientDataSet("QryCtaReg", "DtsPCtaReg",
                         {"select ord_regi", "from nm_deban", "where cod_empr = :CODEMPR", "  and cod_magn = :CODMAGN",
                          "group by ord_regi", "order by ord_regi"},
                         {SmallInt, SmallInt})
    {
    }

    const Field ORD_REGI = declare("ORD_REGI", SmallInt);
};

/// The code by which the bank knows a branch.
struct TQryNmSuRel : SClientDataSet {
    using enum DataType;

    TQryNmSuRel()
        : SClientDataSet("QryNmSuRel", "DtsPNmSuRel",
                         {"SELECT COD_RELA", "FROM NM_SUREL", "WHERE COD_EMPR = :CODEMPR", "  AND TIP_ENTI = :TIPENTI",
                          "  AND COD_ENTI = :CODENTI", "  AND COD_SUCU = :CODSUCU"},
                         {SmallInt, Text, SmallInt, SmallInt})
    {
    }

    const Field COD_RELA = declare("COD_RELA", Text, 20);
};

/// The substitutions of a contract, of which the first counts.
struct TQrySustituto : SClientDataSet {
    using enum DataType;

    // CargarTutor reads the row on which the query opens, so the sort decides which substitution
    // applies. NULLS LAST keeps one without RMT_SUST from winning over one that has it.
    TQrySustituto()
        : SClientDataSet("QrySustituto", "DtsPSustituto",
                         {"SELECT *", "FROM NM_DSUSP", "WHERE COD_EMPR = :P_COD_EMPR", "  AND COD_EMPL = :P_COD_EMPL",
                          "  AND NRO_CONT = :P_NRO_CONT ", "ORDER BY RMT_SUST NULLS LAST"},
                         {SmallInt, Float, Text})
    {
    }

    const Field COD_EMPR = declare("COD_EMPR", SmallInt);
    const Field COD_EMPL = declare("COD_EMPL", Float);
    const Field NRO_CONT = declare("NRO_CONT", Text, 12);
    const Field RMT_SUST = declare("RMT_SUST", Integer);
    const Field IND_TUTO = declare("IND_TUTO", Text, 1);
    const Field COD_TUTO = declare("COD_TUTO", Float);
    const Field ACT_USUA = declare("ACT_USUA", Text, 8);
    const Field ACT_HORA = declare("ACT_HORA", DateTime);
    const Field ACT_ESTA = declare("ACT_ESTA", Text, 1);
};

/// The source of amounts. It has no statement: this module loads none.
struct TQryFntDatos : SClientDataSet {
    using enum DataType;

    TQryFntDatos() : SClientDataSet("QryFntDatos", "DtsPFntDatos") {}

    const Field COD_EMPL = declare("COD_EMPL", Float);
    const Field NRO_CONT = declare("NRO_CONT", Text, 12);
    const Field SUM_ACUM = declare("SUM_ACUM", Float);
    const Field TIP_CONC = declare("TIP_CONC", Text, 1);
};

/// Employees left out of a file. It has no statement, and no operation opens it.
struct TQryNoInclud : SClientDataSet {
    using enum DataType;

    TQryNoInclud() : SClientDataSet("QryNoInclud", "DtsPNoInclud") {}

    const Field COD_EMPR = declare("COD_EMPR", SmallInt);
    const Field COD_EMPL = declare("COD_EMPL", Float);
    const Field NRO_CONT = declare("NRO_CONT", Text, 12);
    // Filled by QryNoIncludCalcFields, which the engine's constructor hooks up.
    const Field DtfNmbEmpleado = declareComputed("DtfNmbEmpleado", Text, 51);
};

/// The control table: whether each included employee of the last run went through ("S") or not ("N").
struct TTblCntmg : ClientDataSet {
    using enum DataType;

    // The fields are member initialisers, so they have been declared by the time the body calls
    // create().
    TTblCntmg() : ClientDataSet("TblCntmg") { create(); }

    const Field COD_EMPR = declare("COD_EMPR", SmallInt, 0, "Código de Empresa");
    const Field COD_EMPL = declare("COD_EMPL", Float, 0, "Código de Empleado");
    const Field NRO_CONT = declare("NRO_CONT", Text, 12, "Número de Contrato");
    const Field EST_LIQU = declare("EST_LIQU", Text, 20, "Estado Liquidación");
    // Empty for "S"; for "N", the message of the error that stopped the employee.
    const Field OBS_ERVA = declare("OBS_ERVA", Text, 250, "Observaciones");
};

} // namespace tarquil
