#include "reports/generator/advice/RisicoVerzekeringVariabelen.h"

#include "analysis/factory/PolisVuller.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/generator/advice/GeneratorHulp.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <QLocale>

#include <algorithm>
#include <memory>

namespace {

using RvSetT = DocVarRisicoVerzekeringT;

QString rvTekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekstenT::Instance().Tekst(QString::fromLatin1(aSleutel), someWaarden);
}

// How a product's template asks for the smoker answer.
enum class RvRokerT
{
    Geen,    // not at all
    Vakjes,  // the boxes of the TAF forms
    Woorden, // "Roker" or "Niet roker"
};

// What differs per product: the name the set shows (empty: the module's),
// the smoker answer and whether the TAF advice fees are written.
struct RvProductT
{
    const char *code;
    const char *naam;
    RvRokerT roker;
    bool tafFees;
};
constexpr RvProductT kRvProducten[] = {
    {"TAFOVR", "Quantum Leben", RvRokerT::Vakjes, true},
    {"TAFACEORV", "ACE Europe Life Limited", RvRokerT::Vakjes, true},
    {"CLSORV", "", RvRokerT::Woorden, false},
    {"ERMORV", "", RvRokerT::Woorden, false},
};
constexpr RvProductT kRvGewoonProduct{"", "", RvRokerT::Geen, false};

const RvProductT &rvProduct(const QString &aCode)
{
    for (const RvProductT &p : kRvProducten)
        if (aCode == QLatin1String(p.code))
            return p;
    return kRvGewoonProduct;
}

// DELA's policy costs by premium term; any other term pays the monthly costs.
struct RvDelaKostenT
{
    int termijn;
    double kosten;
};
constexpr RvDelaKostenT kRvDelaKosten[] = {
    {termijnKwartaal, 2.58}, {termijnHalfJaar, 5.10}, {termijnJaar, 10.00}};
constexpr double kRvDelaKostenAnders = 0.88;

// The existing term-life policies by owner group (the policy's Verzekerden:
// 0 client, 1 partner, 2 both), two places each.
struct RvBestaandT
{
    QString RvSetT::*maatschappij[2];
    double RvSetT::*bedrag[2];
};
const RvBestaandT kRvBestaand[3] = {
    {{&RvSetT::BestaandeORV1opClientMaatschappij, &RvSetT::BestaandeORV2opClientMaatschappij},
     {&RvSetT::b_BestaandeORV1opClientBedrag, &RvSetT::b_BestaandeORV2opClientBedrag}},
    {{&RvSetT::BestaandeORV1opPartnerMaatschappij, &RvSetT::BestaandeORV2opPartnerMaatschappij},
     {&RvSetT::b_BestaandeORV1opPartnerBedrag, &RvSetT::b_BestaandeORV2opPartnerBedrag}},
    {{&RvSetT::BestaandeORV1opBeidenMaatschappij, &RvSetT::BestaandeORV2opBeidenMaatschappij},
     {&RvSetT::b_BestaandeORV1opBeidenBedrag, &RvSetT::b_BestaandeORV2opBeidenBedrag}},
};

void rvBestaandePolissen(RvSetT &s, HuidigeSituatieFieldT &aSituatie)
{
    for (const RvBestaandT &groep : kRvBestaand)
        for (QString RvSetT::*m : groep.maatschappij)
            (s.*m).clear();
    const AnalyseBestaandeVoorzieningenDataT &b =
        aSituatie.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    const int aantal = std::min(b.AantalBestaandeRisicoPolissen.getValue(), b.BestaandeRisicoPolissen.getCount());
    int tellers[3] = {0, 0, 0};
    for (int i = 0; i < aantal; ++i) {
        const RisicoVerzekeringDataT &polis = b.BestaandeRisicoPolissen.getItems(i);
        const int groep = polis.Verzekerden.getValue();
        if (groep < 0 || groep > 2 || tellers[groep] >= 2)
            continue;
        const double bedrag = groep == 1 ? polis.BedragPartner.getValue() : polis.BedragClient.getValue();
        if (bedrag <= 0)
            continue;
        const int plaats = tellers[groep]++;
        s.*kRvBestaand[groep].maatschappij[plaats] = polis.BestaandMaatschappij.getValue();
        s.*kRvBestaand[groep].bedrag[plaats] = bedrag;
    }
}

