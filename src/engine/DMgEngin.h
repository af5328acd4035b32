#pragma once

#include "engine/DMgEngin.Datos.h"
#include "engine/DQuorbel.h"
#include "platform/Desktop.h"

namespace tarquil {

/// The totals and values of a run as a whole.
struct TRcGeneral {
    DateTime FechaDelProceso;
    DateTime FechaDeAbono;
    qint64 CantidadDeEmpleadosProceso = 0;
    qint64 CantidadDeRegistros = 0;
    qint64 NumeroDeLineas = 0;
    long double SumatoriaDeNetos = 0;
    qint16 Sucursal = 0;
    long double ValorTransaccionesCtaCte = 0;
    long double ValorTransaccionesCtaAho = 0;
    long double ValorTransaccionesDesprendib = 0;
    long double ValorTransaccionesEfectivo = 0;
    long double ValorTransaccionesCheque = 0;
    qint64 NumeroDeTransaccionesCtaCte = 0;
    qint64 NumeroDeTransaccionesCtaAho = 0;
    qint64 NumeroDeTransaccionesDesprendib = 0;
    qint64 NumeroDeTransaccionesEfectivo = 0;
    qint64 NumeroDeTransaccionesCheque = 0;
    qint64 SecuencialEmpleados = 0;
    QString NumeroUnicoPorArchivo;
};

/// The employee being written. Under a guardian, the names and the identification are the guardian's.
struct TRcEmpleado {
    qint16 Empresa = 0;
    QString TipoDeEntidad;
    qint16 Entidad = 0;
    QString TipoDeCuenta;
    QString NumeroDeCuenta;
    qint16 SucursalCuenta = 0;
    QString NombreSucursalCuenta;
    long double ValorNeto = 0; ///< Always 0: these files enrol and withdraw accounts, they pay nothing.
    QString Nombre;
    QString Apellidos;
    QString TipoDeIdentificacion;
    long double NumeroDeIdentificacion = 0;
    QString SucursalRelacionada;
    qint16 CentrodeCostos = 0;
    QString NumeroContrato;
    QString DirecciondelEmpleado;
    QString NombreCiudad;
    QString Telefono;
    QString Email;
    QString BoxMail;
    QString NumIdentificacionEspecial;
    double CodigoDeEmpleado = 0; ///< The employee's own, by which warnings are keyed.
};

/// Writes the bank file: it reads a layout, walks the selected employees, and lays out the layout's record types.
class TDtmMgEngine : public QObject {
public:
    explicit TDtmMgEngine(TDtmQuorbel& pDatos, QObject* aOwner = nullptr);

    /// One run, over the open QryEmpleados and inside a started FrmInfoP50. Failures of an employee or of the run go
    /// to the error list; it raises only when it writes no bank file. A cancelled save dialog is no failure.
    void Magnetico();
    const QString& PathArchivoMagnetico() const { return FPathArchivoMagnetico; }
    const QString& PathArchivoErrores() const { return FPathArchivoErrores; }

    void LimpiarTablaDeControl();
    void GrabarArchivoListado();
    /// Never fails.
    void GrabarControl(QChar pChEstadoDeLiquidacion, const QString& pStObservaciones);

    /// A value cut or padded to a fixed width. The side "D" keeps the beginning of a long value, and "I" its end; the
    /// justification "D" puts a short value on the right, and "I" on the left.
    static QString AjustarCampo(qint16 pSmAncho, const QString& pStValor, QStringView pStLado, QChar pChRelleno,
                                QChar pChJustificacion);
    /// "S" stands for a blank.
    static QString ReplicarCaracter(QChar pChCaracter, qsizetype pSmVeces);
    static QString FormatearNumero(const QString& pStSeparador, qint16 pSmDecimales, long double pExValor);
    static QString FormatearFecha(const QString& pStFormato, DateTime pDtFecha);

    TRcGeneral gRcGeneral;
    TRcEmpleado gRcEmpleado;

    TQryNmCaban QryNmCaban;
    TQryNmDeban QryNmDeban;
    TQryCtaReg QryCtaReg;
    TQryNmSuRel QryNmSuRel;
    TQrySustituto QrySustituto;
    TQryFntDatos QryFntDatos;
    TQryNoInclud QryNoInclud;
    DataSource DtsNoInclud{&QryNoInclud};
    TTblCntmg TblCntmg;

private:
    struct TCodigoDeInformacion;

    void QryNoIncludCalcFields();

    // The run.
    void CargarDefinicion();
    int ContarTiposDeRegistro();
    void ArmarRutaArchivoErrores();
    void ProcesarInfo();
    void ArmarRegistros();
    void ExtraerEmpleados(qint16 pSmRegistrosPorLinea);
    void AvisarSiFaltanEmpleados();

    // The walk over the employees.
    void InicializarGeneral();
    void IterarEmpleados();
    void RecorrerSeleccion();
    bool EmpleadoIncluido() const;
    void ProcesarEmpleado();
    void CargarEmpleado();
    void CargarTutor();
    void SumarEmpleado();
    QString NombreSucursalEntidad(const QString& pStTipEnti, qint16 pSmCodEnti, qint16 pSmCodSucu);
    QString AbreviaturaTipoCuenta(const QString& pStTipoCuenta) const;

    // The lines.
    void ProcesarRegistro(qint16 pSmOrdRegi, bool pBoPreCalculo);
    static const TCodigoDeInformacion& CodigoDeInformacion(QStringView pTipInfo);
    QString ArmarCampo(QStringList& pAvisos);
    QString EscribirValor(const QString& pValor, const TCodigoDeInformacion& pCodigo) const;
    QString NombreDelCampo() const;
    bool EsDeAnchoFijo() const;
    bool EsDeComas() const;
    bool EsEntreComillas() const;
    QString Separador() const;
    QString Importe(long double pValor) const;
    QString Fecha(DateTime pFecha) const;
    QString Identificacion() const;
    QString IdentificacionInterna();
    QString AbreviaturaTipoDocumento(const QString& pStTipoDocumento) const;
    QString CodigoInternoEmpleado(double pDbCodEmpl);

    TDtmQuorbel& FDatos;
    TbvDevLog& gBvDevLog;
    SaveDialog SveDlgArchivo{"Generar Magnético en", "Archivos de Texto (*.TXT *.txt)", "txt"};
    QStringList gArchivoPreCalculoEmpleados; ///< The detail records of the last run.
    QStringList gArchivoMagnetico;           ///< The lines of its bank file.
    QString FPathArchivoMagnetico;
    QString FPathArchivoErrores;
};

extern QPointer<TDtmMgEngine> DtmMgEngine;

} // namespace tarquil
