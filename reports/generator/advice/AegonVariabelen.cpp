#include "reports/generator/advice/AegonVariabelen.h"

#include "analysis/factory/PolisVuller.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/generator/advice/AegonAanvraag.h"
#include "reports/generator/advice/AegonBerekening.h"
#include "reports/generator/advice/AegonPremie.h"
#include "reports/generator/advice/ClausuleTabel.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"
#include "reports/variables/DocVarSets.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

using AegonInT = AegonDekkingInvoerT;

const QChar kAegonCR = QLatin1Char('\r');

QString aegonBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

// How the partner's amount compares with the client's.
QString aegonVergelijk(double aPartner, double aClient)
{
    if (aPartner > aClient)
        return QStringLiteral("hoger");
    if (aPartner < aClient)
        return QStringLiteral("lager");
    return QStringLiteral("gelijk");
}

bool aegonIn(const QString &aSubproduct, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(),
                       [&](const char *c) { return aSubproduct == QLatin1String(c); });
}

bool aegonOverlijdensDekking(const AegonInT &i)
{
    return aegonIn(i.subproduct, {"levovr1", "levovr3", "ovr3"});
}

bool aegonGelijkPositief(double a, double b)
{
    return a > 0 && b > 0 && a == b;
}

bool aegonVerschillendPositief(const AegonInT &i)
{
    return i.bedragClient > 0 && i.bedragPartner > 0 && i.bedragClient != i.bedragPartner;
}

// The blocks of death clauses: not box 1, box 1 with a Leven arrangement,
// any other box-1 policy.
enum AegonBlokT : unsigned { kAegonA = 1, kAegonB = 2, kAegonC = 4, kAegonBC = kAegonB | kAegonC, kAegonABC = 7 };

enum class AegonNamenT { Client, Partner, ClientPartner, PartnerClient, Geen };

// One row: in which blocks, for which insured, when, which clause with
// which amount and names. Every row that holds appends its clause.
struct AegonClausuleRijT
{
    unsigned blokken;
    int verzekerden;
    std::function<bool(const AegonInT &)> geldt;
    const char *clausule;
    std::function<double(const AegonInT &)> bedrag;
    AegonNamenT namen;
};

const std::vector<AegonClausuleRijT> &aegonClausules()
{
    using N = AegonNamenT;
    const auto lev1 = [](const AegonInT &i) { return i.subproduct == QLatin1String("lev1"); };
    const auto lev1Alle = [](const AegonInT &i) { return aegonIn(i.subproduct, {"lev1cl", "lev1pa", "lev1"}); };
    const auto oc1 = [](const AegonInT &i) { return i.ovrClient1; };
    const auto op1 = [](const AegonInT &i) { return i.ovrPartner1; };
    const auto bc = [](const AegonInT &i) { return i.bedragClient; };
    const auto bp = [](const AegonInT &i) { return i.bedragPartner; };
    const auto max1 = [](const AegonInT &i) { return std::max(i.ovrClient1, i.ovrPartner1); };
    const auto max3 = [](const AegonInT &i) { return std::max(i.ovrClient3, i.ovrPartner3); };
    const auto geen = [](const AegonInT &) { return 0.0; };
    const auto clientHoger = [](const AegonInT &i) { return i.bedragClient > i.bedragPartner; };
    const auto partnerHoger = [](const AegonInT &i) { return i.bedragClient < i.bedragPartner; };
    static const std::vector<AegonClausuleRijT> rijen = {
        {kAegonABC, 0, aegonOverlijdensDekking, "110een", oc1, N::Client},
        {kAegonBC, 0, [=](const AegonInT &i) { return lev1(i) && i.verzekeringnemers == 0; }, "90een", oc1, N::Client},
        {kAegonABC, 1, aegonOverlijdensDekking, "110een", op1, N::Partner},
        {kAegonBC, 1, [=](const AegonInT &i) { return lev1(i) && i.verzekeringnemers == 1; }, "90een", op1, N::Partner},
        {kAegonABC, 2,
         [](const AegonInT &i) { return aegonOverlijdensDekking(i) && aegonGelijkPositief(i.ovrClient1, i.ovrPartner1); },
         "110eerste", oc1, N::ClientPartner},
        {kAegonA, 2,
         [](const AegonInT &i) {
             return i.subproduct == QLatin1String("ovr3cl") && aegonGelijkPositief(i.ovrClient1, i.ovrPartner1);
         },
         "110eerste", oc1, N::ClientPartner},
        {kAegonA, 2,
         [](const AegonInT &i) {
             return i.subproduct == QLatin1String("ovr3pa") && aegonGelijkPositief(i.ovrClient3, i.ovrPartner3);
         },
         "110eerste", [](const AegonInT &i) { return i.ovrClient3; }, N::PartnerClient},
        {kAegonB, 2, [=](const AegonInT &i) { return lev1(i) && i.verzekeringnemers != 2; }, "90eerste", max1,
         N::ClientPartner},
        {kAegonC, 2, [](const AegonInT &i) { return aegonIn(i.subproduct, {"lev1cl", "lev1"}) && i.verzekeringnemers == 0; },
         "90eerste", max1, N::ClientPartner},
        {kAegonC, 2, [](const AegonInT &i) { return aegonIn(i.subproduct, {"lev1pa", "lev1"}) && i.verzekeringnemers == 1; },
         "90eerste", max3, N::PartnerClient},
        {kAegonABC, 2, clientHoger, "kapitaalB", [](const AegonInT &i) { return i.bedragClient - i.bedragPartner; },
         N::Client},
        {kAegonABC, 2, clientHoger, "kapitaalA", bp, N::PartnerClient},
        {kAegonABC, 2, partnerHoger, "kapitaalB", [](const AegonInT &i) { return i.bedragPartner - i.bedragClient; },
         N::Partner},
        {kAegonABC, 2, partnerHoger, "kapitaalA", bc, N::ClientPartner},
        {kAegonABC, 2,
         [](const AegonInT &i) { return i.verzekeringnemers == 1 && i.bedragPartner > 0 && i.bedragClient == 0; },
         "90belegd", bp, N::Partner},
        // The client's own amount names the client.
        {kAegonBC, 2,
         [](const AegonInT &i) { return i.verzekeringnemers == 0 && i.bedragClient > 0 && i.bedragPartner == 0; },
         "90belegd", bc, N::Client},
        {kAegonB, 2, [=](const AegonInT &i) { return lev1(i) && i.bedragClient > 0 && i.bedragPartner > 0; },
         "90eerste", bp, N::PartnerClient},
        {kAegonC, 2, [=](const AegonInT &i) { return lev1Alle(i) && i.bedragClient > 0 && i.bedragPartner > 0; },
         "90eerste", bp, N::PartnerClient},
        {kAegonABC, 2, aegonVerschillendPositief, "verdeling", geen, N::Geen},
    };
    return rijen;
}

