#include "module/UTarquil.h"

#include "module/uTbvPermisosLabels.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Formats.h"
#include "ui_UTarquil.h"

#include <QMenuBar>

namespace tarquil {
namespace {

void Colorear(QWidget& pControl, QColor pHabilitado, QColor pDeshabilitado)
{
    QPalette colores = pControl.palette();
    colores.setColor(QPalette::Base, pHabilitado);
    colores.setColor(QPalette::Disabled, QPalette::Base, pDeshabilitado);
    // What a disabled input holds is still to be read: it says what the run will do.
    colores.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray);
    pControl.setPalette(colores);
}

} // namespace

QPointer<TFrmTarquil> FrmTarquil;

TFrmTarquil::TFrmTarquil(TDtmQuorbel& pDatos) : ui(std::make_unique<Ui::Tarquil>()), FDatos(pDatos)
{
    setObjectName("FrmTarquil");
    NotasVormel = {"Generación de Magnético Incripción de Cuentas", objectName()};
    setWindowTitle("GESTION ADMON. REC. HUMANOS - Nómina - " + NotasVormel.Titulo);
    DCOMCnction.ServerGUID = ServerGUID;
    DCOMCnction.ServerName = ServerName;
    QryError.setRemoteServer(&DCOMCnction);
    FDatos.Conectar(*this);

    ArmarControles();
    EnlazarEventos();
    FormCreate();
    resize(900, 520);
}

TFrmTarquil::~TFrmTarquil() = default;

/// What the design file cannot say.
void TFrmTarquil::ArmarControles()
{
    ui->setupUi(PnlContenido);
    PnlBotones->insertWidget(PnlBotones->indexOf(VLDBQbe1) + 1, ui->PnlAcciones);
    BitBtnAyuda->hide();
    BitBtnCancelar->hide();
    VLDBQbe1->Tag = 1;

    const QColor fondo = palette().color(QPalette::Window);
    for (Edit* entrada : PnlContenido->findChildren<Edit*>())
        Colorear(*entrada, entrada->isReadOnly() ? fondo : palette().color(QPalette::Base), fondo);
    Colorear(*ui->DBGrdSeleccion, DataGrid::paleYellow, fondo);

    ui->DBEdtcod_enti->bind(FDatos.DtsNmEnti, "cod_enti");
    ui->DBEdtcod_magn->bind(FDatos.DtsNmCaban, "cod_magn");
    ui->DBGrdSeleccion->bind(FDatos.DtsEmpleados,
                             {"COD_EMPL", "NOM_EMPL", "APE_EMPL", "NRO_CONT", "COD_TNOM", "NOM_TNOM", "COD_CENP",
                              "COD_CCOS", "COD_ARBO", "IDE_ARBO", "COD_NIV1", "COD_NIV2", "COD_NIV3", "COD_NIV4",
                              "COD_NIV5", "COD_NIV6", "COD_NIV7", "RMT_NIVE", "CLA_CUEN", "NRO_CUEN"});

    const auto definir = [this](TVPField* pLupa, const char* pTitulo, const QStringList& pVariables,
                                const QStringList& pTitulos) {
        pLupa->Servidor = &DCOMCnction;
        pLupa->Titulo = pTitulo;
        pLupa->Variables = pVariables;
        pLupa->Titulos = pTitulos;
    };
    definir(ui->VPFldtipcod_enti, " Lista de Entidades con Definición de Magnéticos",
            {"tip_enti", "cod_enti", "nom_enti"}, {"Tipo", "Código", "Nombre"});
    definir(ui->VPFldcod_sucu, " Lista de Sucursales", {"cod_sucu", "nom_enti"}, {"Código", "Nombre"});
    definir(ui->VPFldcod_magn, " Lista de Magneticos", {"cod_magn", "nom_magn"}, {"Código", "Nombre"});

    auto* menu = new QMenuBar(this);
    menu->setObjectName("MainMenu1");
    QMenu* archivo = menu->addMenu("Archivo");
    archivo->setObjectName("Archivo1");
    archivo->addAction("Preparar Página", this, &TFrmTarquil::PrepararPgina1Click)->setObjectName("PrepararPgina1");
    layout()->setMenuBar(menu);

    // The tab order runs from the company, through the inputs, to the row of buttons.
    QWidget* anterior = ui->DBGrdSeleccion;
    for (QWidget* boton : std::initializer_list<QWidget*>{BitBtnAcepta, VLDBQbe1, ui->BitBtnRptErr, ui->BitBtnMagnetico,
                                                          ui->BitBtnListado, cmbEmpresa})
        setTabOrder(std::exchange(anterior, boton), boton);
    setFocusProxy(ui->EdtFecInic);
}

void TFrmTarquil::EnlazarEventos()
{
    for (const auto& [selector, destino] :
         {std::pair(ui->VlFecha1, ui->EdtFecInic), std::pair(ui->VlFecha2, ui->EdtFecFina),
          std::pair(ui->VlFecha3, ui->EdtFecAbon)}) {
        selector->Referencia = destino;
        connect(selector, &TVlFecha::clicked, this, [selector = selector, destino = destino] {
            if (selector->Fecha != TVlFecha::SinFecha)
                destino->setText(selector->Fecha);
        });
    }
    ui->EdtTipEnti->onChange = [this] { EdtTipEntiChange(); };
    ui->EdtCodenti->onChange = [this] { EdtCodentiChange(); };
    ui->EdtCodSucu->onChange = [this] { EdtCodSucuChange(); };
    ui->EdtCodMagn->onChange = [this] { EdtCodMagnChange(); };
    VLDBQbe1->OnSetupParametros = [this] { VLDBQbe1SetupParametros(); };

    onClick(ui->VPFldtipcod_enti, this, &TFrmTarquil::VPFldtipcod_entiClick);
    onClick(ui->VPFldcod_sucu, this, &TFrmTarquil::VPFldcod_sucuClick);
    onClick(ui->VPFldcod_magn, this, &TFrmTarquil::VPFldcod_magnClick);
    onClick(ui->SpdBtnDatos, this, &TFrmTarquil::SpdBtnDatosClick);
    onClick(ui->SpdBtnSeleccion, this, &TFrmTarquil::SpdBtnSeleccionClick);
    onClick(BitBtnAcepta, this, &TFrmTarquil::BitBtnAceptaClick);
    onClick(ui->BitBtnRptErr, this, &TFrmTarquil::BitBtnRptErrClick);
    onClick(ui->BitBtnMagnetico, this, &TFrmTarquil::BitBtnMagneticoClick);
    onClick(ui->BitBtnListado, this, &TFrmTarquil::BitBtnListadoClick);
}

