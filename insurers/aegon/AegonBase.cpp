#include "insurers/aegon/AegonBase.h"

#include "core/base/Numbers.h"
#include "insurers/Rookgedrag.h"
#include "insurers/aegon/AegonBibliotheek.h"
#include "insurers/aegon/AegonRecords.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"

#include <algorithm>
#include <cmath>

namespace {

const AegonRijT kAegonBasisRij{.module = {"", "AegonBase", "Aegon Verzekeringen", 128, 1}, .standaardProvisieCode = "0;0"};

// The covers, numbered 1..5 in this order.
constexpr DekkingRijT kAegonDekkingen[] = {
    {"Gelijkblijvend kapitaal. Min 110% fondswaarde", true, false, false, 2, 0, 1},
    {"Fondswaarde bij overlijden", false, false, false, 0, 4, 2},
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, true, false, 3, 1, 1},
    {"Annuitair dalend", true, false, true, 4, 2, 2},
};

// The library's handle and entries, one for all Aegon library modules. It is
// never destroyed: the library stays mapped until the process ends, so no
// unload runs after the program's own libraries have gone.
RekenBibliotheekT &aegonBibliotheek()
{
    static RekenBibliotheekT *theBibliotheek = new RekenBibliotheekT;
    return *theBibliotheek;
}

// The library's text for an occupation class (BeroepsKlasseT values).
QString beroepsklasseTekst(const QString &aKlasse)
{
    bool ok = false;
    switch (aKlasse.trimmed().toInt(&ok)) {
    case 7:
        return QStringLiteral("3-Klassen A");
    case 8:
        return QStringLiteral("7-Klassen A");
    case 9:
        return QStringLiteral("3-Klassen B");
    case 10:
        return QStringLiteral("7-Klassen B");
    default:
        return QString();
    }
}

// Smokers: stopped less than two years ago, or smoking.
bool isPremieTermijn(int aTermijn)
{
    return aTermijn == 1 || aTermijn == 3 || aTermijn == 4 || aTermijn == 5;
}

// The message of an entry that gave no usable text.
QString antwoordFout(const ComponentAntwoordT &anAntwoord, const QString &aComponent, int aCapaciteit)
{
    return anAntwoord.status == ComponentAntwoordT::StatusT::TeLang ? AntwoordTeLangTekst(aComponent, aCapaciteit)
                                                                     : GeenAntwoordTekst(aComponent);
}

void vulJaar(BlackBoxJaarResultaatT &aRij, const TUitvoerData::JaarresultaatT &aJaar)
{
    aRij.Jaar = aJaar.jaar;
    aRij.EindkapitaalPremievrij = aJaar.eindkapitaalbijpremievrijmaken;
    aRij.KapitaalGemiddeld = aJaar.kapitaalbijhistorischfondsrendement;
    aRij.KapitaalStandaard = aJaar.kapitaalbij4procentrendement;
    aRij.KapitaalKeuze = aJaar.kapitaalbijkeuzerendement;
    aRij.KapitaalPessimistisch = aJaar.kapitaalbijpessimistischrendement;
    aRij.RestantDepot = aJaar.restantdepotbedrag;
    aRij.SomBetaaldePremies = aJaar.sombetaaldepremies;
}

} // namespace

AegonBaseBBT::AegonBaseBBT(ProductDb &aDb)
    : AegonBaseBBT(aDb, kAegonBasisRij)
{
}

AegonBaseBBT::AegonBaseBBT(ProductDb &aDb, const AegonRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij)
{
}

AegonBaseBBT::~AegonBaseBBT() = default;

VerzekeringModuleInfoT AegonBaseBBT::klasseInfo()
{
    return ::moduleInfo(kAegonBasisRij.module);
}

VerzekeringModuleInfoT AegonBaseBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

QString AegonBaseBBT::StandaardProvisieCode() const
{
    return QString::fromLatin1(fRij.standaardProvisieCode);
}

QString AegonBaseBBT::RekenbibliotheekNaam() const
{
    return QStringLiteral("aegon.dll");
}

