#pragma once

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

// The texts the rate pages share: rates, dates, escaped database text and
// the lines every sheet ends with.

// A rate rounded to 4 significant digits with 3 decimals, one trailing "0"
// dropped, with the decimal comma: 4.2 → "4,20", 4.125 → "4,125".
QString FormatRente(double aRente);
// The long date of the pages: full Dutch day name, day, short Dutch month
// name and year ("donderdag, 17 dec 2026").
QString RenteLangeDatum(TDateTime aDatum);
// The same followed by "   hh:mm:ss".
QString RenteLangeDatumTijd(TDateTime aMoment);
// Text from the product database as HTML text: the page runs no markup of it.
QString RenteHtmlTekst(const QString &aTekst);
// The day the pages show when a date is missing: 31-12-1980.
TDateTime RenteGeenDatum();

// The disclaimer and the creation line of a sheet.
QStringList RenteSlotRegels(TDateTime aNu);

// The temporary pages of one rate window: each written under a new name in
// the program's own temporary folder and deleted when the window closes.
class RentePaginaBestandenT
{
public:
    ~RentePaginaBestandenT();
    // Writes the lines to a new file and remembers it; empty when the file
    // could not be written (aNaam then holds the name that was tried).
    QString schrijf(const QStringList &someRegels, QString *aNaam = nullptr);
    // A new name, remembered for deletion; empty when the folder is missing.
    QString nieuweNaam();
    // Writes the lines to a name of nieuweNaam; false when that failed.
    bool schrijfNaar(const QString &aBestand, const QStringList &someRegels);
    // The last page written; empty when none.
    QString laatste() const { return fBestanden.isEmpty() ? QString() : fBestanden.last(); }
    // Deletes every page written (failures ignored).
    void ruimOp();
    int aantal() const { return int(fBestanden.size()); }

private:
    QStringList fBestanden;
};

// The text of a page file, as written.
QString LeesRentePagina(const QString &aBestand);
