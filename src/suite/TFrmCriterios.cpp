/*
 * Edits a list of criteria as rows of column, operator and value. The constructor makes one row
 * for each criterion received, and accept() reads the rows back and hands them to OnAplicar. The
 * rows are kept nowhere but in the Filas layout, so adding, removing and listing them all go
 * through it.
 */
#include "suite/TFrmCriterios.h"

#include "platform/Application.h"
#include "ui_TFrmCriterios.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace tarquil {

/// The controls of one criterion.
class TFrmCriterios::TFila : public QWidget {
public:
    TFila(const FieldDefs& pCampos, QWidget* parent) : QWidget(parent), FCampos(pCampos)
    {
        (new QHBoxLayout(this))->setContentsMargins({});
        CmbColumna = Control<QComboBox>("CmbColumna");
        CmbOperador = Control<QComboBox>("CmbOperador");
        EdtValor = Control<QLineEdit>("EdtValor");
        auto* quitar = Control<QToolButton>("BtnQuitar");
        quitar->setText("Quitar");
        setFocusProxy(CmbColumna);

        connect(quitar, &QToolButton::clicked, this, &TFila::Quitar);
        // Connected before the columns are added: the first addItem moves the index from -1 to 0,
        // and that signal fills the operators.
        connect(CmbColumna, &QComboBox::currentIndexChanged, this, &TFila::OfrecerOperadores);
        connect(CmbOperador, &QComboBox::currentIndexChanged, this,
                [this] { EdtValor->setEnabled(Operador().LlevaValor()); });
        for (const FieldDef& campo : FCampos)
            CmbColumna->addItem(campo.caption());
    }

    TCriterio Criterio() const { return {FCampos[CmbColumna->currentIndex()], &Operador(), EdtValor->text()}; }

    void Mostrar(const TCriterio& pCriterio)
    {
        // The column goes first, since changing it refills the operators from which the next line
        // picks. A negative index becomes 0, the first column.
        CmbColumna->setCurrentIndex(std::max(0, indexOfField(FCampos, pCriterio.Campo.name)));
        CmbOperador->setCurrentText(pCriterio.Operador->Titulo);
        EdtValor->setText(pCriterio.Valor);
    }

    void Quitar()
    {
        // Filas() reads the layout, so the row must leave it now; deleteLater() acts only later,
        // once the button's click has been handled.
        parentWidget()->layout()->removeWidget(this);
        hide();
        deleteLater();
    }

private:
    template <class T>
    T* Control(const char* pNombre)
    {
        auto* control = new T(this);
        control->setObjectName(pNombre);
        layout()->addWidget(control);
        return control;
    }

    // The item's data is the index in Operadores(), which differs from the position in the box
    // when operators were skipped. While the box is empty, the data converts to 0.
    const TOperador& Operador() const { return Operadores()[CmbOperador->currentData().toUInt()]; }

    void OfrecerOperadores()
    {
        const QString elegido = CmbOperador->currentText();
        CmbOperador->clear();
        for (uint indice = 0; indice < Operadores().size(); ++indice) {
            if (Operadores()[indice].SirvePara(FCampos[CmbColumna->currentIndex()].type))
                CmbOperador->addItem(Operadores()[indice].Titulo, indice);
        }
        // Keeps the former operator if the new column's type also takes it; otherwise the first
        // one offered stays chosen.
        CmbOperador->setCurrentText(elegido);
    }

    FieldDefs FCampos;
    QComboBox *CmbColumna, *CmbOperador;
    QLineEdit* EdtValor;
};

TFrmCriterios::TFrmCriterios(FieldDefs pCampos, const QList<TCriterio>& pCriterios, QWidget* parent)
    : QDialog(parent), FCampos(std::move(pCampos))
{
    Ui::Criterios diseno;
    diseno.setupUi(this);
    FFilas = diseno.Filas;
    for (const TCriterio& criterio : pCriterios)
        Agregar()->Mostrar(criterio);

    diseno.BtnAgregar->setEnabled(!FCampos.isEmpty());
    connect(diseno.BtnAgregar, &QPushButton::clicked, this, [this] { Agregar()->setFocus(); });
    connect(diseno.BtnLimpiar, &QPushButton::clicked, this, [this] {
        for (TFila* fila : Filas())
            fila->Quitar();
    });
    connect(diseno.Botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(diseno.Botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TFrmCriterios::accept()
{
    QList<TCriterio> criterios;
    for (const TFila* fila : Filas())
        criterios << fila->Criterio();
    Application::guard([&] {
        OnAplicar(criterios);
        QDialog::accept();
    });
}

TFrmCriterios::TFila* TFrmCriterios::Agregar()
{
    auto* fila = new TFila(FCampos, FFilas->parentWidget());
    // Inserted before the layout's last item, which therefore stays below the rows.
    FFilas->insertWidget(FFilas->count() - 1, fila);
    fila->show();
    return fila;
}

QList<TFrmCriterios::TFila*> TFrmCriterios::Filas() const
{
    QList<TFila*> filas;
    for (int indice = 0; indice < FFilas->count(); ++indice) {
        // Items without a widget are skipped. The cast requires each widget in this layout to be a
        // TFila.
        if (QWidget* fila = FFilas->itemAt(indice)->widget())
            filas << static_cast<TFila*>(fila);
    }
    return filas;
}

} // namespace tarquil
