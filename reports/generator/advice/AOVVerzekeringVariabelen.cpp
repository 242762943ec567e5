#include "reports/generator/advice/AOVVerzekeringVariabelen.h"

#include "analysis/incomeprotection/CardifAovHandler.h"
#include "analysis/incomeprotection/WoonlastenAovHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

using AovSetT = DocVarAOVVerzekeringT;

constexpr auto kAovSamenvattingBladwijzer = "DocVarWoonAOVuitvoerstring";

QString aovTekst(const QString &aSleutel,
                 std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekstenT::Instance().Tekst(aSleutel, someWaarden);
}

QString aovTekst(const char *aSleutel,
                 std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return aovTekst(QString::fromLatin1(aSleutel), someWaarden);
}

// A text of a row that only some products or values have: empty without it.
QString aovRijTekst(const QString &aSleutel)
{
    const GeneratorTekstenT &t = GeneratorTekstenT::Instance();
    return t.Bevat(aSleutel) ? t.Tekst(aSleutel) : QString();
}

QString aovProductTekst(int aProduct, const char *aWat)
{
    return aovRijTekst(QStringLiteral("aov.product.%1.%2").arg(aProduct).arg(QLatin1String(aWat)));
}

// The products by family, and for the Cardif products the handler class
// that reads their commission code.
using AovProvisieLezerT = void (*)(const QString &, double &, double &);
struct AovProductRijT
{
    int product;
    AOVFamilieT familie;
    AovProvisieLezerT provisie = nullptr;
};
constexpr AovProductRijT kAovProducten[] = {
    {2, AOVFamilieT::Cardif, &CardifAovHandlerT::ProvisieUitCode},
    {18, AOVFamilieT::Cardif, &CardifAovHandlerT::ProvisieUitCode},
    {24, AOVFamilieT::Cardif, &Cardif4SNSAovHandlerT::ProvisieUitCode},
    {13, AOVFamilieT::TafMaandlast},
    {14, AOVFamilieT::TafMaandlast},
    {6, AOVFamilieT::TafHypotheek},
    {3, AOVFamilieT::LloydsStijl},
    {4, AOVFamilieT::LloydsStijl},
    {9, AOVFamilieT::LloydsStijl},
    {10, AOVFamilieT::LloydsStijl},
    {23, AOVFamilieT::CallasStijl, &CallasAOVHandlerT::ProvisieUitCode},
    {16, AOVFamilieT::CallasStijl, &CallasAOVHandlerT::ProvisieUitCode},
    {17, AOVFamilieT::CallasStijl, &CallasAOVHandlerT::ProvisieUitCode},
    {20, AOVFamilieT::Jubilee},
    {12, AOVFamilieT::Waerdevol},
};
constexpr AovProductRijT kAovOverigProduct{0, AOVFamilieT::Overig};

const AovProductRijT &aovProduct(int aProduct)
{
    for (const AovProductRijT &r : kAovProducten)
        if (r.product == aProduct)
            return r;
    return kAovOverigProduct;
}

// The discount percentages of the discount choices (values 1 to 10 in steps
// of 2.5 %, 11 to 19 in steps of 5 %).
struct AovKortingT
{
    int waarde;
    double percentage;
};
constexpr AovKortingT kAovKortingen[] = {
    {1, 2.5}, {2, 5},  {3, 7.5}, {4, 10},  {5, 12.5}, {6, 15},  {7, 17.5}, {8, 20},  {9, 22.5},
    {10, 25}, {12, 5}, {13, 10}, {14, 15}, {15, 20},  {16, 25}, {17, 30},  {18, 35}, {19, 40},
};

// The covers of each cover form of the data model.
constexpr AOVDekkingT kAovDekkingen[] = {
    {true, false, false, false}, // 0 AO
    {true, true, false, false},  // 1 AO and WW
    {true, false, true, false},  // 2 AO and EA
    {true, true, true, false},   // 3 AO, WW and EA
    {false, false, true, false}, // 4 EA
    {false, true, false, false}, // 5 WW
    {true, false, false, true},  // 6 AO and survivors
    {true, true, false, true},   // 7 AO, WW and survivors
    {false, true, true, false},  // 8 EA and WW
};

