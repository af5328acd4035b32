#pragma once

#include "engine/DMgEngin.h"
#include "platform/Application.h"
#include "shared/UINFOP50.h"
#include "support/DatabaseTest.h"

namespace tarquil {

/// The engine over the demo payroll, set for its January enrolment at bank 7, which takes five of eight employees.
/// The test stands in for the main form.
class EngineTest : public DatabaseTest, public IFormaPrincipal {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemo();
        scratch.setRemoteServer(&connection);
        companies.load(database->run("select * from gn_empre"));
        Application::setTag(1);
        FrmInfoP50 = &progress;
        pathToSave = path("banco.txt");

        data.Conectar(*this);
        data.gConsultasDB.SetDCOM(&connection).SetCodEmpr(1);
        data.gDtFecInic = at("2026-01-01");
        data.gDtFecFina = at("2026-01-31");
        data.gDtFecAbon = at("2026-02-05");
        data.gSmCodSucu = 10;
        data.gSmCodMagn = 1;
        data.gInSecEmpl = 100;
        engine.emplace(data);
    }

    /// Chooses a new layout. `header` assigns columns of nm_caban. Each field is "record code width", followed for a
    /// fixed-width one by its justification and fill; "VF" writes `a"b;`. Record 2 is the detail.
    void layout(const QString& header, const QStringList& fields)
    {
        const int code = data.gSmCodMagn = qint16(data.gSmCodMagn + 10);
        sql(QString("insert into nm_caban (cod_empr, cod_magn, reg_repi, reg_line) values (1, %1, 2, 1);\n"
                    "update nm_caban set %2 where cod_magn = %1")
                .arg(code)
                .arg(header.isEmpty() ? "tip_file = ''" : header));
        for (int order = 0; const QString& field : fields) {
            const QStringList parts = field.split(u' ');
            sql(QString("insert into nm_deban (cod_empr, cod_magn, ord_camp, ord_regi, tip_info, pos_inic, pos_fina, "
                        "jus_info, "
                        "car_rell, val_fijo) values (1, %1, %2, %3, '%4', 1, %5, '%6', '%7', 'a\"b;')")
                    .arg(code)
                    .arg(++order)
                    .arg(parts[0], parts[1], parts[2], parts.value(3), parts.value(4)));
        }
    }

    void select(const QString& condition = "1 = 1")
    {
        data.QryEmpleados.close();
        data.QryEmpleados.SetSQL(
            TQryEmpleados::SQLCon({"and t.cod_empr = 1 and t.cod_enti in (7, -1) and " + condition}) << "order by 2");
        data.QryEmpleados.params() = {{"FECINIC", data.gDtFecInic}, {"FECAPLI", data.gDtFecAbon}};
        data.QryEmpleados.open();
    }

    /// Runs over the employees that meet the condition, and returns the lines of the file.
    QStringList run(const QString& condition = "1 = 1")
    {
        select(condition);
        data.gBvDevLog.Clear(true);
        progress.Inicializar(data.QryEmpleados.recordCount(), true);
        engine->Magnetico();
        return pathToSave.isEmpty() ? QStringList() : readTextFile(pathToSave).lines;
    }

    /// The lines of the error report, from their type on.
    QStringList errors()
    {
        opened.clear();
        data.gBvDevLog.ShowErrors({}, {});
        return opened.isEmpty() ? QStringList()
                                : readTextFile(opened[0]).lines.replaceInStrings("[02/01/2026 09:05:03] [CLI] ", "");
    }

    void failRequestsWith(const QString& text)
    {
        server->onRequest = [text](const Request& request) {
            if (request.statement.contains(text))
                throw Error("caído");
        };
    }

    SDCOMConnection& Conexion() override { return connection; }
    SClientDataSet& Temporal() override { return scratch; }
    DataSet& Empresas() override { return companies; }
    void SetTituloSeleccion(const QString& pTitulo) override { caption = pTitulo; }
    QString getNombProg() const override { return "VTarquil"; }
    QString CodiUsua() const override { return "auxiliar"; }

    SClientDataSet scratch{"CdsTemporal", generalProvider};
    DataSet companies;
    QString caption;
    TFrmInfoP50 progress;
    TDtmQuorbel data;
    std::optional<TDtmMgEngine> engine;
};

} // namespace tarquil
