#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <span>
#include <vector>

// One section of the maker's data-warehouse record: its table, its fields
// in declaration order (the order of the XML elements and of the SQL
// columns) and their values. Fields whose names begin with "sql" exist only
// in the SQL form, where their column loses the prefix.
//
// The two text forms:
//   XML  "<name>" CR, one "<Field>value</Field>" CR per field, "</name>" CR;
//        integers decimal, booleans "True"/"False", floating point and dates
//        (day counts) with at most two decimals and a point, texts escaped
//        so any XML reader gives the same text back.
//   SQL  "insert into dbo.<table> ([FDWHGUID],[A], [B]) values ('{GUID}', a, b)";
//        booleans 1/0, floating point with five decimals (eight significant
//        digits), texts as SQL strings with inner quotes doubled.
enum class DWHSoortT
{
    Integer,
    Boolean,
    Double,
    Datum,
    DatumTijd,
    Tekst
};

struct DWHVeldT
{
    const char *naam;
    DWHSoortT soort;
};

// The thirteen kinds of section, each a row of the section table.
enum class DWHSectieSoortT
{
    Aanvraag,
    Persoon,
    HuidigeWoning,
    HuidigeHypotheek,
    ToekomstigeWoning,
    Financiering,
    Hypotheek,
    Leningdeel,
    Levensverz,
    Risicoverz,
    Belegrek,
    WoonAOV,
    Overbrugging
};

class TDWH
{
public:
    TDWH(DWHSectieSoortT aSoort, const QUuid &anAanvraagGuid);
    virtual ~TDWH() = default;

    DWHSectieSoortT soort() const { return fSoort; }
    const QString &tabelnaam() const { return fTabel; }
    const QUuid &guid() const { return fGuid; }
    // Every field name in declaration order, and those of the XML form.
    const QStringList &propertyNames() const { return fNamen; }
    const QStringList &xmlNames() const { return fXmlNamen; }

    // Sets one field; the value is converted to the field's kind. An unknown
    // name is a fault of the program (std::logic_error).
    void zet(const QString &aNaam, const QVariant &aWaarde);
    QVariant waarde(const QString &aNaam) const;

    QString GetXMLValue(const QString &aNaam) const;
    QString GetSQLValue(const QString &aNaam) const;
    QString GetSectionXML(const QString &anElement) const;
    QString GetInsertSQL() const;

private:
    int index(const QString &aNaam) const;

    DWHSectieSoortT fSoort;
    QUuid fGuid;
    QString fTabel;
    std::span<const DWHVeldT> fVelden;
    QStringList fNamen;
    QStringList fXmlNamen;
    std::vector<QVariant> fWaarden;
};

// The value forms on their own (the tests' worked examples).
QString DWHXmlGetal(double aWaarde);
QString DWHSqlGetal(double aWaarde);
