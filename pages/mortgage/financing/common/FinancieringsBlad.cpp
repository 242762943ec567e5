#include "pages/mortgage/financing/common/FinancieringsBlad.h"

#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"
#include "core/model/ModelFields.h"
#include "core/model/ModelObject.h"

#include <cmath>

namespace {

// A default and a typed value are the same when they agree to the cent.
bool bladVerschilt(double a, double b)
{
    return std::fabs(a - b) >= 0.005;
}

} // namespace

// --- amounts --------------------------------------------------------------------------

double FinancieringsBladT::waarde(const QString &aNaam) const
{
    return invoer(aNaam).value_or(0.0);
}

std::optional<double> FinancieringsBladT::invoer(const QString &aNaam) const
{
    const auto it = fBedragen.find(aNaam);
    return it == fBedragen.end() ? std::nullopt : it->second.waarde;
}

void FinancieringsBladT::zet(const QString &aNaam, std::optional<double> aWaarde)
{
    fBedragen[aNaam].waarde = aWaarde;
}

void FinancieringsBladT::typ(const QString &aNaam, std::optional<double> aWaarde)
{
    BladBedragT &b = fBedragen[aNaam];
    b.waarde = aWaarde;
    if (b.standaard)
        b.nietStandaard = bladVerschilt(*b.standaard, aWaarde.value_or(0.0));
}

void FinancieringsBladT::zetStandaard(const QString &aNaam, double aStandaard)
{
    BladBedragT &b = fBedragen[aNaam];
    b.standaard = aStandaard;
    if (!b.nietStandaard)
        b.waarde = aStandaard;
}

std::optional<double> FinancieringsBladT::standaard(const QString &aNaam) const
{
    const auto it = fBedragen.find(aNaam);
    return it == fBedragen.end() ? std::nullopt : it->second.standaard;
}

bool FinancieringsBladT::nietStandaard(const QString &aNaam) const
{
    const auto it = fBedragen.find(aNaam);
    return it != fBedragen.end() && it->second.nietStandaard;
}

void FinancieringsBladT::zetNietStandaard(const QString &aNaam, bool aVlag)
{
    fBedragen[aNaam].nietStandaard = aVlag;
}

void FinancieringsBladT::herstel(const QString &aNaam)
{
    BladBedragT &b = fBedragen[aNaam];
    b.nietStandaard = false;
    if (b.standaard)
        b.waarde = b.standaard;
}

double FinancieringsBladT::uitkomst(const QString &aNaam) const
{
    const auto it = fUitkomsten.find(aNaam);
    return it == fUitkomsten.end() ? 0.0 : it->second;
}

void FinancieringsBladT::zetUitkomst(const QString &aNaam, double aWaarde)
{
    fUitkomsten[aNaam] = aWaarde;
}

BehoefteAfrondingT VerdeelAfronding(double aBehoefte)
{
    BehoefteAfrondingT a;
    a.afronding = RoundHalfEven(aBehoefte - std::trunc(aBehoefte), 2);
    a.behoefte = RoundHalfEven(aBehoefte - a.afronding);
    a.totaal = RoundHalfEven(aBehoefte * 100) / 100;
    return a;
}

// --- recalculation and solver -------------------------------------------------------------

void FinancieringsbehoefteT::Herbereken()
{
    if (fBezig)
        return;
    fBezig = true;
    try {
        const HerberekenSchemaT schema = fRekenwijze.schema();
        fRekenwijze.ZetAfrondingsPas(schema.eersteAfrondendeTotalen <= 0);
        fRekenwijze.BerekenTotalen(fBlad);
        for (int ronde = 0; ronde < schema.rondes; ++ronde) {
            fRekenwijze.ZetStandaardwaarden(fBlad);
            fRekenwijze.ZetAfrondingsPas(ronde + 1 >= schema.eersteAfrondendeTotalen);
            fRekenwijze.BerekenTotalen(fBlad);
        }
    } catch (...) {
        fBezig = false;
        throw;
    }
    fBezig = false;
}

