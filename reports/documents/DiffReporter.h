#pragma once

// The difference report of two versions of a dossier: the entries of a model
// comparison (DataDiffT, in the order the model produced them) turned into
// readable rows of a description and the value in each version. Nested
// objects are indented 5 blanks per level; the viewer colours the rows by
// their kind.

#include "core/model/ModelFields.h"

#include <QString>

#include <vector>

class DataObjectT;
class DataSimpleFieldT;

// One row of the report.
struct DiffItemT
{
    enum KindT : quint8 {
        Changed = 0,
        OnlyHere = 1,  // only in this version (the other value is empty)
        OnlyOther = 2, // only in the other version (this value is empty)
        Heading = 5,
    };

    static DiffItemT Create(quint8 aKind, const QString &aDescription, const QString &anOwnValue,
                            const QString &anOtherValue);
    static DiffItemT CreateHeading(quint8 aKind, const QString &aDescription);

    quint8 kind = Changed;
    QString description; // the indentation, then the row's text
    QString ownValue;    // this version; empty for headings
    QString otherValue;  // the other version; empty for headings

    bool operator==(const DiffItemT &) const = default;
};

using DiffItemListT = std::vector<DiffItemT>;

class DiffReporterT
{
public:
    // anEuro: amounts in euros (the installation's currency; guilders otherwise).
    explicit DiffReporterT(bool anEuro = true);

    // One row per entry that shows something, in the order of the entries.
    DiffItemListT buildReport(const DataDiffListT &aDifferences);

    // A change of two floating-point values counts from MinimumBedrag on;
    // any other change counts.
    static bool isSignificant(const DataDiffT &anEntry);
    QString valueText(const DataSimpleFieldT &aField) const;
    static QString objectValueText(const DataObjectT &anObject);
    static QString objectTitle(const DataObjectT &anObject);

    const QString &indentation() const { return fIndentation; }

private:
    void addRow(DiffItemListT &aRows, const DataDiffT &anEntry);
    void changeLevel(int aLevel);
    QString describe(const QString &aText) const;

    bool fEuro;
    QString fIndentation;
};
