#pragma once

#include "suite/AppServer.h"
#include "suite/Controles.h"
#include "suite/SClientDataSet.h"

#include <QDialog>

#include <memory>

namespace tarquil {

namespace Ui {
class Captura;
}

/// The dialog behind the look-up buttons: it lists the rows of a query, for the user to search and choose one.
class TCaptura : public QDialog {
    Q_OBJECT

public:
    TCaptura();
    ~TCaptura() override;

    /// Runs the dialog for a button. True when a row was chosen, whose values are then the button's.
    bool CapturarLupa(TVPField& pLupa);
    /// `pValores` gets the chosen row's values in the columns that `pVariables` names. `pTitulos` may be empty.
    bool EjecutarCaptura(RemoteServer* pServidor, const QStringList& pSQL, const QStringList& pVariables,
                         QStringList& pValores, const QStringList& pTitulos, const QString& pTitulo);

private:
    void FormShow();
    void CdsTmpAfterOpen();
    void Datos1DataChange();
    void BitBtnAceptarClick();
    void DBGrid1DblClick();
    void CmbCamposClick();
    void edtBusquedaChange();
    void SpeedButton1Click();

    std::unique_ptr<Ui::Captura> ui;
    SClientDataSet CdsTmp{"CdsTmp", generalProvider};
    DataSource Datos1{&CdsTmp};
    bool FBoAbrir = true; ///< List all the rows at once, rather than ask for criteria first.
    QStringList FVariables, FValores, FTitulos;
    QString FBusquedaAnterior; ///< The last search text that its column could hold.
};

extern QPointer<TCaptura> Captura;

} // namespace tarquil
