#pragma once

// What the party, estate-agent and notary resolvers read of one field's
// call: the header context (office, user, value, leaving out, marking) with
// the role of the party, the message kind and the lender record.

#include "hdn/resolvers/HDNHeaderContext.h"
#include "hdn/walkers/HDNPartijen.h"

struct HDNPartijContextT : HDNHeaderContextT
{
    HDNPartijContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
        : HDNHeaderContextT(aVeld, anAanroep), pad(anAanroep.invoer.aPad),
          taxatie(anAanroep.invoer.opties.aTaxatieAanvraag),
          lijst(HDNPartijLijstT::van(anAanroep.wandeling, anAanroep.invoer.opties)),
          rol(lijst.Rol(anAanroep.invoer.anIndex))
    {
        // The Header sets the lender record; a party resolved on its own
        // finds it the same way.
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
    }

    const QString &pad;
    bool taxatie;
    HDNPartijLijstT lijst;
    QString rol;

    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    bool isMijCode(const char *aCode) const { return mij() && mij()->MaatspCode == QLatin1String(aCode); }
};

// Day, month or year (by the field's name "Dag", "Maand", "Jaar") of a date.
// A date never entered gives no value and leaves the date's element out, as
// no date is known. With aMarkeer the date field is marked on "Dag".
void ZetPartijDatumDeel(const HDNPartijContextT &c, DataDateFieldT *aDatum, bool aMarkeer);
