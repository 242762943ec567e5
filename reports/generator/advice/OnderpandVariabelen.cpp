#include "reports/generator/advice/OnderpandVariabelen.h"

#include "calculation/maximum/Executiewaarde.h"
#include "core/model/ModelFields.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelUitgaven.h"
#include "model/WoningOZB.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <cmath>

namespace {

bool onderpandDatumGezet(const DataDateFieldT &aDatum)
{
    return !aDatum.isNull() && aDatum.getValue() != 0.0;
}

// The values after renovation of a change of the mortgage; the three
// financing objects of a change carry the same fields.
struct NaVerbouwT
{
    double EW = 0.0;
    double VVW = 0.0;
    double WOZ = 0.0;
};

template <class FinancieringT> NaVerbouwT naVerbouwVan(const FinancieringT &aFinanciering)
{
    return {aFinanciering.EWWaardeNaVerbouwing.getValue(), aFinanciering.VOVWaardeNaVerbouwing.getValue(),
            aFinanciering.WOZWaardeNaVerbouwing.getValue()};
}

void schrijfNaVerbouw(DocVarT &v, const NaVerbouwT &n)
{
    v.b_OnderpandEWnaVerbouw = n.EW;
    v.b_OnderpandVVWnaVerbouw = n.VVW;
    v.OnderpandVVWnaVerbouwZonderEuroteken = n.VVW;
    v.b_OnderpandWOZnaVerbouw = n.WOZ;
    v.HeeftOnderpandEWnaVerbouw = n.EW > 0.0;
    v.HeeftOnderpandVVWnaVerbouw = n.VVW > 0.0;
    v.HeeftOnderpandWOZnaVerbouw = n.WOZ > 0.0;
}

// The ground lease of a home: the current dwelling or the bought home carry
// the same fields. Answers the ground-lease flag.
template <class WoningT> bool schrijfErfpacht(DocVarT &v, const WoningT &aWoning)
{
    v.d_ErfpachtAfgekochtTot = aWoning.ErfpachtAfgekochtTot.getValue();
    v.ErfpachtAfgekochtJaNee = onderpandDatumGezet(aWoning.ErfpachtAfgekochtTot);
    v.b_ErfpachtCanon = aWoning.Erfpachtcanon.getValue();
    v.ErfpachtCanonZonderEuroteken = v.b_ErfpachtCanon;
    v.ErfpachtEindDatumJaNee = onderpandDatumGezet(aWoning.Erfpachteinddatum);
    v.d_ErfpachtEinddatum = aWoning.Erfpachteinddatum.getValue();
    return aWoning.Erfpacht.getValue();
}

QString onderpandBouwjaar(int aBouwjaar)
{
    return aBouwjaar >= 1 ? QString::number(aBouwjaar) : QString();
}

// The current home is the collateral. Answers the ground-lease flag.
bool vulHuidigOnderpand(DocVarT &v, const HuidigeSituatieFieldT &aSituatie, const HypotheekBerekeningItemDataT *anItem,
                        const HuishoudenStandT &s)
{
    const PersoonsGegevensFieldT &client = aSituatie.getHuidigeSituatie().AlgemeneGegevens.getClientGegevens();
    v.OnderpandAdres = client.getAdresregel();
    v.OnderpandPostcode = client.Postcode.getValue();
    v.OnderpandWoonplaats = client.Plaats.getValue();
    v.OnderpandBouwjaar.clear();

    const HSKoopFieldT &koop = aSituatie.getHuidigeWoonsituatie().Koop;
    v.b_OnderpandEW = koop.Executiewaarde.getValue();
    v.OnderpandEWZonderEuroteken = v.b_OnderpandEW;
    v.b_OnderpandVVW = koop.VVW.getValue();
    v.OnderpandVVWZonderEuroteken = v.b_OnderpandVVW;
    v.b_OnderpandWOZ = koop.WOZwaarde.getValue();
    v.b_OnderpandOZB = OZBPerJaar(koop);
    v.OnderpandSoort = koop.SoortWoning.getDisplayName();
    v.OnderpandVerhuurType = koop.HOVerhuurType.getDisplayName();
    v.b_ServiceKosten = koop.ServiceKosten.getValue();

    if (anItem) {
        if (s.TweedeHypotheek)
            schrijfNaVerbouw(v, naVerbouwVan(anItem->TweedeHypotheek.getTweedeHypotheek()));
        if (s.Verhogen)
            schrijfNaVerbouw(v, naVerbouwVan(anItem->Verhogen.getVerhogen()));
        if (s.Oversluiten)
            schrijfNaVerbouw(v, naVerbouwVan(anItem->Oversluiten.getOversluiten()));
    }
    return schrijfErfpacht(v, koop);
}

// A document can be made where the program's lender rules are not installed
// (a test, a batch run); a new build then still shows the forced-sale value
// the lender's rule (or, without one, the general new-build share) gives,
// never the empty stored field.
double onderpandDocumentExecutiewaarde(bool aBereken, int aMaatschappij, bool aTaxatieRapport, double aMarktwaarde,
                                       double aMeerwerk, double aRenteverlies, double aVerbouwing, double aKosten,
                                       double aTaxatieWaarde, double aVolumeMeerwerk)
{
    return BerekenExecutiewaarde(aBereken, aMaatschappij, aTaxatieRapport, aMarktwaarde, aMeerwerk, aRenteverlies,
                                 aVerbouwing, aKosten, aTaxatieWaarde, aVolumeMeerwerk);
}

// The bought home is the collateral. Answers the ground-lease flag.
bool vulAankoopOnderpand(ReportGeneratorT &aGenerator, const OnderpandItemDataT &o,
                         const HypotheekBerekeningItemDataT &anItem, const HuishoudenStandT &s)
{
    DocVarT &v = aGenerator.DocVar();
    const QString adres = o.getAdresregel();
    v.OnderpandAdres = s.Nieuwbouw ? NieuwbouwOnderpandAdres(adres, o.BouwPlanNr.getValue(), o.SituatieNr.getValue())
                                   : adres;
    v.OnderpandPostcode = o.Postcode.getValue();
    v.OnderpandWoonplaats = o.Plaats.getValue();
    v.OnderpandBouwjaar = onderpandBouwjaar(o.Bouwjaar.getValue());
    const HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    v.b_OnderpandVVW = anItem.getMarktwaarde(situatie);
    v.OnderpandVVWZonderEuroteken = v.b_OnderpandVVW;
    v.b_OnderpandWOZ = o.WOZwaarde.getValue();
    v.b_OnderpandOZB = OZBPerJaar(o);
    v.OnderpandSoort = o.SoortWoning.getDisplayName();
    v.OnderpandVerhuurType = o.HOVerhuurType.getDisplayName();
    v.b_Bankgarantie = o.Bankgarantiebedrag.getValue();

    v.b_OnderpandEW = DocumentExecutiewaarde(anItem, situatie, v.GeldverstrekkerID);
    v.OnderpandEWZonderEuroteken = v.b_OnderpandEW;

    v.BankgarantieGewenst = o.Bankgarantie.getValue();
    v.b_ServiceKosten = o.ServiceKosten.getValue();
    v.HeeftTaxatierapport = o.TaxatieRapportAanwezig.getValue();
    if (o.Bankgarantie.getValue()) {
        v.b_KostenBankgarantie = KostenBankgarantie(o.Bankgarantiebedrag.getValue());
        v.b_EDCBankgarantieProvisie = EDCBankgarantieProvisie(o.Bankgarantiebedrag.getValue());
    }
    if (aGenerator.Heeft(QStringLiteral("docvarEDCbankgarantie")))
        aGenerator.Meldingen().Waarschuwing(GeneratorTekst(QStringLiteral("OwBankgarantieOpdracht")));

    const bool erfpacht = schrijfErfpacht(v, o);
    v.OnderpandEnergieLabel = o.EnergieLabel.getDisplayName();
    if (s.BestaandeBouw)
        schrijfNaVerbouw(v, naVerbouwVan(anItem.AankoopBestaandeBouw.getBestaandeBouw()));
    if (s.Nieuwbouw) {
        v.OnderpandBouwnummer = o.BouwPlanNr.getValue();
        v.OnderpandSituatienummer = o.SituatieNr.getValue();
        v.d_OnderpandOpleverdatum = o.Opleverdatum.getValue();
        v.OnderpandGIWGarantie = o.GIWGarantie.getValue();
    }
    return erfpacht;
}

void vulRestschuldWaarschuwing(DocVarT &v, const OnderpandItemDataT &o, const HypotheekBerekeningItemDataT &anItem,
                               const HuishoudenStandT &s)
{
    v.WaarschuwingMogelijkeRestSchuld.clear();
    const double hypotheek = anItem.getHypotheekbedrag();
    bool boven = false;
    if (s.BestaandeBouw)
        boven = BovenGrens(hypotheek, o.VVW.getValue()) || BovenGrens(hypotheek, o.WOZwaarde.getValue());
    else if (s.Nieuwbouw) {
        const NieuwbouwDataT &n = anItem.AankoopNieuwbouw.getNieuwbouw();
        boven = BovenGrens(hypotheek, NieuwbouwRestschuldGrens(n.Aanneemsom.getValue(), n.Meerwerk.getValue(),
                                                               n.VolumeMeerwerk.getValue()));
    } else if (s.TweedeHypotheek || s.Verhogen || s.Oversluiten)
        boven = BovenGrens(hypotheek, v.b_OnderpandVVWnaVerbouw) || BovenGrens(hypotheek, v.b_OnderpandWOZnaVerbouw);
    if (boven)
        v.WaarschuwingMogelijkeRestSchuld = GeneratorTekst(QStringLiteral("OwMogelijkeRestschuld"));
}

void vulHuishoudenWoning(DocVarT &v, const HSKoopFieldT &k)
{
    v.HuidigeWoningTaxatieAanwezig = k.TaxatieRapportAanwezig.getValue();
    v.d_HuidigeWoningTaxatieDatum = k.Taxatiedatum.getValue();
    v.HuidigeWoningHeeftErfpacht = k.Erfpacht.getValue();
    v.b_HuidigeWoningErfachtCanon = k.Erfpachtcanon.getValue();
    v.d_HuidigeWoningErfpachtAfgekochtDatum = k.ErfpachtAfgekochtTot.getValue();
    v.HuidigeWoningErfpachtAfgekochtDatumJaNee = onderpandDatumGezet(k.ErfpachtAfgekochtTot);
    v.d_HuidigeWoningErfpachtEindDatum = k.Erfpachteinddatum.getValue();
    v.HuidigeWoningErfpachtEindDatumJaNee = onderpandDatumGezet(k.Erfpachteinddatum);
    v.b_HuidigeWoningWOZWaarde = k.WOZwaarde.getValue();
    v.HuidigeWoningWOZOphoging = k.OphogingWOZ.getValue();
    v.b_HuidigeWoningOZBWaarde = OZBPerJaar(k);
    v.HuidigeWoningBouwjaar = k.Bouwjaar.getValue();
    v.HuidigeWoningSoort = k.SoortWoning.getDisplayName();
    v.b_HuidigeWoningServicekosten = k.ServiceKosten.getValue();
    v.d_HuidigeWoningEindDatumOntbVwd = k.EinddatumOntbVwd.getValue();
    v.HuidigeWoningPercVervreemdingsSaldoClient = k.EigendomsPercentageClient.getValue();
    v.HuidigeWoningPercVervreemdingsSaldoPartner = 100.0 - k.EigendomsPercentageClient.getValue();
}

// The variables of one person's own current dwelling; client and partner
// differ only in the names, so each is a row of members.
struct EigenWoningVeldenT
{
    double DocVarT::*Huur;
    QString DocVarT::*Soort;
    QString DocVarT::*Bouwjaar;
    QString DocVarT::*PercClient;
    QString DocVarT::*PercPartner;
    double DocVarT::*Marktwaarde;
    double DocVarT::*MarktwaardeZonderEuroteken;
    double DocVarT::*Executiewaarde;
    double DocVarT::*WOZ;
    QString DocVarT::*OphogingWOZ;
    double DocVarT::*OZB;
    double DocVarT::*ServiceKosten;
    bool DocVarT::*HeeftErfpacht;
    double DocVarT::*Erfpachtcanon;
    double DocVarT::*ErfpachtcanonZonderEuroteken;
    bool DocVarT::*AfgekochtJaNee;
    double DocVarT::*AfgekochtTot;
    bool DocVarT::*EindDatumJaNee;
    double DocVarT::*EindDatum;
    bool TerugvalPercentages; // the client's: "100" and "0" when unreadable
};

const EigenWoningVeldenT kClientWoning{
    &DocVarT::b_ClientHuur, &DocVarT::ClientHuidigeWoningSoort, &DocVarT::ClientWoningBouwjaar,
    &DocVarT::ClientEigenDomPercClient, &DocVarT::ClientEigenDomPercPartner, &DocVarT::b_ClientMartktwaarde,
    &DocVarT::ClientMartktwaardeZonderEuroteken, &DocVarT::b_ClientExecutieWaarde, &DocVarT::b_ClientWOZ,
    &DocVarT::ClientOphogingWOZ, &DocVarT::b_ClientOZB, &DocVarT::b_ClientServiceKosten,
    &DocVarT::ClientHeeftErfpacht, &DocVarT::b_ClientErfpachtcanon, &DocVarT::ClientErfpachtcanonZonderEuroteken,
    &DocVarT::ClientErfpachtAfgekochtJaNee, &DocVarT::ClientErfpachtAfgekochtTot,
    &DocVarT::ClientErfpachtEindDatumJaNee, &DocVarT::ClientErfpachtEindDatum, true};

const EigenWoningVeldenT kPartnerWoning{
    &DocVarT::b_PartnerHuur, &DocVarT::PartnerHuidigeWoningSoort, &DocVarT::PartnerWoningBouwjaar,
    &DocVarT::PartnerEigenDomPercClient, &DocVarT::PartnerEigenDomPercPartner, &DocVarT::b_PartnerMartktwaarde,
    &DocVarT::PartnerMartktwaardeZonderEuroteken, &DocVarT::b_PartnerExecutieWaarde, &DocVarT::b_PartnerWOZ,
    &DocVarT::PartnerOphogingWOZ, &DocVarT::b_PartnerOZB, &DocVarT::b_PartnerServiceKosten,
    &DocVarT::PartnerHeeftErfpacht, &DocVarT::b_PartnerErfpachtcanon, &DocVarT::PartnerErfpachtcanonZonderEuroteken,
    &DocVarT::PartnerErfpachtAfgekochtJaNee, &DocVarT::PartnerErfpachtAfgekochtTot,
    &DocVarT::PartnerErfpachtEindDatumJaNee, &DocVarT::PartnerErfpachtEindDatum, false};

QString afgerondPercentage(double aWaarde)
{
    return QString::number(static_cast<long long>(std::nearbyint(aWaarde))) + QStringLiteral(" %");
}

void vulEigenWoning(DocVarT &v, const EigenWoningVeldenT &f, const HuidigeWoonsituatieFieldT &aWoning, bool aKoop)
{
    if (!aKoop) {
        v.*f.Huur = aWoning.Huur.Huur.getValue();
        (v.*f.Soort).clear();
        (v.*f.Bouwjaar).clear();
        (v.*f.PercClient).clear();
        (v.*f.PercPartner).clear();
        (v.*f.OphogingWOZ).clear();
        v.*f.HeeftErfpacht = false;
        v.*f.AfgekochtJaNee = false;
        v.*f.EindDatumJaNee = false;
        return;
    }
    const HSKoopFieldT &k = aWoning.Koop;
    v.*f.Soort = k.SoortWoning.getDisplayName();
    v.*f.Bouwjaar = onderpandBouwjaar(k.Bouwjaar.getValue());
    if (f.TerugvalPercentages) {
        v.*f.PercClient = EigendomsPercentageTekst(k.EigendomsPercentageClient, QStringLiteral("100"));
        v.*f.PercPartner = EigendomsPercentageTekst(k.EigendomsPercentagePartner, QStringLiteral("0"));
    } else {
        v.*f.PercClient = afgerondPercentage(k.EigendomsPercentageClient.getValue());
        v.*f.PercPartner = afgerondPercentage(k.EigendomsPercentagePartner.getValue());
    }
    v.*f.Marktwaarde = k.VVW.getValue();
    v.*f.MarktwaardeZonderEuroteken = k.VVW.getValue();
    v.*f.Executiewaarde = k.Executiewaarde.getValue();
    v.*f.WOZ = k.WOZwaarde.getValue();
    if (k.OphogingWOZ.getValue() > 0.0)
        v.*f.OphogingWOZ = afgerondPercentage(k.OphogingWOZ.getValue());
    v.*f.OZB = OZBPerJaar(k);
    v.*f.ServiceKosten = k.ServiceKosten.getValue();
    v.*f.HeeftErfpacht = k.Erfpacht.getValue();
    v.*f.Erfpachtcanon = k.Erfpachtcanon.getValue();
    v.*f.ErfpachtcanonZonderEuroteken = k.Erfpachtcanon.getValue();
    v.*f.AfgekochtJaNee = onderpandDatumGezet(k.ErfpachtAfgekochtTot);
    v.*f.AfgekochtTot = k.ErfpachtAfgekochtTot.getValue();
    v.*f.EindDatumJaNee = onderpandDatumGezet(k.Erfpachteinddatum);
    v.*f.EindDatum = k.Erfpachteinddatum.getValue();
}

// The own-home reserve brought into the calculation, from its financing
// object: the last kind that applies wins.
double ingebrachteReserve(const HypotheekBerekeningItemDataT *anItem, const HuishoudenStandT &s, bool aPartner)
{
    double reserve = 0.0;
    if (!anItem)
        return reserve;
    auto van = [aPartner](const auto &aFinanciering) {
        return (aPartner ? aFinanciering.EigenWoningReservePartner : aFinanciering.EigenWoningReserve).getValue();
    };
    if (s.BestaandeBouw)
        reserve = van(anItem->AankoopBestaandeBouw.getBestaandeBouw());
    if (s.Nieuwbouw)
        reserve = van(anItem->AankoopNieuwbouw.getNieuwbouw());
    if (s.Oversluiten)
        reserve = van(anItem->Oversluiten.getOversluiten());
    if (s.TweedeHypotheek)
        reserve = van(anItem->TweedeHypotheek.getTweedeHypotheek());
    if (s.Verhogen)
        reserve = van(anItem->Verhogen.getVerhogen());
    return reserve;
}

void vulHypotheekverleden(DocVarT &v, HuidigeSituatieFieldT &aSituatie, const HypotheekBerekeningItemDataT *anItem,
                          const HuishoudenStandT &s, bool aHeeftPartner)
{
    auto lees = [](const AnalyseHypotheekverledenDataT &h, bool &aVlag) {
        const int antwoord = h.HeeftHypotheekverleden.getValue();
        if (antwoord == 1)
            aVlag = true;
        else if (antwoord == 2)
            aVlag = false;
    };
    const AnalyseHypotheekverledenDataT &client = aSituatie.getHypVerledenClient().getAnalyseHypotheekverleden();
    const AnalyseHypotheekverledenDataT &partner = aSituatie.getHypVerledenPartner().getAnalyseHypotheekverleden();
    lees(client, v.HypotheekverledenEigenwoningSchuldClient);
    if (aHeeftPartner)
        lees(partner, v.HypotheekverledenEigenwoningSchuldPartner);
    const bool c = v.HypotheekverledenEigenwoningSchuldClient;
    const bool p = aHeeftPartner && v.HypotheekverledenEigenwoningSchuldPartner;
    v.HeeftHypotheekverledenEigenwoningSchuld = c || p;
    v.HeeftEenVanBeideHypotheekverledenEigenwoningSchuld = aHeeftPartner && (c != p);
    if (v.HeeftHypotheekverledenEigenwoningSchuld)
        v.HypotheekverledenEigenwoningSchuldTekst1 = HypotheekverledenTekst(c);
    if (c) {
        v.b_EigenwoningreserveVoorVerkoopHuidigeWoningClient = client.Eigenwoningreserve.getValue();
        v.b_EigenwoningreserveHuidigeWoningClient = client.Eigenwoningreserve.getValue();
        v.b_EigenwoningreserveIngebrachtClient = ingebrachteReserve(anItem, s, false);
    }
    if (p) {
        v.b_EigenwoningreserveVoorVerkoopHuidigeWoningPartner = partner.Eigenwoningreserve.getValue();
        v.b_EigenwoningreserveIngebrachtPartner = ingebrachteReserve(anItem, s, true);
    }
}

} // namespace

