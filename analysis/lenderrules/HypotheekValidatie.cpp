#include "analysis/lenderrules/HypotheekValidatie.h"

#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "core/base/Numbers.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/BlackboxValidatie.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ValWaarden.h"

#include <algorithm>

namespace {

constexpr int kRegelLaagsteInkomen = 63;
constexpr int kWaardeLaagsteInkomenAan = 389;
constexpr int kMijAltijdJa = 311;
constexpr int kRegelsAltijdJa[] = {106, 107, 150};
constexpr int kRegel134 = 134;

bool altijdJa(int aValID)
{
    return std::find(std::begin(kRegelsAltijdJa), std::end(kRegelsAltijdJa), aValID) != std::end(kRegelsAltijdJa);
}

} // namespace

BlackboxHypotheekValidatieT::BlackboxHypotheekValidatieT()
    : BlackboxHypotheekValidatieT(ProductDb::instance())
{
}

BlackboxHypotheekValidatieT::BlackboxHypotheekValidatieT(ProductDb &aDb)
    : fDb(aDb), fValidatieDB(std::make_unique<TBlackboxHypotheekValidatieDB>(aDb)),
      fNHGValidatieDB(ValidatieCacheT::instance().algemeneRegels(aDb))
{
}

BlackboxHypotheekValidatieT::~BlackboxHypotheekValidatieT() = default;

BlackboxHypotheekValidatieT *BlackboxHypotheekValidatieT::getValidatieVan(const BlackboxMaatschappijT &aMaatschappij)
{
    return dynamic_cast<BlackboxHypotheekValidatieT *>(aMaatschappij.regels.get());
}

// ---- Lender and rules ------------------------------------------------------------------------

void BlackboxHypotheekValidatieT::setMaatschappij(int aMaatschappijID)
{
    auto lezer = std::make_unique<TBlackboxHypotheekValidatieDB>(fDb);
    lezer->setMaatschappijID(aMaatschappijID);
    fValidatieDB = std::move(lezer);
    fMaatschappijID = aMaatschappijID;
    fAangepast.clear();
    // A reader without a connection keeps its lender, so every later rule
    // access reports the missing connection.
    Foutmelding = fValidatieDB->foutTekst();
    if (!Foutmelding.isEmpty())
        return;
    resetInvoer();
}

void BlackboxHypotheekValidatieT::setValidatieAanwezig(bool aAanwezig)
{
    fValidatieDB->setValidatieAanwezig(aAanwezig);
}

TBlackboxHypotheekValidatieDB *BlackboxHypotheekValidatieT::getValidatieDB()
{
    return NHG && NHGRegels && fNHGValidatieDB ? fNHGValidatieDB.get() : fValidatieDB.get();
}

bool BlackboxHypotheekValidatieT::isValidatieAanwezig()
{
    TBlackboxHypotheekValidatieDB *lezer = getValidatieDB();
    lezer->GetValidaties();
    Foutmelding = lezer->foutTekst();
    return lezer->isValidatieAanwezig() && Foutmelding.isEmpty();
}

const BlackboxValidatieT *BlackboxHypotheekValidatieT::getValidatie(int aValID)
{
    TBlackboxHypotheekValidatieDB *lezer = getValidatieDB();
    const BlackboxValidatieT *regel = lezer->getValidatie(aValID);
    Foutmelding = lezer->foutTekst();
    if (!regel)
        return nullptr;

    const bool laagsteInkomenUit =
        aValID == kRegelLaagsteInkomen && waardeInt(kWaardeLaagsteInkomenAan, 0) == 0;
    const bool ja = fMaatschappijID == kMijAltijdJa && altijdJa(aValID);
    if (!laagsteInkomenUit && !ja)
        return regel;
    // The rule may be the general one every lender reads under NHG: the
    // adjustment goes into a copy of this engine's own.
    std::unique_ptr<BlackboxValidatieT> &kopie = fAangepast[aValID];
    if (kopie)
        *kopie = *regel;
    else
        kopie = std::make_unique<BlackboxValidatieT>(*regel);
    if (laagsteInkomenUit)
        kopie->setInteger(0);
    if (ja)
        kopie->setBoolean(true);
    return kopie.get();
}

bool BlackboxHypotheekValidatieT::isRegelLeeg(int aValID)
{
    const BlackboxValidatieT *regel = getValidatie(aValID);
    return !regel || regel->isLeeg();
}

double BlackboxHypotheekValidatieT::getRegelFloat(int aValID)
{
    const BlackboxValidatieT *regel = getValidatie(aValID);
    return regel ? regel->waardeFloat : 0.0;
}

