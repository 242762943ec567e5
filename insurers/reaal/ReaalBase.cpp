#include "insurers/reaal/ReaalBase.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "insurers/generic/Termijnen.h"
#include "insurers/reaal/ReaalBibliotheek.h"
#include "insurers/reaal/ReaalSleutelTekst.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/bridge/UitwisselLog.h"
#include "products/productdb/BlackboxSettings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

using reaal::regel;

namespace {

// The fourteen covers, numbered 1..14 in this order, with the second
// spelling the first six also answer to.
struct ReaalDekkingT
{
    const char *naam;
    const char *ookNaam;
    int dekkingtype, invoertype;
    bool daaltNaar, percentage;
};

constexpr ReaalDekkingT kReaalDekkingen[] = {
    {"gelijkblijvend", "W-Dekking gelijkblijvend", 0, 2, false, false},
    {"annuitair dalend", "W-Dekking annuitair dalend", 2, 4, false, true},
    {"lineair dalend", "W-Dekking lineair dalend", 1, 3, true, false},
    {"AO-dekking + gelijkblijvend", "AO-dekking + gelijkblijvend W-dekking", 0, 2, false, false},
    {"AO-dekking + annuitair dalend", "AO-dekking + annuitair dalend W-dekking ", 2, 4, false, true},
    {"AO-dekking + lineair dalend", "AO-dekking + lineair dalend W-dekking", 1, 3, true, false},
    {"Gelijkblijvend", nullptr, 0, 2, false, false},
    {"Annuitair dalend", nullptr, 2, 4, false, true},
    {"Lineair dalend tot nul", nullptr, 1, 2, false, false},
    {"Gelijkblijvend met kinderdekking", nullptr, 0, 2, false, false},
    {"Annuitair dalend met kinderdekking", nullptr, 2, 4, false, true},
    {"Lineair dalend tot nul met kinderdekking", nullptr, 1, 2, false, false},
    {"Vaste termijn", nullptr, 0, 2, false, false},
    {"Vaste termijn met kinderdekking", nullptr, 0, 2, false, false},
};

const ReaalDekkingT *zoekDekking(const QString &aNaam)
{
    for (const ReaalDekkingT &d : kReaalDekkingen)
        if (aNaam == QLatin1String(d.naam) || (d.ookNaam && aNaam == QLatin1String(d.ookNaam)))
            return &d;
    return nullptr;
}

bool vraagtPercentage(const QString &aNaam)
{
    const ReaalDekkingT *d = zoekDekking(aNaam);
    return d && d->percentage;
}

bool daaltJaarlijks(const QString &aNaam)
{
    const ReaalDekkingT *d = zoekDekking(aNaam);
    return d && d->daaltNaar;
}

bool isEen(const QString &aNaam, std::initializer_list<const char *> aNamen)
{
    for (const char *n : aNamen)
        if (aNaam == QLatin1String(n))
            return true;
    return false;
}

// Never smoked and non-smoker are "N"; every other behaviour counts as
// smoking, not-applicable and the stopped values included.
QString reaalRookgedrag(int aRookgedrag)
{
    return aRookgedrag == 1 || aRookgedrag == 5 ? QStringLiteral("N") : QStringLiteral("J");
}

// Occupation classes 1 to 5 (BBBeroepsKlasse values 2..6) as the library
// numbers them; 0 for any other class.
int aoKlasse(const QString &aKlasse)
{
    bool ok = false;
    const int k = aKlasse.trimmed().toInt(&ok);
    return ok && k >= 2 && k <= 6 ? k - 1 : 0;
}

QString premieFrequentie(int aTermijn)
{
    switch (aTermijn) {
    case 0: return QStringLiteral("E");
    case 1: return QStringLiteral("M");
    case 3: return QStringLiteral("K");
    case 4: return QStringLiteral("H");
    case 5: return QStringLiteral("J");
    default: return QString();
    }
}

QString jaarSleutel(int aJaar, const char *aScenario)
{
    return QStringLiteral("JAAR") + QString::number(aJaar).rightJustified(3, QLatin1Char(' ')) + QLatin1Char(' ')
        + QLatin1String(aScenario);
}

} // namespace