const QStringList &AegonBaseBBT::AegonDekkingMethoden()
{
    static const QStringList theMethoden = dekkingNamen(kAegonDekkingen);
    return theMethoden;
}

int AegonBaseBBT::ZoekDekkingMethode(const QString &aNaam)
{
    const qsizetype i = AegonDekkingMethoden().indexOf(aNaam);
    return i < 0 ? -1 : int(i) + 1;
}

void AegonBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoHoogTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen.clear();
    for (int klasse = 0; klasse < 64; ++klasse)
        if (bevat(fRij.beroepsklassen, klasse))
            i.infoBeroepsKlassen << QString::number(klasse);
    i.infoRisicoDekkingen.clear();
    for (int n = 1; n <= int(AegonDekkingMethoden().size()); ++n)
        if (bevat(fRij.dekkingen, n))
            i.infoRisicoDekkingen << AegonDekkingMethoden().at(n - 1);
    i.infoRookGedrag = {1, 2, 3, 4};
    const bool risico = VerzekeringsVorm() == 4;
    i.infoPremieDepotMogelijk = !risico;
    i.infoDepotTypen = risico ? 0 : quint16(nummers({1, 2, 3, 4}));
    i.toonDekkingsblok1 = true;
    i.ProvisieCodes = {StandaardProvisieCode()};
}

void AegonBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(fRij.posities);
}

std::unique_ptr<BlackBoxRisicoDekkingT> AegonBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kAegonDekkingen, aNaam);
}

bool AegonBaseBBT::DekkingsMethodenGelijk(const QString &) const
{
    return fRij.dekkingsMethodenAltijdGelijk || GetCode() == QLatin1String("AEGOVR");
}

bool AegonBaseBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return GetCode() == QLatin1String("AEGOVR");
}

bool AegonBaseBBT::BedragenGelijkHouden(const QString &) const
{
    return GetCode() == QLatin1String("AEGOVR");
}

int AegonBaseBBT::berekenKapitaal()
{
    return BerekenAegon();
}

int AegonBaseBBT::berekenPremie()
{
    return BerekenAegon();
}

int AegonBaseBBT::berekenPremieenpremieEenmalig()
{
    return BerekenAegon();
}

int AegonBaseBBT::berekenPremieenpremieWissel()
{
    return BerekenAegon();
}

// ---- Checks ------------------------------------------------------------------------------

int AegonBaseBBT::ControleerInvoer()
{
    const QString code = GetCode();
    const InvoerT &in = invoer();
    const bool llw = code == QLatin1String("AEGLLW");
    if (llw && in.invoerRendement < 4)
        return weiger(QStringLiteral("Rendement mag niet kleiner zijn dan 4%."));
    if ((code == QLatin1String("AEGLLH") || code == QLatin1String("AEGLHV") || code == QLatin1String("AEGSPR"))
        && in.invoerMaandenLooptijd > 360)
        return weiger(QStringLiteral("De looptijd mag maximaal 30 jaar bedragen."));
    if (llw && in.invoerKEW) {
        if (in.invoerMaandenLooptijd < 180)
            return weiger(QStringLiteral("De looptijd moet minimaal 15 jaar bedragen als het een "
                                         "Kapitaalverzekering Eigen Woning betreft."));
        if (in.invoerMaandenLooptijd > 360)
            return weiger(QStringLiteral("De looptijd mag maximaal 30 jaar bedragen als het een "
                                         "Kapitaalverzekering Eigen Woning betreft."));
    }
    if (llw && !in.invoerKEW) {
        if (in.invoerMaandenLooptijd < 120)
            return weiger(QStringLiteral("De looptijd moet minimaal 10 jaar bedragen."));
        if (in.invoerMaandenLooptijd > 600)
            return weiger(QStringLiteral("De looptijd mag maximaal 50 jaar bedragen."));
    }
    if (code == QLatin1String("AEGOVR") || code == QLatin1String("AEGOVR_OUD")) {
        if ((in.invoerClientVerzekerd && in.invoerClientBedrag < 50000)
            || (in.invoerPartnerVerzekerd && in.invoerPartnerBedrag < 50000))
            return weiger(QStringLiteral("Het minimaal te verzekeren bedrag is € 50.000,-"));
    }
    return 0;
}