int BlackboxHypotheekValidatieT::getRegelInteger(int aValID)
{
    const BlackboxValidatieT *regel = getValidatie(aValID);
    return regel ? regel->waardeInteger : 0;
}

bool BlackboxHypotheekValidatieT::getRegelBoolean(int aValID)
{
    const BlackboxValidatieT *regel = getValidatie(aValID);
    return regel && regel->waardeBoolean;
}

bool BlackboxHypotheekValidatieT::isRegel134()
{
    return getRegelBoolean(kRegel134);
}

bool BlackboxHypotheekValidatieT::vergelijkValidatieFloat(int anOperator, int aValID, int aDecimalen, double aWaarde)
{
    if (!isValidatieAanwezig())
        return false;
    const BlackboxValidatieT *regel = getValidatie(aValID);
    if (!regel || regel->isLeeg())
        return false;
    const int decimalen = std::max(0, aDecimalen);
    const double grens = RoundHalfEven(regel->waardeFloat, decimalen);
    const double waarde = RoundHalfEven(aWaarde, decimalen);
    switch (anOperator) {
    case 0: return waarde == grens;
    case 1: return waarde != grens;
    case 2: return waarde > grens;
    case 3: return waarde < grens;
    case 4: return waarde >= grens;
    case 5: return waarde <= grens;
    case 6: return waarde > regel->waardeFloat;
    case 7: return waarde < regel->waardeFloat;
    default: return false;
    }
}

bool BlackboxHypotheekValidatieT::vergelijkValidatieInteger(int aWaarde, int anOperator, int aValID)
{
    if (!isValidatieAanwezig())
        return false;
    const BlackboxValidatieT *regel = getValidatie(aValID);
    if (!regel || regel->isLeeg())
        return false;
    const int grens = regel->waardeInteger;
    switch (anOperator) {
    case 0: return aWaarde == grens;
    case 1: return aWaarde != grens;
    case 2: return aWaarde > grens;
    case 3: return aWaarde < grens;
    case 4: return aWaarde >= grens;
    case 5: return aWaarde <= grens;
    default: return false;
    }
}

// ---- Input -------------------------------------------------------------------------------------

void BlackboxHypotheekValidatieT::resetInvoer()
{
    ValidatieInvoerT schoon;
    schoon.ToetsRentevastperiode = ToetsRentevastperiode;
    schoon.Toetsrente = Toetsrente;
    static_cast<ValidatieInvoerT &>(*this) = std::move(schoon);
    fLeningdelen.fill(LeningdeelInvoerT{});
}

void BlackboxHypotheekValidatieT::setAantalLeningdelen(int anAantal)
{
    AantalLeningdelen = anAantal;
    EenLeningdeel = anAantal == 1;
}

BlackboxHypotheekValidatieT::LeningdeelInvoerT &BlackboxHypotheekValidatieT::deel(int anIndex,
                                                                                    const char *anAccessor)
{
    checkLeningDeelIndex(anIndex, QStringLiteral("BlackboxHypotheekValidatieT.") + QLatin1String(anAccessor));
    return fLeningdelen[std::size_t(anIndex)];
}

const BlackboxHypotheekValidatieT::LeningdeelInvoerT &BlackboxHypotheekValidatieT::deel(int anIndex,
                                                                                          const char *anAccessor) const
{
    checkLeningDeelIndex(anIndex, QStringLiteral("BlackboxHypotheekValidatieT.") + QLatin1String(anAccessor));
    return fLeningdelen[std::size_t(anIndex)];
}

QString BlackboxHypotheekValidatieT::GetInvoerLeningdeelArrangement(int anIndex) const
{
    return deel(anIndex, "GetInvoerLeningdeelArrangement").Arrangement;
}

void BlackboxHypotheekValidatieT::SetInvoerLeningdeelArrangement(int anIndex, const QString &aWaarde)
{
    deel(anIndex, "SetInvoerLeningdeelArrangement").Arrangement = aWaarde;
}

double BlackboxHypotheekValidatieT::GetInvoerLeningdeelBedrag(int anIndex) const
{
    return deel(anIndex, "GetInvoerLeningdeelBedrag").Bedrag;
}

void BlackboxHypotheekValidatieT::SetInvoerLeningdeelBedrag(int anIndex, double aWaarde)
{
    deel(anIndex, "SetInvoerLeningdeelBedrag").Bedrag = aWaarde;
}

int BlackboxHypotheekValidatieT::GetInvoerLeningdeelLooptijdmaanden(int anIndex) const
{
    return deel(anIndex, "GetInvoerLeningdeelLooptijdmaanden").LooptijdMaanden;
}