ReaalBaseBBT::ReaalBaseBBT(ProductDb &aDb, const ReaalRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

ReaalBaseBBT::~ReaalBaseBBT() = default;

VerzekeringModuleInfoT ReaalBaseBBT::moduleInfo() const
{
    VerzekeringModuleInfoT i = ::moduleInfo(fRij.module);
    // The insurer's name changed on 3 September 2010.
    if (i.maatschappijNaam == QLatin1String("REAAL BV") && Today() < MakeDate(3, 9, 2010))
        i.maatschappijNaam = QStringLiteral("REAAL Verzekeringen BV");
    return i;
}

QString ReaalBaseBBT::ProvisieRegels() const
{
    return regel(QStringLiteral("DOORLOPENDE PROVISIE"), QStringLiteral("100"))
        + regel(QStringLiteral("KOOPSOMPROVISIE"), QStringLiteral("0"))
        + regel(QStringLiteral("FONDSPROVISIE"), QStringLiteral("0"))
        + regel(QStringLiteral("VERHOGINGSPROVISIE"), QStringLiteral("0"))
        + regel(QStringLiteral("GESPREIDE AFSLUITPROVISIE"), QStringLiteral("0"))
        + regel(QStringLiteral("AFSLUITPROVISIE"), QStringLiteral("0"))
        + regel(QStringLiteral("TIJDELIJK DOORLOPENDE PROVISIE"), QStringLiteral("0"))
        + regel(QStringLiteral("PROVISIEPERIODIEKEPREMIE"), QStringLiteral("0"))
        + regel(QStringLiteral("ISPROVISIELOOS"), QStringLiteral("J"));
}

QString ReaalBaseBBT::RekenkernProduct() const
{
    return QString::fromLatin1(fRij.rekenkernProduct);
}

QString ReaalBaseBBT::ProductVorm() const
{
    return QString::fromLatin1(fRij.productVorm);
}

QString ReaalBaseBBT::RekenkernBestand() const
{
    return QStringLiteral("HHBlackBox.dll");
}

const QStringList &ReaalBaseBBT::ReaalDekkingen()
{
    static const QStringList theNamen = [] {
        QStringList namen;
        for (const ReaalDekkingT &d : kReaalDekkingen)
            namen << QLatin1String(d.naam);
        return namen;
    }();
    return theNamen;
}

void ReaalBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.RendementInfoTekst = QStringLiteral("Bruto rendement (dus voor aftrek van beheerskosten van de fondsen)");
    i.infoTermijnen = VerzekeringsVorm() == 2 ? std::vector<int>{1} : std::vector<int>{1, 3, 4, 5};
    i.infoHoogTermijnen = {5};
    i.infoBeroepsKlassen.clear();
    if (isRisic()) {
        // The service distinguishes the stopped smokers.
        i.infoRookGedrag = {1, 2, 3, 4};
        i.infoBeroepsKlassen << QStringLiteral("11");
    } else {
        i.infoRookGedrag = {4, 5};
        for (int klasse = 2; klasse <= 6; ++klasse)
            i.infoBeroepsKlassen << QString::number(klasse);
        const QString naam = RekenkernBestand();
        QStringList mappen = {GetModuleMap(), PlatformPathsT::programFolder()};
        const QString data = EnvironmentInstellingenObjectT::getInstance().getDataMap();
        if (!data.isEmpty())
            mappen << data + QStringLiteral("../../exe/");
        if (ZoekComponent(mappen, naam).isEmpty())
            toonMelding(QStringLiteral("Het bestand ") + naam
                            + QStringLiteral(" kan niet worden gevonden.\rHierdoor kunnen berekeningen voor REAAL niet "
                                             "worden gemaakt."),
                        QString(), MeldingSoortT::Waarschuwing);
    }
    i.StandaardDekking = QStringLiteral("gelijkblijvend");
    i.infoRisicoDekkingen.clear();
    for (int n = 1; n <= int(ReaalDekkingen().size()); ++n)
        if (bevat(fRij.dekkingen, n))
            i.infoRisicoDekkingen << ReaalDekkingen().at(n - 1);
    i.infoPremieDepotMogelijk = fRij.premieDepot;
    i.infoGarantieKapitaal = fRij.garantieKapitaal;
    i.toonDekkingsblok1 = true;
    fInvoerTekst.clear();
    if (fRij.premieSoort != 0)
        set(&InvoerT::invoerPremieSoort, fRij.premieSoort);
}

void ReaalBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(fRij.posities | nummers({21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> ReaalBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    for (int n = 0; n < int(std::size(kReaalDekkingen)); ++n) {
        const ReaalDekkingT &d = kReaalDekkingen[n];
        if (aNaam == QLatin1String(d.naam) || (d.ookNaam && aNaam == QLatin1String(d.ookNaam)))
            return std::make_unique<BlackBoxRisicoDekkingT>(true, d.daaltNaar, d.percentage, d.invoertype,
                                                            d.dekkingtype, n + 1, QString());
    }
    return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 17, QString());
}

// ---- The key text --------------------------------------------------------------------------

QString ReaalBaseBBT::persoonBlok(bool aPartner, const QString &aLabel)
{
    const InvoerT &in = invoer();
    const QString product = RekenkernProduct();
    const int geslacht = aPartner ? in.invoerGeslachtPartner : in.invoerGeslachtClient;
    const TDateTime geboorte = aPartner ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient;
    const int rook = aPartner ? in.invoerRookgedragPartner : in.invoerRookgedragClient;
    const bool pva = aPartner ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient;
    const QString klasse = aPartner ? in.invoerBeroepsklassePartner : in.invoerBeroepsklasseClient;
    const double bedragIn = aPartner ? in.invoerPartnerBedrag : in.invoerClientBedrag;
    const double daaltNaar = aPartner ? in.invoerPartnerBedragDaaltNaar : in.invoerClientBedragDaaltNaar;
    const QString dekking = aPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode;
    const auto k = [&](const char *aSleutel) { return QString::fromLatin1(aSleutel) + QLatin1Char(' ') + aLabel; };

    QString t = regel(k("GESLACHT"), geslacht != 0 ? QStringLiteral("V") : QStringLiteral("M"))
        + regel(k("GEBOORTEDATUM"), reaal::datum(geboorte)) + regel(k("ROOKGEDRAG"), reaalRookgedrag(rook));
    if (pva) {
        t += regel(k("PVA"), QStringLiteral("J"));
        if (const int ao = aoKlasse(klasse))
            t += regel(k("BEROEPSKLASSE-AO"), QString::number(ao));
        t += regel(k("BEOORDELING-AO"), QStringLiteral("W"));
    } else {
        t += regel(k("PVA"), QStringLiteral("N"));
    }
    t += regel(k("VERZEKERD BEDRAG"), reaal::heelBedrag(bedragIn));
    if (!aPartner && isEen(product, {"RISIC", "AVHYP", "SNSPV"})
        && isEen(dekking, {"Gelijkblijvend met kinderdekking", "Annuitair dalend met kinderdekking",
                           "Lineair dalend tot nul met kinderdekking"}))
        t += regel(QStringLiteral("KINDERDEKKING"), QStringLiteral("J"));
    if (isEen(product, {"HYBPP", "PPNBP", "PPHHV"})
        && isEen(dekking, {"AO-dekking + gelijkblijvend", "AO-dekking + annuitair dalend", "AO-dekking + lineair dalend"})) {
        const TDateTime einde = std::min(AddMonths(780, geboorte),
                                         AddMonths(in.invoerMaandenLooptijdPremieBetalen, in.invoerAanvangstDatum));
        t += regel(k("DEKKING-AO"), QStringLiteral("AOT")) + regel(k("EINDDATUM-RISICO AO"), reaal::datum(einde))
            + regel(k("EINDDATUM-UITKERING"), reaal::datum(einde));
        if (daaltJaarlijks(dekking) && in.invoerMaandenLooptijd > 0) {
            const qint64 daling = qint64(std::trunc((bedragIn - daaltNaar) / (in.invoerMaandenLooptijd / 12.0)));
            t += regel(k("JAARLIJKSE AANPASSING VERZEKERD BEDRAG"), QString::number(-daling));
        }
    }
    if (vraagtPercentage(dekking)) {
        if (!aPartner && in.invoerClientPercentage == 0) {
            toonMelding(QStringLiteral("Annuïteits-percentage moet groter zijn dan nul.\r\nEr wordt nu gerekend met 5% "
                                       "omdat anders de rekenmodule van Reaal crashed."));
            set(&InvoerT::invoerClientPercentage, 5.0);
        }
        const double percentage = aPartner ? in.invoerPartnerPercentage : in.invoerClientPercentage;
        const QString sleutel = VerzekeringsVorm() == 4 ? QStringLiteral("ANNUITEITSPERCENTAGE") : k("ANNUITEITSPERCENTAGE");
        t += regel(sleutel, reaal::bedrag(percentage));
    }
    return t;
}

QString ReaalBaseBBT::fondsRegels()
{
    const QString product = RekenkernProduct();
    if (product == QLatin1String("PPDDH") || product == QLatin1String("SPHLIFE"))
        return regel(QStringLiteral("FONDSCODE 1"), QStringLiteral("HYPRENT"))
            + regel(QStringLiteral("FONDSPERC 1"), QStringLiteral("100"));
    QString t;
    int n = 0;
    for (const BlackBoxFondsT &fonds : GetFondsController().fondsen()) {
        if (!(fonds.Deelname > 0))
            continue;
        ++n;
        t += regel(QStringLiteral("FONDSCODE %1").arg(n), fonds.Code)
            + regel(QStringLiteral("FONDSPERC %1").arg(n), QString::number(qint64(std::trunc(fonds.Deelname))));
    }
    return t;
}

QString ReaalBaseBBT::MaakInvoerTekst()
{
    const InvoerT &in = invoer();
    const QString product = RekenkernProduct();
    // 1. Fixed settings.
    QString t;
    for (const char *s : {"LOGFILE", "DUMPFILE", "OUTFILE", "INPUTFILE", "TRAPEZIUMRULE", "MESSAGEBOX"})
        t += regel(QLatin1String(s), QStringLiteral("False"));
    t += regel(QStringLiteral("BO_AFROND"), QStringLiteral("True")) + regel(QStringLiteral("BB_REKENKERN"), QStringLiteral("False"))
        + regel(QStringLiteral("SUFFIX"), product) + regel(QStringLiteral("TERMIJN WAARDEOVERZICHT"), QStringLiteral("J"));

    // 2. General.
    t += regel(QStringLiteral("INGANGSDATUM VERZEKERING"), reaal::datum(reaal::ingangsdatum(in.invoerAanvangstDatum)))
        + regel(QStringLiteral("VERZEKERINGSDUUR JRN"), QString::number(in.invoerMaandenLooptijd / 12))
        + regel(QStringLiteral("VERZEKERINGSDUUR MND"), QString::number(in.invoerMaandenLooptijd % 12))
        + regel(QStringLiteral("PREMIEDUUR JRN"), QString::number(in.invoerMaandenLooptijdPremieBetalen / 12))
        + regel(QStringLiteral("PREMIEDUUR MND"), QString::number(in.invoerMaandenLooptijdPremieBetalen % 12));
    const QString frequentie = premieFrequentie(in.invoerPremieTermijn);
    if (!frequentie.isEmpty())
        t += regel(QStringLiteral("PREMIEFREQUENTIE"), frequentie);
    t += regel(QStringLiteral("NHG"), QStringLiteral("N"));
    if (product == QLatin1String("AVHYP")) {
        t += regel(QStringLiteral("DEKKING SOORT"), QStringLiteral("G"));
    } else if (product == QLatin1String("RISIC") || product == QLatin1String("SNSPV")) {
        const QString d = in.invoerClientDekkingMethode;
        QString soort;
        if (isEen(d, {"Gelijkblijvend", "Gelijkblijvend met kinderdekking"}))
            soort = QStringLiteral("G");
        else if (isEen(d, {"Annuitair dalend", "Annuitair dalend met kinderdekking"}))
            soort = QStringLiteral("A");
        else if (isEen(d, {"Lineair dalend tot nul", "Lineair dalend tot nul met kinderdekking"}))
            soort = QStringLiteral("L");
        else if (isEen(d, {"Vaste termijn", "Vaste termijn met kinderdekking"}))
            soort = QStringLiteral("T");
        if (!soort.isEmpty())
            t += regel(QStringLiteral("DEKKING SOORT"), soort);
    }
    if (!ProductVorm().isEmpty())
        t += regel(QStringLiteral("PRODUCTVORM"), ProductVorm());
    t += regel(QStringLiteral("HYPOTHEEK RENTE"), reaal::bedrag(in.invoerHypotheekRente));

    // 3. and 4. The insured persons; a partner insured alone is VZ1.
    if (in.invoerClientVerzekerd)
        t += persoonBlok(false, QStringLiteral("VZ1"));
    if (in.invoerPartnerVerzekerd)
        t += persoonBlok(true, in.invoerClientVerzekerd ? QStringLiteral("VZ2") : QStringLiteral("VZ1"));

    // 5. and 6. Return and funds.
    t += regel(QStringLiteral("KEUZERENDEMENT"), reaal::bedrag(in.invoerRendement));
    t += fondsRegels();

    // 7. Premium deposit.
    if (isEen(product, {"HYBPP", "PPNBP", "PPHHV"})) {
        if (in.invoerPremieDepot)
            t += regel(QStringLiteral("PREMIEDEPOT"), QStringLiteral("J")) + regel(QStringLiteral("BEDRAG DEPOT"), QStringLiteral("0"))
                + regel(QStringLiteral("DEPOTRENTE"), reaal::bedrag(in.invoerPremieDepotRente));
        else
            t += regel(QStringLiteral("PREMIEDEPOT"), QStringLiteral("N"));
    }

    // 8. Commission.
    return t + ProvisieRegels();
}

// The initial deposit or the number of high payments, as the capital and
// premium tails write them.
QString ReaalBaseBBT::stortingRegels() const
{
    const InvoerT &in = invoer();
    const double storting = GetAanvangsStortingTotaal();
    if (storting > 0)
        return regel(QStringLiteral("EERSTE STORTING"), reaal::bedrag(storting));
    if (in.invoerHoogLaagConstructie && in.invoerAantalWisselStortingen > 0)
        return regel(QStringLiteral("AANTAL HOOGSTORTINGEN"), QString::number(in.invoerAantalWisselStortingen));
    return QString();
}

// ---- The calculation slots --------------------------------------------------------------------

int ReaalBaseBBT::berekenKapitaal()
{
    if (isRisic())
        return BerekenViaWebservice();
    const InvoerT &in = invoer();
    QString t = MaakInvoerTekst();
    if (HuidigeUitgangssituatie == 14) {
        t += regel(QStringLiteral("PREMIE"), reaal::bedrag(GetAanvangsStortingTotaal()));
    } else {
        if (in.invoerPremie > 0)
            t += regel(QStringLiteral("PREMIE"), reaal::bedrag(in.invoerPremie));
        t += stortingRegels();
    }
    t += regel(QStringLiteral("UITGANGSPUNT"), QStringLiteral("BESCHIKBAREPREMIE"));
    fPremieGegeven = true;
    const int resultaat = BerekenViaRekenkern(t);
    fPremieGegeven = false;
    return resultaat;
}

int ReaalBaseBBT::berekenPremie()
{
    if (isRisic())
        return BerekenViaWebservice();
    const InvoerT &in = invoer();
    const QString product = RekenkernProduct();
    if (product == QLatin1String("AVHYP") && !(in.invoerLeningBedrag > 0))
        return weiger(QStringLiteral("Er moet een lening gekoppeld zijn aan deze risicoverzekering.\rEen premie kan niet "
                                     "worden berekend.\rKies een andere product dat wel \"los\" kan worden afgesloten."));
    QString t = MaakInvoerTekst();
    if (product == QLatin1String("AVHYP") || product == QLatin1String("SNSPV")) {
        t += regel(QStringLiteral("UITGANGSPUNT"), QStringLiteral("VERZEKERDBEDRAG"));
        if (product == QLatin1String("AVHYP"))
            t += regel(QStringLiteral("DOELKAPITAAL"), reaal::bedrag(in.invoerLeningBedrag));
    } else {
        t += regel(QStringLiteral("UITGANGSPUNT"), QStringLiteral("DOELKAPITAAL"));
        if (in.invoerKapitaal > 0)
            t += regel(QStringLiteral("DOELKAPITAAL"), reaal::bedrag(in.invoerKapitaal));
        t += stortingRegels();
    }
    return BerekenViaRekenkern(t);
}

int ReaalBaseBBT::berekenPremieenpremieEenmalig()
{
    const InvoerT &in = invoer();
    const QString t = MaakInvoerTekst() + regel(QStringLiteral("DOELKAPITAAL"), reaal::bedrag(in.invoerKapitaal))
        + regel(QStringLiteral("AANTAL HOOGSTORTINGEN"), QStringLiteral("1"))
        + regel(QStringLiteral("UITGANGSPUNT"), QStringLiteral("DOELKAPITAAL"));
    return BerekenViaRekenkern(t);
}

int ReaalBaseBBT::berekenPremieenpremieWissel()
{
    const InvoerT &in = invoer();
    const QString t = MaakInvoerTekst() + regel(QStringLiteral("DOELKAPITAAL"), reaal::bedrag(in.invoerKapitaal))
        + regel(QStringLiteral("AANTAL HOOGSTORTINGEN"), QString::number(in.invoerAantalWisselStortingen))
        + regel(QStringLiteral("UITGANGSPUNT"), QStringLiteral("DOELKAPITAAL"));
    return BerekenViaRekenkern(t);
}

int ReaalBaseBBT::berekenPremieDepot()
{
    if (info().infoPremieDepotMogelijk && invoer().invoerPremieDepot)
        return bereken(HuidigeUitgangssituatie);
    return weiger(QStringLiteral("Berekendepot aangeroepen terwijl deze verzekering geen depot mogelijkheden heeft, of het "
                                 "depot niet aanstaat."));
}

// ---- The library ----------------------------------------------------------------------------------

QString ReaalBaseBBT::laadFoutTekst() const
{
    return NietBenaderdTekst(RekenkernBestand(), QStringLiteral("REAAL"))
        + QStringLiteral("De meest waarschijnlijke reden voor deze fout, is dat Microsoft's DotNet framework 3.5 niet is "
                         "geïnstalleerd op uw computer.\r\r")
        + QStringLiteral("Neem voor hulp contact op met de helpdesk van REAAL; het telefoonnummer staat op de website van "
                         "REAAL.");
}

bool ReaalBaseBBT::laadBibliotheek()
{
    if (fBibliotheek->geprobeerd())
        return fBibliotheek->geladen();
    RekenmoduleGeladen = true;
    QString pad = ZoekInMap(GetModuleMap(), RekenkernBestand());
    if (pad.isEmpty())
        pad = GetModuleMap() + RekenkernBestand();
    const bool gelukt = fBibliotheek->laad(pad, {REAAL_INGANG_BB_INTERFACE});
    if (!gelukt)
        MeldLaadFout(laadFoutTekst(), pad + QStringLiteral(": ") + fBibliotheek->reden());
    // The library file's version; a file without one leaves it empty.
    fBibliotheekVersie.clear();
    try {
        fBibliotheekVersie = FileVersionInfoRetrieverT(pad).getFileVersionText();
    } catch (const EVersionInfoError &) {
    }
    return gelukt;
}

int ReaalBaseBBT::controleer()
{
    const InvoerT &in = invoer();
    if (in.invoerMaandenLooptijd > 360 && !isRisic())
        return weiger(QStringLiteral("De verzekering mag niet langer dan 30 jaar lopen."));
    if (in.invoerMaandenLooptijd > 420)
        return weiger(QStringLiteral("De verzekering mag niet langer dan 35 jaar lopen."));
    if (in.invoerMaandenLooptijdPremieBetalen > in.invoerMaandenLooptijd)
        return weiger(QStringLiteral("De duur van premiebetaling moet kleiner of gelijk zijn aan de looptijd van de "
                                     "verzekering."));
    // The end date is the policy's: its start plus the term (not today plus
    // the term); the age is the difference of the calendar years.
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, reaal::ingangsdatum(in.invoerAanvangstDatum));
    if (in.invoerClientVerzekerd && YearsBetweenYears(einde, in.invoerGeboorteDatumClient) > 75)
        return weiger(QStringLiteral("De cliënt is op einddatum ouder dan 75 jaar. Dit is niet toegestaan."));
    if (in.invoerPartnerVerzekerd && YearsBetweenYears(einde, in.invoerGeboorteDatumPartner) > 75)
        return weiger(QStringLiteral("De partner is op einddatum ouder dan 75 jaar. Dit is niet toegestaan."));
    return 0;
}

