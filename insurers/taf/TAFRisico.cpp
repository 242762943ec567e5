#include "insurers/taf/TAFRisico.h"

#include "core/base/Dates.h"
#include "core/platform/Utility.h"
#include "insurers/taf/TAFBibliotheek.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/controller/BlackboxRegistry.h"

#include <cmath>

namespace {

constexpr TAFRijT kTAFRijen[] = {
    // HTlevenBBT
    {.module = {"HTLEVEN", "Hypotrust Overlijdensrisico", "Algemeen", 41, 4}, .rekenkern = "t@f\\htleven.dll",
     .generatie = TAFGeneratieCodeT::A},
    // TAFrisicoBBT
    {.module = {"TAFOVR", "TAF Personal Overlijdensrisico (Quantum Leben)", "Algemeen", 154, 4},
     .rekenkern = "t@f\\TAFQL122014.dll", .generatie = TAFGeneratieCodeT::B},
    // TAFACErisicoBBT
    {.module = {"TAFACEORV", "TAF Overlijdensrisico (ACE)", "T@F", 154, 4}, .rekenkern = "t@f\\TAFLevenACE2012.dll",
     .generatie = TAFGeneratieCodeT::C},
    // TAFCLrisicoBaseBBT
    {.module = {"TAFOVRCL", "TAF Overlijdensrisico (Credit Life)", "Algemeen", 154, 4},
     .rekenkern = "t@f\\TAFLevenCL2013.dll", .generatie = TAFGeneratieCodeT::D},
    // TAFSpecialCLrisicoBaseBBT
    {.module = {"TAFSOVRCL", "TAF Special Overlijdensrisico (Credit Life)", "Algemeen", 154, 4},
     .rekenkern = "t@f\\TAFCLTRAD122014.dll", .generatie = TAFGeneratieCodeT::E},
};

TAFDatumT tafDatum(TDateTime aDatum)
{
    if (aDatum == 0)
        return {};
    return {DayOfDate(aDatum), MonthOfDate(aDatum), YearOfDate(aDatum)};
}

// Smoking codes 1, 2 and 5 are non-smokers for the libraries.
int tafRoker(int aRookgedrag)
{
    return aRookgedrag == 1 || aRookgedrag == 2 || aRookgedrag == 5 ? 0 : 1;
}

int tafGeslacht(int aGeslacht)
{
    return aGeslacht == 0 ? 1 : 2;
}

} // namespace

TAFRisicoBBT::TAFRisicoBBT(ProductDb &aDb, const TAFRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fGeneratie(tafGeneratie(aRij.generatie)),
      fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

TAFRisicoBBT::~TAFRisicoBBT() = default;

VerzekeringModuleInfoT TAFRisicoBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

QString TAFRisicoBBT::RekenkernNaam() const
{
    return QString::fromLatin1(fRij.rekenkern);
}

bool TAFRisicoBBT::Geladen() const
{
    return fBibliotheek->geladen();
}

void TAFRisicoBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen.clear();
    for (const TAFDekkingT &d : fGeneratie.dekkingen)
        i.infoRisicoDekkingen << QString::fromLatin1(d.dekking.naam);
    i.infoRookGedrag = {4, 5};
    i.infoTermijnen = {1, 5};
    if (fGeneratie.koopsom)
        i.infoTermijnen.push_back(0);
    i.PremievrijstellingKeuze = 0;
    i.infoBeroepsKlassen = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                            QStringLiteral("6")};
}

void TAFRisicoBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21, 22}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> TAFRisicoBBT::GetRisicoDekking(const QString &aNaam) const
{
    // The description carries no name of its own.
    for (const TAFDekkingT &d : fGeneratie.dekkingen)
        if (aNaam == QLatin1String(d.dekking.naam))
            return std::make_unique<BlackBoxRisicoDekkingT>(d.dekking.bedrag, d.dekking.bedragDaaltNaar,
                                                            d.dekking.percentage, d.dekking.invoerType,
                                                            d.dekking.type, d.dekking.volgorde, QString());
    return nullptr;
}

bool TAFRisicoBBT::DekkingsMethodenGelijk(const QString &) const
{
    return true;
}

bool TAFRisicoBBT::PercentagesGelijk(const QString &) const
{
    return true;
}

bool TAFRisicoBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return fGeneratie.bedragenGelijk;
}

int TAFRisicoBBT::verloopVan(const QString &aDekking) const
{
    for (const TAFDekkingT &d : fGeneratie.dekkingen)
        if (aDekking == QLatin1String(d.dekking.naam))
            return d.verloop;
    return fGeneratie.onbekendVerloop;
}