QString rvLangeDatum(TDateTime aDatum)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(QDateFromDate(aDatum), QStringLiteral("d MMMM yyyy"));
}

QString rvKomma(QString aGetal)
{
    return aGetal.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString rvAlgemeen(double aGetal)
{
    return rvKomma(QString::number(aGetal, 'g', 15));
}

QString rvBedrag(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag);
}

// The date in service of a person's first employment; none without one.
double rvInDienst(HuidigeSituatieFieldT &aSituatie, bool aClient)
{
    const AnalyseInkomenFieldT &inkomen = aSituatie.getInkomenGegevens();
    const InkomenArrayFieldT &lonen = aClient ? inkomen.getLoonInkomensClient() : inkomen.getLoonInkomensPartner();
    if (lonen.getCount() == 0)
        return -999;
    return lonen.getItems(0).DatumInDienst.getValue();
}

// The cover type the module gives a cover name; -1 for a name it does not know.
int rvDekkingType(VerzekeringBlackboxT &aModule, const QString &aDekking)
{
    const std::unique_ptr<BlackBoxRisicoDekkingT> dekking = aModule.GetRisicoDekking(aDekking);
    return dekking ? dekking->dekkingtype : -1;
}

QString rvInitialenNaam(const DocVarPersoonT *aPersoon)
{
    return aPersoon != nullptr ? aPersoon->Voorletters + aPersoon->Achternaam : QString();
}

// The AEGON cover sentence of one insured part.
QString rvAegonKapitaalTekst(const QString &aDekking, const QString &aBedrag, const QString &aDaling,
                             const QString &aVerzekerden, const QString &anEinde, double aRente)
{
    if (aDekking == QLatin1String("Gelijkblijvend"))
        return rvTekst("risico.kap.gelijkblijvend",
                       {{"bedrag", aBedrag}, {"verzekerden", aVerzekerden}, {"einddatum", anEinde}});
    if (aDekking == QLatin1String("Lineair dalend"))
        return rvTekst("risico.kap.lineair", {{"bedrag", aBedrag},
                                              {"daling", aDaling},
                                              {"verzekerden", aVerzekerden},
                                              {"einddatum", anEinde}});
    // Three significant digits, written with two decimals (5,20).
    const QString rente = rvKomma(QString::number(QString::number(aRente, 'g', 3).toDouble(), 'f', 2));
    return rvTekst("risico.kap.annuitair",
                   {{"bedrag", aBedrag}, {"verzekerden", aVerzekerden}, {"rente", rente}, {"einddatum", anEinde}});
}

} // namespace

QStringList RisicoAfkoopRegels(const std::vector<BlackBoxJaarResultaatT> &someJaren, int aMaanden)
{
    QStringList regels;
    const int n = aMaanden / 12;
    for (int i = n - 1; i >= 1; --i) {
        if (std::size_t(i) >= someJaren.size())
            continue;
        const BlackBoxJaarResultaatT &jaar = someJaren[std::size_t(i)];
        regels << QString::number(jaar.Jaar) + QStringLiteral("\t€\t") +
                      FormatBedrag(true, false, false, jaar.KapitaalKeuze) + QStringLiteral("\t€\t") +
                      FormatBedrag(true, false, false, jaar.EindkapitaalPremievrij);
    }
    return regels;
}

double RisicoDalingPerJaar(double aBedrag, double aDaaltNaar, int aJaren, int aMaanden)
{
    const double jaren = aJaren + aMaanden / 12.0;
    return jaren > 0 ? (aBedrag - aDaaltNaar) / jaren : 0.0;
}

QString RisicoProvisieTekst(const QString &aTekst)
{
    return aTekst.isEmpty() ? rvTekst("risico.geenprovisie") : rvTekst("risico.provisie", {{"tekst", aTekst}});
}

QString RisicoAegonProductcode(const QString &aBasis, const QString &aDoorlopend)
{
    QString code;
    for (const QChar c : aBasis + aDoorlopend)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            code += c;
    return code;
}

double RisicoDelaPolisKosten(int aTermijn)
{
    for (const RvDelaKostenT &r : kRvDelaKosten)
        if (r.termijn == aTermijn)
            return r.kosten;
    return kRvDelaKostenAnders;
}

