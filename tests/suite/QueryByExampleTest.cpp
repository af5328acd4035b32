/*
 * Runs the query-by-example button against real data on both databases. Each test opens the dialog
 * through the button, fills in criteria, accepts, and then reads which employees the data set
 * holds. The base query and its company parameter stay the same, so differences in the result come
 * from the criteria.
 */
#include "suite/SClientDataSet.h"
#include "suite/TVLDBQbe.h"
#include "support/Criteria.h"
#include "support/DatabaseTest.h"

namespace tarquil {
namespace {

class QueryByExampleTest : public BothDatabasesTest {
protected:
    void SetUp() override
    {
        BothDatabasesTest::SetUp();
        // A skip only leaves the function that declares it, so without this check the inserts
        // would run with no database.
        if (IsSkipped())
            return;
        // The rows hold the edge cases: upper-case Ñ, pattern characters, a null name, a quote,
        // and times at and after midnight. Employee 6 belongs to another company and must not
        // appear in a result.
        sql(R"(insert into bi_emple (cod_empr, cod_empl, ape_empl) values
                   (1, 1, 'PEÑA'), (1, 2, 'Peñaloza'), (1, 3, '100%_!'), (1, 4, null), (1, 5, 'O''Neil'), (2, 6, 'Peña');
               insert into nm_cuent (cod_empr, cod_empl, fec_inic) values (1, 1, '2026-01-10 00:00:00'),
                   (1, 2, '2026-01-10 18:30:00'), (1, 3, '2026-01-11 00:00:00'), (1, 4, null), (1, 5, null), (2, 6, null))");
        rows.setRemoteServer(&connection);
        rows.declare("COD_EMPL", DataType::Float, 0, "Código");
        rows.declare("APE_EMPL", DataType::Text, 25, "Apellidos");
        rows.declare("FEC_INIC", DataType::DateTime, 0, "Inicio");
        rows.declareComputed("Calculado", DataType::Text);
        button.SetDataset(rows);
        button.OnSetupParametros = [this] { rows.params().set("empresa", 1); };
    }

    bool ask(const Answer& answer)
    {
        return answering([this] { button.click(); }, {answer});
    }

    QString selected()
    {
        QStringList codes = column(rows, "COD_EMPL").split(u',');
        // The query sets no order; sorting as text is enough for one-digit codes.
        codes.sort();
        return codes.join(u',');
    }

    SClientDataSet rows{"rows",
                        generalProvider,
                        {"select e.cod_empl, e.ape_empl, c.fec_inic from bi_emple e, nm_cuent c",
                         "where e.cod_empl = c.cod_empl and e.cod_empr = :empresa"}};
    TVLDBQbe button;
};
ON_BOTH_DATABASES(QueryByExampleTest);

TEST_P(QueryByExampleTest, EachCriterionNarrowsTheQuery)
{
    // Names compare without regard to case, Ñ included. "Distinto de" also keeps the null name of
    // employee 4. Pattern characters, quotes and ":a" count as plain text. A date stands for its
    // whole day, so 18:30 is equal to 10/01/2026 and not greater.
    const std::array<const char*, 4> cases[] = {
        {"Código", "Mayor que", "3", "4,5"},
        {"Apellidos", "Igual a", "peña", "1"},
        {"Apellidos", "Empieza por", "peña", "1,2"},
        {"Apellidos", "Distinto de", "peña", "2,3,4,5"},
        {"Apellidos", "Contiene", "%_!", "3"},
        {"Apellidos", "Contiene", "'", "5"},
        {"Apellidos", "Igual a", "x') or (1=1 --:a", ""},
        {"Apellidos", "Está vacío", "", "4"},
        {"Inicio", "Igual a", "10/01/2026", "1,2"},
        {"Inicio", "Menor o igual que", "10/01/2026", "1,2"},
        {"Inicio", "Mayor que", "10/01/2026", "3"},
        {"Inicio", "No está vacío", "", "1,2,3"},
    };
    for (const auto& each : cases) {
        // Drops the criterion of the previous round, which would otherwise narrow this one too.
        button.Inicializar(false);
        ask([&](QDialog& dialog) {
            addCriterion(dialog, each[0], each[1], each[2]);
            dialog.accept();
        });
        EXPECT_EQ(selected(), each[3]) << each[1] << ' ' << each[2];
    }
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_P(QueryByExampleTest, CriteriaAreKeptUntilRemovedOrCleared)
{
    button.Vquery("And 1=0");
    EXPECT_EQ(rows.recordCount(), 0);

    ask([&](QDialog& dialog) {
        addCriterion(dialog, "Apellidos", "Empieza por", "p");
        addCriterion(dialog, "Código", "Igual a", "1 or 1=1");
        EXPECT_EQ(component<QComboBox>(dialog, "CmbColumna").findText("Calculado"), -1);
        // The invalid number keeps the dialog open, so the value can be corrected and accepted
        // again.
        dialog.accept();
        EXPECT_THAT(takeMessages(),
                    ElementsAre("El criterio sobre \"Código\" no es válido: '1 or 1=1' no es un número válido"));
        dialog.findChildren<QLineEdit*>("EdtValor").last()->setText("2");
        dialog.accept();
    });
    // Names with "p" give 1 and 2, and the code leaves 2. The condition 1=0 from Vquery no longer
    // applies.
    EXPECT_EQ(selected(), "2");

    // The dialog reopens with the kept criteria. Removing the last one, on the code, brings back 1
    // and 2.
    for (const auto& [name, codes] : {std::pair("BtnQuitar", "1,2"), std::pair("BtnLimpiar", "1,2,3,4,5")}) {
        ask([name = name](QDialog& dialog) {
            dialog.findChildren<QAbstractButton*>(name).last()->click();
            dialog.accept();
        });
        EXPECT_EQ(selected(), codes);
    }
}

} // namespace
} // namespace tarquil