double DocumentExecutiewaarde(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie,
                              int aGeldverstrekker)
{
    return anItem.getExecutiewaardeOnderpand(aSituatie, aGeldverstrekker, onderpandDocumentExecutiewaarde);
}

double KostenBankgarantie(double aGarantiebedrag)
{
    return std::max(200.0, aGarantiebedrag / 100.0);
}

double EDCBankgarantieProvisie(double aGarantiebedrag)
{
    return std::max(285.0, aGarantiebedrag / 100.0);
}

QString NieuwbouwOnderpandAdres(const QString &anAdresregel, const QString &aBouwPlanNr, const QString &aSituatieNr)
{
    if (!anAdresregel.trimmed().isEmpty())
        return anAdresregel;
    return GeneratorTekst(QStringLiteral("OwBouwnummerAdres"), {{"plan", aBouwPlanNr}, {"situatie", aSituatieNr}});
}

bool BovenGrens(double aHypotheekbedrag, double aGrens)
{
    return aHypotheekbedrag > aGrens + 0.005;
}

double NieuwbouwRestschuldGrens(double anAanneemsom, double aMeerwerk, double aVolumeMeerwerk)
{
    return (anAanneemsom + aMeerwerk + aVolumeMeerwerk) * 1.03;
}

QString EigendomsPercentageTekst(const DataFloatFieldT &aPercentage, const QString &aTerugval)
{
    const double waarde = aPercentage.getValue();
    if (aPercentage.isNull() || !std::isfinite(waarde) || std::fabs(waarde) > 1e9)
        return aTerugval;
    return QString::number(static_cast<long long>(std::trunc(waarde))) + QStringLiteral(" %");
}

