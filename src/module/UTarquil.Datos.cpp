#include "module/UTarquil.h"

#include "module/DLLUFORM.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/Formats.h"
#include "shared/uAbrirConsulta.h"
#include "ui_UTarquil.h"

namespace tarquil {
namespace {

/// Runs a step, and puts `pMensaje` in the place of any failure's own message.
template <class TPaso>
auto Exigir(const QString& pMensaje, TPaso pPaso)
{
    try {
        return pPaso();
    } catch (const Error&) {
        throw Error(pMensaje);
    }
}

DateTime FechaEn(const Edit* pEntrada, const QString& pMensaje)
{
    return Exigir(pMensaje, [&] { return parseDate(pEntrada->text()); });
}

qint32 SecuencialEn(const Edit* pEntrada, const QString& pMensaje)
{
    const qint32 secuencial = Exigir(pMensaje, [&] { return Variant(pEntrada->text()).toInt(); });
    if (secuencial < 0)
        throw Error(pMensaje);
    return secuencial;
}

} // namespace

struct TFrmTarquil::TCodigo {
    Edit* Entrada;
    Edit* Nombre;
    qint16& Parametro;
    ClientDataSet& Consulta;
    Field CampoNombre;
    const char* NoValido;
    const char* NoExiste;

    /// A code beyond 16 bits fails; wrapped round, it would name another bank.
    void Leer() const { Parametro = Variant(Entrada->text()).toSmallInt(); }
};

TFrmTarquil::TCodigo TFrmTarquil::Codigo(TNivel pNivel) const
{
    const TCodigo codigos[] = {
        {ui->EdtCodenti, ui->EdtNomEnti, FDatos.gSmCodEnti, FDatos.QryNmEntid, FDatos.QryNmEntid.NOM_ENTI,
         "Código de Entidad no Válido", "Entidad no Existe en Maestro de Entidades"},
        {ui->EdtCodSucu, ui->EdtNomSucu, FDatos.gSmCodSucu, FDatos.QryNmSucur, FDatos.QryNmSucur.NOM_ENTI,
         "Código de Sucursal no Válido", "Sucursal no Existe en Maestro de Entidades"},
        {ui->EdtCodMagn, ui->EdtNomMagn, FDatos.gSmCodMagn, FDatos.QryMagnetico, FDatos.QryMagnetico.NOM_MAGN,
         "Código de Magnético no Válido", "Magnético no Existe en Maestro de Magnéticos"},
    };
    return codigos[pNivel];
}

/// Looks up the code that the run parameters hold.
void TFrmTarquil::AbrirCodigo(TNivel pNivel)
{
    VariantArray valores{Application::tag(), FDatos.gStTipEnti, FDatos.gSmCodEnti};
    if (pNivel != nvEntidad)
        valores.push_back(Codigo(pNivel).Parametro);
    AbrirConsulta(Codigo(pNivel).Consulta, valores);
}

/// A code that matches nothing shows an empty name but does not fail: the user may be halfway through typing it.
void TFrmTarquil::MostrarNombre(TNivel pNivel, const QString& pMensaje)
{
    const TCodigo codigo = Codigo(pNivel);
    Exigir(pMensaje, [&] {
        codigo.Leer();
        AbrirCodigo(pNivel);
    });
    codigo.Nombre->change(codigo.CampoNombre.toText());
}

void TFrmTarquil::ValidarTipoDeEntidad() const
{
    if (trim(ui->EdtTipEnti->text()).isEmpty())
        throw Error("Tipo de Entidad no Válido");
}

void TFrmTarquil::InicializarDatos()
{
    for (Edit* entrada : {ui->EdtTipEnti, ui->EdtCodenti, ui->EdtCodSucu, ui->EdtCodMagn})
        entrada->change({});
    ActivarEntidad(false);
    ActivarSucursal(false);
    ActivarMagnetico(false);
}

void TFrmTarquil::EdtTipEntiChange()
{
    const bool hayTipo = !trim(ui->EdtTipEnti->text()).isEmpty();
    if (hayTipo)
        FDatos.gStTipEnti = ui->EdtTipEnti->text();
    ActivarEntidad(hayTipo);
}

void TFrmTarquil::EdtCodentiChange()
{
    ui->EdtCodSucu->change({});
    ui->EdtCodMagn->change({});
    if (ui->EdtCodenti->text().isEmpty())
        return;
    ActivarSucursal(false);
    ActivarMagnetico(false);
    ValidarTipoDeEntidad();
    MostrarNombre(nvEntidad, Codigo(nvEntidad).NoValido);
    ActivarSucursal(true);
}

void TFrmTarquil::EdtCodSucuChange()
{
    ui->EdtCodMagn->change({});
    if (ui->EdtCodSucu->text().isEmpty())
        return;
    ActivarMagnetico(false);
    MostrarNombre(nvSucursal, Codigo(nvSucursal).NoValido);
    ActivarMagnetico(true);
}

void TFrmTarquil::EdtCodMagnChange()
{
    if (!ui->EdtCodMagn->text().isEmpty())
        MostrarNombre(nvMagnetico, "Código de Magnetico no Válido");
}

void TFrmTarquil::ActivarEntidad(bool pBoActivar)
{
    ui->EdtCodenti->setEnabled(pBoActivar);
}

void TFrmTarquil::ActivarSucursal(bool pBoActivar)
{
    ui->EdtCodSucu->setEnabled(pBoActivar);
    ui->VPFldcod_sucu->setEnabled(pBoActivar);
}

void TFrmTarquil::ActivarMagnetico(bool pBoActivar)
{
    ui->EdtCodMagn->setEnabled(pBoActivar);
    ui->VPFldcod_magn->setEnabled(pBoActivar);
}

/// Lists only the entities for which the company has a layout.
void TFrmTarquil::VPFldtipcod_entiClick()
{
    QStringList sql{
        "select distinct b.tip_enti, b.cod_enti, b.nom_enti",
        "from nm_caban a, nm_entid b",
        "where a.cod_empr = b.cod_empr",
        "  and a.tip_enti = b.tip_enti",
        "  and a.cod_enti = b.cod_enti",
        "  and b.cod_sucu = 0",
        "  and a.cod_empr = " + QString::number(Application::tag()),
    };
    if (!trim(ui->EdtTipEnti->text()).isEmpty())
        sql << "  and b.tip_enti = " + quoted(ui->EdtTipEnti->text());
    Buscar(*ui->VPFldtipcod_enti, sql, {ui->EdtTipEnti, ui->EdtCodenti, ui->EdtNomEnti});
}

void TFrmTarquil::VPFldcod_sucuClick()
{
    const QStringList sql{
        "select cod_sucu, nom_enti from nm_entid",
        "where cod_empr = " + QString::number(Application::tag()),
        "  and cod_enti = " + QString::number(FDatos.gSmCodEnti),
        "  and tip_enti = " + quoted(FDatos.gStTipEnti),
        "  and cod_sucu <> 0",
    };
    Buscar(*ui->VPFldcod_sucu, sql, {ui->EdtCodSucu, ui->EdtNomSucu});
}

void TFrmTarquil::VPFldcod_magnClick()
{
    const QStringList sql{
        "select cod_magn, nom_magn",
        "from nm_caban",
        "where cod_empr = " + QString::number(Application::tag()),
        "  and tip_enti = " + quoted(FDatos.gStTipEnti),
        "  and cod_enti = " + QString::number(FDatos.gSmCodEnti),
    };
    Buscar(*ui->VPFldcod_magn, sql, {ui->EdtCodMagn, ui->EdtNomMagn});
}

void TFrmTarquil::Buscar(TVPField& pLupa, const QStringList& pSQL, const QList<Edit*>& pDestinos)
{
    pLupa.SQL = pSQL;
    if (!Captura->CapturarLupa(pLupa))
        return;
    for (qsizetype i = 0; i < std::min(pLupa.Valores.size(), pDestinos.size()); ++i)
        pDestinos[i]->change(pLupa.Valores[i]);
}

void TFrmTarquil::ValidarDatos()
{
    FDatos.gDtFecInic = FechaEn(ui->EdtFecInic, "Fecha Inicial no Válida");
    FDatos.gDtFecFina = FechaEn(ui->EdtFecFina, "Fecha Final no Válida");
    FDatos.gDtFecAbon = FechaEn(ui->EdtFecAbon, "Fecha de Abono no Válida");
    if (FDatos.gDtFecFina < FDatos.gDtFecInic)
        throw Error("Rango de Fecha Invalido");

    ValidarTipoDeEntidad();
    FDatos.gStTipEnti = ui->EdtTipEnti->text();
    for (const TNivel nivel : {nvEntidad, nvSucursal, nvMagnetico}) {
        const TCodigo codigo = Codigo(nivel);
        Exigir(codigo.NoValido, [&] { codigo.Leer(); });
        // The type, or the database itself, may have changed since the code was typed.
        codigo.Consulta.close();
        AbrirCodigo(nivel);
        codigo.Nombre->change(codigo.CampoNombre.toText());
        if (codigo.Consulta.isEmpty())
            throw Error(codigo.NoExiste);
    }

    FDatos.gInSecEmpl = SecuencialEn(ui->EdtSecEmpl, "Secuencial de Empleados no Válido");
    FDatos.gStCodEnti = ui->EdtNomEnti->text();
    FDatos.gStCodSucu = ui->EdtNomSucu->text();
    FDatos.gStCodMagn = ui->EdtNomMagn->text();
    FDatos.gSmTipArch = qint16(ui->RGTipo->itemIndex());
}

} // namespace tarquil
