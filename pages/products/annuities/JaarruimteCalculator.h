#pragma once

// The annual room ("jaarruimte") within which annuity premiums are
// deductible, and the reservation room ("reserveringsruimte") that unused
// room of an earlier year still offers. Both are pure functions of their
// arguments and the room figures; a result that would be negative is -1
// (shown as 0), and the message says which cap limited the result, or is
// empty. The standalone dialog (S.8) and the room panel of the annuity
// build-up page are the calculator's clients.

#include "pages/products/annuities/JaarruimteCijfers.h"

#include <QString>

class JaarruimteCalculatorT
{
public:
    // The program's figures.
    JaarruimteCalculatorT();
    explicit JaarruimteCalculatorT(JaarruimteCijfersT aCijfers);

    // The room of calendar year aJaar on that year's figures: the premium
    // basis (the income less the franchise, at most the maximum basis) times
    // the year's percentage, less factor A times the year's multiplier, less
    // the other reservations. -1 for a year without figures.
    double berekenJaarruimte(int aJaar, QString &aMelding, double anAFactor, double anInkomen, double anOverige) const;
    // The reservation room that the earlier calendar year aJaar still offers
    // in year aHuidigJaar: that year's room (without factor A), at most the
    // room of aHuidigJaar and at most the age's cap, less the room already
    // used.
    double berekenReserveringsruimte(int aJaar, int aHuidigJaar, QString &aMelding, double anInkomen,
                                     double anOverige, bool is55Plus, double aBenut) const;

    // Shows the standalone dialog modally on the program's figures.
    void toonDialoog() const;

    const JaarruimteCijfersT &cijfers() const { return fCijfers; }

    static const QString kMaxPremiegrondslag;
    static const QString kJaarruimteJaar;
    static const QString kMaxReservering55Plus;
    static const QString kMaxReservering55Min;

private:
    JaarruimteCijfersT fCijfers;
};
