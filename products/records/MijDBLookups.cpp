#include "products/records/MijDBLookups.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Texts.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"
#include "products/records/LenerNamen.h"
#include "products/records/RateLookup.h"

#include <QMutexLocker>

#include <algorithm>

using productdb::TControllerDB;

namespace {

const QString kLookupReader = QStringLiteral("RazIvazidevizodUZ");

// A rate as the page shows it: decimal comma, two decimals, a third only
// when it is there (4,20 and 4,125).
QString renteTekst(double aRente)
{
    QString text = QString::number(aRente, 'f', 3);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

MijDBLookupsT::MijDBLookupsT(ProductDb &aDb, TMaatschappijDB &aMaatschappijen, VandaagT aVandaag)
    : fDb(aDb), fMaatschappijen(aMaatschappijen), fVandaag(std::move(aVandaag))
{
}

TDateTime MijDBLookupsT::vandaag() const
{
    return fVandaag ? fVandaag() : Today();
}

std::optional<MijDBLookupsT::PeriodeT> MijDBLookupsT::periode(const QString &aProduct, const QString &aNaam)
{
    TControllerDB reader(kLookupReader, true, fDb);
    // An active period wins over an inactive one of the same name.
    auto rs = reader.OpenQuery(
        QStringLiteral("SELECT RVP.*, Maatschappij.RVP_EWinclbovengrens AS MijInclBovengrens, "
                       "Maatschappij.RenteobvMW AS MijRenteobvMW "
                       "FROM RVP JOIN Lening ON Lening.GUID = RVP.LeningGUID "
                       "LEFT JOIN Maatschappij ON Maatschappij.GUID = Lening.MaatschappijGUID "
                       "WHERE RVP.LeningGUID = ? AND RVP.Naam = ? "
                       "ORDER BY RVP.inactief, RVP.volgorde DESC, RVP.GUID"),
        {aProduct.trimmed(), aNaam});
    if (rs->Eof())
        return std::nullopt;
    PeriodeT p;
    p.rvp = BlackboxRVPT::fromRecord(*rs);
    p.inclBovengrens = rs->value(QStringLiteral("MijInclBovengrens")).isNull()
                           ? true
                           : rs->boolValue(QStringLiteral("MijInclBovengrens"));
    p.renteObvMW = rs->boolValue(QStringLiteral("MijRenteobvMW"));
    return p;
}

std::optional<BlackboxRVPT> MijDBLookupsT::GetRVP(const QString &aProduct, const QString &aNaam)
{
    if (auto p = periode(aProduct, aNaam))
        return p->rvp;
    return std::nullopt;
}

int MijDBLookupsT::GetRVPLooptijd(const QString &aProduct, const QString &aNaam, int aStandaard)
{
    const auto rvp = GetRVP(aProduct, aNaam);
    return rvp ? rvp->LooptijdInMaanden : aStandaard;
}

QStringList MijDBLookupsT::GetRVPNamen(const QString &aProduct, bool aMet6, bool aMet7)
{
    TControllerDB reader(kLookupReader, true, fDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT Naam, vorm FROM RVP WHERE LeningGUID = ? AND IFNULL(inactief, 0) = 0 "
                                              "ORDER BY volgorde DESC, LooptijdInMaanden, vorm, Naam"),
                               {aProduct.trimmed()});
    QStringList namen;
    for (; !rs->Eof(); rs->Next()) {
        const int vorm = rs->intValue(QStringLiteral("vorm"));
        if ((vorm == 6 && !aMet6) || (vorm == 7 && !aMet7))
            continue;
        namen << rs->textValue(QStringLiteral("Naam"));
    }
    return namen;
}

double MijDBLookupsT::GetRente(const QString &aProduct, const QString &aNaam, bool aNHG, double aPercEW,
                               double aPercMW)
{
    const auto p = periode(aProduct, aNaam);
    if (!p)
        return 0;
    const auto rij = RateLookup(fDb).rente(p->rvp.GUID, aNHG, aPercEW, aPercMW, {p->inclBovengrens, p->renteObvMW},
                                           RenteSoortT::Huidig, vandaag());
    return rij ? rij->rente : 0;
}

double MijDBLookupsT::GetNieuweRente(const QString &aProduct, const QString &aNaam, bool aNHG, double aPercEW,
                                     double aPercMW)
{
    const auto p = periode(aProduct, aNaam);
    if (!p)
        return 0;
    const auto rij = RateLookup(fDb).rente(p->rvp.GUID, aNHG, aPercEW, aPercMW, {p->inclBovengrens, p->renteObvMW},
                                           RenteSoortT::Nieuw, vandaag());
    return rij ? rij->rente : 0;
}

RenteEnTekstT MijDBLookupsT::GetRenteEnTekst(const QString &aProduct, const QString &aNaam, bool aNHG,
                                             double aPercEW, double aPercMW)
{
    RenteEnTekstT result;
    const auto p = periode(aProduct, aNaam);
    if (!p) {
        result.waarschuwing = QStringLiteral("Rentevastperiode %1 is niet gevonden.").arg(aNaam);
        return result;
    }
    // The same lookup as GetRente and GetNieuweRente: the loan part, the
    // rate sheet and the rate comparison show one rate for a period and band.
    const RateLookup lookup(fDb);
    const BandRegelT regel{p->inclBovengrens, p->renteObvMW};
    const auto huidig = lookup.rente(p->rvp.GUID, aNHG, aPercEW, aPercMW, regel, RenteSoortT::Huidig, vandaag());
    if (!huidig) {
        // A loan above the sheet's last band: that band's rate would be
        // another loan's, so there is none, and the adviser is told how far
        // the loan must come down.
        const double ltv = RateLookup::ltv(regel, aPercEW, aPercMW);
        std::optional<double> hoogste;
        for (const RenteRijT &rij : lookup.rijen(p->rvp.GUID))
            if (!aNHG && !rij.nhg && rij.maximum != RateLookup::kNHGMaximum && rij.ingang <= vandaag())
                hoogste = std::max(hoogste.value_or(0.0), rij.maximum);
        if (hoogste && ltv > *hoogste) {
            const QString waarde = p->renteObvMW || aPercEW == aPercMW ? QStringLiteral("marktwaarde")
                                                                       : QStringLiteral("executiewaarde");
            result.waarschuwing =
                QStringLiteral("De geldverstrekker heeft voor rentevastperiode %1 geen rente boven %2% van de %3; "
                               "de lening is %4% van de %3. Verlaag de lening of breng eigen geld in (tab "
                               "\"Hypotheek\", de financieringsgegevens) tot ten hoogste %2% van de %3, of kies "
                               "een andere geldverstrekker.")
                    .arg(aNaam, renteTekst(*hoogste), waarde, renteTekst(ltv));
        } else {
            result.waarschuwing =
                QStringLiteral("Voor rentevastperiode %1 is geen rente beschikbaar bij deze verhouding lening/waarde.")
                    .arg(aNaam);
        }
        return result;
    }
    result.rente = huidig->rente;
    if (p->rvp.Vorm == 5)
        result.renteplafond = huidig->rente + p->rvp.bandbreedteBoven;
    if (const auto nieuw = lookup.rente(p->rvp.GUID, aNHG, aPercEW, aPercMW, regel, RenteSoortT::Nieuw, vandaag()))
        result.opmerking = QStringLiteral("Per %1 wordt de rente %2%.")
                               .arg(QDateFromDate(nieuw->ingang).toString(QStringLiteral("dd-MM-yyyy")),
                                    renteTekst(nieuw->rente));
    return result;
}

double MijDBLookupsT::GetOverbruggingsRente(const QString &aProduct)
{
    TControllerDB reader(kLookupReader, true, fDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT GUID FROM RVP WHERE LeningGUID = ? AND vorm = 6 "
                                              "AND LooptijdInMaanden = 0 AND IFNULL(inactief, 0) = 0 "
                                              "ORDER BY volgorde DESC, GUID"),
                               {aProduct.trimmed()});
    const TDateTime dag = vandaag();
    const RateLookup lookup(fDb);
    for (; !rs->Eof(); rs->Next())
        for (const RenteRijT &rij : lookup.rijen(rs->textValue(QStringLiteral("GUID"))))
            if (rij.ingang <= dag)
                return rij.rente;
    return -1;
}