QString aovGeheel(int aGetal)
{
    return QString::number(aGetal);
}

QString aovMaanden(int aJaren)
{
    return aovGeheel(aJaren * 12);
}

// The own-risk term in days (the months as twelfths of a 365-day year,
// truncated) when there is a disability premium or purchase, else "- ".
QString aovEigenRisicoDagen(const AovSetT &s, const AOVDataT &p)
{
    if (s.AOVClientBedragAO > 0)
        return aovGeheel(int(p.EigenRisicoDuur.getValue() / 12.0 * 365.0));
    return aovTekst("aov.geeneigenrisico");
}

// The employment of one person as the forms ask for it.
struct AovDienstverbandT
{
    bool onbepaald = false;
    bool bepaald = false;
    QString einddatum;
    bool zelfstandig = false;
};

AovDienstverbandT aovDienstverband(const AnalyseInkomenFieldT &anInkomen, bool aClient)
{
    AovDienstverbandT d;
    const SpecificatieInkomenFieldT &spec =
        aClient ? anInkomen.getSpecInkomenClient() : anInkomen.getSpecInkomenPartner();
    const InkomenArrayFieldT &lonen =
        aClient ? anInkomen.getLoonInkomensClient() : anInkomen.getLoonInkomensPartner();
    for (int i = 0; i < std::min(3, lonen.getCount()); ++i) {
        if (!spec.getInkLoon(i).getValue())
            continue;
        const InkomenItemDataT &loon = lonen.getItems(i);
        switch (loon.SoortDienstverband.getValue()) {
        case 0: // loondienst fulltime vast
        case 2: // loondienst parttime vast
            d.onbepaald = true;
            break;
        case 1: // fixed term with a declaration of intent
        case 3:
            d.bepaald = true;
            if (loon.ContractEindDatum.getValue() > 0)
                d.einddatum = DateToText(loon.ContractEindDatum.getValue());
            break;
        default:
            break;
        }
    }
    d.zelfstandig = spec.InkomenZelfstandige.getValue();
    return d;
}

void aovZetDienstverband(AovSetT &s, const AovDienstverbandT &d, bool aAlsClient)
{
    if (aAlsClient) {
        s.AOVArbeidsOvereenkomstOnbepaaldeTijdClient = d.onbepaald;
        s.AOVArbeidsOvereenkomstBepaaldeTijdClient = d.bepaald;
        s.AOVArbeidsOvereenkomstBepaaldeTijdEindDatumClient = d.einddatum;
        s.AOVZelfstandigOndernemerClient = d.zelfstandig;
    } else {
        s.AOVArbeidsOvereenkomstOnbepaaldeTijdPartner = d.onbepaald;
        s.AOVArbeidsOvereenkomstBepaaldeTijdPartner = d.bepaald;
        s.AOVArbeidsOvereenkomstBepaaldeTijdEindDatumPartner = d.einddatum;
        s.AOVZelfstandigOndernemerPartner = d.zelfstandig;
    }
}

void aovDienstverbanden(AovSetT &s, HuidigeSituatieFieldT &aSituatie)
{
    s.AOVArbeidsOvereenkomstOnbepaaldeTijdClient = false;
    s.AOVArbeidsOvereenkomstBepaaldeTijdClient = false;
    s.AOVArbeidsOvereenkomstOnbepaaldeTijdPartner = false;
    s.AOVArbeidsOvereenkomstBepaaldeTijdPartner = false;
    s.AOVArbeidsOvereenkomstBepaaldeTijdEindDatumClient.clear();
    s.AOVArbeidsOvereenkomstBepaaldeTijdEindDatumPartner.clear();
    const AnalyseInkomenFieldT &inkomen = aSituatie.getInkomenGegevens();
    if (s.AOVclientverzekerd || s.AOVMetPartner) {
        aovZetDienstverband(s, aovDienstverband(inkomen, true), true);
        if (s.AOVMetPartner)
            aovZetDienstverband(s, aovDienstverband(inkomen, false), false);
    } else {
        // Only the partner is insured: the partner takes the client's places.
        aovZetDienstverband(s, aovDienstverband(inkomen, false), true);
    }
}

