/*
 * Turns a record type of the layout into a line of text. ProcesarRegistro narrows QryNmDeban to
 * that type and visits its fields; for each, ArmarCampo finds through CodigoDeInformacion where
 * the value comes from, cleans it if people typed it, and lets EscribirValor fit it to the width
 * or the quotes. The values come from gRcGeneral and gRcEmpleado, and the settings from the
 * current row of QryNmCaban, so all three must be in place beforehand. Most helpers read the
 * current row of QryNmDeban, so it must not move while a field is being written.
 */
#include "engine/DMgEngin.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/Formats.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>

namespace tarquil {
namespace {

// Digits without grouping marks, whatever the locale, so the result also fits in filters and
// statements.
QString Decimal(qint64 pValor)
{
    return QString::number(pValor);
}

// No decimals, and so no decimal mark.
QString Entero(long double pValor)
{
    return TDtmMgEngine::FormatearNumero({}, 0, pValor);
}

/// With a blank for each control character but the tab.
QString SinControles(QString pTexto)
{
    // The tab is spared here because it does harm just where it is the separator, and ArmarCampo
    // deals with that case. One blank replaces one character, so the length stays the same.
    const auto esControl = [](QChar pLetra) { return pLetra.category() == QChar::Other_Control && pLetra != u'\t'; };
    std::ranges::replace_if(pTexto, esControl, QChar(u' '));
    return pTexto;
}

} // namespace

/// What a field of a layout writes, by its TIP_INFO.
struct TDtmMgEngine::TCodigoDeInformacion {
    /// Text that people typed into the database may hold anything, line breaks and separators too.
    enum TOrigen { Propio, Digitado };

