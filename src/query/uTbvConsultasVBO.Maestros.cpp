/*
 * Reads master tables by company and key. Most look-ups describe their statement in a constant and
 * hand it with their key values to ConsultarSimple, which closes the old result, moves the keys
 * into the bag, writes the statement from the bag and opens it. The look-ups that accept clauses
 * or join tables go through the same steps by hand. Keys must be taken before they are written,
 * because writing reads them back from the bag without a check. A key given to one look-up stays
 * in the bag and serves later ones that are called without it.
 */
#include "query/uTbvConsultasVBO.h"

namespace tarquil {

/// A look-up whose statement is a head, the company, and then a piece and a value for each key.
struct TbvConsultasVBO::TConsultaSimple {
    // One key of the statement: the SQL that leads up to its value, and the rule by which the
    // value is taken and written.
    struct TPieza {
        // Follows the previous value directly, so it has to bring its own leading blanks and its
        // AND.
        QString Texto;
        TClave Clave;
    };

    QString Metodo;
    // Ends exactly where the company's number is to be appended.
    QString Cabeza;
    // In the order of the values that ConsultarSimple receives, since the two are paired by
    // position.
    std::vector<TPieza> Piezas;
};

// The values must not outnumber the pieces, because the index into the pieces is not checked. A
// piece left without a value would be written from the bag without the test that it is there.
TbvConsultasVBO& TbvConsultasVBO::ConsultarSimple(const TConsultaSimple& pConsulta,
                                                  std::initializer_list<Variant> pValores)
{
    Comenzar(pConsulta.Metodo);
    // All keys are taken before any SQL is written, so a missing key raises its own message and no
    // statement is opened.
    for (size_t i = 0; const Variant& valor : pValores)
        TomarClave(pConsulta.Metodo, pConsulta.Piezas[i++].Clave, valor);

    QString sql = pConsulta.Cabeza + Empresa();
    for (const auto& [texto, clave] : pConsulta.Piezas)
        sql.append(texto).append(Literal(clave));
    return Abrir(sql);
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarEmpleado(double pCodEmpl)
{
    // Being local, this is built on the first call. At namespace scope it could copy
    // ClaveEmpleado, which another source file defines, before that was initialised. For company 1
    // and employee 5 the statement ends in "COD_EMPR = 1   AND COD_EMPL = 5".
    static const TConsultaSimple consulta{
        "ConsultarEmpleado", "SELECT *  FROM BI_EMPLE WHERE COD_EMPR = ", {{"   AND COD_EMPL = ", ClaveEmpleado}}};
    return ConsultarSimple(consulta, {pCodEmpl});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarTercero(double pCodTerc)
{
    static const TConsultaSimple consulta{
        "ConsultarTercero",
        "SELECT *  FROM GN_TERCE WHERE COD_EMPR = ",
        {{"   AND COD_TERC = ", {"COD_TERC", TClave::Numero, "Código Tercero no definido"}}}};
    return ConsultarSimple(consulta, {pCodTerc});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarConcepto(int pCodConc)
{
    static const TConsultaSimple consulta{
        "ConsultarConcepto",
        "SELECT *  FROM NM_CONCE WHERE COD_EMPR = ",
        {{"   AND COD_CONC = ", {"COD_CONC", TClave::Numero, "Código Concepto no definido"}}}};
    return ConsultarSimple(consulta, {pCodConc});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarGrupoPrototipos(int pCodGprot)
{
    static const TConsultaSimple consulta{
        "ConsultarGrupoPrototipos",
        "SELECT *  FROM NM_GPROT WHERE COD_EMPR = ",
        {{"   AND COD_GPRO = ", {"COD_GPRO", TClave::Numero, "Código de grupo no definido"}}}};
    return ConsultarSimple(consulta, {pCodGprot});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarCtaContable(const QString& pCod_Cuen)
{
    static const TConsultaSimple consulta{
        "ConsultarCtaContable",
        "SELECT COD_CUEN, NOM_CUEN  FROM NM_CTACO  WHERE COD_EMPR = ",
        {{"    AND COD_CUEN = ", {"COD_CUEN", TClave::Texto, "Código de Cuenta no definido"}}}};
    return ConsultarSimple(consulta, {pCod_Cuen});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarJuzgado(const QString& pCodJuzg)
{
    static const TConsultaSimple consulta{
        "ConsultarJuzgado",
        "SELECT *  FROM NM_JUZGA WHERE COD_EMPR = ",
        {{"   AND COD_JUZG = ", {"COD_JUZG", TClave::Texto, "Código Juzgado no definido"}}}};
    return ConsultarSimple(consulta, {pCodJuzg});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarVariable(const QString& pCodVari)
{
    // Both sides are compared in capitals: the column through UPPER, the value through Mayusculas.
    // The key "tasa" is stored in the bag as given and becomes TASA only in the statement.
    static const TConsultaSimple consulta{
        "ConsultarVariable",
        "SELECT *  FROM NM_VARIA WHERE COD_EMPR = ",
        {{"   AND UPPER(COD_VARI) = ", {"COD_VARI", TClave::Mayusculas, "Código de variable no definido"}}}};
    return ConsultarSimple(consulta, {pCodVari});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarBrimFlag(const QString& pCodBrimFlag)
{
    // The head opens a parenthesis that the first piece closes. Company 3 gives "( EMP_VARI = 3 OR
    // EMP_VARI = 0 ) AND COD_VARI = " and the quoted key. Without the parentheses AND would bind
    // more tightly than OR, and the company's rows would come back for every key.
    static const TConsultaSimple consulta{"ConsultarBrimFlag",
                                          "SELECT *  FROM GN_BRIMF WHERE ( EMP_VARI = ",
                                          {{"      OR EMP_VARI = 0       )   AND COD_VARI = ",
                                            {"COD_VARI", TClave::Texto, "Código BrimFlag no definido"}}}};
    return ConsultarSimple(consulta, {pCodBrimFlag});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarCalendario(const QString& pIniTipc, int pCodTipc)
{
    // Each key falls back to the bag separately: an empty type with code 4 takes INI_TIPC from the
    // bag and stores 4 as COD_TIPC.
    static const TConsultaSimple consulta{
        "ConsultarCalendario",
        "SELECT *  FROM GN_TIPCA WHERE COD_EMPR = ",
        {{"   AND UPPER(INI_TIPC) = ", {"INI_TIPC", TClave::Mayusculas, "Tipo de calendario no definido"}},
         {"   AND COD_TIPC=", {"COD_TIPC", TClave::Numero, "Código de calendario no definido"}}}};
    return ConsultarSimple(consulta, {pIniTipc, pCodTipc});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarSucursalEntidad(const QString& pTipEnti, int pCodEnti, int pCodSucu)
{
    static const TConsultaSimple consulta{
        "ConsultarSucursalEntidad",
        "SELECT *  FROM NM_ENTID WHERE COD_EMPR = ",
        {{"   AND TIP_ENTI = ", {"TIP_ENTI", TClave::Texto, "Tipo de entidad no definido"}},
         {"   AND COD_ENTI = ", {"COD_ENTI", TClave::Numero, "Código de entidad no definido"}},
         {"   AND COD_SUCU = ", {"COD_SUCU", TClave::Numero, "Código de sucursal no definido"}}}};
    return ConsultarSimple(consulta, {pTipEnti, pCodEnti, pCodSucu});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarEntidad(const QString& pTipEnti, int pCodEnti)
{
    // Branch 0 is a key in its own right, unlike -1, which would take COD_SUCU from the bag.
    return ConsultarSucursalEntidad(pTipEnti, pCodEnti, 0);
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarEmpresa(int pCod_Empr)
{
    return ConsultarPorEmpresa("ConsultarEmpresa", "GN_EMPRE", pCod_Empr);
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarNmParco(int pCod_Empr)
{
    return ConsultarPorEmpresa("ConsultarNmParco", "NM_PARCO", pCod_Empr);
}

/// A company that is given is read without becoming the component's own.
TbvConsultasVBO& TbvConsultasVBO::ConsultarPorEmpresa(const QString& pMetodo, const QString& pTabla, int pCod_Empr)
{
    // Comenzar demands a company in the bag, which a call that names its company does not need.
    // The old result is closed in either case, because Abrir closes it too.
    if (pCod_Empr == -1)
        Comenzar(pMetodo);
    return Abrir("SELECT *  FROM " + pTabla +
                 " WHERE COD_EMPR = " + (pCod_Empr == -1 ? Empresa() : sqlNumber(pCod_Empr)));
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarContrato(double pCodEmpl, const QString& pNroCont)
{
    const QString metodo = "ConsultarContrato";
    const TClave contrato{"NRO_CONT", TClave::Texto, "Número de Contrato no definido"};
    Comenzar(metodo);
    TomarClave(metodo, ClaveEmpleado, pCodEmpl);
    TomarClave(metodo, contrato, pNroCont);

    // The guard clears the clauses on return, after Abrir has used them, and also when building or
    // opening the statement raises. A missing key raises before this point and leaves them set.
    const auto limpieza = LimpiarClausulasAlSalir();
    const QStringList lineas{
        " SELECT " + Select(),
        "  FROM NM_CONTR",
        " WHERE COD_EMPR = " + Empresa(),
        "   AND COD_EMPL = " + Literal(ClaveEmpleado),
        "   AND NRO_CONT = " + Literal(contrato),
    };
    // The keys are already written as literals, so the only parameters are those that the caller's
    // condition brings. They are filled from the bag, except for the three names listed here.
    return Abrir(lineas.join(u'\r') + Clausulas(), {}, FCondicion, "COD_EMPR;COD_EMPL;NRO_CONT");
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarPrototipo(int pCodProt)
{
    // Placed before the keys are taken, so here the clauses are cleared even when a key is
    // missing.
    const auto limpieza = LimpiarClausulasAlSalir();
    Comenzar("ConsultarPrototipo");
    TomarClave("ConsultarPrototipo", ClavePrototipo, pCodProt);
    const QString sql = "SELECT " + Select() + "  FROM NM_TPROT WHERE COD_EMPR = " + Empresa() +
                        "   AND COD_PROT = " + Literal(ClavePrototipo);
    return Abrir(sql + Clausulas(), {}, FCondicion, "COD_EMPR;COD_PROT");
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarCuentaEntidad(double pCod_empl, const QString& pNro_Cont,
                                                         const QString& pTipEnti)
{
    const QString metodo = "ConsultarCuentaEntidad";
    // Unlike ClaveEmpleado this one is a text, so the employee is written in quotes.
    const TClave empleado{"COD_EMPL", TClave::Texto, "Identificación empleado no definida"};
    const TClave contrato{"NRO_CONT", TClave::Texto, "Número contrato no definido"};
    Comenzar(metodo);
    TomarClave(metodo, empleado, pCod_empl);
    TomarClave(metodo, contrato, pNro_Cont);
    // Stored even when empty, so an earlier TIP_ENTI in the bag is replaced and never narrows this
    // look-up.
    AddParam("TIP_ENTI", pTipEnti);

    // The default list names its columns by table, because the "*" of Select would return both
    // tables in full. Fixing ENT.COD_SUCU at 0 keeps an entity's other branches from repeating
    // each account.
    QStringList lineas{
        "SELECT " + (FSelect.isEmpty() ? "CUE.*, ENT.NOM_ENTI" : FSelect),
        "  FROM NM_CUENT CUE, NM_ENTID ENT",
        " WHERE CUE.COD_EMPR = ENT.COD_EMPR",
        "   AND CUE.COD_ENTI = ENT.COD_ENTI",
        "   AND CUE.TIP_ENTI = ENT.TIP_ENTI",
        "   AND CUE.COD_EMPR = " + Empresa(),
        "   AND CUE.COD_EMPL = " + Literal(empleado),
        "   AND CUE.NRO_CONT = " + Literal(contrato),
        "   AND ENT.COD_SUCU = 0",
    };
    if (!pTipEnti.isEmpty())
        lineas << "   AND CUE.TIP_ENTI = " + quoted(pTipEnti);
    // Clauses that are not set only add empty lines. The order of the three is the one SQL
    // requires.
    lineas << FCondicion << FGroupBy << FOrderBy;
    return Abrir(lineas.join(u'\r'), {}, FCondicion, "COD_EMPR;COD_EMPL;NRO_CONT;TIP_ENTI");
}

} // namespace tarquil