FinancieringsbehoefteT::ZoekUitkomstT
FinancieringsbehoefteT::ZoekFinancieringsbehoefte(const std::function<void(const QString &)> &aMelding)
{
    const SolverBedragenT s = fRekenwijze.solverBedragen();
    const double doel = fBlad.waarde(blad::kBehoefte);
    double huidig = fBlad.uitkomst(blad::kTotaal);
    bool omlaagBewogen = false;
    bool omhoogBewogen = false;
    ZoekUitkomstT uit;
    double d = 0;
    int i = 0;
    do {
        d = doel - huidig;
        if (d < 0) {
            // The need is too high: first less extra borrowing, then more own money.
            if (d > -1)
                d = -1;
            const double extra = fBlad.waarde(s.omhoog);
            if (std::fabs(d) < extra) {
                fBlad.zet(s.omhoog, RoundHalfEven(extra + d));
                omhoogBewogen = true;
            } else if (extra > 0) {
                fBlad.zet(s.omhoog, 0.0);
                fBlad.zet(s.omlaag, RoundHalfEven(fBlad.waarde(s.omlaag) - (extra + d)));
                omhoogBewogen = omlaagBewogen = true;
            } else {
                fBlad.zet(s.omlaag, RoundHalfEven(fBlad.waarde(s.omlaag) - d));
                omlaagBewogen = true;
            }
        } else if (d > 0) {
            // Too low: first less own money, then more extra borrowing.
            if (d < 1)
                d = 1;
            const double eigen = fBlad.waarde(s.omlaag);
            if (d < eigen) {
                fBlad.zet(s.omlaag, RoundHalfEven(eigen - d));
                omlaagBewogen = true;
            } else if (eigen > 0) {
                fBlad.zet(s.omlaag, 0.0);
                fBlad.zet(s.omhoog, RoundHalfEven(fBlad.waarde(s.omhoog) + d - eigen));
                omhoogBewogen = omlaagBewogen = true;
            } else {
                fBlad.zet(s.omhoog, RoundHalfEven(fBlad.waarde(s.omhoog) + d));
                omhoogBewogen = true;
            }
        }
        Herbereken();
        huidig = RoundHalfEven(fBlad.uitkomst(blad::kTotaal));
        if (huidig < 0 || i == 100) {
            if (aMelding)
                aMelding(kBehoefteNietBereikt);
            fBlad.zet(blad::kBehoefte, doel);
            uit.bereikt = false;
            ++i;
            break;
        }
        ++i;
    } while (std::fabs(d) >= 2 && i < 101);
    uit.passen = i;

    // The last euro the passes leave goes to the amount that moved.
    const double rest = RoundHalfEven(doel - fBlad.waarde(blad::kBehoefte));
    if (rest < 0) {
        if (omhoogBewogen)
            fBlad.zet(s.omhoog, fBlad.waarde(s.omhoog) + rest);
        else
            fBlad.zet(s.omlaag, fBlad.waarde(s.omlaag) - rest);
    } else if (rest > 0) {
        if (omlaagBewogen)
            fBlad.zet(s.omlaag, fBlad.waarde(s.omlaag) - rest);
        else
            fBlad.zet(s.omhoog, fBlad.waarde(s.omhoog) + rest);
    }
    if (rest != 0)
        Herbereken();
    return uit;
}

// --- model transfer -------------------------------------------------------------------------

namespace {

DataSimpleFieldT *bladVeld(const DataObjectT &anObject, const QString &aNaam)
{
    auto *veld = dynamic_cast<DataSimpleFieldT *>(anObject.root().getFieldForName(aNaam));
    if (!veld)
        throw ETarvoError(QStringLiteral("Het veld %1 ontbreekt in %2.").arg(aNaam, anObject.className()));
    return veld;
}

} // namespace

void LaadBlad(FinancieringsBladT &aBlad, const DataObjectT &anObject, const std::vector<BladVeldT> &aVelden)
{
    for (const BladVeldT &v : aVelden) {
        DataSimpleFieldT *veld = bladVeld(anObject, v.naam);
        if (veld->isNull())
            aBlad.zet(v.naam, std::nullopt);
        else if (auto *getal = dynamic_cast<DataFloatFieldT *>(veld))
            aBlad.zet(v.naam, getal->getValue());
        else if (auto *geheel = dynamic_cast<DataIntegerFieldT *>(veld))
            aBlad.zet(v.naam, double(geheel->getValue()));
        if (!v.vlag.isEmpty())
            aBlad.zetNietStandaard(v.naam, static_cast<DataBooleanFieldT *>(bladVeld(anObject, v.vlag))->getValue());
    }
}

void BewaarBlad(const FinancieringsBladT &aBlad, DataObjectT &anObject, const std::vector<BladVeldT> &aVelden)
{
    for (const BladVeldT &v : aVelden) {
        DataSimpleFieldT *veld = bladVeld(anObject, v.naam);
        const std::optional<double> waarde = aBlad.invoer(v.naam);
        if (!waarde)
            veld->clear();
        else if (auto *getal = dynamic_cast<DataFloatFieldT *>(veld))
            getal->setValue(*waarde);
        else if (auto *geheel = dynamic_cast<DataIntegerFieldT *>(veld))
            geheel->setValue(qint32(std::lround(*waarde)));
        if (!v.vlag.isEmpty())
            static_cast<DataBooleanFieldT *>(bladVeld(anObject, v.vlag))->setValue(aBlad.nietStandaard(v.naam));
    }
}
