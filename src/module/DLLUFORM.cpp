#include "module/DLLUFORM.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Formats.h"
#include "suite/Glifos.h"
#include "ui_DLLUFORM.h"

#include <QScopeGuard>

namespace tarquil {

QPointer<TCaptura> Captura;

TCaptura::TCaptura() : ui(std::make_unique<Ui::Captura>())
{
    ui->setupUi(this);
    ui->ImgVormel->setPixmap(LogoVormel());
    ui->SpeedButton1->setIcon(GlifoLupa());
    ui->DBGrid1->bind(Datos1);
    ui->VNavegador1->Enlazar(Datos1);

    CdsTmp.afterOpen = [this] { CdsTmpAfterOpen(); };
    ui->edtBusqueda->onChange = [this] { edtBusquedaChange(); };
    onClick(ui->BitBtnAceptar, this, &TCaptura::BitBtnAceptarClick);
    onClick(ui->SpeedButton1, this, &TCaptura::SpeedButton1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->DBGrid1, &QTableView::doubleClicked, this, &TCaptura::DBGrid1DblClick);
    connect(ui->CmbCampos, &QComboBox::currentIndexChanged, this, &TCaptura::CmbCamposClick);
    connect(&Datos1, &DataSource::currentChanged, this, &TCaptura::Datos1DataChange);
}

TCaptura::~TCaptura() = default;

bool TCaptura::CapturarLupa(TVPField& pLupa)
{
    FBoAbrir = pLupa.Tag == 0;
    return EjecutarCaptura(pLupa.Servidor, pLupa.SQL, pLupa.Variables, pLupa.Valores, pLupa.Titulos, pLupa.Titulo);
}

bool TCaptura::EjecutarCaptura(RemoteServer* pServidor, const QStringList& pSQL, const QStringList& pVariables,
                               QStringList& pValores, const QStringList& pTitulos, const QString& pTitulo)
{
    FVariables = pVariables;
    FValores.clear();
    FTitulos = pTitulos;
    setWindowTitle(pTitulo);
    CdsTmp.setRemoteServer(pServidor);
    CdsTmp.SetSQL(pSQL);
    const QScopeGuard cierre([this] { CdsTmp.close(); });

    if (formats().shortDate.trimmed().isEmpty())
        formats().shortDate = "dd/MM/yyyy";
    TVLDBQbe& criterios = *ui->VLDBQbe1;
    criterios.SetDataset(CdsTmp);
    criterios.Tag = CdsTmp.commandText().contains("WHERE", Qt::CaseInsensitive) ? 1 : 0;
    criterios.FormatoFecha = formats().shortDate;
    criterios.SQLUpperCase = true;
    criterios.Inicializar(false);
    criterios.Vquery(criterios.Tag == 1 ? " AND 1=0" : " WHERE 1=0");

    FormShow();
    const bool aceptada = exec() == Accepted;
    if (!FValores.isEmpty())
        pValores = FValores;
    return aceptada;
}

void TCaptura::FormShow()
{
    ui->LblVersion->setText(formatDateTime(u"'Versión 'yy'.0 'yyyy", today()));
    if (FBoAbrir)
        ui->VLDBQbe1->Vquery({});
    else
        ui->VLDBQbe1->PedirCriterios();

    ui->CmbCampos->clear();
    for (int i = 0; const FieldDef& campo : CdsTmp.fieldDefs())
        ui->CmbCampos->Agregar(FTitulos.value(i++, campo.name), campo.name);
    CmbCamposClick();
    ui->edtBusqueda->setFocus();
}

void TCaptura::CdsTmpAfterOpen()
{
    if (FTitulos.size() == CdsTmp.fieldCount()) {
        for (int i = 0; i < FTitulos.size(); ++i)
            CdsTmp.field(i).setLabel(FTitulos[i]);
    } else if (!FTitulos.isEmpty()) {
        showMessage("[Error en TITULOS][Falta definicion de titulos]");
    }
}

void TCaptura::Datos1DataChange()
{
    ui->BitBtnAceptar->setEnabled(!CdsTmp.isEmpty());
}

/// The dialog closes as accepted also when a variable is wrong, with the values taken until then.
void TCaptura::BitBtnAceptarClick()
{
    accept();
    for (int linea = 1; QString & variable : FVariables) {
        variable = trim(variable).toUpper();
        if (variable.isEmpty())
            return showMessage(QString("[Error en VARIABLES][Linea (%1) vacia ]").arg(linea));
        FValores << CdsTmp.field(variable).toText();
        ++linea;
    }
}

void TCaptura::DBGrid1DblClick()
{
    ui->BitBtnAceptar->click();
}

void TCaptura::CmbCamposClick()
{
    ui->edtBusqueda->change({});
    ui->edtValor->clear();
}

void TCaptura::edtBusquedaChange()
{
    const QString texto = ui->edtBusqueda->text();
    try {
        if (!texto.isEmpty())
            CdsTmp.locate(ui->CmbCampos->Codigo(), texto, {.caseInsensitive = true, .partialKey = true});
        FBusquedaAnterior = texto;
    } catch (const Error&) {
        // The column cannot hold that text, a letter in a number for instance: the key is taken back.
        ui->edtBusqueda->change(std::exchange(FBusquedaAnterior, {}));
        ui->edtValor->clear();
    }
}

void TCaptura::SpeedButton1Click()
{
    ui->edtBusqueda->change(ui->edtValor->text());
}

} // namespace tarquil