// ---- The calculation -----------------------------------------------------------------------

int AegonBaseBBT::BerekenAegon()
{
    if (ControleerInvoer() != 0)
        return 1;
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot)
        return weiger(BezigTekst(familieNaam()));
    // Before any output is written: the setter clears the previous ones.
    set(&InvoerT::invoerPremieSoort, 1);
    // Only a failure while the record is filled (the funds that cannot be
    // read) stops the run below; a message of an earlier calculation does
    // not, when the calculation is called directly rather than through
    // bereken (the rate scenario).
    foutmelding.clear();
    fInvoerData = std::make_unique<TInvoerData>();
    vulInvoerData(*fInvoerData);
    if (!foutmelding.isEmpty())
        return 1;
    return RekenAegonDLL();
}

int AegonBaseBBT::uitgangssituatie() const
{
    if (VerzekeringsVorm() == 4)
        return 8;
    switch (HuidigeUitgangssituatie) {
    case 0: case 1: case 2: case 7: case 8: case 11: case 12: case 26:
        return HuidigeUitgangssituatie + 1;
    default:
        return 0;
    }
}

void AegonBaseBBT::vulInvoerData(TInvoerData &d)
{
    const InvoerT &in = invoer();
    d.session_id = QStringLiteral("123");
    d.verzekeringguid = GetCode();
    d.provisiecode = StandaardProvisieCode();
    d.aanvangsdatum = in.invoerAanvangstDatum;
    d.aantalverzekerden = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd ? 2 : 1;

    const auto persoon = [](TDateTime aGeboorte, int aGeslacht, int aRookgedrag, const QString &aDekking,
                            double aBedrag, double aDaaltNaar, double aPercentage, bool aVrijstelling) {
        TInvoerData::VerzekerdeT v;
        v.geboortedatum = aGeboorte;
        v.geslacht = aGeslacht == 0 ? QStringLiteral("m") : QStringLiteral("v");
        v.roker = rookgedrag::rookt(aRookgedrag);
        v.orvdekkingsmethode = aDekking;
        v.orvbedrag = aBedrag;
        v.orvbedragdaaltnaar = aDaaltNaar;
        v.orvpercentage = aPercentage;
        v.premievrijstellingbijao = aVrijstelling;
        v.lengtecm = 180;
        v.gewichtkg = 80;
        v.levensstijl = false;
        return v;
    };
    TInvoerData::VerzekerdeT client =
        persoon(in.invoerGeboorteDatumClient, in.invoerGeslachtClient, in.invoerRookgedragClient,
                in.invoerClientDekkingMethode, in.invoerClientBedrag, in.invoerClientBedragDaaltNaar,
                in.invoerClientPercentage, in.invoerPremievrijstellingAOClient);
    TInvoerData::VerzekerdeT partner =
        persoon(in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
                in.invoerPartnerDekkingMethode, in.invoerPartnerBedrag, in.invoerPartnerBedragDaaltNaar,
                in.invoerPartnerPercentage, in.invoerPremievrijstellingAOPartner);
    if (in.invoerPremievrijstellingAOClient)
        client.beroepsklasse = beroepsklasseTekst(in.invoerBeroepsklasseClient);
    if (in.invoerPremievrijstellingAOPartner)
        partner.beroepsklasse = beroepsklasseTekst(in.invoerBeroepsklassePartner);
    if (in.invoerClientVerzekerd) {
        d.verzekerden.push_back(client);
        if (in.invoerPartnerVerzekerd)
            d.verzekerden.push_back(partner);
    } else if (in.invoerPartnerVerzekerd) {
        // The partner alone: with the partner's own height and weight, and
        // the occupation class whether or not the waiver is on.
        partner.lengtecm = in.invoerLengtePartner;
        partner.gewichtkg = in.invoerGewichtPartner;
        partner.beroepsklasse = beroepsklasseTekst(in.invoerBeroepsklassePartner);
        d.verzekerden.push_back(partner);
    }

    d.rendement = GetCode() == QLatin1String("AEGSPR") ? 3.0 : in.invoerRendement;
    d.looptijdmaanden = in.invoerMaandenLooptijd;
    d.looptijdpremiemaanden = in.invoerMaandenLooptijdPremieBetalen;
    if (isPremieTermijn(in.invoerPremieTermijn))
        d.premietermijn = in.invoerPremieTermijn;

    d.hypotheek.hypotheekaanwezig = in.invoerHypotheekAanwezig;
    d.hypotheek.rente = in.invoerHypotheekRente;
    d.hypotheek.leningbedrag = in.invoerLeningBedrag;
    d.hypotheek.looptijdmaanden = in.invoerLeningLooptijdMaanden;
    d.hypotheek.nhg = in.invoerNHG;

    d.diversen.aegonpolisspecificatie = in.invoerPolisSpecificatie;
    d.diversen.vermogenpercclient = in.invoerVermogenPercClient;
    d.diversen.maxovrbedrag = in.invoerMaxOVRBedrag;

    // A brought-in surrender value makes the policy no own-home policy for
    // the library.
    d.is_kew = in.invoerIngebrachteAfkoopwaarde > 0 ? false : in.invoerKEW;

    TInvoerData::PremiedepotT &depot = d.premiedepot;
    if (in.invoerPremieDepot || in.invoerDepotSoort != 0) {
        depot.depot_aanwezig = true;
        depot.rente = in.invoerPremieDepotRente;
        switch (in.invoerDepotSoort) {
        case 0:
            depot.depot_aanwezig = false;
            break;
        case 1:
            depot.bedrag = in.invoerPremieDepotBedrag;
            depot.looptijdmaanden = in.invoerPremieDepotLooptijdMaanden;
            depot.soort = 1;
            break;
        case 2:
            depot.looptijdmaanden = in.invoerPremieDepotLooptijdMaanden;
            depot.soort = 2;
            break;
        case 3:
            depot.premie = in.invoerDepotPremie;
            depot.looptijdmaanden = in.invoerPremieDepotLooptijdMaanden;
            depot.soort = 3;
            break;
        case 4:
            depot.premie = in.invoerDepotPremie;
            depot.bedrag = in.invoerPremieDepotBedrag;
            depot.soort = 5;
            break;
        default:
            break;
        }
    }

    for (const BlackBoxFondsT &fonds : GetFondsController().fondsen())
        if (RoundHalfEven(fonds.Deelname) != 0)
            d.fondsen.push_back({fonds.Naam, int(std::trunc(fonds.Deelname))});
    d.aantalfondsen = int(d.fondsen.size());

    d.doelkapitaal = in.invoerKapitaal;
    d.aanvangsstorting = in.invoerAanvangsStortingZonderInbreng;
    d.ingebrachtafkoopwaarde = in.invoerIngebrachteAfkoopwaarde;
    d.fiscaalingebrachtafkoopwaarde = in.invoerFiscaalIngebracht;
    d.premie = in.invoerPremie;
    d.premie_wissel = in.invoerPremieWissel;
    d.aantal_jaar_premie_wissel = in.invoerAantalWisselStortingen;
    d.premieverhouding = in.invoerHoogLaagVerhouding;
    d.uitgangssituatie = uitgangssituatie();
}