// The Lloyds-style split of the insured amount between two insureds.
void aovVerdeelSleutel(AovSetT &s, const AOVDataT &p)
{
    if (p.Verzekerden.getValue() != 2)
        return;
    const int sleutel = p.VerdeelSleutel.getValue();
    s.AOVVerdeelSleutel100_0 = sleutel == 0;
    s.AOVVerdeelSleutel70_30 = sleutel == 1;
    s.AOVVerdeelSleutel50_50 = sleutel == 2;
}

QString aovLloydsDekking(const AOVDataT &p)
{
    return aovTekst(p.Dekking.getValue() != 0 ? "aov.lloyds.dekking.aoww"
                                              : "aov.lloyds.dekking.ao");
}

void aovJubileeTeksten(AovSetT &s, DocVarT &v, const AOVDataT &p)
{
    s.AOVMetPartner = p.Verzekerden.getValue() == 2;
    s.AOVDekking = aovLloydsDekking(p);
    const bool metWW = p.Dekking.getValue() != 0;
    QString rij;
    if (p.PremieTermijn.getValue() == 1)
        rij = QStringLiteral("maand");
    else if (p.Contractduur.getValue() == 5 || p.Contractduur.getValue() == 10)
        rij = aovGeheel(p.Contractduur.getValue());
    if (!rij.isEmpty()) {
        s.AOVLooptijd = aovTekst(QStringLiteral("aov.jubilee.%1.looptijd").arg(rij));
        s.AOVUitkeringsduur = aovTekst(
            QStringLiteral("aov.jubilee.%1.uitkeringsduur.%2").arg(rij, metWW ? "ww" : "ao"));
    }
    v.WoonAOV1Tekst = aovTekst("aov.nvt");
    if (p.Verzekerden.getValue() == 2) {
        const QString verdeel =
            aovRijTekst(QStringLiteral("aov.jubilee.verdeel.%1").arg(p.VerdeelSleutel.getValue()));
        if (!verdeel.isEmpty())
            v.WoonAOV1Tekst = verdeel;
    }
}

QString aovTafEigenRisico(int aMaanden)
{
    return aMaanden == 1 ? aovTekst("aov.taf6.eigenrisico.1")
                         : aovTekst("aov.taf6.eigenrisico", {{"maanden", aovGeheel(aMaanden)}});
}

QString aovTafDekking(int aDekking)
{
    return aovTekst(aDekking == 6 ? "aov.taf6.dekking.nabestaanden" : "aov.taf6.dekking.ww");
}

QString aovBedragCenten(double aBedrag)
{
    return FormatBedragCenten(true, true, false, aBedrag);
}

} // namespace

AOVFamilieT AOVFamilie(int aProduct)
{
    return aovProduct(aProduct).familie;
}

AOVBronT ProgrammaAOVBron()
{
    AOVBronT b;
    b.GeldverstrekkerNaam = [](const QString &anId) -> std::optional<QString> {
        try {
            BlackboxControllerT &c = TMijDB::Instance().Controller();
            const ArrangementBlackboxP arrangement = c.GetArrangement(anId);
            if (!arrangement)
                return std::nullopt;
            if (arrangement->maatschappij)
                return arrangement->maatschappij->Naam;
            return c.GetMaatschappijNaam(arrangement->MaatschappijGUID);
        } catch (const std::exception &) {
            return std::nullopt;
        }
    };
    return b;
}

double AOVKortingPercentage(int aKorting)
{
    for (const AovKortingT &k : kAovKortingen)
        if (k.waarde == aKorting)
            return k.percentage;
    return 0.0;
}

double AOVTafProvisie(double aPremieTotaal, int aPartnerKorting)
{
    const double k = AOVKortingPercentage(aPartnerKorting);
    return RoundHalfEven((15.0 - k) * aPremieTotaal / (100.0 - k), 2);
}

AOVDekkingT AOVDekkingVan(int aDekking)
{
    if (aDekking < 0 || aDekking >= int(std::size(kAovDekkingen)))
        return {};
    return kAovDekkingen[aDekking];
}

TDateTime AOVBegindatum(TDateTime anIngangsdatum)
{
    const TDateTime eerste = FirstDayOfMonth(anIngangsdatum);
    return DateOf(anIngangsdatum) == eerste ? eerste
                                            : FirstDayOfMonth(AddMonths(1, anIngangsdatum));
}