QString aegonClausule(const AegonInT &i, const char *aClausule, double aBedrag, AegonNamenT aNamen)
{
    QString naam, eerste, tweede;
    switch (aNamen) {
    case AegonNamenT::Client: naam = i.client; break;
    case AegonNamenT::Partner: naam = i.partner; break;
    case AegonNamenT::ClientPartner: eerste = i.client; tweede = i.partner; break;
    case AegonNamenT::PartnerClient: eerste = i.partner; tweede = i.client; break;
    case AegonNamenT::Geen: break;
    }
    return GeneratorTekst(QStringLiteral("aegon.overlijden.") + QLatin1String(aClausule),
                          {{"bedrag", aegonBedrag(aBedrag)},
                           {"naam", naam},
                           {"eerste", eerste},
                           {"tweede", tweede},
                           {"einddatum", i.einddatum},
                           {"halvetermijn", i.halveTermijn}});
}

QString aegonOverlijden(const AegonInT &i)
{
    const unsigned blok = !i.box1 ? kAegonA : (i.leven ? kAegonB : kAegonC);
    QString tekst;
    bool metNegentigEerste = false;
    for (const AegonClausuleRijT &rij : aegonClausules()) {
        if ((rij.blokken & blok) == 0 || rij.verzekerden != i.verzekerden || !rij.geldt(i))
            continue;
        // Several rows may ask for the first-death clause at 90%; it is one
        // promise and is written once.
        const bool negentigEerste = qstrcmp(rij.clausule, "90eerste") == 0;
        if (negentigEerste && metNegentigEerste)
            continue;
        metNegentigEerste = metNegentigEerste || negentigEerste;
        tekst += kAegonCR + aegonClausule(i, rij.clausule, rij.bedrag(i), rij.namen);
    }
    return tekst;
}