int ReaalBaseBBT::BerekenViaRekenkern(const QString &aTekst)
{
    fInvoerTekst = aTekst;
    const bool geladen = laadBibliotheek();
    if (!geladen)
        return weiger(laadFoutTekst());
    if (controleer() != 0)
        return 1;
    UitwisselLogT::schrijf(QStringLiteral("ReaalInLog.txt"), NaarAnsi(aTekst.trimmed()));

    const auto roep = fBibliotheek->functie<ReaalBBInterfaceF>(REAAL_INGANG_BB_INTERFACE);
    const QByteArray invoerTekst = NaarAnsi(aTekst);
    const ComponentAntwoordT antwoord = LeesAnsiAntwoord(kUitvoerGrootte, [&](char *aBuffer, int aGrootte, int *) {
        return roep(invoerTekst.constData(), aBuffer, aGrootte, 0);
    });
    if (antwoord.status == ComponentAntwoordT::StatusT::TeLang)
        return weiger(AntwoordTeLangTekst(RekenkernBestand(), kUitvoerGrootte));
    if (!antwoord.gereed())
        return weiger(GeenAntwoordTekst(RekenkernBestand()));
    UitwisselLogT::schrijf(QStringLiteral("ReaalOutLog.txt"), NaarAnsi(antwoord.tekst.trimmed()));
    setVersie(fBibliotheekVersie);
    return LeesUitvoerTekst(antwoord.tekst) ? 0 : 1;
}