void BlackboxHypotheekValidatieT::SetInvoerLeningdeelLooptijdmaanden(int anIndex, int aWaarde)
{
    deel(anIndex, "SetInvoerLeningdeelLooptijdmaanden").LooptijdMaanden = aWaarde;
}

double BlackboxHypotheekValidatieT::GetInvoerLeningdeelRente(int anIndex) const
{
    return deel(anIndex, "GetInvoerLeningdeelRente").Rente;
}

void BlackboxHypotheekValidatieT::SetInvoerLeningdeelRente(int anIndex, double aWaarde)
{
    deel(anIndex, "SetInvoerLeningdeelRente").Rente = aWaarde;
}

int BlackboxHypotheekValidatieT::GetInvoerLeningdeelRentevastPeriode(int anIndex) const
{
    return deel(anIndex, "GetInvoerLeningdeelRentevastPeriode").RentevastPeriode;
}

void BlackboxHypotheekValidatieT::SetInvoerLeningdeelRentevastPeriode(int anIndex, int aWaarde)
{
    deel(anIndex, "SetInvoerLeningdeelRentevastPeriode").RentevastPeriode = aWaarde;
}

const BlackboxRVPT *BlackboxHypotheekValidatieT::GetInvoerLeningdeelRentevastPeriodeSoort(int anIndex) const
{
    const LeningdeelInvoerT &d = deel(anIndex, "GetInvoerLeningdeelRentevastPeriodeSoort");
    return d.RentevastPeriodeSoort ? &*d.RentevastPeriodeSoort : nullptr;
}

void BlackboxHypotheekValidatieT::SetInvoerLeningdeelRentevastPeriodeSoort(int anIndex, const BlackboxRVPT *aWaarde)
{
    LeningdeelInvoerT &d = deel(anIndex, "SetInvoerLeningdeelRentevastPeriodeSoort");
    if (aWaarde)
        d.RentevastPeriodeSoort = *aWaarde;
    else
        d.RentevastPeriodeSoort.reset();
}

int BlackboxHypotheekValidatieT::GetInvoerLeningdeelVorm(int anIndex) const
{
    return deel(anIndex, "GetInvoerLeningdeelVorm").Vorm;
}

void BlackboxHypotheekValidatieT::SetInvoerLeningdeelVorm(int anIndex, int aWaarde)
{
    deel(anIndex, "SetInvoerLeningdeelVorm").Vorm = aWaarde;
}

double BlackboxHypotheekValidatieT::getKleinsteLeningdeelBedrag() const
{
    double kleinste = fLeningdelen[0].Bedrag;
    const int aantal = std::min(AantalLeningdelen, kAantalLeningdelen);
    for (int i = 1; i < aantal; ++i)
        kleinste = std::min(kleinste, fLeningdelen[std::size_t(i)].Bedrag);
    return kleinste;
}

// ---- Messages -------------------------------------------------------------------------------------

void BlackboxHypotheekValidatieT::voegMeldingToe(int aCode, const QVariant &aWaarde)
{
    const std::shared_ptr<BlackboxMeldingenT> catalogus = ValidatieCacheT::instance().catalogus(fDb);
    if (!catalogus || !catalogus->gesorteerd())
        return;
    QString tekst;
    int nivo = kNivoBlokkerend;
    // Looked up by the exact code: a code the catalogue lacks is a fault of
    // the rules and blocks, it never borrows the next code's level.
    if (catalogus->getTekst(aCode, aWaarde, tekst))
        nivo = catalogus->getNivo(aCode);
    if (nivo <= 0)
        return;
    if (nivo >= kNivoBlokkerend)
        ++AantalFouten;
    Meldingen.append(tekst);
    MeldingCodes.append(aCode);
    MeldingCijfers.append(QString());
    if (nivo > ErgsteNivo) {
        ErgsteNivo = nivo;
        ErgsteCode = aCode;
        ErgsteTekst = tekst;
    }
}

void BlackboxHypotheekValidatieT::wisResultaat()
{
    NodigeOverlijdensdekking = 0.0;
    NodigeOverlijdensdekkingBeideLevens = false;
    Meldingen.clear();
    MeldingCodes.clear();
    MeldingCijfers.clear();
    AantalFouten = 0;
    ErgsteNivo = 0;
    ErgsteCode = 0;
    ErgsteTekst.clear();
}

// ---- Numbered values ---------------------------------------------------------------------------------

double BlackboxHypotheekValidatieT::waarde(int anId, double aDefault) const
{
    return ValidatieCacheT::instance().waarden(fDb).GetWaarde(anId, aDefault);
}

int BlackboxHypotheekValidatieT::waardeInt(int anId, int aDefault) const
{
    return ValidatieCacheT::instance().waarden(fDb).GetWaardeInt(anId, aDefault);
}