TAFArgumentenT TAFRisicoBBT::Argumenten() const
{
    const InvoerT &in = invoer();
    TAFArgumentenT a;
    const bool beide = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    // Person 1 is the client when insured, else the partner; person 2 only
    // exists when both are insured. The cover is the partner's when both
    // are.
    const bool eenIsClient = in.invoerClientVerzekerd;
    const bool dekkingPartner = beide || !eenIsClient;
    a.joint = beide ? 1 : 0;

    const QString dekking = dekkingPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode;
    const double percentage = dekkingPartner ? in.invoerPartnerPercentage : in.invoerClientPercentage;
    a.verloop = verloopVan(dekking);
    a.eindKapitaal = dekkingPartner ? in.invoerPartnerBedragDaaltNaar : in.invoerClientBedragDaaltNaar;
    for (const TAFDekkingT &d : fGeneratie.dekkingen)
        if (dekking == QLatin1String(d.dekking.naam) && d.dekking.percentage)
            a.rente = fGeneratie.code == TAFGeneratieCodeT::C ? std::trunc(percentage) : percentage;

    switch (in.invoerPremieTermijn) {
    case 1: a.betaling = 1; break;
    case 5: a.betaling = 2; break;
    case 0: a.betaling = fGeneratie.koopsom ? 3 : 0; break;
    default: a.betaling = 0; break;
    }
    a.looptijdJaren = in.invoerMaandenLooptijd / 12;

    const double bedrag1 = eenIsClient ? in.invoerClientBedrag : in.invoerPartnerBedrag;
    if (fGeneratie.code == TAFGeneratieCodeT::A)
        a.kapitaal1 = beide ? in.invoerPartnerBedrag : bedrag1;
    else
        a.kapitaal1 = bedrag1;
    a.kapitaal2 = beide ? in.invoerPartnerBedrag : fGeneratie.kapitaal2Alleen;

    a.geboorte1 = tafDatum(eenIsClient ? in.invoerGeboorteDatumClient : in.invoerGeboorteDatumPartner);
    a.geslacht1 = tafGeslacht(eenIsClient ? in.invoerGeslachtClient : in.invoerGeslachtPartner);
    a.roker1 = tafRoker(eenIsClient ? in.invoerRookgedragClient : in.invoerRookgedragPartner);
    if (beide) {
        a.geboorte2 = tafDatum(in.invoerGeboorteDatumPartner);
        a.geslacht2 = tafGeslacht(in.invoerGeslachtPartner);
        a.roker2 = tafRoker(in.invoerRookgedragPartner);
    }

    a.start = tafDatum(in.invoerAanvangstDatum);
    if (fGeneratie.code == TAFGeneratieCodeT::C) {
        // The ACE library works in whole years from the start date.
        a.eind = a.start;
        a.eind.jaar += a.looptijdJaren;
    } else {
        a.eind = tafDatum(AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum));
    }
    a.premievrijstelling = in.invoerPremievrijstellingAOClient ? 1 : 0;
    a.reserveWaarde = in.invoerReservewaarde ? 1 : 0;
    return a;
}

bool TAFRisicoBBT::LaadRekenkern()
{
    if (fBibliotheek->geladen())
        return true;
    if (fLaadFout)
        return false;
    const QString naam = RekenkernNaam();
    QString pad = ZoekInMap(GetModuleMap(), naam);
    if (pad.isEmpty())
        pad = GetModuleMap() + QString(naam).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const char *functie : fGeneratie.functies) {
        if (functie && fBibliotheek->laad(pad, {functie})) {
            fFunctie = functie;
            // A library without version information keeps the module's.
            try {
                setVersie(FileVersionInfoRetrieverT(pad).getFileVersionText());
            } catch (const EVersionInfoError &) {
            }
            return true;
        }
    }
    fLaadFout = true;
    const QString tekst = QStringLiteral("Het bestand ") + GetModuleMap() + naam
                          + QStringLiteral(" is niet gevonden. Berekeningen voor ") + QLatin1String(fGeneratie.woord)
                          + QStringLiteral(" risico zijn onmogelijk.");
    MeldLaadFout(tekst, fBibliotheek->reden());
    foutmelding = tekst;
    return false;
}

QString TAFRisicoBBT::FoutTekst(double aResultaat) const
{
    const QString prefix = QLatin1String(fGeneratie.woord) + QStringLiteral("-BB: ");
    const long code = std::lround(aResultaat);
    for (const TAFFoutT &f : fGeneratie.fouten)
        if (f.code == code)
            return prefix + QString::fromUtf8(f.tekst);
    return prefix + QStringLiteral("onbekende fout: ") + QString::number(code);
}

