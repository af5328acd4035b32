/*
 * Answers look-ups of concepts, places, document types and marital states. Document types and
 * marital states are constant tables here: the first becomes a union of SELECTs that the database
 * runs, the second fills the data set directly in memory. The other look-ups read database tables.
 * getConceptosPARCO returns its codes as comma-separated text and closes the data set; the others
 * leave their result in the data set and return the object, so calls can be chained.
 */
#include "query/uTbvConsultasVBO.h"

namespace tarquil {
namespace {

struct TCodigo {
    const char* Codigo;
    const char* Descripcion;
};

// ConsultarTipoDocumento makes one SELECT of each entry, so a new type needs only a new line here.
constexpr TCodigo TiposDeDocumento[] = {{"T", "Tarjeta Identidad"},
                                        {"C", "Cédula Ciudadania"},
                                        {"E", "Cédula Extranjeria"},
                                        {"R", "Registro Civil"},
                                        {"I", "NUIP"},
                                        {"P", "Pasaporte"},
                                        {"F", "NIT Entidad Oficial"},
                                        {"V", "Permiso Especial"},
                                        {"O", "Otros"},
                                        {"S", "Sin Documento"},
                                        {"N", "NIT"}};

// The codes must be in capitals, because ConcultarEstadoCivil changes the code it is given to
// capitals before comparing.
constexpr TCodigo EstadosCiviles[] = {{"S", "Soltero(a)"},    {"C", "Casado(a)"},   {"V", "Viudo(a)"},
                                      {"D", "Divorciado(a)"}, {"U", "Unión Libre"}, {"O", "Otros"}};

} // namespace

QString TbvConsultasVBO::getConceptosPARCO(TenumTipoConceptos pTipoConceptos, bool pIncluyeDeReajuste)
{
    const auto limpieza = LimpiarClausulasAlSalir();
    // Closes the data set on every way out, an Error included, since the caller receives only
    // text.
    const QScopeGuard cierre([this] { FCDS.close(); });
    Comenzar("getConceptosPARCO");

    QStringList codigos;
    const auto Leer = [this](const QString& pSelect, const QString& pCondicion = {}) {
        Abrir(pSelect + "\rWHERE COD_EMPR= :COD_EMPR" + pCondicion, {{"COD_EMPR", FCodEmpr}});
    };
    // Reads the current row of whatever Leer opened last, so each call must come before the next
    // Leer.
    const auto AgregarCodigo = [&](std::initializer_list<const char*> pColumnas) {
        for (const char* columna : pColumnas) {
            // A column that is Null or 0 holds no concept, as toInt gives 0 for both. sqlNumber
            // makes sure that only a plain number enters the list.
            if (const Variant codigo = getValorCampo(columna); codigo.toInt() != 0)
                codigos << sqlNumber(codigo);
        }
    };

    // Each of the two named types switches off the other's group of columns; any other type
    // collects both groups.
    if (pTipoConceptos != tcSegSocial) {
        Leer("SELECT * FROM NM_PARCO");
        AgregarCodigo({"COD_VACT", "COD_VACD", "COD_VACR", "COD_CESA", "COD_CESD", "COD_INTC", "COD_PRI1", "COD_PRI2"});
        Leer("SELECT * FROM NM_PCESA");
        AgregarCodigo({"COD_CCFA", "CID_ICFA"});
    }
    if (pTipoConceptos != tcPrestaciones) {
        Leer("SELECT * FROM NM_PARCO");
        AgregarCodigo({"COD_SALU", "COD_SARE", "COD_PENS", "COD_PERE"});
    }
    // "0" keeps "IN (...)" valid for a caller, since an empty list is not SQL. It cannot be
    // mistaken for a collected code, because zeros are left out above.
    if (codigos.isEmpty())
        return "0";

    if (pIncluyeDeReajuste) {
        // The list is joined into the text before the loop adds to it, so the codes found here are
        // not looked up in turn. A row with DIA_CONT 0 and CON_REAJ 15 adds only 15.
        Leer("SELECT DIA_CONT, CON_REAJ FROM NM_CONCE", "\r AND COD_CONC IN (" + codigos.join(u',') + u')');
        for (; !Eof(); Next())
            AgregarCodigo({"DIA_CONT", "CON_REAJ"});
    }
    // A code may appear more than once, which makes no difference inside an IN list.
    return codigos.join(u',');
}

TbvConsultasVBO& TbvConsultasVBO::ListarConceptos(int pCodProt, const QString& pSelect, const QString& pOrderBy)
{
    Comenzar("ListarConceptos");
    TomarClave("ListarConceptos", ClavePrototipo, pCodProt);
    // The pieces are joined with nothing between them, so each one after the first starts with a
    // blank. pSelect comes without its keyword and may use the aliases TPR, CNC and PRT; pOrderBy
    // brings its own ORDER BY.
    const QStringList piezas{
        pSelect.isEmpty() ? " SELECT TPR.COD_PROT, TPR.NOM_PROT, CNC.COD_CONC, CNC.NOM_CONC,"
                            "        CNC.ABR_CONC, CNC.TIP_CONC, CNC.CON_REAJ, CNC.DIA_CONT"
                          : "SELECT " + pSelect,
        " FROM NM_TPROT TPR, NM_CONCE CNC, NM_PROTO PRT",
        " WHERE TPR.COD_EMPR = PRT.COD_EMPR",
        "   AND TPR.COD_PROT = PRT.COD_PROT",
        "   AND PRT.COD_EMPR = CNC.COD_EMPR",
        "   AND PRT.COD_CONC = CNC.COD_CONC",
        "   AND PRT.COD_EMPR=" + Empresa(),
        "   AND PRT.COD_PROT=" + Literal(ClavePrototipo),
        u' ' + pOrderBy,
    };
    return Abrir(piezas.join(QString()));
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarDiviPol(int pCod_Pais, int pCod_Dpto, int pCod_Mpio, int pCod_Loca)
{
    // With nothing but a country given, the answer comes from the table of countries.
    if (pCod_Dpto == 0 && pCod_Mpio == 0 && pCod_Loca == 0)
        return Abrir(" SELECT * FROM GN_PAISE WHERE COD_PAIS = " + sqlNumber(pCod_Pais));

    // A department's own row has municipality 0, and carries the department's name in NOM_MPIO.
    const QString municipio =
        " SELECT DEPS.COD_PAIS,        PAI.NOM_PAIS,       DEPS.COD_DPTO, DEPS.NOM_MPIO NOM_DPTO, "
        "\t     MPIO.COD_MPIO, MPIO.NOM_MPIO"
        " FROM GN_DIVIP DEPS, GN_DIVIP MPIO, GN_PAISE PAI"
        " WHERE PAI.COD_PAIS  = DEPS.COD_PAIS"
        "   AND DEPS.COD_PAIS = MPIO.COD_PAIS"
        "   AND DEPS.COD_DPTO = MPIO.COD_DPTO"
        "   AND DEPS.COD_MPIO =0"
        "   AND DEPS.COD_LOCA =0"
        "   AND MPIO.COD_MPIO <> 0"
        "   AND MPIO.COD_LOCA =0"
        "     AND PAI.COD_PAIS = %1"
        "   AND DEPS.COD_DPTO = %2"
        "   AND MPIO.COD_MPIO = %3"
        "   AND MPIO.COD_LOCA = %4"
        " ORDER BY DEPS.COD_PAIS, DEPS.COD_DPTO, MPIO.COD_MPIO";
    // Matches all four codes exactly, zeros included: country 1, department 5 and two zeros read
    // the department's own row.
    const QString division =
        "SELECT *  FROM GN_DIVIP WHERE COD_PAIS = %1   AND COD_DPTO = %2   AND COD_MPIO = %3   AND COD_LOCA = %4";
    // The joined query needs both codes, because its condition "COD_MPIO <> 0" would reject a
    // municipality of 0.
    const QString sql = pCod_Dpto != 0 && pCod_Mpio != 0 ? municipio : division;
    // Each arg fills the lowest marker left, so this order has to agree with %1 to %4 in both
    // texts.
    return Abrir(sql.arg(pCod_Pais).arg(pCod_Dpto).arg(pCod_Mpio).arg(pCod_Loca));
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarTipoDocumento(const QString& pStTipDocu, const QString& pStDriver)
{
    const TClave driver{"DRIVER", TClave::Texto, "Driver no definido"};
    const TClave documento{"TIP_DOCU", TClave::Texto, "Código de Documento no definido"};
    FCDS.close();
    if (!pStDriver.isEmpty())
        SetDriver(pStDriver);
    TomarClave("ConsultarTipDocu", driver, pStDriver);
    TomarClave("ConsultarTipDocu", documento, pStTipDocu);

    // Oracle takes a row of constants from Dual. The comparison includes the quotes because
    // Literal gives the value as an SQL literal.
    const QString sufijo = Literal(driver) == "'ORA'" ? " From Dual" : "";
    const auto Fila = [&](const QString& pCodigo, const QString& pDescripcion) {
        return "SELECT " + pCodigo + " Codigo, " + pDescripcion + " Descripcion" + sufijo;
    };
    QStringList filas;
    for (const auto& [codigo, descripcion] : TiposDeDocumento)
        filas << Fila(quoted(codigo), quoted(descripcion));

    Abrir(" SELECT * FROM (" + filas.join(" Union All ") + " ) C1 WHERE Codigo = " + Literal(documento));
    // An unknown code still gives one row, with the code itself and a NULL description.
    return Existe() ? *this : Abrir(Fila(Literal(documento), "NULL"));
}

TbvConsultasVBO& TbvConsultasVBO::ConcultarEstadoCivil(const QString& pCodEstado, const QString& pDefault)
{
    // A given code is trimmed and put in capitals, so " s " finds "S"; an empty one is left to
    // TomarClave.
    if (pCodEstado.isEmpty())
        TomarClave("ConcultarEstadoCivil", {"EST_CIVI", TClave::Texto, "Código de estado no definido"}, pCodEstado);
    else
        AddParam("EST_CIVI", trim(pCodEstado).toUpper());
    // find gives nullptr for a missing name, so this line counts on EST_CIVI being in FParams by
    // now.
    const QString buscado = FParams.find(u"EST_CIVI")->value.toText();

    // Stays as it is when no state matches: an unknown code gets the caller's default, or Null
    // when that is empty.
    Variant descripcion = pDefault.isEmpty() ? Variant(Null()) : pDefault;
    for (const TCodigo& estado : EstadosCiviles) {
        if (buscado == estado.Codigo)
            descripcion = estado.Descripcion;
    }

    // Loads the two fields with no rows, so the result is the single row added below. The fields
    // are set between append and post, while that row is being edited.
    FCDS.load({{{"Codigo", DataType::Text, 3}, {"Descripcion", DataType::Text, 60}}, {}});
    FCDS.append();
    FCDS.field("Codigo").set(buscado);
    FCDS.field("Descripcion").set(descripcion);
    FCDS.post();
    return *this;
}

} // namespace tarquil
