#include "engine/Listado.h"

#include "platform/Desktop.h"
#include "platform/Formats.h"

#include <array>

namespace tarquil {
namespace {

// Millimetres.
constexpr QSizeF Carta(215.9, 279.4);
constexpr double Margen = 10;
constexpr double Ancho = Carta.width() - 2 * Margen;
constexpr double AltoDeLinea = 4.3;
constexpr double TopeDeTitulos = 33, TopeDeLineas = 38.5, TopeDePie = 264.4;
/// Leaves room for the summary under a full page.
constexpr int LineasPorPagina = 50;

constexpr QColor Naranja(255, 207, 106), Gris(228, 228, 228);
constexpr TextStyle Negrita{.bold = true}, Pequena{.points = 6.5, .bold = true}, Estrecha{.narrow = true};

struct TColumna {
    const char* Titulo;
    double Ancho;
    Qt::AlignmentFlag Alineacion;
};

constexpr TColumna Columnas[] = {{"Número Cuenta", 32, Qt::AlignRight},
                                 {"Tipo Cuenta", 22, Qt::AlignLeft},
                                 {"Identificación", 26, Qt::AlignRight},
                                 {"Nombre Empleado", 68, Qt::AlignLeft},
                                 {"Sucursal", 47.9, Qt::AlignLeft}};

using TLinea = std::array<QString, std::size(Columnas)>;

/// A box placed from the left margin.
QRectF Caja(double pIzquierda, double pTope, double pAncho, double pAlto = 5)
{
    return {Margen + pIzquierda, pTope, pAncho, pAlto};
}

ReportCell Raya(double pTope)
{
    return {.box = Caja(0, pTope, Ancho, 0.3), .fill = Qt::black};
}

void AgregarTitulos(ReportPage& pPagina)
{
    pPagina.push_back({.box = Caja(0, TopeDeTitulos, Ancho), .fill = Naranja});
    for (double izquierda = 0; const TColumna& columna : Columnas) {
        pPagina.push_back({Caja(izquierda, TopeDeTitulos, columna.Ancho), columna.Titulo, Negrita, Qt::AlignHCenter});
        izquierda += columna.Ancho;
    }
}

void AgregarLinea(ReportPage& pPagina, const TLinea& pLinea, double pTope, bool pSombreada)
{
    if (pSombreada)
        pPagina.push_back({.box = Caja(0, pTope, Ancho, AltoDeLinea), .fill = Gris});
    double izquierda = 0;
    for (size_t i = 0; i < pLinea.size(); izquierda += Columnas[i++].Ancho)
        pPagina.push_back(
            {Caja(izquierda, pTope, Columnas[i].Ancho, AltoDeLinea), pLinea[i], Estrecha, Columnas[i].Alineacion});
}

void AgregarResumen(ReportPage& pPagina, long double pTotal, double pTope)
{
    pPagina.push_back(Raya(pTope + 1));
    pPagina.push_back({Caja(80, pTope + 2, 68), "Total de Valores Netos", Negrita, Qt::AlignRight});
    pPagina.push_back({Caja(148, pTope + 2, Ancho - 148), formatMoney(pTotal), Negrita, Qt::AlignRight});
}

} // namespace

/// What is the same on every page: the page header but for the page's number, the column header and the footer.
ReportPage TListado::BandasFijas()
{
    const DateTime ahora = now();
    ReportPage pagina{
        {.box = Caja(0, 10, 28, 20), .picture = QImage::fromData(cdsReporte.attribute("BMP_REPO").toBytes())},
        {Caja(30, 10, 135), cdsReporte.attribute("NOM_EMPR").toText(), {.points = 11, .bold = true}},
        {Caja(30, 15, 88), "NÓMINA - Archivos Magnéticos", {.points = 9}},
        {Caja(30, 20, 135), variable("gSubTitulo") + " - " + variable("gPeriodo"), {.points = 9}},
        {Caja(30, 25, 135), variable("gProcedencia"), {.points = 9}},
        {Caja(118, 15, 47), "NIT: " + cdsReporte.attribute("NIT_EMPR").toText(), {.points = 9, .bold = true}},
        {Caja(166, 15, Ancho - 166), "Fecha: " + formatDate(ahora), Pequena, Qt::AlignRight},
        {Caja(166, 20, Ancho - 166), "Hora: " + formatDateTime(formats().longTime, ahora), Pequena, Qt::AlignRight},

        Raya(TopeDePie - 0.5),
        {Caja(0, TopeDePie, 32), "VormeL: " + variable("gStNomProg"), {.points = 7}, Qt::AlignRight},
        {Caja(36, TopeDePie, 44), "Usuario: " + variable("gStCodUsua"), {.points = 7}},
        {Caja(80, TopeDePie, 68), "Vormel Nómina", {.points = 7}, Qt::AlignHCenter},
        {Caja(148, TopeDePie, Ancho - 148), "Brimvale", {.points = 7, .italic = true}, Qt::AlignRight},
    };
    AgregarTitulos(pagina);
    return pagina;
}

ReportDocument TListado::prepare()
{
    const auto texto = [this](const char* pCampo) { return cdsReporte.field(pCampo).toText(); };
    QList<TLinea> lineas;
    long double total = 0;
    for (cdsReporte.first(); !cdsReporte.eof(); cdsReporte.next()) {
        const QString nombre = trim(trim(texto("Nombres")) + u' ' + trim(texto("Apellidos")));
        lineas << TLinea{texto("NumCuenta"), texto("TipoCuenta"), texto("Identificacion"), nombre, texto("Sucursal")};
        total += cdsReporte.field("ValorNeto").toFloat();
    }

    const int paginas = std::max(1, int(lineas.size() + LineasPorPagina - 1) / LineasPorPagina);
    const auto armarPagina = [lineas, total, paginas, fijas = BandasFijas()](int pIndice) {
        ReportPage pagina = fijas;
        pagina.push_back({Caja(166, 10, Ancho - 166), QString("Página: %1").arg(pIndice + 1), Pequena, Qt::AlignRight});
        double tope = TopeDeLineas;
        for (int numero = pIndice * LineasPorPagina; const TLinea& linea : lineas.mid(numero, LineasPorPagina)) {
            AgregarLinea(pagina, linea, tope, ++numero % 2 == 0);
            tope += AltoDeLinea;
        }
        if (pIndice == paginas - 1)
            AgregarResumen(pagina, total, tope);
        return pagina;
    };
    return {variable("gSubTitulo"), Carta, paginas, armarPagina};
}

} // namespace tarquil