bool ReaalBaseBBT::LeesUitvoerTekst(const QString &anAntwoord)
{
    const InvoerT &in = invoer();
    const reaal::AntwoordT a = reaal::AntwoordT::lees(anAntwoord);
    // An empty answer is no result, whatever the premium term.
    if (a.aantalRegels() == 0)
        return mislukt(GeenAntwoordTekst(RekenkernBestand()));
    const QString fout = a.TekstWaarde(QStringLiteral("FOUT"));
    if (!fout.isEmpty())
        return mislukt(fout);

    UitvoerT &u = uitvoerDirect();
    // The library's premium; the input premium stands only where the premium
    // was given (a capital calculation), never over a premium the library
    // computed.
    const bool premieGegeven = fPremieGegeven;
    const double premie = a.GetalWaarde(QStringLiteral("PREMIE"));
    u.uitvoerPremie = premieGegeven && !(premie > in.invoerPremie) ? in.invoerPremie : premie;
    u.uitvoerRisicoPremieClient = a.GetalWaarde(QStringLiteral("RISICOPREMIE VZ1"));
    u.uitvoerRisicoPremiePartner = a.GetalWaarde(QStringLiteral("RISICOPREMIE VZ2"));
    u.uitvoerKapitaal = VerzekeringsVorm() == 2 ? in.invoerKapitaal : a.GetalWaarde(QStringLiteral("Doelkapitaal"));
    if (HuidigeUitgangssituatie == 14) {
        u.uitvoerPremie = 0;
        u.uitvoerKapitaal = a.GetalWaarde(QStringLiteral("Doelkapitaal"));
        u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    }

    const QString f = a.TekstWaarde(QStringLiteral("PREMIE FREQUENTIE"));
    switch (in.invoerPremieTermijn) {
    case 1:
        if (f == QLatin1String("K"))
            u.uitvoerPremie = u.uitvoerPremie / 0.258 * 0.088;
        else if (f != QLatin1String("M"))
            return mislukt(QStringLiteral("Maandbetaling is niet mogelijk omdat de premie onder het minimale bedrag uit zou "
                                         "komen."));
        break;
    case 3:
        if (f != QLatin1String("K"))
            return mislukt(QStringLiteral("Kwartaalbetaling is niet mogelijk omdat de premie onder het minimale bedrag uit "
                                         "zou komen."));
        break;
    case 4:
        if (f != QLatin1String("H"))
            return mislukt(QStringLiteral("Halfjaarlijkse betaling is niet mogelijk omdat de premie onder het minimale "
                                         "bedrag uit zou komen."));
        break;
    default:
        break;
    }

    const int n = betalingenPerJaar(in.invoerPremieTermijn);
    if (in.invoerAantalWisselStortingen < 1 || in.invoerAanvangsStortingZonderInbreng != 0) {
        u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    } else {
        const double eerste = a.GetalWaarde(QStringLiteral("Eerste storting"));
        u.uitvoerPremieWissel = std::trunc(u.uitvoerPremie) * n + (eerste > in.invoerPremieWissel ? eerste : in.invoerPremieWissel);
    }
    if (!in.invoerHoogLaagConstructie)
        u.uitvoerHoogLaagVerhouding = 0;
    else if (GetAanvangsStorting(false) > 0 && u.uitvoerPremie > 0)
        u.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    else if (u.uitvoerPremieWissel > 0 && u.uitvoerPremie > 0 && n > 0)
        u.uitvoerHoogLaagVerhouding = u.uitvoerPremieWissel / (n * u.uitvoerPremie);

    u.uitvoerProductRendementGemiddeld = a.GetalWaarde(QStringLiteral("Productrendement gemiddeld"));
    u.uitvoerProductRendementPessimistisch = a.GetalWaarde(QStringLiteral("Productrendement pessimistisch rendement"));
    u.uitvoerProductRendementStandaard = a.GetalWaarde(QStringLiteral("Productrendement standaard"));
    u.uitvoerProductRendementKeuze = a.GetalWaarde(QStringLiteral("Productrendement keuze"));
    setVersie(a.TekstWaarde(QStringLiteral("versie")));
    u.uitvoerDepotBedrag = a.GetalWaarde(QStringLiteral("BEDRAG DEPOT"));
    leesJaarResultaten(a, n);
    u.uitvoerGarantieKapitaal = a.GetalWaarde(QStringLiteral("EINDE GARANTIERENDEMENT"));
    u.uitvoerGeldigheidsDatum = a.TekstWaarde(QStringLiteral("GELDIGHEIDSDATUM"));
    return true;
}

