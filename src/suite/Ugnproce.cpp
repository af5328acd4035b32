/*
 * Builds the common process form and holds the sign-on globals that it shares with the module. The
 * constructor only wires controls and data sets; FormCreate reads the gStPar values, fills the
 * company selector and makes the first choice. From then on, cmbEmpresaChange keeps gStCodiEmpr,
 * the application's tag and the row of CdsGnEmpre in step with the selector.
 */
#include "suite/Ugnproce.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/Report.h"
#include "ui_Ugnproce.h"

namespace tarquil {

QString gStParSrv, gStParUsu, gStParPas, gStParEmp, gStAliasCnx, gStProtocolo;
QString gStVersionCliente, gStFechaCliente;
QString gStParHpv;
QStringList gSlParams;
QString gStNombProg;
QString gStServerGUID, gStServerName, gStServerGUIDNet, gStServerNameNet, gStPublicKeyToken;
QString gStCodiUsua, gStPassUsua, gStCodiEmpr, gStTipoUsuario;
bool gBoUsuaAudi = false;

TFrmFormaProcesos::TFrmFormaProcesos()
{
    // A local is enough: it holds just pointers, and the form owns the widgets.
    Ui::FormaProcesos diseno;
    diseno.setupUi(this);
    cmbEmpresa = diseno.cmbEmpresa;
    PnlContenido = diseno.PnlContenido;
    PnlBotones = diseno.PnlBotones;
    VLDBQbe1 = diseno.VLDBQbe1;
    BitBtnAcepta = diseno.BitBtnAcepta;
    BitBtnAyuda = diseno.BitBtnAyuda;
    BitBtnCancelar = diseno.BitBtnCancelar;

    CdsTemporal.setRemoteServer(&DCOMCnction);
    CdsGnEmpre.setRemoteServer(&DCOMCnction);
    connect(BitBtnAyuda, &QPushButton::clicked, this, [this] { NotasVormel.Mostrar(); });
    connect(BitBtnCancelar, &QPushButton::clicked, this, [this] { window()->close(); });
}

void TFrmFormaProcesos::BvAsignarRptPreview(const QObjectList& pComponentes)
{
    for (QObject* componente : pComponentes) {
        if (auto* reporte = qobject_cast<Report*>(componente))
            reporte->onPreview = std::bind_front(&TFrmFormaProcesos::BvRptPreview, this);
    }
}

void TFrmFormaProcesos::BvRptPreview(QWidget& pVistaPrevia) const
{
    pVistaPrevia.setWindowTitle(pVistaPrevia.windowTitle() + " - " + NotasVormel.Titulo);
}

void TFrmFormaProcesos::FormCreate()
{
    gStCodiUsua = gStParUsu;
    gStPassUsua = gStParPas;
    gStTipoUsuario = "U";

    CdsGnEmpre.open();
    for (CdsGnEmpre.first(); !CdsGnEmpre.eof(); CdsGnEmpre.next()) {
        const QString codigo = CdsGnEmpre.field("COD_EMPR").toText();
        cmbEmpresa->Agregar(codigo + " - " + CdsGnEmpre.field("NOM_EMPR").toText(), codigo);
    }
    if (cmbEmpresa->count() == 0)
        throw Error("La base de datos no tiene empresas");

    const QString pedida = trim(gStParEmp);
    bool esNumero = false;
    const int codigo = pedida.toInt(&esNumero);
    // The code is compared as a number written back to text, so "01" looks for "1". An empty
    // request keeps the selector's current company, and text that isn't a number fails without a
    // search.
    if (!pedida.isEmpty() && !(esNumero && cmbEmpresa->Elegir(QString::number(codigo))))
        throw Error(QString("La empresa %1 no existe").arg(pedida));

    // Connected after the filling and the choice, so that neither runs the handler. The direct
    // call below runs it once, unguarded, so a failure reaches FormCreate's caller.
    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this,
            [this] { Application::guard([this] { cmbEmpresaChange(); }); });
    cmbEmpresaChange();
}

void TFrmFormaProcesos::cmbEmpresaChange()
{
    gStCodiEmpr = cmbEmpresa->Codigo();
    // Must precede locate, which reads the tag back as the key.
    Application::setTag(gStCodiEmpr.toInt());
    CdsGnEmpre.locate("COD_EMPR", Application::tag());
}

} // namespace tarquil