void FillRisicoVerzekeringVariables(ReportGeneratorT &aGenerator, RisicoVerzekeringDataT &aPolis,
                                    LeningdeelDataT *aLeningdeel, const PolisProvisieZoekerT &aProvisie)
{
    if (!aGenerator.Heeft(QStringLiteral("DocVarRisico")))
        return;
    const QString product = aPolis.Product.getValue();
    const auto &maak = aGenerator.Diensten().MaakVerzekeringModule;
    const std::unique_ptr<VerzekeringBlackboxT> module = maak ? maak(product) : nullptr;
    if (!module)
        return;
    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    const TDateTime start = item != nullptr ? item->getIngangsdatum() : FirstDayOfMonth(AddMonths(1, Today()));
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    FillBlackboxFromRisicoVerzekering(*module, situatie, item, start, aPolis);
    if (module->bereken(22) == 1) {
        aGenerator.Meldingen().Melding(module->foutTekst(), rvTekst("risico.mededeling"));
        return;
    }
    RvSetT *set = aGenerator.DocVar().PrepareRisicoVerzekering();
    if (set == nullptr)
        return;
    RvSetT &s = *set;
    const VerzekeringBlackboxT::InvoerT &in = module->invoer();
    const VerzekeringBlackboxT::UitvoerT &uit = module->uitvoer();
    const RvProductT &soort = rvProduct(product);

    if (aGenerator.Heeft(QStringLiteral("DocVarAEGONrisicoAfkooptabel")))
        for (const QString &regel : RisicoAfkoopRegels(module->uitvoerJaarResultaten(), in.invoerMaandenLooptijd))
            aGenerator.Report().SetBookmarkText(QStringLiteral("DocVarAEGONrisicoAfkooptabel"), regel);

    s.ProductNaam = *soort.naam != '\0' ? QString::fromUtf8(soort.naam) : module->VerzekeringsNaam();
    const AnalyseAlgemeenFieldT &algemeen = situatie.getAlgemeneGegevens();
    const PersoonsGegevensFieldT &client = algemeen.getClientGegevens();
    const PersoonsGegevensFieldT &partner = algemeen.getPartnerGegevens();
    if (soort.tafFees) {
        const auto jaNee = [](double aFee) { return rvTekst(aFee > 0 ? "risico.fee.ja" : "risico.fee.nee"); };
        s.c_AOVEenmaligeBemFee = aPolis.EenmaligeBemFee.getValue();
        s.AOVEenmaligeBemFeeJaNee = jaNee(aPolis.EenmaligeBemFee.getValue());
        s.AOVTermijnenEenmaligeBemFee = aPolis.TermijnenEenmaligeBemFee.getValue();
        s.c_AOVDoorlopendeBemFee = aPolis.DoorlopendeBemFee.getValue();
        s.AOVDoorlopendeBemFeeJaNee = jaNee(aPolis.DoorlopendeBemFee.getValue());
    }
    if (soort.roker != RvRokerT::Geen) {
        const bool vakjes = soort.roker == RvRokerT::Vakjes;
        const auto roker = [vakjes](bool aRoker) {
            if (vakjes)
                return rvTekst(aRoker ? "risico.roker.vakjes.ja" : "risico.roker.vakjes.nee");
            return rvTekst(aRoker ? "risico.roker.woord.ja" : "risico.roker.woord.nee");
        };
        s.RokerTextClient = roker(client.Roker.getValue());
        s.RokerTextPartner = roker(partner.Roker.getValue());
    }

    rvBestaandePolissen(s, situatie);

    SchrijfWeigeringEnUitsluiting(s, item);
    s.ZLtariefcode = uit.uitvoerTariefcode;

    // Verzekerden: 0 client, 1 partner, 2 both.
    const int verzekerden = aPolis.Verzekerden.getValue();
    const bool beiden = verzekerden == 2;
    const bool voorPartner = verzekerden == 1;
    QString naam1;
    QString naam2;
    if (verzekerden == 0 || beiden) {
        s.d_datumInDienstClient = rvInDienst(situatie, true);
        s.Clientnaam = client.getVolledigeNaam();
        naam1 = s.Clientnaam;
        if (beiden)
            naam2 = partner.getVolledigeNaam();
    } else {
        s.d_datumInDienstPartner = rvInDienst(situatie, false);
        s.Partnernaam = partner.getVolledigeNaam();
        naam2 = s.Partnernaam;
    }

    const int jaren = aPolis.Looptijd.getValue();
    const int maanden = aPolis.LooptijdInMnd.getValue();
    s.AantalVerzekerden = beiden ? 2 : 1;
    s.Looptijd = jaren * 12 + maanden;
    s.LooptijdPremie = aPolis.LooptijdPremie.getValue() * 12 + aPolis.LooptijdPremieInMnd.getValue();
    s.LooptijdJaar = jaren;
    s.LooptijdPremieJaar = aPolis.LooptijdPremie.getValue();
    s.d_ingangsdatum = start;
    s.d_einddatum = AddMonths(s.Looptijd, start);
    s.d_einddatumpremie = AddMonths(s.LooptijdPremie, start);
    s.ingangsdatumLong = rvLangeDatum(s.d_ingangsdatum);
    s.einddatumLong = rvLangeDatum(s.d_einddatum);
    s.einddatumpremieLong = rvLangeDatum(s.d_einddatumpremie);

    s.Afsluitprovisie = RisicoProvisieTekst(aPolis.Afsluitprovisie.getValue());
    s.Doorlopendeprovisie = RisicoProvisieTekst(aPolis.Doorlopendeprovisie.getValue());

    s.Verzekeringvorm2 = beiden ? aPolis.DekkingPartner.getValue() : QString();
    s.Termijn = aPolis.Termijn.getDisplayName();
    s.PremieSplitsing = true;
    s.bbversie = module->GetVersie();
    s.IsBox3 = true;

    s.c_Premie = soort.tafFees ? uit.uitvoerPremie + aPolis.DoorlopendeBemFee.getValue()
                               : RoundHalfEven(uit.uitvoerPremie, 2);
    s.c_KostenPerTermijn = uit.uitvoerKostenPerTermijn;
    s.c_KostenLooptijd = uit.uitvoerKostenLooptijd;
    if (product == QLatin1String("DELALDP")) {
        const double premie = s.c_Premie;
        s.c_DELAPolisKosten = RisicoDelaPolisKosten(aPolis.Termijn.getValue());
        s.c_Premie = premie - s.c_DELAPolisKosten;
        s.c_DELATotalePolisKosten = premie;
    }

    // The first insured: the partner's cover for a policy on the partner,
    // the module's first-insured amounts in both cases.
    DocVarT &docVar = aGenerator.DocVar();
    const QString dekking1 = voorPartner ? aPolis.DekkingPartner.getValue() : aPolis.DekkingClient.getValue();
    const int type1 = rvDekkingType(*module, dekking1);
    s.Verzekeringvorm1 = dekking1;
    if (type1 >= 0)
        s.VerzekeringvormType1 = type1;
    s.b_Bedrag1 = in.invoerClientBedrag;
    s.Bedrag1ZonderEuroteken = in.invoerClientBedrag;
    s.b_BedragDaaltNaar1 = in.invoerClientBedragDaaltNaar;
    s.Percentage1 = type1 == 2 ? rvAlgemeen(in.invoerClientPercentage) + QStringLiteral(" %") : QString();
    const double daling = RisicoDalingPerJaar(in.invoerClientBedrag, in.invoerClientBedragDaaltNaar, jaren, maanden);
    s.b_BedragDaaltMet1 = daling;
    DocVarPersoonT *eerste = voorPartner ? docVar.PartnerSet() : docVar.ClientSet();
    if (!beiden)
        s.Verzekerden = rvInitialenNaam(eerste);
    s.ClientSet = eerste;

    if (beiden) {
        const int type2 = rvDekkingType(*module, aPolis.DekkingPartner.getValue());
        if (type2 >= 0)
            s.VerzekeringvormType2 = type2;
        s.b_Bedrag2 = in.invoerPartnerBedrag;
        s.Bedrag2ZonderEuroteken = in.invoerPartnerBedrag;
        s.b_BedragDaaltNaar2 = in.invoerPartnerBedragDaaltNaar;
        s.Percentage2 = type2 == 2 ? rvAlgemeen(in.invoerPartnerPercentage) + QStringLiteral(" %") : QString();
        s.b_BedragDaaltMet2 =
            RisicoDalingPerJaar(in.invoerPartnerBedrag, in.invoerPartnerBedragDaaltNaar, jaren, maanden);
        s.Verzekerden = rvInitialenNaam(docVar.ClientSet()) + QStringLiteral(" of ") +
                        rvInitialenNaam(docVar.PartnerSet());
        s.PartnerSet = docVar.PartnerSet();
        s.PremievrijstellingAOPartner = aPolis.VrijAOPartner.getValue();
        s.BeroepsklassePartner = aPolis.BeroepklasPartner.getDisplayName();
    }

    s.PremieVrijAOMeeverzekerd = aPolis.VrijAOClient.getValue() || aPolis.VrijAOPartner.getValue();
    if (!voorPartner && verzekerden >= 0 && verzekerden <= 2) {
        const int typeClient = rvDekkingType(*module, aPolis.DekkingClient.getValue());
        if (typeClient >= 0 && typeClient <= 2) {
            const char *sleutels[] = {"risico.ovr.0", "risico.ovr.1", "risico.ovr.2"};
            s.RisicoAegonOVRTekst = rvTekst(sleutels[typeClient],
                                            {{"dekking", aPolis.DekkingClient.getValue()},
                                             {"bedrag", rvBedrag(in.invoerClientBedrag)},
                                             {"daaltnaar", rvBedrag(in.invoerClientBedragDaaltNaar)},
                                             {"percentage", rvAlgemeen(in.invoerClientPercentage)}});
        }
    }
    s.PremievrijstellingAOClient = aPolis.VrijAOClient.getValue();
    s.BeroepsklasseClient = aPolis.BeroepklasClient.getDisplayName();

    s.AegonVerzKapTekst1.clear();
    if (verzekerden >= 0 && verzekerden <= 2) {
        const QString deel = beiden ? naam1 + QStringLiteral(" of ") + naam2 : (voorPartner ? naam2 : naam1);
        const double rente = aLeningdeel != nullptr ? aLeningdeel->Rente.getValue() : in.invoerClientPercentage;
        s.AegonVerzKapTekst1 = rvAegonKapitaalTekst(dekking1, rvBedrag(in.invoerClientBedrag), rvBedrag(daling),
                                                    deel, s.einddatumLong, rente);
    }
    s.AEGONPremieTekst1 = rvTekst("risico.premie", {{"premie", FormatBedragCenten(true, true, false, uit.uitvoerPremie)},
                                                    {"termijn", s.Termijn.toLower()},
                                                    {"ingang", s.ingangsdatumLong},
                                                    {"eind", s.einddatumpremieLong}});

    const PolisProvisieT provisie = aProvisie ? aProvisie(product) : PolisProvisieT{};
    s.AEGONproductcode = RisicoAegonProductcode(provisie.basis, provisie.doorlopend);
    if (product == QLatin1String("REALHYPRIS")) {
        s.Afsluitprovisie = rvTekst(provisie.basis == QLatin1String("ja") ? "risico.realprovisie.geen"
                                                                          : "risico.realprovisie.volledig");
    } else if (product == QLatin1String("KBORV") || product == QLatin1String("KBORVXPV")) {
        const QString basis = provisie.basis.trimmed();
        if (basis.compare(QLatin1String("Afsluitprovisie"), Qt::CaseInsensitive) == 0) {
            s.Afsluitprovisie = rvTekst("risico.kbprovisie.afsluit");
        } else if (basis.compare(QLatin1String("Doorloopprovisie"), Qt::CaseInsensitive) == 0) {
            // A running part that is not a number counts as none.
            bool getal = false;
            const double doorlopend = QString(provisie.doorlopend).replace(QLatin1Char(','), QLatin1Char('.'))
                                          .trimmed().toDouble(&getal);
            s.Afsluitprovisie = getal && doorlopend > 0
                                    ? rvTekst("risico.kbprovisie.doorloop", {{"doorlopend", provisie.doorlopend}})
                                    : rvTekst("risico.kbprovisie.netto");
        }
    }
    s.IsNietVerpand = aPolis.BestaandePolisNietVerpand.getValue();
}