double TAFRisicoBBT::roep(const TAFArgumentenT &a) const
{
    void *f = fBibliotheek->ingang(fFunctie);
    const TAFDatumT &g1 = a.geboorte1, &g2 = a.geboorte2, &s = a.start, &e = a.eind;
    switch (fGeneratie.code) {
    case TAFGeneratieCodeT::A:
        return reinterpret_cast<TAFPremieAF>(f)(0, a.joint, a.verloop, a.betaling, a.looptijdJaren, a.kapitaal1, 0.0,
                                                a.rente, g1.dag, g1.maand, g1.jaar, g2.dag, g2.maand, g2.jaar, s.dag,
                                                s.maand, s.jaar, a.geslacht1, a.geslacht2, a.roker1, a.roker2, 0);
    case TAFGeneratieCodeT::B:
        return reinterpret_cast<TAFPremieBF>(f)(a.joint, a.verloop, a.betaling, a.kapitaal1, a.kapitaal2,
                                                a.eindKapitaal, a.rente, g1.dag, g1.maand, g1.jaar, g2.dag, g2.maand,
                                                g2.jaar, s.dag, s.maand, s.jaar, e.dag, e.maand, e.jaar, a.roker1,
                                                a.roker2, 0, a.premievrijstelling, 0, 0, a.reserveWaarde);
    case TAFGeneratieCodeT::C:
        return reinterpret_cast<TAFPremieCF>(f)(a.joint, a.verloop, a.betaling, a.kapitaal1, a.kapitaal2, a.rente,
                                                g1.dag, g1.maand, g1.jaar, g2.dag, g2.maand, g2.jaar, s.dag, s.maand,
                                                s.jaar, e.dag, e.maand, e.jaar, a.roker1, a.roker2, 0,
                                                a.premievrijstelling, 0);
    case TAFGeneratieCodeT::D:
        return reinterpret_cast<TAFPremieDF>(f)(a.joint, a.verloop, a.betaling, a.kapitaal1, a.kapitaal2, a.rente,
                                                g1.dag, g1.maand, g1.jaar, g2.dag, g2.maand, g2.jaar, s.dag, s.maand,
                                                s.jaar, e.dag, e.maand, e.jaar, a.roker1, a.roker2, 0,
                                                a.premievrijstelling, 0, 0);
    case TAFGeneratieCodeT::E: {
        int32_t ongebruikt = 0;
        return reinterpret_cast<TAFPremieEF>(f)(a.joint, a.verloop, a.betaling, a.kapitaal1, a.kapitaal2, a.rente,
                                                g1.dag, g1.maand, g1.jaar, g2.dag, g2.maand, g2.jaar, s.dag, s.maand,
                                                s.jaar, e.dag, e.maand, e.jaar, a.roker1, a.roker2, 0,
                                                a.premievrijstelling, 0, 0, a.reserveWaarde, &ongebruikt);
    }
    }
    return 0;
}

int TAFRisicoBBT::berekenPremie()
{
    const QString kern = QLatin1Char('"') + RekenkernNaam() + QLatin1Char('"');
    const QString van = QStringLiteral(" van ") + QLatin1String(fGeneratie.woord);
    if (fGeneratie.alleenNetto && invoer().invoerProvisieModus == 2)
        return weiger(QStringLiteral("De rekenkern ") + kern + van
                      + QStringLiteral(" is uitsluitend bedoeld voor NETTO berekeningen."));
    if (!LaadRekenkern())
        return weiger(QStringLiteral("De rekenkern ") + kern + van
                      + QStringLiteral(" kon niet worden geïnitialiseerd. Berekeningen zijn niet mogelijk."));
    foutmelding.clear();
    if (fGeneratie.alleenNetto)
        set(&InvoerT::invoerMaandenLooptijdPremieBetalen, invoer().invoerMaandenLooptijd);
    ClearUitvoer();

    const double resultaat = roep(Argumenten());
    if (!(resultaat > 0))
        return weiger(FoutTekst(std::isnan(resultaat) ? 0 : resultaat));
    double premie = resultaat;
    if (fGeneratie.provisieAanpassing) {
        switch (invoer().invoerProvisieModus) {
        case 1: premie *= 0.85; break;
        case 2: break;
        default: premie *= 1 - invoer().invoerPremieKorting / 100; break;
        }
    }
    uitvoerDirect().uitvoerPremie = premie;
    return 0;
}

void registreerTAFFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<TAFRisicoBBT>(aRegistry, kTAFRijen);
}