// ---- The library -------------------------------------------------------------------------------

QString AegonBaseBBT::laadFoutTekst() const
{
    return QStringLiteral("Aegon.dll kan niet worden ingeladen. Waarschijnlijk kon deze niet worden gevonden in: ")
           + QLatin1Char('\r') + GetModuleMap();
}

bool AegonBaseBBT::LaadDLL()
{
    RekenBibliotheekT &bibliotheek = aegonBibliotheek();
    if (bibliotheek.geladen())
        bibliotheek.ontlaad();
    RekenmoduleGeladen = true;
    QString pad = ZoekInMap(GetModuleMap(), RekenbibliotheekNaam());
    if (pad.isEmpty())
        pad = GetModuleMap() + RekenbibliotheekNaam();
    if (bibliotheek.laad(pad, {AEGON_INGANG_METAINFO, AEGON_INGANG_STARTBEREKENING}))
        return true;
    MeldLaadFout(laadFoutTekst(), pad + QStringLiteral(": ") + bibliotheek.reden());
    return false;
}

int AegonBaseBBT::RekenAegonDLL()
{
    if (!LaadDLL())
        return weiger(laadFoutTekst());
    const RekenBibliotheekT &bibliotheek = aegonBibliotheek();
    const auto metaInfo = bibliotheek.functie<AegonMetaInfoF>(AEGON_INGANG_METAINFO);
    const auto startBerekening = bibliotheek.functie<AegonStartBerekeningF>(AEGON_INGANG_STARTBEREKENING);
    const QString naam = RekenbibliotheekNaam();

    const std::vector<TarvoUtf16> code = NaarUtf16(GetCode());
    const ComponentAntwoordT metaAntwoord = LeesUtf16Antwoord(
        kMetaCapaciteit, [&](TarvoUtf16 *aBuffer, int aCapaciteit, int *aLengte) {
            return metaInfo(code.data(), aBuffer, aCapaciteit, aLengte);
        });
    if (!metaAntwoord.gereed())
        return weiger(antwoordFout(metaAntwoord, naam, kMetaCapaciteit));
    QString reden;
    const std::optional<TmetaInfo> meta = TmetaInfo::lees(metaAntwoord.tekst, &reden);
    if (!meta)
        return weiger(OnleesbaarAntwoordTekst(naam, reden));

    const QString controle = fInvoerData->Controleer(*meta);
    if (!controle.isEmpty())
        return weiger(controle);

    const std::vector<TarvoUtf16> invoerTekst = NaarUtf16(fInvoerData->XML());
    const ComponentAntwoordT antwoord = LeesUtf16Antwoord(
        kAntwoordCapaciteit, [&](TarvoUtf16 *aBuffer, int aCapaciteit, int *aLengte) {
            return startBerekening(invoerTekst.data(), aBuffer, aCapaciteit, aLengte);
        });
    if (!antwoord.gereed())
        return weiger(antwoordFout(antwoord, naam, kAntwoordCapaciteit));
    const std::optional<TUitvoerData> uitvoer = TUitvoerData::lees(antwoord.tekst, &reden);
    if (!uitvoer)
        return weiger(OnleesbaarAntwoordTekst(naam, reden));
    if (!uitvoer->error.isEmpty())
        return weiger(uitvoer->error);
    // An answer without a premium and without a refusal is no result.
    if (!uitvoer->heeftPremie)
        return weiger(OntbrekendAntwoordTekst(naam, QStringLiteral("de premie")));
    return neemAntwoordOver(*uitvoer);
}

