#include "platform/Filter.h"

#include "platform/Error.h"
#include "platform/Formats.h"

#include <algorithm>

namespace tarquil {
namespace {

/// Ordered so that AND is the minimum, OR the maximum and NOT the mirror image.
enum Truth { No = -1, Undecided = 0, Yes = 1 };
using Condition = std::function<Truth(const Row&)>;

struct Operand {
    int field = -1; ///< Or a constant.
    Variant constant = {};
    DataType type = DataType::Unknown;

    const Variant& in(const Row& row) const { return field < 0 ? constant : row[field]; }
};

struct Comparison {
    QStringView symbol;
    bool (*holds)(std::partial_ordering);
};

// The longer symbols come first, so that they are not read as their first character.
constexpr Comparison comparisons[] = {{u"<>", std::is_neq}, {u"<=", std::is_lteq}, {u">=", std::is_gteq},
                                      {u"=", std::is_eq},   {u"<", std::is_lt},    {u">", std::is_gt}};

/// The type in which values of a type are compared.
DataType comparedAs(DataType type)
{
    if (type == DataType::Date || type == DataType::DateTime)
        return DataType::DateTime;
    return type == DataType::Text || type == DataType::Bytes ? DataType::Text : DataType::Float;
}

std::partial_ordering compare(const Variant& a, const Variant& b, DataType as)
{
    if (as == DataType::Float)
        return a.toFloat() <=> b.toFloat();
    if (as == DataType::DateTime)
        return a.toDateTime() <=> b.toDateTime();
    return a.toText().compare(b.toText()) <=> 0;
}

class Parser {
public:
    Parser(QStringView expression, const FieldDefs& fields) : m_rest(expression.trimmed()), m_fields(fields) {}

    Condition whole()
    {
        Condition condition = disjunction();
        if (!m_rest.isEmpty())
            throw Error("sobra " + quoted(m_rest.toString()));
        return condition;
    }

private:
    static constexpr int deepestNesting = 100;

    Condition disjunction() { return chain(u"OR", &Parser::conjunction, Yes); }
    Condition conjunction() { return chain(u"AND", &Parser::factor, No); }

    /// Terms joined by one keyword, of which a single one that is `decisive` settles the whole.
    Condition chain(QStringView keyword, Condition (Parser::*term)(), Truth decisive)
    {
        std::vector<Condition> terms{(this->*term)()};
        while (takeWord(keyword))
            terms.push_back((this->*term)());
        if (terms.size() == 1)
            return std::move(terms.front());
        return [terms = std::move(terms), decisive](const Row& row) {
            Truth result = Truth(-decisive);
            for (const Condition& each : terms)
                result = decisive == Yes ? std::max(result, each(row)) : std::min(result, each(row));
            return result;
        };
    }

    Condition factor()
    {
        if (++m_depth > deepestNesting)
            throw Error("tiene demasiados niveles");
        Condition condition;
        if (takeWord(u"NOT")) {
            condition = [inner = factor()](const Row& row) { return Truth(-inner(row)); };
        } else if (take(u"(")) {
            condition = disjunction();
            if (!take(u")"))
                throw Error("falta cerrar un paréntesis");
        } else {
            const Operand left = operand();
            condition = takeWord(u"IS") ? nullTest(left) : comparison(left);
        }
        --m_depth;
        return condition;
    }

    Condition nullTest(const Operand& tested)
    {
        const bool wantsValue = takeWord(u"NOT");
        if (!takeWord(u"NULL"))
            throw Error("falta NULL después de IS");
        return [=](const Row& row) { return tested.in(row).hasValue() == wantsValue ? Yes : No; };
    }

    Condition comparison(Operand left)
    {
        const auto found =
            std::ranges::find_if(comparisons, [this](const Comparison& each) { return take(each.symbol); });
        if (found == std::end(comparisons))
            throw Error("falta un operador de comparación");
        Operand right = operand();

        // A constant takes the type of the field it is compared with.
        const DataType as = comparedAs(left.field < 0 ? right.type : left.type);
        left.constant = left.constant.convertedTo(as);
        right.constant = right.constant.convertedTo(as);
        if (left.field >= 0 && right.field >= 0 && comparedAs(right.type) != as)
            throw Error("compara campos de distinto tipo");

        return [left, right, as, holds = found->holds](const Row& row) {
            if (!left.in(row).hasValue() || !right.in(row).hasValue())
                return Undecided;
            return holds(compare(left.in(row), right.in(row), as)) ? Yes : No;
        };
    }

    Operand operand()
    {
        if (m_rest.startsWith(u'\'')) {
            qsizetype end = 0;
            const QString text = readQuoted(m_rest, end);
            if (end < 0)
                throw Error("falta cerrar una comilla");
            skip(end);
            return {.constant = text, .type = DataType::Text};
        }
        const QStringView token = word();
        if (token.isEmpty())
            throw Error("falta un campo o un valor");
        skip(token.size());
        if (token[0].isDigit() || token[0] == u'-')
            return {.constant = double(parseNumber(token, u'.')), .type = DataType::Float};
        const int field = indexOfField(m_fields, token);
        if (field < 0 || m_fields[field].computed)
            throw Error("no se puede filtrar por el campo " + quoted(token.toString()));
        return {.field = field, .type = m_fields[field].type};
    }

    /// The name, keyword or number that comes next.
    QStringView word() const
    {
        const auto belongs = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'-'; };
        return {m_rest.begin(), std::find_if_not(m_rest.begin(), m_rest.end(), belongs)};
    }

    bool takeWord(QStringView keyword) { return sameName(word(), keyword) && skip(keyword.size()); }
    bool take(QStringView symbol) { return m_rest.startsWith(symbol) && skip(symbol.size()); }

    bool skip(qsizetype length)
    {
        m_rest = m_rest.sliced(length).trimmed();
        return true;
    }

    QStringView m_rest;
    const FieldDefs& m_fields;
    int m_depth = 0;
};

} // namespace

RowFilter compileFilter(const QString& expression, const FieldDefs& fields)
{
    try {
        return [condition = Parser(expression, fields).whole()](const Row& row) { return condition(row) == Yes; };
    } catch (const Error& fault) {
        throw Error(QString("El filtro \"%1\" no es válido: %2").arg(expression, fault.message()));
    }
}

} // namespace tarquil