bool MijDBLookupsT::Is2plusX(const QString &aNaam)
{
    return aNaam.contains(QStringLiteral("\"2plusX\""));
}

BlackboxMaatschappijP MijDBLookupsT::GetMaatschappijObject(int anId, bool aAlleenGeldverstrekkers)
{
    {
        QMutexLocker locker(&fLock);
        if (fLaatsteMaatschappij && fLaatsteMaatschappij->GUID == anId
            && fLaatsteAlleenGeldverstrekkers == aAlleenGeldverstrekkers)
            return fLaatsteMaatschappij;
    }
    BlackboxMaatschappijP record = fMaatschappijen.GetMaatschappij(anId);
    if (record && aAlleenGeldverstrekkers && !fMaatschappijen.isGeldverstrekker(anId))
        record.reset();
    if (record) {
        QMutexLocker locker(&fLock);
        fLaatsteMaatschappij = record;
        fLaatsteAlleenGeldverstrekkers = aAlleenGeldverstrekkers;
    }
    return record;
}

BlackboxMaatschappijP MijDBLookupsT::GetMaatschappijObjectOpNaam(const QString &aNaam)
{
    const QString naam = HuidigeLenerNaam(aNaam).trimmed();
    if (naam.isEmpty())
        return nullptr;
    TControllerDB reader(kLookupReader, true, fDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT GUID, Naam FROM Maatschappij ORDER BY GUID"));
    for (; !rs->Eof(); rs->Next())
        if (SameTextI(rs->textValue(QStringLiteral("Naam")).trimmed(), naam))
            return fMaatschappijen.GetMaatschappij(rs->intValue(QStringLiteral("GUID")));
    return nullptr;
}

QString MijDBLookupsT::GetHoofdkantoorAdres(int aHKID)
{
    TControllerDB reader(kLookupReader, true, fDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT IPurl FROM HK WHERE HKID = ?"), {aHKID});
    return rs->Eof() ? QString() : rs->textValue(QStringLiteral("IPurl"));
}