int AegonBaseBBT::neemAntwoordOver(const TUitvoerData &uit)
{
    const InvoerT &in = invoer();
    foutmelding.clear();
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = uit.premie;
    u.uitvoerKapitaal = uit.Kapitaal;
    u.uitvoerPremieWissel = uit.PremieWissel;
    u.uitvoerAanvangsStorting = uit.AanvangsStorting - in.invoerIngebrachteAfkoopwaarde;
    u.uitvoerHoogLaagVerhouding = uit.HoogLaagVerhouding;
    u.uitvoerProductRendementGemiddeld = uit.ProductRendementHistorisch;
    u.uitvoerProductRendementStandaard = uit.ProductRendement4bruto;
    u.uitvoerProductRendementKeuze = uit.ProductRendementKeuze;
    u.uitvoerProductRendementPessimistisch = uit.ProductRendementPessimistisch;
    setVersie(uit.RekenmoduleVersie);
    u.uitvoerDepotBedrag = uit.depot.DepotBedrag;
    u.uitvoerDepotPremie = uit.depot.DepotPremie;
    u.uitvoerDepotDuurMaanden = uit.depot.DepotDuurMaanden;
    u.uitvoerGarantieKapitaal = uit.GarantieKapitaal;
    u.uitvoerGeldigheidsDatum = uit.uitvoerspecifiek.GeldigheidsDatumBB;
    u.uitvoerKostenPRK = uit.uitvoerspecifiek.kostenprk;
    u.uitvoerKostenDLA = uit.uitvoerspecifiek.kostendla;
    u.uitvoerKostenEKS = uit.uitvoerspecifiek.kosteneks;

    // One row per policy year, as far as the answer has them.
    const int jaren = CeilToInt(in.invoerMaandenLooptijd / 12.0);
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    rijen.clear();
    for (int n = 1; n <= jaren && n <= int(uit.jaarresultaten.size()); ++n) {
        BlackBoxJaarResultaatT rij;
        vulJaar(rij, uit.jaarresultaten[std::size_t(n - 1)]);
        rijen.push_back(rij);
    }

    if (uit.einddatumresultaat) {
        BlackBoxJaarResultaatT &eind = uitvoerTotaalResultaat();
        eind = BlackBoxJaarResultaatT{};
        vulJaar(eind, *uit.einddatumresultaat);
        eind.KapitaalGemiddeld2 = uit.einddatumresultaat->kapitaalbijhistorischfondsrendement;
        eind.KapitaalStandaard2 = uit.einddatumresultaat->kapitaalbij4procentrendement;
        eind.CumRisicoPremieGemiddeld = uit.VerzPremieCumHistorisch;
        eind.CumRisicoPremieStandaard = uit.VerzPremieCum4bruto;
        eind.CumRisicoPremieKeuze = uit.VerzPremieCumKeuze;
        eind.CumRisicoPremiePessimistisch = uit.VerzPremieCumPessimistisch;
        eind.CumOverigeKostenGemiddeld = uit.OverigKostenCumHistorisch;
        eind.CumOverigeKostenStandaard = uit.OverigKostenCum4bruto;
        eind.CumOverigeKostenKeuze = uit.OverigKostenCumKeuze;
        eind.CumOverigeKostenPessimistisch = uit.OverigKostenCumPessimistisch;
    }

    for (BlackBoxFondsT &fonds : GetFondsController().fondsen()) {
        if (RoundHalfEven(fonds.Deelname) == 0)
            continue;
        const auto gevonden = std::find_if(uit.fondsen.begin(), uit.fondsen.end(), [&](const TUitvoerData::FondsT &f) {
            return f.naam.compare(fonds.Naam, Qt::CaseInsensitive) == 0;
        });
        if (gevonden == uit.fondsen.end())
            continue;
        fonds.KapitaalGemiddeld = gevonden->kapitaalhistorischrendement;
        fonds.KapitaalStandaard = gevonden->kapitaal4brutorendement;
        fonds.KapitaalKeuze = gevonden->kapitaalkeuzerendement;
        fonds.KapitaalPessimistisch = gevonden->kapitaalpessimistischrendement;
        using S = BlackBoxFondsT;
        fonds.FondsRendement[S::Pessimistisch].SetNettoRendement(gevonden->nettorendementpessimistisch);
        fonds.FondsRendement[S::Standaard4].SetNettoRendement(gevonden->nettorendement4bruto);
        fonds.FondsRendement[S::Historisch].SetNettoRendement(gevonden->nettorendementhistorisch);
        fonds.FondsRendement[S::Keuze].SetNettoRendement(gevonden->nettorendementkeuze);
        fonds.FondsRendement[S::Pessimistisch].SetBrutoRendement(0);
        fonds.FondsRendement[S::Standaard4].SetBrutoRendement(0);
        fonds.FondsRendement[S::Historisch].SetBrutoRendement(fonds.GetHistorischRendement() + fonds.GetBeheerskosten());
        fonds.FondsRendement[S::Keuze].SetBrutoRendement(in.invoerRendement);
    }
    return 0;
}
