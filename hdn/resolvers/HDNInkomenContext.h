#pragma once

// What the income resolvers read of one field's call: the walker's record
// (or an empty one where a field is resolved on its own), the path, today,
// the message's lender and arrangement, the person of the person rule, and
// the ways a date is given. The families (employment, business, other
// incomes) are tables of rows by path over this context.

#include "hdn/resolvers/HDNVeldRijen.h"
#include "hdn/walkers/HDNInkomenPersoon.h"
#include "hdn/walkers/HDNInkomenWalker.h"

#include <initializer_list>
#include <span>

struct HDNInkomenContextT : HDNWaardeContextT
{
    HDNInkomenContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);

    const HDNInkomenInvoerT &inkomen;
    const QString &pad;
    TDateTime vandaag;

    // ---- the lender ----------------------------------------------------------------
    // The lender record of the calculation's arrangement; none without an
    // arrangement or when its lender cannot be found.
    const BlackboxMaatschappijT *mij() const
    {
        return wandeling.HuidigArrangement ? wandeling.HuidigeMaatschappij.get() : nullptr;
    }
    bool isMij(std::initializer_list<const char *> someCodes) const
    {
        return mij() && HDNCodeIn(mij()->MaatspCode, someCodes);
    }
    // A lender of the newer rules: ING ("IN") or a version after 91.
    bool nieuwereMij() const { return isMij({"IN"}) || (mij() && mij()->HDNversie > 91); }
    bool isArrangement(std::initializer_list<const char *> someIds) const
    {
        return HDNCodeIn(berekening.ArrangementId.getValue(), someIds);
    }
    bool nhg() const { return berekening.getNHG(); }

    // ---- the person -----------------------------------------------------------------
    // The person rule of the occurrence, the life application and its
    // insured persons.
    bool regelIsClient() const
    {
        return HDNInkomenPersoonT::isClientVan(aanroep.invoer.anIndex, inkomen.levenAanvraag, inkomen.eigenaar);
    }
    HDNInkomenPersoonT persoon(bool aIsClient) const { return HDNInkomenPersoonT::van(wandeling, aIsClient); }

    // The dossier field becomes required for the message.
    void verplicht(DataFieldT &aBron) const { aBron.setState(hdnVerplicht); }

    // ---- dates ----------------------------------------------------------------------
    // Day, month or year of a date the message needs: a date never entered
    // leaves the sub-entity out and a required one is reported.
    void datumDeel(TDateTime aDatum) const { HDNDatumDeel(*this, aDatum, QStringLiteral("het inkomen")); }
    // The same for a date the income may lack (an end it does not have):
    // without one the sub-entity is left out, nothing is reported.
    void datumOfWeg(TDateTime aDatum) const
    {
        if (aDatum > 0.0) {
            datumDeel(aDatum);
            return;
        }
        laatWeg();
        aanroep.entiteit.Opnemen = false;
    }
    // aMaanden months after today, or 360 when no positive term is given.
    TDateTime naMaanden(int aMaanden) const { return AddMonths(aMaanden > 0 ? aMaanden : 360, vandaag); }

    // A code text of a table by value; untouched outside it.
    void code(std::span<const std::pair<int, const char *>> someCodes, int aWaarde) const
    {
        for (const auto &[waarde, tekst_] : someCodes)
            if (waarde == aWaarde) {
                tekst(QString::fromUtf8(tekst_));
                return;
            }
    }
};

// The rules of one path of a family.
template <class C>
struct HDNInkomenPadT
{
    const char *pad;
    std::span<const HDNVeldRijT<C>> velden;
};

// Applies the rows of the path aPad names, the first that names the field;
// false when no path or row matches.
template <class C>
bool HDNPasInkomenPad(std::span<const HDNInkomenPadT<C>> somePaden, const QString &aPad, const C &c)
{
    for (const HDNInkomenPadT<C> &p : somePaden) {
        if (aPad != QLatin1String(p.pad))
            continue;
        for (const HDNVeldRijT<C> &rij : p.velden)
            for (const char *naam : rij.namen)
                if (c.veld.Naam == QLatin1String(naam)) {
                    rij.regel(c);
                    return true;
                }
        return false;
    }
    return false;
}

// The families' own resolvers, in their own source files.
void HDNResolveDienstBetrekking(const HDNInkomenContextT &c);
void HDNResolveUitkering(const HDNInkomenContextT &c);
void HDNResolvePensioen(const HDNInkomenContextT &c);
void HDNResolveOverige(const HDNInkomenContextT &c);
void HDNResolveVermogen(const HDNInkomenContextT &c);
void HDNResolveOverigeInkomsten(const HDNInkomenContextT &c);