QString aegonSpaar(const AegonInT &i)
{
    const bool leven = aegonIn(i.subproduct, {"levovr1", "levovr3", "lev1"});
    const bool overlijden = aegonIn(i.subproduct, {"levovr1", "levovr3", "ovr3"});
    const bool twee = i.verzekerden == 2;
    const QString naam = i.verzekerden == 1 ? i.partner : i.client;
    const auto tekst = [&](const char *aSleutel, double aBedrag) {
        return kAegonCR + GeneratorTekst(QString::fromLatin1(aSleutel),
                                         {{"bedrag", aegonBedrag(aBedrag)},
                                          {"naam", naam},
                                          {"eerste", i.client},
                                          {"tweede", i.partner},
                                          {"einddatum", i.spaarEinddatum}});
    };
    QString r;
    if (leven)
        r += tekst(twee ? "aegon.spaar.leven.twee" : "aegon.spaar.leven.een", i.kapitaalBijLeven);
    if (overlijden)
        r += tekst(twee ? "aegon.spaar.overlijden.twee" : "aegon.spaar.overlijden.een",
                   i.verzekerden == 0 ? i.bedragClient : i.bedragPartner);
    return r;
}

QString aegonDatum(double aDatum)
{
    return aDatum > 0 ? DateToText(aDatum) : QString();
}

} // namespace

bool AegonLevenArrangement(const QString &anArrangement)
{
    return anArrangement == QLatin1String("AEGLEV") || anArrangement == QLatin1String("AEGLEVoff");
}

bool AegonSpaarArrangement(const QString &anArrangement)
{
    return anArrangement == QLatin1String("AEGSP") || anArrangement == QLatin1String("AEGSPoff");
}

TDateTime AegonHalveTermijn(TDateTime aStart, int aLooptijdJaren)
{
    return AddMonths(6 * aLooptijdJaren + 1, aStart);
}

QString AegonDekkingstekst(const AegonDekkingInvoerT &i)
{
    QString tekst;
    if (i.leven || i.llh) {
        const ClausuleKenmerkenT kenmerken{
            {QStringLiteral("verzekerden"), QString::number(i.verzekerden)},
            {QStringLiteral("nemers"), QString::number(i.verzekeringnemers)},
            {QStringLiteral("leven"), i.leven ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("p1"), aegonVergelijk(i.ovrPartner1, i.ovrClient1)},
            {QStringLiteral("p3"), aegonVergelijk(i.ovrPartner3, i.ovrClient3)}};
        const QString bijLeven = ClausuleTabelT().Kies(QStringLiteral("AegonBijLeven"), kenmerken,
                                                       {{"client", i.client}, {"partner", i.partner}});
        if (!bijLeven.isEmpty())
            tekst += bijLeven + kAegonCR;
        tekst += aegonOverlijden(i);
    }
    if (i.spaar)
        tekst += aegonSpaar(i);
    return tekst;
}

void FillAegonVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis,
                        LeningdeelDataT *aLeningdeel)
{
    DocVarT &docVar = aGenerator.DocVar();
    DocVarAegonT *set = docVar.PrepareAegon();
    if (set == nullptr)
        return;
    // The policy's own calculation gives the premiums, costs, funds and
    // values; without it those texts are left as they are.
    const std::unique_ptr<VerzekeringBlackboxT> module = AegonBerekendeModule(aGenerator, aPolis);
    const AnalyseAlgemeenFieldT &algemeen = aGenerator.Situatie().getAlgemeneGegevens();
    AegonDekkingInvoerT in;
    in.client = algemeen.getClientGegevens().getVolledigeNaam();
    in.partner = algemeen.getPartnerGegevens().getVolledigeNaam();
    in.verzekerden = aPolis.Verzekerden.getValue();
    in.verzekeringnemers = aPolis.Verzekeringnemers.getValue();

    // The parties.
    set->VerzekeringNemer = in.verzekeringnemers == 1 ? in.partner : in.client;
    set->MedeverzekeringNemer = in.verzekeringnemers == 2 ? in.partner : QString();

    const QString product = aPolis.Product.getValue();
    in.llh = product == QLatin1String("AEGLLH");
    set->HeeftLevenOfLevensloopVerz = in.llh || product == QLatin1String("AEGLHV");
    if (aLeningdeel != nullptr) {
        const BoxenSplitsingInfoFieldT &boxen = aLeningdeel->BoxenSplitsingInfo;
        set->b_TotaalDoelKapitaal = boxen.TotaalDoelvermogen.getValue();
        in.leven = AegonLevenArrangement(aLeningdeel->Arrangement.getValue());
        in.spaar = AegonSpaarArrangement(aLeningdeel->Arrangement.getValue());
        set->HeeftSpaarHypotheek = in.spaar;
        in.ovrClient1 = boxen.OVRClient1.getValue();
        in.ovrClient3 = boxen.OVRClient3.getValue();
        in.ovrPartner1 = boxen.OVRpartner1.getValue();
        in.ovrPartner3 = boxen.OVRpartner3.getValue();
    }
    in.subproduct = aPolis.getSubproductNaam();
    in.box1 = aPolis.FiscaleBehandeling.getValue() == 2;
    in.bedragClient = aPolis.BedragClient.getValue();
    in.bedragPartner = aPolis.BedragPartner.getValue();
    in.kapitaalBijLeven = aPolis.KapitaalBijLeven.getValue();

    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (item != nullptr && item->Ingangsdatum.getValue() > 0)
        in.halveTermijn = DateToText(AegonHalveTermijn(item->Ingangsdatum.getValue(), aPolis.Looptijd.getValue()));

    // A savings policy ends when the savings set says, not when the capital
    // policy does.
    const DocVarGemVerzekeringT *kapitaal = docVar.PrepareGemVerzekering(1);
    const DocVarSpaarHypotheekT *spaarSet = in.spaar ? docVar.PrepareSpaarHypotheek() : nullptr;
    in.spaarEinddatum = spaarSet != nullptr ? aegonDatum(spaarSet->d_Einddatum) : QString();
    in.einddatum = in.spaar ? in.spaarEinddatum : (kapitaal != nullptr ? aegonDatum(kapitaal->d_einddatum) : QString());

    set->VerzekerdKapTekst1 = AegonDekkingstekst(in);

    // The guarantee, by the funds chosen.
    AegonFondsenT fondsen;
    for (int i = 0; i < aPolis.Fondskeuze.getCount(); ++i) {
        const FondsDataT &f = aPolis.Fondskeuze.getItems(i);
        if (f.Verdeling.getValue() < 1)
            continue;
        const QString id = f.FondsId.getValue();
        fondsen.heeft302 = fondsen.heeft302 || id == QLatin1String("302");
        fondsen.heeft303 = fondsen.heeft303 || id == QLatin1String("303");
        if (id == QLatin1String("310")) {
            fondsen.heeft310 = true;
            fondsen.lhr100 = f.Verdeling.getValue() == 100;
        }
    }
    set->HeeftGarantieTekst = AegonHeeftGarantie(in.llh, in.leven, in.spaar, in.subproduct, fondsen);
    if (set->HeeftGarantieTekst)
        set->b_Garantiekapitaal = aPolis.GarantieKapitaal.getValue();

    // The basis of the premium, with the loan's rate.
    if (aLeningdeel != nullptr) {
        const AegonPremieBasisT basis =
            AegonPremieBasis(in.spaar, set->HeeftLevenOfLevensloopVerz, item != nullptr && item->isNHG(), fondsen,
                             aLeningdeel->Rente.getValue(), in.kapitaalBijLeven);
        if (basis.leningRente)
            set->LeningRente = RenteTekst(aLeningdeel->Rente.getValue());
        set->Premietekst2 = basis.tekst;
        set->bPremietekst2 = !basis.tekst.isEmpty();
    }

    // The premium deposit.
    const TDateTime start = item != nullptr ? item->getIngangsdatum() : 0;
    if (aPolis.DepotType.getValue() != 0) {
        set->Heeftpremiedepot = true;
        set->b_DepotBedrag = aPolis.Depotbedrag.getValue();
        set->Depottekst = GeneratorTekst(
            QStringLiteral("aegon.depot"),
            {{"premie", FormatBedragCenten(true, true, false, aPolis.Depotpremie.getValue())},
             {"termijn", aPolis.Termijn.getDisplayName().toLower()},
             {"start", aegonDatum(start)},
             {"eind", aegonDatum(AddMonths(12 * aPolis.Depotduur.getValue(), start))}});
        const AegonDepotRenteT rente = AegonDepotRente(aPolis.Depotrente.getValue(), aPolis.Depotduur.getValue());
        set->DepotRente = rente.rente;
        set->bDepot15jaar = rente.vijftienJaar;
    } else {
        set->Heeftpremiedepot = false;
    }

    // The commission as the office has it; read only.
    const PolisProvisieZoekerT zoeker = GetPolisProvisieZoeker();
    const PolisProvisieT provisie = zoeker ? zoeker(product) : PolisProvisieT{};
    if (zoeker) {
        set->DRLPRoviciePerc = provisie.doorlopend;
        set->Productcode = AegonProvisieCode(provisie.basis, provisie.doorlopend);
    }

    if (module) {
        AegonBerekeningInvoerT berekening;
        berekening.polis = &aPolis;
        berekening.leningdeel = aLeningdeel;
        berekening.leven = in.leven;
        berekening.spaar = in.spaar;
        berekening.llh = in.llh;
        berekening.box1 = in.box1;
        berekening.fondsen = fondsen;
        berekening.doorlopend = provisie.doorlopend;
        berekening.start = start;
        FillAegonBerekening(aGenerator, *set, *module, berekening);
    }
    set->Filled = true;
}