void ReaalBaseBBT::leesJaarResultaten(const reaal::AntwoordT &a, int aTermijnen)
{
    const int jaren = CeilToInt(invoer().invoerMaandenLooptijd / 12.0);
    double som = GetAanvangsStorting(false);
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    rijen.clear();
    for (int j = 1; j <= jaren; ++j) {
        som += aTermijnen * uitvoer().uitvoerPremie;
        BlackBoxJaarResultaatT rij;
        rij.Jaar = j;
        rij.KapitaalGemiddeld = a.GetalWaarde(jaarSleutel(j, "GEMIDDELD FONDSRENDEMENT"));
        rij.KapitaalStandaard = a.GetalWaarde(jaarSleutel(j, "STANDAARD FONDSRENDEMENT"));
        rij.KapitaalPessimistisch = a.GetalWaarde(jaarSleutel(j, "PESSIMISTISCH RENDEMENT"));
        rij.KapitaalKeuze = a.GetalWaarde(jaarSleutel(j, "KEUZERENDEMENT"));
        rij.SomBetaaldePremies = som;
        rijen.push_back(rij);
    }
    BlackBoxJaarResultaatT &eind = uitvoerTotaalResultaat();
    eind = BlackBoxJaarResultaatT{};
    eind.Jaar = jaren;
    eind.KapitaalGemiddeld = a.GetalWaarde(QStringLiteral("EINDE GEMIDDELD FONDSRENDEMENT"));
    eind.KapitaalStandaard = a.GetalWaarde(QStringLiteral("EINDE STANDAARD FONDSRENDEMENT"));
    eind.KapitaalPessimistisch = a.GetalWaarde(QStringLiteral("EINDE PESSIMISTISCH RENDEMENT"));
    eind.KapitaalKeuze = a.GetalWaarde(QStringLiteral("EINDE KEUZERENDEMENT"));
    eind.SomBetaaldePremies = som;
}
