#pragma once

#include "core/base/Types.h"

#include <QList>
#include <QString>
#include <QStringList>

struct RenteBronT;

// The rate sheet of the current and the announced rates viewers: the lists
// the adviser picks from and the page of the ticked loan products.

enum class RenteBladSoortT {
    Actueel,      // the rates in force
    Aangekondigd, // the announced rates beside those in force
};

// An arrangement in the list: its display name and loan-product keys.
struct ArrangementKeuzeT
{
    QString naam;
    QStringList leningen;
};

// A loan product in the check list.
struct RenteProductT
{
    QString naam;
    QString key;
    int maatschappij = 0;
    bool renteObvMW = false;
};

// The arrangements of the current rates viewer, sorted: lender 355 and
// outdated loan lenders left out; the ELQ group named by the arrangement.
QList<ArrangementKeuzeT> RenteArrangementen(RenteBronT &aBron);
// The arrangements with a rate announced after today, each once, by the
// same rules.
QList<ArrangementKeuzeT> AangekondigdeArrangementen(RenteBronT &aBron);
// The loan products of an arrangement, without SNS Bank's "…OFF" products.
QList<RenteProductT> RenteProducten(RenteBronT &aBron, const QStringList &someLeningen);

// The loan-to-value columns of a product: NHG columns first, then the bands
// of all its periods on the sheet (bridging and building deposits left out)
// as whole numbers, ascending; Goudse-group rows above 125 left out.
QStringList RenteKolomKoppen(RenteBronT &aBron, const QString &aProduct, int aMaatschappij);
// The captions of those columns for a lender whose band bounds are (or are
// not) inclusive, with the suffix " %MW" or " %EW": "t/m 80 %MW", and the
// last band after another band " > 80 %MW".
QStringList RenteKolomTitels(const QStringList &someKoppen, bool anInclBovengrens, const QString &aSuffix);
// The lender's remarks as table lines ("<TABLE>" … "</TABLE>"); empty when
// the product is unknown.
QStringList RenteOpmerkingRegels(RenteBronT &aBron, const QString &aProduct);

// The page of the ticked products (the empty page when there are none).
QStringList RenteBladRegels(RenteBronT &aBron, RenteBladSoortT aSoort, const QList<RenteProductT> &someProducten,
                            TDateTime aNu);
