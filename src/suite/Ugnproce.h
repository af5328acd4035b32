#pragma once

#include "platform/DataSource.h"
#include "suite/Controles.h"
#include "suite/SClientDataSet.h"
#include "suite/SDCOMConnection.h"
#include "suite/TVLDBQbe.h"

class QBoxLayout;

namespace tarquil {

// The sign-on, as a module receives it from the shell.
extern QString gStParSrv, gStParUsu, gStParPas, gStParEmp, gStAliasCnx, gStProtocolo;
extern QString gStVersionCliente, gStFechaCliente;
// The shell's parameter string, taken apart. Neither is ever run as SQL.
extern QString gStParHpv;
extern QStringList gSlParams;
// The module's program code, and the identities of its application servers.
extern QString gStNombProg;
extern QString gStServerGUID, gStServerName, gStServerGUIDNet, gStServerNameNet, gStPublicKeyToken;
// The signed-on user, filled in by the process form.
extern QString gStCodiUsua, gStPassUsua, gStCodiEmpr, gStTipoUsuario;
extern bool gBoUsuaAudi;

/// The base of the suite's process forms: a company selector, room for the process's inputs, and a row of buttons.
class TFrmFormaProcesos : public QWidget {
    Q_OBJECT

public:
    TFrmFormaProcesos();

    SDCOMConnection DCOMCnction;
    DataSource DtsFrm;
    /// A scratch data set: each user closes it, gives it a statement and opens it.
    SClientDataSet CdsTemporal{"CdsTemporal", generalProvider};
    /// All the companies, on the row of the chosen one.
    SClientDataSet CdsGnEmpre{"CdsGnEmpre", generalProvider, {"select * from gn_empre order by cod_empr"}};
    TVNotas NotasVormel;

    void CambiarTamano(int pAncho, int pAlto) { resize(pAncho, pAlto); }
    void CambiarAltura(int pAlto) { resize(width(), pAlto); }

    /// Makes BvRptPreview the preview handler of each component that is a report.
    virtual void BvAsignarRptPreview(const QObjectList& pComponentes);
    void BvRptPreview(QWidget& pVistaPrevia) const;

protected:
    /// Signs the user on and chooses the sign-on's company. The descendant calls it once it is itself complete.
    virtual void FormCreate();
    /// Leaves the chosen company's code in the application object's tag.
    virtual void cmbEmpresaChange();

    TVlCmbCodigo* cmbEmpresa;
    QWidget* PnlContenido; ///< What the scroll box shows: empty, for the descendant's controls.
    QBoxLayout* PnlBotones;
    TVLDBQbe* VLDBQbe1;
    QPushButton *BitBtnAcepta, *BitBtnAyuda, *BitBtnCancelar;
};

} // namespace tarquil