AOVSamenvattingT AOVCallasSamenvatting(const AOVDataT &p)
{
    AOVSamenvattingT s;
    const bool metWW = p.Dekking.getValue() == 1;
    const auto regels = [&](const char *aSoort, auto aVul) {
        QStringList r;
        r << aVul(QStringLiteral("aov.callas.%1.ao").arg(QLatin1String(aSoort)),
                  p.Koopsom.getValue(), p.Premie.getValue());
        if (metWW)
            r << aVul(QStringLiteral("aov.callas.%1.ww").arg(QLatin1String(aSoort)),
                      p.KoopsomWW.getValue(), p.PremieWW.getValue());
        r << aVul(QStringLiteral("aov.callas.%1.totaal").arg(QLatin1String(aSoort)),
                  p.getKoopsomTotaal(), p.getPremieTotaal());
        return r.join(QLatin1Char('\r'));
    };
    // A later case replaces an earlier one.
    if (p.getPremieTotaal() > 0) {
        s.type = 1;
        s.tekst = regels("premie", [](const QString &k, double, double aPremie) {
            return aovTekst(k, {{"bedrag", aovBedragCenten(aPremie)}});
        });
    }
    if (p.getKoopsomTotaal() > 0) {
        s.type = 2;
        s.tekst = regels("koopsom", [](const QString &k, double aKoopsom, double) {
            return aovTekst(k, {{"bedrag", aovBedragCenten(aKoopsom)}});
        });
    }
    if (p.CombinatieBetaling.getValue()) {
        s.type = 3;
        const QString duur = aovGeheel(p.CombinatieKoopsomDuur.getValue());
        s.tekst = regels("combinatie", [&duur](const QString &k, double aKoopsom, double aPremie) {
            return aovTekst(k, {{"koopsom", aovBedragCenten(aKoopsom)},
                                {"duur", duur},
                                {"premie", aovBedragCenten(aPremie)}});
        });
    }
    return s;
}