void TFrmTarquil::FormCreate()
{
    VLDBQbe1->SetDataset(FDatos.QryEmpleados);
    DtsFrm.setDataSet(&FDatos.QryEmpleados);
    gStNombProg = CodigoDePrograma;
    TFrmFormaProcesos::FormCreate();
    BvAsignarRptPreview({&FDatos});
    FDatos.gConsultasDB.SetDCOM(&DCOMCnction);
    for (Edit* fecha : {ui->EdtFecInic, ui->EdtFecFina, ui->EdtFecAbon})
        fecha->change(formatDate(today()));
}

void TFrmTarquil::BvAsignarRptPreview(const QObjectList& pComponentes)
{
    const auto AsignarPreviewReporte = [this](QObject* pComponente) {
        auto* reporte = qobject_cast<Report*>(pComponente);
        if (reporte) {
            TFrmFormaProcesos::BvAsignarRptPreview({reporte});
            reporte->previewButtons |= pbExportQuick;
        }
        return reporte != nullptr;
    };
    for (QObject* componente : pComponentes) {
        if (!AsignarPreviewReporte(componente))
            std::ranges::for_each(componente->children(), AsignarPreviewReporte);
    }
}

void TFrmTarquil::cmbEmpresaChange()
{
    TFrmFormaProcesos::cmbEmpresaChange();
    FDatos.gConsultasDB.SetCodEmpr(Application::tag());
    // Whatever the server answers next, the previous company's selection must not run under this one.
    BitBtnAcepta->setEnabled(false);
    TbvPermisosLabels::Init(this)
        ->setLabel(ui->Lblcod_magn, "VNmcaban", {}, {})
        .setLabel(ui->Lblcod_enti, "VNmEntid", "cod_enti;tip_enti", "cod_enti;tip_enti")
        .AsignarPermisos(*this, VInfoAyuda1);
    SpdBtnDatosClick();
    InicializarDatos();
}

void TFrmTarquil::SpdBtnDatosClick()
{
    CambiarModo(false);
}

void TFrmTarquil::SpdBtnSeleccionClick()
{
    // The click toggled the button, but it shows the mode, which changes only once the inputs have passed.
    ui->SpdBtnSeleccion->setChecked(!ui->SpdBtnDatos->isChecked());
    ValidarDatos();
    CambiarSQL();
    VLDBQbe1->SetDataset(FDatos.QryEmpleados);
    VLDBQbe1->Inicializar(gBoUsuaAudi);
    VLDBQbe1->Empresa = QString::number(Application::tag());
    VLDBQbe1->Vquery("And 1=0");
    CambiarModo(true);
    VLDBQbe1->setFocus();
}

void TFrmTarquil::CambiarSQL()
{
    FDatos.QryEmpleados.SetSQL(TQryEmpleados::SQLCon({
        "  and t.cod_empr = " + QString::number(Application::tag()),
        "  and t.tip_enti = " + quoted(FDatos.gStTipEnti),
        "  and t.cod_enti = " + QString::number(FDatos.gSmCodEnti),
    }));
}

void TFrmTarquil::VLDBQbe1SetupParametros()
{
    FDatos.QryEmpleados.params().set("FECAPLI", FDatos.gDtFecAbon);
    FDatos.QryEmpleados.params().set("FECINIC", FDatos.gDtFecInic);
}

void TFrmTarquil::SetTituloSeleccion(const QString& pTitulo)
{
    ui->GRpBoxSeleccion->setTitle(pTitulo);
}

void TFrmTarquil::CambiarModo(bool pBoSeleccion)
{
    ui->SpdBtnDatos->setChecked(!pBoSeleccion);
    ui->SpdBtnSeleccion->setChecked(pBoSeleccion);
    HabilitarSeleccion(pBoSeleccion);
    HabilitarDatos(!pBoSeleccion);
    VLDBQbe1->setEnabled(pBoSeleccion);
    BitBtnAcepta->setEnabled(pBoSeleccion);
}

void TFrmTarquil::HabilitarDatos(bool pBoHabilitar)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui->EdtFecInic, ui->EdtFecFina, ui->EdtFecAbon, ui->EdtSecEmpl, ui->EdtTipEnti,
                                         ui->EdtCodenti, ui->EdtCodSucu, ui->EdtCodMagn, ui->VlFecha1, ui->VlFecha2,
                                         ui->VlFecha3, ui->VPFldtipcod_enti, ui->VPFldcod_sucu, ui->VPFldcod_magn})
        control->setEnabled(pBoHabilitar);
}

void TFrmTarquil::HabilitarSeleccion(bool pBoHabilitar)
{
    ui->GRpBoxSeleccion->setEnabled(pBoHabilitar);
}

void TFrmTarquil::PrepararPgina1Click()
{
    FDatos.PrinterSetupDialog1.execute(window());
}

} // namespace tarquil
