/*
 * Turns rows of a query by example into one SQL condition and its parameters. The constructor
 * builds a term for each criterion in order, and Termino chooses its form by operator and column
 * type, leaving text comparisons to TerminoDeTexto. Parametro stores each value and gives back the
 * placeholder to write in its place, so the text and the parameter list must be used together.
 * Columns are named through the alias "qbe", which the surrounding statement has to define.
 */
#include "suite/Criterios.h"

#include "platform/Error.h"
#include "platform/Formats.h"

#include <QRegularExpression>

#include <set>

namespace tarquil {

std::span<const TOperador> Operadores()
{
    // The table is static so that the operator pointers kept in criteria stay valid.
    static constexpr TOperador operadores[] = {
        {"Igual a", TOperador::Comparacion, "="},   {"Distinto de", TOperador::Comparacion, "<>"},
        {"Menor que", TOperador::Comparacion, "<"}, {"Menor o igual que", TOperador::Comparacion, "<="},
        {"Mayor que", TOperador::Comparacion, ">"}, {"Mayor o igual que", TOperador::Comparacion, ">="},
        {"Empieza por", TOperador::Prefijo},        {"Contiene", TOperador::Contenido},
        {"Está vacío", TOperador::Vacio},           {"No está vacío", TOperador::NoVacio},
    };
    return operadores;
}

TCondicion::TCondicion(const QList<TCriterio>& pCriterios, const QString& pFormatoFecha, bool pIgnorarMayusculas)
    : FFormatoFecha(pFormatoFecha), FIgnorarMayusculas(pIgnorarMayusculas)
{
    for (const TCriterio& criterio : pCriterios) {
        try {
            FTerminos << u'(' + Termino(criterio) + u')';
        } catch (const Error& falla) {
            throw Error(
                QString("El criterio sobre \"%1\" no es válido: %2").arg(criterio.Campo.caption(), falla.message()));
        }
    }
}

QString TCondicion::Termino(const TCriterio& pCriterio)
{
    const TOperador& operador = *pCriterio.Operador;
    const DataType tipo = pCriterio.Campo.type;
    const QString columna = "qbe." + pCriterio.Campo.name;
    const QString valor = pCriterio.Valor.trimmed();

    if (!operador.LlevaValor()) {
        // A text of nothing but spaces counts as empty, just as a null does.
        const QString contenido = tipo == DataType::Text ? "nullif(trim(" + columna + "), '')" : columna;
        return contenido + (operador.Clase == TOperador::Vacio ? " is null" : " is not null");
    }
    if (valor.isEmpty())
        throw Error("falta el valor");
    if (tipo == DataType::Text)
        return TerminoDeTexto(columna, operador, valor);
    // Prefijo and Contenido have no symbol to write here, so criteria must respect SirvePara,
    // which keeps those two to text columns.
    if (tipo != DataType::Date && tipo != DataType::DateTime)
        return columna + u' ' + operador.Simbolo + u' ' + Parametro(Variant(valor).convertedTo(tipo));

    // A typed date stands for its whole day, whatever time the rows carry.
    const QDate dia = parseDate(valor, FFormatoFecha).date();
    const DateTime inicio(dia), fin(dia, QTime(23, 59, 59, 999));
    const QString simbolo = operador.Simbolo;
    if (simbolo == "=" || simbolo == "<>") {
        // Two separate declarations fix the numbering: the start of the day takes the lower
        // parameter number and its end the next.
        const QString desde = Parametro(inicio), hasta = Parametro(fin);
        return columna + (simbolo == "=" ? " between " : " not between ") + desde + " and " + hasta;
    }
    // For 5 March, "<" and ">=" compare with 00:00 of that day, while ">" and "<=" compare with
    // 23:59:59.999. A row at 15:00 is thus neither before nor after the 5th.
    return columna + u' ' + simbolo + u' ' + Parametro(simbolo == "<" || simbolo == ">=" ? inicio : fin);
}

QString TCondicion::TerminoDeTexto(QString pColumna, const TOperador& pOperador, QString pValor)
{
    // A null is compared as an empty text; otherwise "<>" would leave out the rows without a
    // value.
    pColumna = "coalesce(" + pColumna + ", '')";
    if (FIgnorarMayusculas) {
        // Some databases fold only a to z, so the value's other letters are folded in the column one by one.
        pValor = pValor.toUpper();
        // The set gives one replacement for each distinct letter. For "Ñu" the value becomes "ÑU",
        // and the column is wrapped in a replace of 'ñ' by 'Ñ' before upper() deals with the rest.
        for (const QChar letra : std::set<QChar>(pValor.begin(), pValor.end())) {
            if (letra.unicode() > 127 && letra.toLower() != letra)
                pColumna = QString("replace(%1, '%2', '%3')").arg(pColumna, letra.toLower(), letra);
        }
        pColumna = "upper(" + pColumna + u')';
    }
    if (pOperador.Clase == TOperador::Comparacion)
        return pColumna + u' ' + pOperador.Simbolo + u' ' + Parametro(pValor);

    // Wildcards that were typed are to be found as they stand: "50%" becomes "50!%", and Contenido
    // makes the pattern "%50!%%". The "!" is escaped as well, being the escape character itself.
    const QString literal = pValor.replace(QRegularExpression("([!%_])"), R"(!\1)");
    const QString patron = (pOperador.Clase == TOperador::Contenido ? "%" : "") + literal + u'%';
    return pColumna + " like " + Parametro(patron) + " escape '!'";
}

QString TCondicion::Parametro(const Variant& pValor)
{
    // The number is taken before the value is added, so the first name is QBE_1 and names do not
    // repeat within a condition.
    FParametros.push_back({QString("QBE_%1").arg(FParametros.size() + 1), pValor});
    return u':' + FParametros.back().name;
}

} // namespace tarquil
