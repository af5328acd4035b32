#pragma once

#include "suite/Controles.h"

#include <memory>

namespace tarquil {

/// A registered label: the program that maintains the data it names, and that data's keys.
struct TEtiquetas {
    QString Programa;
    QString LlaveDestino;
    QString LlaveOrigen;
    QLabel* Objeto;
};

/// Binds some of a form's labels to their programs, whose paths it asks the application server for.
class TbvPermisosLabels : public QObject {
public:
    explicit TbvPermisosLabels(QObject* AOwner) : QObject(AOwner) {}
    static std::unique_ptr<TbvPermisosLabels> Init(QObject* AOwner)
    {
        return std::make_unique<TbvPermisosLabels>(AOwner);
    }

    /// A label registered again keeps its place, with the newer values.
    TbvPermisosLabels& setLabel(QLabel* pObjeto, const QString& pStPrograma, const QString& pStLlaveOrigen,
                                const QString& pStLlaveDestino);
    /// Whether each label must have a data-aware edit as its focus control.
    bool ValidaFocusControl() const { return FValidaFocusControl; }
    TbvPermisosLabels& SetValidaFocusControl(bool Value);
    /// `pForma` must be a TFrmFormaProcesos.
    TbvPermisosLabels& AsignarPermisos(QWidget& pForma, TVInfoAyuda& pVInfoAyuda);

private:
    void ValidarFocusControl() const;
    VariantArray ObtenerListaProgramas() const;
    QList<QLabel*> ObtenerArregloLabels() const;

    std::vector<TEtiquetas> FlstLabels;
    bool FValidaFocusControl = false;
};

} // namespace tarquil
