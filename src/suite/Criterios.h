#pragma once

#include "platform/Statement.h"
#include "platform/Table.h"

#include <span>

namespace tarquil {

struct TOperador {
    enum TClase { Comparacion, Prefijo, Contenido, Vacio, NoVacio };

    const char* Titulo;
    TClase Clase;
    const char* Simbolo = "";

    bool LlevaValor() const { return Clase != Vacio && Clase != NoVacio; }
    bool SirvePara(DataType pTipo) const { return pTipo == DataType::Text || (Clase != Prefijo && Clase != Contenido); }
};

std::span<const TOperador> Operadores();

/// One row of a query by example.
struct TCriterio {
    FieldDef Campo;
    const TOperador* Operador;
    QString Valor; ///< As it was typed.
};

/// Criteria as one SQL condition. The values are in the parameters, never in the text.
class TCondicion {
public:
    /// A value that is not of its column's type is an Error that names the column.
    TCondicion(const QList<TCriterio>& pCriterios, const QString& pFormatoFecha, bool pIgnorarMayusculas);

    QString SQL() const { return FTerminos.join("\r  and "); }
    const Params& Parametros() const { return FParametros; }

private:
    QString Termino(const TCriterio& pCriterio);
    QString TerminoDeTexto(QString pColumna, const TOperador& pOperador, QString pValor);
    QString Parametro(const Variant& pValor);

    QString FFormatoFecha;
    bool FIgnorarMayusculas;
    QStringList FTerminos;
    Params FParametros;
};

} // namespace tarquil
