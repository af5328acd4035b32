/*
 * Exercises the in-memory data sets and the controls bound to them: filtering, locating, editing,
 * declared and computed fields. Nearly all of it starts from one table of four people, loaded in
 * the fixture's constructor, and reads the outcome through column(), which lists the rows the
 * filter lets through. The last tests link a data set to a grid and check how errors in a change
 * handler travel.
 */
#include "platform/ClientDataSet.h"
#include "platform/Controls.h"
#include "support/DesktopTest.h"

namespace tarquil {
namespace {

class DataSetTest : public DesktopTest {
protected:
    DataSetTest() { people.load(table); }

    // The gaps matter: row 3 has no name and rows 2 and 4 have no date, while "Ana" and "ana"
    // differ just in case.
    const Table table{
        {{"Id", DataType::Integer}, {"Name", DataType::Text}, {"Since", DataType::DateTime}},
        {{1, "Ana", at("2020-01-01")}, {2, "O'Neil", Null()}, {3, Null(), at("2024-06-30")}, {4, "ana", Null()}}};
    ClientDataSet people{"people"};
};

TEST_F(DataSetTest, Filters)
{
    // A comparison with a null is not true, and neither is its negation, so row 3 is missing from
    // both Name <> 'Ana' and NOT Name = 'Ana'. AND binds tighter than OR: in the fourth case Id =
    // 1 is enough by itself.
    const std::pair<const char*, const char*> cases[] = {
        {"name = 'Ana'", "1"},
        {"Name = 'O''Neil'", "2"},
        {"Id >= 2 and Id < 4", "2,3"},
        {"Id = 1 OR Id = 2 AND Id > -1.5 AND Name = 'x'", "1"},
        {"(Id = 1 OR Id = 2) AND NOT (Id <= 1)", "2"},
        {"Name <> 'Ana'", "2,4"},
        {"NOT Name = 'Ana'", "2,4"},
        {"Name IS NULL OR Since is not null", "1,3"},
        {"'2021-01-01' < Since", "3"},
        {"", "1,2,3,4"},
    };
    for (const auto& [filter, ids] : cases) {
        people.setFilter(filter);
        EXPECT_EQ(column(people, "id"), ids) << filter;
    }
}

TEST_F(DataSetTest, AMalformedFilterFailsAndTheOldOneStays)
{
    people.setFilter("Id = 2");
    // The last text, 100,000 open brackets, has to end in the same error and not in an exhausted
    // stack.
    for (const QString& filter : QStringList{"Id", "Id =", "Id = 'x'", "Age = 1", "(Id = 1", "Name = 'a", "Id = 1 2",
                                             "Id IS 3", "Id = Name", QString(100'000, u'(')}) {
        EXPECT_THAT(FAILURE_OF(people.setFilter(filter)), Has("no es válido"));
        EXPECT_EQ(column(people, "Id"), "2");
    }
}

TEST_F(DataSetTest, LocatesOrStaysWhereItWas)
{
    // Finds O'Neil by its first letters in any case. The next two fail, one for lack of partialKey
    // and one because 1.2 is not cut to 1, and the cursor must stay on Id 2.
    EXPECT_TRUE(people.locate("Name", "o'n", {.caseInsensitive = true, .partialKey = true}));
    EXPECT_FALSE(people.locate("Name", "An"));
    EXPECT_FALSE(people.locate("Id", 1.2));
    EXPECT_EQ(people.field("Id").toInt(), 2);
    // The text "4" matches the number 4. Positions count from zero, so the fourth row is 3.
    EXPECT_TRUE(people.locate("Id;Name", VariantArray{"4", "ana"}));
    EXPECT_EQ(people.position(), 3);
}

TEST_F(DataSetTest, EditsUnderAFilter)
{
    people.setFilter("Id < 3");
    // Neither row is posted by hand: the next append() and then first() store the row being
    // edited.
    for (const int id : {0, 9}) {
        people.append();
        people.field("Id").set(id);
    }
    people.first();
    people.edit();
    people.field("Id").set(8);
    people.post();
    // The first row left the filter when its Id became 8, and 9 was never inside it. Without the
    // filter, the rows turn up in their original places with the new ones at the end.
    EXPECT_EQ(column(people, "Id"), "2,0");
    EXPECT_THAT(FAILURE_OF(people.field("Id").set(1)), Has("no hay una fila en edición"));
    people.setFilter({});
    EXPECT_EQ(column(people, "Id"), "8,2,3,4,0,9");
    EXPECT_EQ(table.rows[0][0], 1) << "the rows it was opened on are not its own to change";
}

TEST_F(DataSetTest, DeclaredFieldsGiveTheirOrderTypesAndSizes)
{
    DataSet typed("typed");
    // The declared order wins over the table's, the size of 2 cuts "Ana" to "An", and the Id is
    // narrowed to 16 bits.
    typed.declare("NAME", DataType::Text, 2);
    typed.declare({.name = "ID", .type = DataType::SmallInt, .required = true});
    typed.load(table);
    EXPECT_EQ(typed.rowAt(0), (Row{"An", 1}));
    EXPECT_TRUE(typed.rowAt(0)[1].is<qint16>());
    typed.append();
    EXPECT_EQ(FAILURE_OF(typed.post()), "Conjunto de datos typed: el campo 'ID' debe tener un valor");

    // 70000 does not fit a SmallInt, whose largest value is 32767.
    EXPECT_THAT(FAILURE_OF(typed.load({table.fields, {{70000, "", Null()}}})), Has("Campo ID"));
    EXPECT_THAT(FAILURE_OF(typed.load({{{"Id"}}, {}})), Has("no traen el campo 'NAME'"));
    EXPECT_FALSE(typed.isOpen());
}

TEST_F(DataSetTest, ComputesOnlyTheRowsThatAreVisited)
{
    DataSet large;
    const Field id = large.declare("Id", DataType::Integer);
    const Field twice = large.declareComputed("Twice", DataType::Integer);
    const Field name = large.declareComputed("Name", DataType::Text);
    large.lookUp(name, "Id", people, "Name");
    int computed = 0;
    large.onCalcFields = [&] {
        ++computed;
        twice.set(2 * id.toInt());
    };
    Table rows{{{"Id"}}, {}};
    for (int number = 1; number <= 100'000; ++number)
        rows.rows << Row{number};

    large.load(rows);
    // Loading stands on the first row, whose Id 1 is found in people. The last Id, 100,000, has no
    // match there and gives null.
    EXPECT_EQ(name.value(), "Ana");
    large.last();
    EXPECT_EQ(twice.toInt(), 200'000);
    EXPECT_TRUE(name.isNull());
    // One computation for the first row and one for the last, none for the rows jumped over.
    EXPECT_EQ(computed, 2);
}

TEST_F(DataSetTest, AGridAndTheCursorFollowEachOther)
{
    DataSource source(&people);
    DataGrid grid;
    // Just the named column is shown, so Id, column 0, is hidden but still part of the source.
    grid.bind(source, {"name"});
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(source.index(1, 1).data(), "O'Neil");
    people.last();
    EXPECT_EQ(grid.currentIndex().row(), 3);
    grid.selectRow(1);
    EXPECT_EQ(people.position(), 1);
    people.close();
    EXPECT_EQ(source.rowCount(), 0);
}

TEST_F(DataSetTest, AChangeHandlersFailureReachesTheCodeOrElseTheUser)
{
    Edit edit;
    edit.onChange = [] { throw Error("mal"); };
    EXPECT_EQ(FAILURE_OF(edit.change("a")), "mal");
    // The text is already "a" although the handler threw, so nothing changes and the handler is
    // not called again.
    EXPECT_NO_THROW(edit.change("a"));
    // Typing has no calling code to catch the error, so it reaches the user as a message.
    edit.insert("b");
    EXPECT_THAT(takeMessages(), ElementsAre("mal"));
}

} // namespace
} // namespace tarquil