    QStringView Codigo;
    // Which end survives when a fixed-width value is too long: "D" keeps the first characters and
    // "I" the last. At width 4, "123456" becomes "1234" or "3456".
    QStringView Lado;
    // Digitado makes ArmarCampo clean the value and makes EscribirValor mind the quotes inside it.
    TOrigen Origen;
    // A plain function pointer, so the lambdas in the table cannot capture and receive the engine
    // instead. It is not const because some values need a query.
    QString (*Valor)(TDtmMgEngine&);
};

const TDtmMgEngine::TCodigoDeInformacion& TDtmMgEngine::CodigoDeInformacion(QStringView pTipInfo)
{
    using enum TCodigoDeInformacion::TOrigen;
    // Static, because the caller receives a reference to an entry. The totals are read when the
    // field is written: in a detail record CE is the count so far, 3 for the third employee
    // counted, while headers and trailers, built after the walk, get the final figure.
    static constexpr TCodigoDeInformacion codigos[] = {
        {u"VF", u"D", Propio, [](auto& m) { return m.QryNmDeban.VAL_FIJO.toText(); }},
        {u"FP", u"D", Propio, [](auto& m) { return m.Fecha(m.gRcGeneral.FechaDelProceso); }},
        {u"HP", u"D", Propio, [](auto&) { return formatDateTime(u"hhmm", now()); }},
        {u"FA", u"D", Propio, [](auto& m) { return m.Fecha(m.gRcGeneral.FechaDeAbono); }},
        {u"CE", u"D", Propio, [](auto& m) { return Decimal(m.gRcGeneral.CantidadDeEmpleadosProceso); }},
        {u"CR", u"D", Propio, [](auto& m) { return Decimal(m.gRcGeneral.CantidadDeRegistros); }},
        {u"NL", u"D", Propio, [](auto& m) { return Decimal(m.gRcGeneral.NumeroDeLineas); }},
        {u"SN", u"D", Propio, [](auto& m) { return m.Importe(m.gRcGeneral.SumatoriaDeNetos); }},
        {u"CS", u"D", Propio, [](auto& m) { return Decimal(m.gRcGeneral.Sucursal); }},
        {u"OC", u"D", Propio, [](auto& m) { return m.Importe(m.gRcGeneral.ValorTransaccionesCtaCte); }},
        {u"OA", u"D", Propio, [](auto& m) { return m.Importe(m.gRcGeneral.ValorTransaccionesCtaAho); }},
        {u"OD", u"D", Propio, [](auto& m) { return m.Importe(m.gRcGeneral.ValorTransaccionesDesprendib); }},
        {u"OE", u"D", Propio, [](auto& m) { return m.Importe(m.gRcGeneral.ValorTransaccionesEfectivo); }},
        {u"OH", u"D", Propio, [](auto& m) { return m.Importe(m.gRcGeneral.ValorTransaccionesCheque); }},
        {u"CC", u"D", Propio, [](auto& m) { return Decimal(m.gRcGeneral.NumeroDeTransaccionesCtaCte); }},
        {u"CA", u"D", Propio, [](auto& m) { return Decimal(m.gRcGeneral.NumeroDeTransaccionesCtaAho); }},
        {u"CD", u"D", Propio, [](auto& m) { return Decimal(m.gRcGeneral.NumeroDeTransaccionesDesprendib); }},
        {u"CF", u"D", Propio, [](auto& m) { return Decimal(m.gRcGeneral.NumeroDeTransaccionesEfectivo); }},
        {u"CH", u"D", Propio, [](auto& m) { return Decimal(m.gRcGeneral.NumeroDeTransaccionesCheque); }},
        {u"SE", u"I", Propio, [](auto& m) { return Decimal(m.gRcGeneral.SecuencialEmpleados); }},
        {u"TC", u"D", Propio, [](auto& m) { return m.AbreviaturaTipoCuenta(m.gRcEmpleado.TipoDeCuenta); }},
        {u"NC", u"I", Digitado, [](auto& m) { return m.gRcEmpleado.NumeroDeCuenta; }},
        {u"SC", u"I", Propio, [](auto& m) { return Decimal(m.gRcEmpleado.SucursalCuenta); }},
        {u"NS", u"I", Digitado, [](auto& m) { return m.gRcEmpleado.NombreSucursalCuenta; }},
        {u"NE", u"D", Propio, [](auto& m) { return m.Importe(m.gRcEmpleado.ValorNeto); }},
        {u"NA", u"D", Digitado, [](auto& m) { return m.gRcEmpleado.Nombre + u' ' + m.gRcEmpleado.Apellidos; }},
        {u"AN", u"D", Digitado, [](auto& m) { return m.gRcEmpleado.Apellidos + u' ' + m.gRcEmpleado.Nombre; }},
        {u"TI", u"D", Propio, [](auto& m) { return m.AbreviaturaTipoDocumento(m.gRcEmpleado.TipoDeIdentificacion); }},
        {u"NI", u"D", Propio, [](auto& m) { return m.Identificacion(); }},
        {u"NU", u"D", Propio, [](auto& m) { return m.gRcGeneral.NumeroUnicoPorArchivo; }},
        {u"SR", u"D", Digitado, [](auto& m) { return m.gRcEmpleado.SucursalRelacionada; }},
        {u"MB", u"D", Digitado, [](auto& m) { return m.gRcEmpleado.BoxMail; }},
        {u"DE", u"D", Digitado, [](auto& m) { return m.gRcEmpleado.DirecciondelEmpleado; }},
        {u"TE", u"D", Digitado, [](auto& m) { return m.gRcEmpleado.Telefono; }},
        {u"ME", u"D", Digitado, [](auto& m) { return m.gRcEmpleado.NombreCiudad; }},
        {u"EM", u"D", Digitado, [](auto& m) { return m.gRcEmpleado.Email; }},
        {u"II", u"D", Digitado, [](auto& m) { return m.IdentificacionInterna(); }},
    };
    // An unknown code writes an empty value, so in a fixed-width file the field comes out as fill.
    static constexpr TCodigoDeInformacion desconocido{{}, u"D", Propio, [](auto&) { return QString(); }};

    const auto codigo = std::ranges::find(codigos, pTipInfo, &TCodigoDeInformacion::Codigo);
    return codigo == std::end(codigos) ? desconocido : *codigo;
}

/// Adds one line to the detail records or to the file; after a failure, none.
void TDtmMgEngine::ProcesarRegistro(qint16 pSmOrdRegi, bool pBoPreCalculo)
{
    gBvDevLog.Add("Entra a TDtmMgEngine.ProcesarRegistro", pSmOrdRegi);
    QryNmDeban.setFilter("ord_regi = " + Decimal(pSmOrdRegi));
    // Lifts the filter on every way out, including the errors thrown below; otherwise the next
    // user of QryNmDeban would see one record type.
    const QScopeGuard sinFiltro([this] { QryNmDeban.setFilter({}); });
    gBvDevLog.Add(" Filtro aplicado: QryNmDeban.Filter", QryNmDeban.filter())
        .Add("QryNmDeban.RecordCount", QryNmDeban.recordCount());
    if (QryNmDeban.isEmpty())
        throw Error("La descripción del registro " + Decimal(pSmOrdRegi) + " no existe.");

    // Warnings wait here until the line has been added, so a record that fails leaves none.
    QStringList campos, avisos;
    campos.reserve(QryNmDeban.recordCount());
    for (QryNmDeban.first(); !QryNmDeban.eof(); QryNmDeban.next())
        campos << ArmarCampo(avisos);
    // With fields A and B, a semicolon file gets "A;B;" and a comma file without quotes gets "A,B
    // ". In a fixed-width file the separator is empty and nothing is added. EsEntreComillas is
    // asked after the loop, when the cursor rests on the last field.
    QString linea = campos.join(Separador());

    // A separator follows the last field too, except in a comma file. There a line whose last field is not quoted
    // ends in a blank, which a bank may rely on.
    if (!EsDeComas())
        linea += Separador();
    else if (!EsEntreComillas())
        linea += u' ';

    (pBoPreCalculo ? gArchivoPreCalculoEmpleados : gArchivoMagnetico) << linea;
    for (const QString& aviso : avisos)
        gBvDevLog.AddWarning(aviso, formatGeneral(gRcEmpleado.CodigoDeEmpleado), {}, {});
}

/// The text of the current field, without its separator.
QString TDtmMgEngine::ArmarCampo(QStringList& pAvisos)
{
    const TCodigoDeInformacion& codigo = CodigoDeInformacion(QryNmDeban.TIP_INFO.text());
    // Values that the program or the layout supplies are written as they are, without cleaning.
    if (codigo.Origen == TCodigoDeInformacion::Propio)
        return EscribirValor(codigo.Valor(*this), codigo);

    // The file's code page has "ñ", but no tilde to put on an "n".
    const QString valor = codigo.Valor(*this).normalized(QString::NormalizationForm_C);
    // What would be written without cleaning, kept for the comparison below.
    const QString original = EscribirValor(valor, codigo);

    // A control character or a separator in the value would end the record, or move every field after it.
    QString limpio = SinControles(valor);
    // Inside quotes a separator is harmless and stays.
    if (const QString separador = Separador(); !separador.isEmpty() && !EsEntreComillas())
        limpio.replace(separador, " ");
    // The written texts are compared, not the values, so a line break that the width cuts off
    // anyway gives no warning.
    const QString campo = limpio == valor ? original : EscribirValor(limpio, codigo);
    if (campo != original)
        pAvisos << NombreDelCampo() + " tenía un salto de línea o el separador del archivo, y se escribió con blancos";
    return campo;
}

/// A value as the current field writes it.
QString TDtmMgEngine::EscribirValor(const QString& pValor, const TCodigoDeInformacion& pCodigo) const
{
    // Both positions belong to the field, hence the 1: from 11 to 20 is 10.
    const auto ancho = qint16(QryNmDeban.POS_FINA.toInt() - QryNmDeban.POS_INIC.toInt() + 1);
    // In fixed width a short value needs both a fill and a justification, and without them the
    // record fails. A value that already covers the width needs neither, and AjustarCampo returns
    // before it looks at the two empty characters.
    if (EsDeAnchoFijo()) {
        const QStringView relleno = QryNmDeban.CAR_RELL.text(), justificacion = QryNmDeban.JUS_INFO.text();
        if (!relleno.isEmpty() && !justificacion.isEmpty())
            return AjustarCampo(ancho, pValor, pCodigo.Lado, relleno[0], justificacion[0]);
        if (pValor.size() < ancho)
            throw Error(NombreDelCampo() + " no tiene carácter de relleno o justificación");
        return AjustarCampo(ancho, pValor, pCodigo.Lado, {}, {});
    }

    // Separated fields are cut but not filled, and the cut keeps the beginning whatever the code's
    // Lado. The lower limit matters because left() with a negative count returns the whole text.
    const QString cortado = pValor.left(std::max<int>(ancho, 0));
    if (!EsEntreComillas())
        return cortado;
    // Typed text goes through quoted because it may contain quotes; other values are just wrapped.
    // The cut comes first, so the quotes are added to the width.
    return pCodigo.Origen == TCodigoDeInformacion::Digitado ? quoted(cortado, u'"') : u'"' + cortado + u'"';
}

// Describes the row under the cursor, so it is right just while that field is being written.
QString TDtmMgEngine::NombreDelCampo() const
{
    return "El campo " + QryNmDeban.ORD_CAMP.toText() + " del registro " + QryNmDeban.ORD_REGI.toText();
}

bool TDtmMgEngine::EsDeAnchoFijo() const
{
    // A CHAR(1) column stores the empty text as a blank.
    const QStringView tipo = QryNmCaban.TIP_FILE.text().trimmed();
    return tipo.isEmpty() || tipo == u"F";
}

// A fixed-width layout is no comma file even if SEP_FILE says "C".
bool TDtmMgEngine::EsDeComas() const
{
    return !EsDeAnchoFijo() && QryNmCaban.SEP_FILE.text() == u"C";
}

// A property of the current field, not of the file, so one line may mix quoted and unquoted
// fields.
bool TDtmMgEngine::EsEntreComillas() const
{
    return QryNmDeban.CAR_RELL.text() == u"\"";
}

QString TDtmMgEngine::Separador() const
{
    static constexpr std::pair<QStringView, char16_t> separadores[] = {
        {u"T", u'\t'}, {u"P", u';'}, {u"C", u','}, {u"E", u' '}};
    if (EsDeAnchoFijo())
        return {};
    const QStringView codigo = QryNmCaban.SEP_FILE.text();
    for (const auto& [letra, separador] : separadores) {
        if (codigo == letra)
            return QChar(separador);
    }
    // "O" takes the character that the layout itself gives. With an unknown code the fields run
    // together.
    return codigo == u"O" ? QryNmCaban.CAR_SEPA.toText() : QString();
}

// Fills or cuts a value to the width. At width 6 with fill "0", "123" gives "000123" when
// justified "D" and "123000" when justified "I".
QString TDtmMgEngine::AjustarCampo(qint16 pSmAncho, const QString& pStValor, QStringView pStLado, QChar pChRelleno,
                                   QChar pChJustificacion)
{
    const qsizetype faltan = pSmAncho - pStValor.size();
    if (faltan == 0)
        return pStValor;
    // Positions that leave no room make the field vanish without an error.
    if (pSmAncho <= 0)
        return {};
    if (faltan < 0)
        return pStLado == u"D" ? pStValor.first(pSmAncho) : pStLado == u"I" ? pStValor.last(pSmAncho) : QString();

    // Stored layouts may rely on two oddities: the quotes come on top of the width, and under an unknown justification
    // the field disappears.
    const bool entreComillas = pChRelleno == u'"';
    // The missing characters were counted without the quotes, and the fill turns into blanks:
    // "ANA" at width 5, justified "I", is written as the quoted name and two blanks, 7 characters
    // in all.
    const QString valor = entreComillas ? u'"' + pStValor + u'"' : pStValor;
    const QString relleno = ReplicarCaracter(entreComillas ? u' ' : pChRelleno, faltan);
    if (pChJustificacion == u'D')
        return relleno % valor;
    return pChJustificacion == u'I' ? valor % relleno : QString();
}

QString TDtmMgEngine::ReplicarCaracter(QChar pChCaracter, qsizetype pSmVeces)
{
    // The letter "S" is how a layout asks for blanks, so it cannot itself be a fill. A negative
    // count gives an empty text.
    return QString(std::max<qsizetype>(pSmVeces, 0), pChCaracter == u'S' ? u' ' : pChCaracter);
}

QString TDtmMgEngine::FormatearNumero(const QString& pStSeparador, qint16 pSmDecimales, long double pExValor)
{
    // Formats with the program's decimal mark, then swaps it. 1234.5 with 2 decimals and an empty
    // separator becomes "123450".
    return formatFixed(pExValor, pSmDecimales).replace(formats().decimalMark, pStSeparador);
}

QString TDtmMgEngine::FormatearFecha(const QString& pStFormato, DateTime pDtFecha)
{
    // Lowered first, so that a layout may spell its format as "YYYYMMDD".
    return pStFormato.isEmpty() ? formatDate(pDtFecha) : formatDateTime(lowerAscii(pStFormato), pDtFecha);
}

QString TDtmMgEngine::Importe(long double pValor) const
{
    return FormatearNumero(QryNmCaban.SEP_DECI.toText(), QryNmCaban.CAN_DECI.toSmallInt(), pValor);
}

QString TDtmMgEngine::Fecha(DateTime pFecha) const
{
    return FormatearFecha(QryNmCaban.FMT_FECH.toText(), pFecha);
}

/// Some banks know the holder of a special permit (type "V") by the related identification.
QString TDtmMgEngine::Identificacion() const
{
    if (QryNmCaban.NRO_IDDO.text() != u"S" || gRcEmpleado.TipoDeIdentificacion != u"V")
        return Entero(gRcEmpleado.NumeroDeIdentificacion);

    // The digits are copied. Read as a number, twenty of them would lose the last, and "555.010" would become 555.
    static const QRegularExpression soloDigitos(R"(\A\s*0*([0-9]+)\s*\z)");
    const auto digitos = soloDigitos.match(gRcEmpleado.NumIdentificacionEspecial);
    // While a detail record is being built, this fails the one employee, whose control row shows
    // the message.
    if (!digitos.hasMatch())
        throw Error(QString("'%1' no es un número válido").arg(gRcEmpleado.NumIdentificacionEspecial));
    return digitos.captured(1);
}

QString TDtmMgEngine::IdentificacionInterna()
{
    const long double numero = gRcEmpleado.NumeroDeIdentificacion;
    // The internal code comes first and the number follows with nothing between them.
    return trim(CodigoInternoEmpleado(double(numero))) + Entero(numero);
}

// The first letter decides, in upper case: "C" and "CC" both give STR_CEDU. An unknown letter
// gives an empty text.
QString TDtmMgEngine::AbreviaturaTipoDocumento(const QString& pStTipoDocumento) const
{
    static constexpr std::pair<char16_t, const Field TQryNmCaban::*> abreviaturas[] = {
        {u'C', &TQryNmCaban::STR_CEDU}, {u'T', &TQryNmCaban::STR_TARJ}, {u'E', &TQryNmCaban::STR_CEEX},
        {u'P', &TQryNmCaban::STR_PASA}, {u'D', &TQryNmCaban::STR_CADI}, {u'S', &TQryNmCaban::STR_SALV},
        {u'V', &TQryNmCaban::STR_PEES}};
    for (const auto& [letra, abreviatura] : abreviaturas) {
        if (pStTipoDocumento.startsWith(letra))
            return (QryNmCaban.*abreviatura).toText();
    }
    return {};
}

QString TDtmMgEngine::CodigoInternoEmpleado(double pDbCodEmpl)
{
    DataSet& empleado = FDatos.ConsultarEnTemporal({
        "SELECT COD_INTE",
        "  FROM BI_EMPLE",
        " WHERE COD_EMPR = " + Decimal(Application::tag()) + " AND",
        "       COD_EMPL = " + sqlNumber(pDbCodEmpl),
    });
    return empleado.field("COD_INTE").toText();
}

} // namespace tarquil