QString HypotheekverledenTekst(bool aDoorClient)
{
    return GeneratorTekst(aDoorClient ? QStringLiteral("OwHypotheekverledenClient")
                                      : QStringLiteral("OwHypotheekverledenPartner")) +
           GeneratorTekst(QStringLiteral("OwHypotheekverleden"));
}

void FillOnderpandVariabelen(ReportGeneratorT &aGenerator)
{
    DocVarT &v = aGenerator.DocVar();
    const HuishoudenStandT &s = aGenerator.Cache().Huishouden;
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    const OnderpandItemDataT &onderpand = situatie.getOnderpandGegevens().getOnderpand().getOnderpandItem();

    const bool aankoop = s.Nieuwbouw || s.BestaandeBouw;
    const bool erfpacht = aankoop && item ? vulAankoopOnderpand(aGenerator, onderpand, *item, s)
                                          : vulHuidigOnderpand(v, situatie, item, s);
    v.HeeftErfpacht = erfpacht;
    v.HeeftErfpachtJN = GeneratorTekst(erfpacht ? QStringLiteral("OwJa") : QStringLiteral("OwNee"));
    if (item)
        vulRestschuldWaarschuwing(v, onderpand, *item, s);
    else
        v.WaarschuwingMogelijkeRestSchuld.clear();

    vulHuishoudenWoning(v, situatie.getHuidigeWoonsituatie().Koop);
    const bool heeftPartner = situatie.getAlgemeneGegevens().heeftPartner();
    vulEigenWoning(v, kClientWoning, situatie.getHuidigeWoonsituatieClient().getHuidigeWoonsituatie(),
                   v.ClientHeeftKoop);
    if (heeftPartner)
        vulEigenWoning(v, kPartnerWoning, situatie.getHuidigeWoonsituatiePartner().getHuidigeWoonsituatie(),
                       v.PartnerHeeftKoop);
    vulHypotheekverleden(v, situatie, item, s, heeftPartner);
    v.HeeftUitgaven = situatie.getUitgavenGegevens().getAnalyseUitgaven().NIBUDkeuze.getValue() != 0;
}
