#pragma once

#include "suite/SClientDataSet.h"

namespace tarquil {

/// An entity, once for each of its branches. Its own row, branch 0, comes first.
struct TQryNmEntid : SClientDataSet {
    using enum DataType;

    TQryNmEntid()
        : SClientDataSet("QryNmEntid", "DtsPNmEntid",
                         {"select cod_empr, tip_enti, cod_enti, nom_enti", "from nm_entid", "where cod_empr = :CODEMPR",
                          "  and tip_enti = :TIPENTI", "  and cod_enti = :CODENTI", "order by cod_sucu"},
                         {SmallInt, Text, SmallInt})
    {
    }

    const Field COD_EMPR = declare("COD_EMPR", SmallInt);
    const Field TIP_ENTI = declare("TIP_ENTI", Text, 3);
    const Field COD_ENTI = declare("COD_ENTI", SmallInt);
    const Field NOM_ENTI = declare("NOM_ENTI", Text, 40);
};

/// A branch of an entity.
struct TQryNmSucur : SClientDataSet {
    using enum DataType;

    TQryNmSucur()
        : SClientDataSet("QryNmSucur", "DtsPNmSucur",
                         {"select cod_sucu, nom_enti", "from nm_entid", "where cod_empr = :cod_empr",
                          "  and tip_enti = :tip_enti", "  and cod_enti = :cod_enti", "  and cod_sucu = :cod_sucu"},
                         {SmallInt, Text, SmallInt, SmallInt})
    {
    }

    const Field COD_SUCU = declare("COD_SUCU", SmallInt);
    const Field NOM_ENTI = declare("NOM_ENTI", Text, 40);
};

/// A layout of an entity.
struct TQryMagnetico : SClientDataSet {
    using enum DataType;

    TQryMagnetico()
        : SClientDataSet("QryMagnetico", "DtsPMagnetico",
                         {"select cod_magn, nom_magn", "from nm_caban", "where cod_empr = :CODEMPR",
                          "  and tip_enti = :TIPENTI", "  and cod_enti = :CODENTI", "  and cod_magn = :CODMAGN"},
                         {SmallInt, Text, SmallInt, SmallInt})
    {
    }

    const Field COD_MAGN = declare("COD_MAGN", SmallInt);
    const Field NOM_MAGN = declare("NOM_MAGN", Text, 40);
};

/// A municipality's name, followed by those of its localities.
struct TQryNmMuni : SClientDataSet {
    using enum DataType;

    TQryNmMuni()
        : SClientDataSet("QryNmMuni", "DtsPNmMuni",
                         {"select nom_mpio", "from gn_divip", "where cod_pais = :cod_pais", "and cod_dpto = :cod_dpto",
                          "and cod_mpio = :cod_mpio", "order by cod_loca"},
                         {SmallInt, SmallInt, SmallInt})
    {
    }

    const Field NOM_MPIO = declare("NOM_MPIO", Text, 30);
};

/// The selected employees: one row for each account of a contract that is paid by transfer.
struct TQryEmpleados : SClientDataSet {
    using enum DataType;

    TQryEmpleados() : SClientDataSet("QryEmpleados", "DtsPEmpleados", SQLCon({}), {DateTime, DateTime}) {}

    /// The statement, with further conditions on the account. It ends in a condition, so that more can follow.
    static QStringList SQLCon(const QStringList& pCondiciones);

    const Field COD_EMPR = declare("COD_EMPR", SmallInt, 0, "Empresa");
    const Field COD_EMPL = declare("COD_EMPL", Float, 0, "Identificación");
    const Field NOM_EMPL = declare("NOM_EMPL", Text, 25, "Nombres");
    const Field APE_EMPL = declare("APE_EMPL", Text, 25, "Apellidos");
    const Field TIP_DOCU = declare("TIP_DOCU", Text, 1, "Tipo Documento");
    const Field NRO_CONT = declare("NRO_CONT", Text, 12, "Nro. Contrato");
    const Field DIR_RESI = declare("DIR_RESI", Text, 50, "Direccion");
    const Field COD_TNOM = declare("COD_TNOM", SmallInt, 0, "Clase de Nómina");
    const Field NOM_TNOM = declare("NOM_TNOM", Text, 40, "Nombre de la Clase de Nómina");
    const Field COD_CENP = declare("COD_CENP", SmallInt, 0, "Centro de Pago");
    const Field COD_CCOS = declare("COD_CCOS", SmallInt, 0, "Centro de Costo");
    const Field COD_ARBO = declare("COD_ARBO", SmallInt, 0, "Arbol");
    const Field IDE_ARBO = declare("IDE_ARBO", Text, 2, "Identificador Arbol");
    const Field COD_NIV1 = declare("COD_NIV1", Integer, 0, "Nivel 1");
    const Field COD_NIV2 = declare("COD_NIV2", Integer, 0, "Nivel 2");
    const Field COD_NIV3 = declare("COD_NIV3", Integer, 0, "Nivel 3");
    const Field COD_NIV4 = declare("COD_NIV4", Integer, 0, "Nivel 4");
    const Field COD_NIV5 = declare("COD_NIV5", Integer, 0, "Nivel 5");
    const Field COD_NIV6 = declare("COD_NIV6", Integer, 0, "Nivel 6");
    const Field COD_NIV7 = declare("COD_NIV7", Integer, 0, "Nivel 7");
    const Field RMT_NIVE = declare("RMT_NIVE", Integer, 0, "Consecutivo Nivel");
    const Field IND_ACTI = declare("IND_ACTI", Text, 1, "Indicador Actividad");
    const Field TIP_ENTI = declare("TIP_ENTI", Text, 3, "Tipo Entidad");
    const Field COD_ENTI = declare("COD_ENTI", SmallInt, 0, "Entidad");
    const Field CLA_CUEN = declare("CLA_CUEN", Text, 10, "Clase Cuenta");
    const Field NRO_CUEN = declare("NRO_CUEN", Text, 20, "Número Cuenta");
    const Field COD_SUCU = declare("COD_SUCU", SmallInt, 0, "Sucursal");
    const Field FEC_INIC = declare("FEC_INIC", DateTime, 0, "Fecha Inicio Cuenta");
    const Field FEC_DEJA = declare("FEC_DEJA", DateTime, 0, "Fecha Novedad");
    const Field BOX_MAIL = declare("BOX_MAIL", Text, 50, "E-Mail Empresa");
    const Field EEE_MAIL = declare("EEE_MAIL", Text, 50, "E-Mail Personal");
    const Field TEL_RESI = declare("TEL_RESI", Text, 20, "Telefono");
    const Field PAI_RESI = declare("PAI_RESI", SmallInt, 0, "Pais");
    const Field DTO_RESI = declare("DTO_RESI", SmallInt, 0, "Departamento");
    const Field MPI_RESI = declare("MPI_RESI", SmallInt, 0, "Municipio");
    const Field REL_EMPL = declare("REL_EMPL", Text, 20, "Identificación relacionada");
    const Field DtfNmbEmpresa = declareComputed("DtfNmbEmpresa", Text, 100, "Nombre de la Empresa");
    const Field DtfNmbmuni = declareComputed("DtfNmbmuni", Text, 40, "Nombre Municipio");
};

} // namespace tarquil