void FillAOVVerzekeringVariables(ReportGeneratorT &aGenerator, const AOVDataT &p,
                                 const AOVBronT &aBron)
{
    AovSetT *set = aGenerator.DocVar().PrepareAOVVerzekering();
    if (set == nullptr)
        return;
    AovSetT &s = *set;
    DocVarT &v = aGenerator.DocVar();
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    const int product = p.Product.getValue();
    const AovProductRijT &soort = aovProduct(product);
    const AOVFamilieT familie = soort.familie;
    const bool tafMaandlast = familie == AOVFamilieT::TafMaandlast;
    const bool tafGroep = tafMaandlast || familie == AOVFamilieT::TafHypotheek;
    const ProgramFormatT formaat;

    // Combination and advice fees.
    s.AOVcombinatieDuurKoopsom.clear();
    s.AOVcombinatiebetaling = p.CombinatieBetaling.getValue();
    s.c_AOVcombinatiePremie = p.getPremieTotaal();
    if (p.CombinatieBetaling.getValue())
        s.AOVcombinatieDuurKoopsom =
            aovTekst("aov.maanden", {{"aantal", aovGeheel(p.CombinatieKoopsomDuur.getValue())}});
    s.AOVcombinatieType = 0;
    const auto fee = [tafMaandlast](double aFee) {
        if (tafMaandlast)
            return aovTekst(aFee > 0 ? "aov.fee.taf.ja" : "aov.fee.taf.nee");
        return aovTekst(aFee > 0 ? "aov.fee.ja" : "aov.fee.nee");
    };
    s.AOVEenmaligeBemFeeJaNee = fee(p.EenmaligeBemFee.getValue());
    s.c_AOVEenmaligeBemFee = p.EenmaligeBemFee.getValue();
    s.AOVTermijnenEenmaligeBemFee = p.TermijnenEenmaligeBemFee.getValue();
    s.AOVDoorlopendeBemFeeJaNee = fee(p.DoorlopendeBemFee.getValue());
    s.c_AOVDoorlopendeBemFee = p.DoorlopendeBemFee.getValue();

    const TDateTime ingang =
        item != nullptr ? item->getIngangsdatum() : FirstDayOfMonth(AddMonths(1, Today()));
    s.d_AOVBegindatum = AOVBegindatum(ingang);

    const double premieTotaal = p.getPremieTotaal();
    const double koopsomTotaal = p.getKoopsomTotaal();
    const int verzekerden = p.Verzekerden.getValue();
    s.AOVclientverzekerd = verzekerden == 0 || verzekerden == 2;
    const auto gedeeldeBedragen = [&] {
        s.c_AOVKoopsomAO = p.Koopsom.getValue();
        s.c_AOVKoopsomWW = p.KoopsomWW.getValue();
        s.c_AOVKoopsomEA = p.KoopsomEA.getValue();
        s.c_AOVPremieAO = p.Premie.getValue();
        s.c_AOVPremieWW = p.PremieWW.getValue();
        s.c_AOVPremieEA = p.PremieEA.getValue();
        s.AOVClientverzekerdmaandbedragAO =
            s.AOVClientBedragAO > 0 ? p.VerzekerdBedrag.getValue() : 0.0;
        s.AOVClientverzekerdmaandbedragWW =
            s.AOVClientBedragWW > 0 ? p.VerzekerdBedragWW.getValue() : 0.0;
    };

    if (p.PremieTermijn.getValue() != 0) {
        // A premium policy.
        s.AOVVerzekeraar = aovProductTekst(product, "verzekeraar");
        v.HeeftPremieAOV = !p.CombinatieBetaling.getValue();
        v.AOVkoopsom = false;
        s.c_AOVClientBedragTOT = premieTotaal;
        s.c_AOVTotaleKoopsom = koopsomTotaal;
        s.c_AOVTotalePremie = premieTotaal;
        s.AOVHeeftPremie = true;
        s.AOVHeeftKoopsom = p.CombinatieBetaling.getValue();
        s.c_AOVBedragTOT = s.c_AOVClientBedragTOT;
        s.c_AOVClientBedragTOTtaf =
            familie == AOVFamilieT::Jubilee ? s.c_AOVTotalePremie + 12.5 : s.c_AOVBedragTOT + 0.5;
        s.AOVClientBedragAO = p.Premie.getValue();
        s.AOVClientBedragWW = p.PremieWW.getValue();
        s.AOVClientBedragEA = p.PremieEA.getValue();
        s.AOVClientBedragNB = p.PremieNB.getValue();
        gedeeldeBedragen();
        s.c_AOVpremie = s.c_AOVClientBedragTOT;
        if (tafMaandlast)
            s.AOVprovisie = formaat.vast(
                AOVTafProvisie(s.c_AOVClientBedragTOT, p.PartnerKorting.getValue()), 2);
    } else {
        // A single purchase ("Eenmalig"), also when it has premiums besides.
        v.AOVkoopsom = !p.CombinatieBetaling.getValue();
        v.HeeftPremieAOV = false;
        const int dekking = p.Dekking.getValue();
        s.AOVAOENOFWW = dekking == 0 || dekking == 1 || dekking == 2 || dekking == 3 ||
                        dekking == 6 || dekking == 8;
        const PersoonsGegevensFieldT &client = situatie.getAlgemeneGegevens().getClientGegevens();
        const PersoonsGegevensFieldT &partner = situatie.getAlgemeneGegevens().getPartnerGegevens();
        if (verzekerden == 0 || verzekerden == 2) {
            s.AOVVClientNaam = client.getVolledigeNaam();
            s.d_AOVClientGeboortedatum = client.GeboorteDatum.getValue();
            if (verzekerden == 2) {
                s.AOVVPartnerNaam = partner.getVolledigeNaam();
                s.d_AOVPartnerGeboortedatum = partner.GeboorteDatum.getValue();
            }
            s.AOVMetPartner = verzekerden == 2;
        } else if (verzekerden == 1) {
            s.AOVVClientNaam = partner.getVolledigeNaam();
            s.d_AOVClientGeboortedatum = partner.GeboorteDatum.getValue();
            s.AOVMetPartner = false;
        }
        v.AOVkoopsomVerzekeraar = aovProductTekst(product, "koopsomverzekeraar");
        v.AOVkoopsomNaam = aovProductTekst(product, "koopsomnaam");
        v.AOVpremieNaam = v.AOVkoopsomNaam;
        v.AOVpremieVerzekeraar = v.AOVkoopsomVerzekeraar;
        s.b_AOVverzekerdmaandbedrag = p.VerzekerdBedrag.getValue();
        s.b_AOVClientverzekerdmaandbedrag = p.VerzekerdBedrag.getValue();
        s.AOVDekking = p.Variatie.getDisplayName();
        s.AOVVerlengdeUitkeringsduur = p.VerlengdeUitkering.getValue();
        s.AOVExtraPassendeArbeid = p.ExtraPassendeArbeid.getValue();
        s.c_AOVBedragTOT = koopsomTotaal;
        s.c_AOVTotaleKoopsom = koopsomTotaal;
        s.c_AOVTotalePremie = premieTotaal;
        s.AOVHeeftPremie = p.CombinatieBetaling.getValue();
        s.AOVHeeftKoopsom = true;
        s.c_AOVClientBedragTOT = s.c_AOVBedragTOT;
        s.c_AOVClientBedragTOTtaf =
            familie == AOVFamilieT::Jubilee ? s.c_AOVTotaleKoopsom + 12.5 : s.c_AOVBedragTOT + 18.0;
        s.AOVClientBedragAO = p.Koopsom.getValue();
        s.AOVClientBedragWW = p.KoopsomWW.getValue();
        s.AOVClientBedragEA = p.KoopsomEA.getValue();
        s.AOVClientBedragNB = p.KoopsomNB.getValue();
        gedeeldeBedragen();
        v.b_AOVkoopsombedrag = s.c_AOVBedragTOT;
        s.c_AOVkoopsomBedrag = s.c_AOVBedragTOT;
        if (tafMaandlast)
            s.AOVprovisie = formaat.vast(0.0, 2);
    }

    s.AOVDekkingPsychischeKlachten = p.DekkingPsychischeKlachten.getValue();

    if (familie == AOVFamilieT::Cardif) {
        s.AOVLooptijdAO =
            s.AOVClientBedragAO > 0 ? aovMaanden(p.Contractduur.getValue()) : QStringLiteral("0");
        s.AOVLooptijdWW =
            s.AOVClientBedragWW > 0 ? aovMaanden(p.ContractduurWW.getValue()) : QStringLiteral("0");
        s.AOVUitkeringvariant = p.UitkeringType.getDisplayName();
        s.AOVKeuringVaststelling = p.KeuringType.getDisplayName();
        s.AOVprovisie = p.Provisie.getValue();
        double afsluit = 0.0;
        double doorlopend = 0.0;
        soort.provisie(p.Provisie.getValue(), afsluit, doorlopend);
        s.AOVcardifafprov = FormatBedrag(true, true, false, afsluit);
        s.AOVcardifafprovCO = FormatBedrag(true, true, false, afsluit + 150.0);
        s.AOVcardifdlprov = FormatBedragCenten(true, true, false, doorlopend);
        s.AOVCardifMaxLooptijdMaanden = aovMaanden(std::max(
            {p.Contractduur.getValue(), p.ContractduurWW.getValue(), p.ContractduurEA.getValue()}));
    }

    if (familie == AOVFamilieT::Waerdevol) {
        s.AOVuitkeringsgrens =
            aovTekst(p.VolledigeUitkering.getValue() ? "aov.waerdevol.grens.volledig"
                                                     : "aov.waerdevol.grens.naarrato");
        s.AOVdekking15_35 = aovTekst(p.AOdekking15_35.getValue() ? "aov.waerdevol.dekking1535.ja"
                                                                 : "aov.waerdevol.dekking1535.nee");
    }

    if (tafMaandlast) {
        s.d_AOVEinddatum = AddMonths(p.Contractduur.getValue() * 12, s.d_AOVBegindatum);
        s.AOVberoepklasse = p.Beroepsklasse.getDisplayName();
        s.AOVUitkeringsduur = p.UitkeringsduurAOEnum.getDisplayName();
        s.AOVUitkeringsduurNB = p.UitkeringsduurNBEnum.getDisplayName();
        s.AOVuitkeringsgrens = aovTekst(p.ExtraPassendeArbeid.getValue() ? "aov.taf.grens.extra"
                                                                         : "aov.taf.grens.gewoon");
        s.AOVUitkeringvariant =
            aovTekst(p.Uitkeringshoogte.getValue() != 0 ? "aov.taf.variant.volledig"
                                                        : "aov.taf.variant.naarrato");
        s.AOVcombinatieType = 0;
        if (p.CombinatieBetaling.getValue()) {
            if (ingang >= p.StartdatumPremiePeriode.getValue()) {
                // PartnerLooptijd holds the purchase's share as a whole percentage.
                const double bedrag = p.VerzekerdBedrag.getValue();
                const int deel = p.PartnerLooptijd.getValue();
                s.AOVcombinatieType = 2;
                s.b_AOVcombinatieKoopsomdeel = RoundHalfEven(bedrag * deel) / 100.0;
                s.b_AOVcombinatiePremiedeel = RoundHalfEven(bedrag * (100 - deel)) / 100.0;
            } else {
                s.AOVcombinatieType = 1;
            }
        }
    }

    s.AOVkorting = tafMaandlast ? p.PartnerKorting.getDisplayName() : p.Korting.getDisplayName();

    // The covers, from the cover form's table.
    const AOVDekkingT dekking = AOVDekkingVan(p.Dekking.getValue());
    s.AOVheeftAO = dekking.ao;
    s.AOVheeftWW = dekking.ww;
    s.AOVheeftEA = dekking.ea;
    s.b_AOVverzekerdkapitaalEA = dekking.ea ? p.VerzekerdKapitaalEA.getValue() : 0.0;
    s.AOVLooptijdEA = dekking.ea ? aovMaanden(p.ContractduurEA.getValue()) : QStringLiteral("0");
    s.AOVAftrekkenAO = dekking.ao && p.AOaftrekken.getValue();
    if (dekking.ao)
        s.AOVEigenRisicoTermijn = aovGeheel(p.EigenRisicoDuur.getValue());

    const QString premieTermijn = p.PremieTermijn.getDisplayName().toLower();
    const QString perTermijn = aovTekst("aov.termijn.per", {{"termijn", premieTermijn}});
    const int contractduur = p.Contractduur.getValue();
    const QString contractJaren = aovTekst("aov.jaar", {{"aantal", aovGeheel(contractduur)}});
    if (koopsomTotaal > 0) {
        if (tafMaandlast)
            s.AOVtermijn =
                p.PremieTermijn.getValue() == 0 ? aovTekst("aov.termijn.eenmalig") : perTermijn;
        else
            s.AOVtermijn = aovTekst("aov.termijn.koopsom");
        s.AOVcontactduur = tafMaandlast ? contractJaren : aovMaanden(contractduur);
        s.AOVcontractduurJaar = contractduur;
        v.AOVpremiebasis = false;
        if (familie == AOVFamilieT::LloydsStijl) {
            aovVerdeelSleutel(s, p);
            const QString rij = QStringLiteral("aov.lloyds.%1.").arg(contractduur);
            if (GeneratorTekstenT::Instance().Bevat(rij + QStringLiteral("looptijd"))) {
                s.AOVLooptijd = aovTekst(rij + QStringLiteral("looptijd"));
                s.AOVUitkeringsduur = aovTekst(rij + QStringLiteral("uitkeringsduur"));
            }
        } else if (familie == AOVFamilieT::Jubilee) {
            aovJubileeTeksten(s, v, p);
        } else if (familie == AOVFamilieT::Cardif) {
            s.AOVIsVerpand = p.Verpand.getValue();
            if (s.AOVIsVerpand && item != nullptr && aBron.GeldverstrekkerNaam)
                if (const std::optional<QString> naam =
                        aBron.GeldverstrekkerNaam(item->ArrangementId.getValue()))
                    s.AOVVerpandAan = *naam;
        }
    } else {
        s.AOVtermijn = perTermijn;
        s.AOVcontactduur = contractJaren;
        s.AOVcontractduurJaar = contractduur;
        v.AOVkoopsom = false;
        if (tafGroep) {
            s.AOVLooptijd = aovTekst("aov.taf.looptijd.premie");
            s.AOVUitkeringsduur = p.UitkeringsduurAOEnum.getDisplayName();
            s.AOVUitkeringsduurNB = p.UitkeringsduurNBEnum.getDisplayName();
        } else if (familie == AOVFamilieT::LloydsStijl) {
            s.AOVLooptijd = aovTekst("aov.lloyds.premie.looptijd");
            s.AOVUitkeringsduur = aovTekst("aov.lloyds.premie.uitkeringsduur");
            aovVerdeelSleutel(s, p);
        }
    }

    if (familie == AOVFamilieT::Jubilee)
        s.AOVMetPartner = verzekerden == 2;

    aovDienstverbanden(s, situatie);

    if (tafGroep) {
        s.AOVClaimBeoordeling = p.Claimbeoordeling.getDisplayName();
        if (familie == AOVFamilieT::TafHypotheek) {
            s.AOVDekking = aovTafDekking(p.Dekking.getValue());
            s.AOVEigenRisicoTermijn = aovTafEigenRisico(p.EigenRisicoDuur.getValue());
            if (s.AOVMetPartner) {
                s.AOVPartnerDekking = aovTafDekking(p.PartnerDekking.getValue());
                s.AOVPartnerEigenRisicoTermijn = aovTekst(p.PartnerEigenRisicoDuur.getValue() == 1
                                                              ? "aov.taf6.partnereigenrisico.1"
                                                              : "aov.taf6.partnereigenrisico");
            }
        }
    }

    // The cover texts of the product's family.
    QString samenvatting;
    switch (familie) {
    case AOVFamilieT::LloydsStijl:
        s.AOVDekking = aovLloydsDekking(p);
        s.AOVEigenRisicoTermijn =
            aovTekst(p.EigenRisicoDuur.getValue() == 1 ? "aov.lloyds.eigenrisico.1"
                                                       : "aov.lloyds.eigenrisico");
        break;
    case AOVFamilieT::Jubilee:
        aovJubileeTeksten(s, v, p);
        break;
    case AOVFamilieT::Cardif:
        // A cover form the program does not know leaves the cover empty.
        s.AOVDekking =
            aovRijTekst(QStringLiteral("aov.cardif.dekking.%1").arg(p.Dekking.getValue()));
        s.AOVEigenRisicoTermijn = aovEigenRisicoDagen(s, p);
        s.AOVPartnerEigenRisicoTermijn = aovTekst("aov.geeneigenrisico");
        break;
    case AOVFamilieT::CallasStijl: {
        double afsluit = 0.0;
        double doorlopend = 0.0;
        soort.provisie(p.Provisie.getValue(), afsluit, doorlopend);
        s.c_AOVEenmaligeBemFee = afsluit;
        s.c_AOVDoorlopendeBemFee = doorlopend;
        const AOVSamenvattingT som = AOVCallasSamenvatting(p);
        if (som.type != 0)
            s.AOVcombinatieType = som.type;
        samenvatting = som.tekst;
        s.AOVUitkeringvariant =
            aovTekst(p.VolledigeUitkering.getValue() ? "aov.callas.variant.volledig"
                                                     : "aov.callas.variant.naarrato");
        s.AOVLooptijd = aovMaanden(contractduur);
        s.AOVClaimBeoordeling = p.Claimbeoordeling.getDisplayName();
        s.AOVEigenRisicoTermijn = aovEigenRisicoDagen(s, p);
        break;
    }
    default:
        break;
    }

    s.AOVberoep = p.Beroep.getValue();
    s.AOVberoepklasse = p.Beroepsklasse.getDisplayName();
    s.AOVHoutbewerking = p.HoutBewerking.getValue();
    // As declared: a motorcycle is never inferred from the client's age.
    s.AOVMotor = p.Motorrijden.getValue();
    s.AOVpassendeArbeid = p.PassendeArbeid.getValue();

    // The summary is the document's: placed at its bookmark, never stored
    // in the policy.
    const QString bladwijzer = QString::fromLatin1(kAovSamenvattingBladwijzer);
    if (!samenvatting.isEmpty() && aGenerator.Heeft(bladwijzer))
        aGenerator.Report().SetBookmarkText(bladwijzer, samenvatting);
}
