#include "analysis/generator/HypBerBaseGenerator.h"

#include "analysis/generator/GeneratorRegels.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/model/ModelFields.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// The fixed-rate period of the generated loan parts.
constexpr int kGeneratorRvpMaanden = 120;
constexpr int kGeneratorRvpJaren = 10;
constexpr double kGeneratorNHGFactor = 1.012;
constexpr int kGeneratorAkteLevering = 1;
constexpr int kGeneratorAkteHypotheek = 0;

// Purchase fields a generated calculation starts at zero or false, on both
// kinds of purchase.
const QStringList &generatorNulVelden()
{
    static const QStringList velden = {
        QStringLiteral("OverigeFinancieringskosten"), QStringLiteral("WoonAOVKoopsom"),
        QStringLiteral("SchadeKoopsom"), QStringLiteral("UitvaartKoopsom"), QStringLiteral("KostenBouwDepot"),
        QStringLiteral("BedragAfkoopErfpacht"), QStringLiteral("VerkrijgenInEigendom"),
        QStringLiteral("ING_VPH2_Aflosvrij"), QStringLiteral("ING_VPH2_Rendement"),
        QStringLiteral("ING_VPH2_Fondskeuze"), QStringLiteral("ING_VPH2_LooptijdHypotheek"),
        QStringLiteral("ExtraGeleendVoorBeleggen"), QStringLiteral("ExtraLenenBedragFM"),
        QStringLiteral("ExtraLenenBedragBH"), QStringLiteral("BereidstellingsProvisie"),
        QStringLiteral("EigenWoningReserve"), QStringLiteral("EigenWoningReservePartner"),
        QStringLiteral("EnergieBesparendeVoorzieningen"), QStringLiteral("NHGStortingMeeFin"),
        QStringLiteral("NHGStortingEigenGeld"), QStringLiteral("InlosBox1KredietenClient"),
        QStringLiteral("InlosBox1KredietenPartner"), QStringLiteral("EDRgefinancieerdBox1"),
        QStringLiteral("EDRgefinancieerdBox3")};
    return velden;
}

void generatorZetNul(DataObjectT &anObject, const QStringList &someVelden)
{
    for (const QString &naam : someVelden) {
        auto *veld = dynamic_cast<DataSimpleFieldT *>(anObject.getFieldForPath(naam));
        if (!veld)
            throw std::logic_error(("generator: no field " + naam).toStdString());
        if (dynamic_cast<DataBooleanFieldT *>(veld))
            veld->setValue(DataValueT::fromBoolean(false));
        else if (dynamic_cast<DataStringFieldT *>(veld))
            veld->setValue(DataValueT::fromText(QString()));
        else
            veld->setValue(DataValueT::fromFloat(0.0));
    }
}

// The fee and cost fields both purchases share.
template <class AankoopT>
void generatorVulKosten(AankoopT &anAankoop, const HypotheekBerekeningItemDataT &aBerekening,
                        const GeneratorDienstenT &aDiensten, int aMarktwaarde, int anEigenGeld)
{
    anAankoop.InlosBedragVerplichtingen.setValue(0.0);
    anAankoop.Afsluitprovisie.setValue(0.0);
    anAankoop.AfsluitprovisieBedrag.setValue(aBerekening.Adviesvergoedingen.getTotaalUren(true, 0.0));
    anAankoop.AdviesvergoedingBox3.setValue(aBerekening.Adviesvergoedingen.getTotaalVast(false));
    anAankoop.AfsluitprovisieBedragLeidend.setValue(false);
    anAankoop.NotariskostenLevering.setValue(aDiensten.notariskosten(kGeneratorAkteLevering, aMarktwaarde));
    anAankoop.NotariskostenHypotheek.setValue(aDiensten.notariskosten(kGeneratorAkteHypotheek, aMarktwaarde));
    anAankoop.NIAnotaris.setValue(false);
    anAankoop.EigenGeld.setValue(double(anEigenGeld));
    generatorZetNul(anAankoop, generatorNulVelden());
}

template <class AankoopT>
void generatorZetNHG(AankoopT &anAankoop, bool aNHG)
{
    anAankoop.NHG.setValue(aNHG);
    // The guarantee fee belongs to an NHG loan only.
    if (!aNHG)
        anAankoop.BorgtochtprovisieNHG.setNull();
}

LeningdeelDataT &generatorLeningdeel(HypConstructieItemDataT &aConstructie, int anIndex)
{
    while (aConstructie.LeningDelen.getCount() <= anIndex)
        aConstructie.LeningDelen.addNew();
    return aConstructie.LeningDelen.getObjects(anIndex);
}

// A new loan part of the generator over the term asked: not existing, no
// discount, the fixed period of ten years.
void generatorNieuwDeel(LeningdeelDataT &aDeel, SoortHypotheekT aSoort, double aBedrag, int aLooptijdJaren)
{
    aDeel.Soort.setValue(aSoort);
    aDeel.Looptijd.setValue(aLooptijdJaren);
    aDeel.BedragBox3.setValue(0.0);
    aDeel.BedragBox1.setValue(aBedrag);
    aDeel.RentevastPeriode.setValue(QString::number(kGeneratorRvpMaanden));
    aDeel.Bestaand.setValue(false);
    aDeel.Korting.setValue(0.0);
    aDeel.VerzekeringRente.setValue(0.0);
    aDeel.RenteNa1rvp.setValue(0.0);
    aDeel.DuurRVPMaanden.setValue(kGeneratorRvpMaanden);
}

RisicoPersoonT generatorPersoon(const PersoonsGegevensFieldT &aPersoon)
{
    return RisicoPersoonT{int(aPersoon.Geslacht.getValue()), aPersoon.GeboorteDatum.getValue(),
                          aPersoon.Roker.getValue()};
}

} // namespace

HypBerBaseGeneratorT::HypBerBaseGeneratorT(NewDossierDataT &aDossier, HypotheekBerekeningItemDataT &aBerekening,
                                           GeneratorDienstenT aDiensten)
    : fDossier(aDossier), fBerekening(aBerekening), fDiensten(std::move(aDiensten))
{
}

bool HypBerBaseGeneratorT::GenereerGoedkoopste(int aLooptijdJaren, int anEigenGeld, QString &anArrangementId,
                                               bool aNieuwbouw, int aMarktwaarde)
{
    fFout.clear();
    if (aMarktwaarde <= 0 || aLooptijdJaren < 1) {
        fFout = aMarktwaarde <= 0 ? QStringLiteral("Vul een marktwaarde groter dan nul in.")
                                  : QStringLiteral("Vul een looptijd van minstens 1 jaar in.");
        return false;
    }
    AnalyseOnderpandDataT &onderpanden = fDossier.HuidigeSituatie.getOnderpandGegevens().getAnalyseOnderpand();
    fVorigGekozenVeld = fDossier.getOnderpand();
    fVorigGekozenItem = fVorigGekozenVeld ? nullptr : fDossier.getGekozenOnderpandItem();
    fNieuwOnderpand = nullptr;
    try {
        kopieerVanEersteBerekening();
        OnderpandItemDataT &onderpand = onderpanden.Onderpanden.addNew();
        fNieuwOnderpand = &onderpand;
        onderpand.Executiewaarde.setValue(0.9 * aMarktwaarde);
        onderpand.SoortWoning.setValue(1);
        onderpand.VVW.setValue(double(aMarktwaarde));
        onderpand.Straat.setValue(QStringLiteral("<straat>"));
        onderpand.Plaats.setValue(QStringLiteral("<plaats>"));

        vulAankoop(aNieuwbouw, aMarktwaarde, anEigenGeld);
        fBerekening.Overbrugging.setValue(false);
        fBerekening.Omschrijving.setValue(QStringLiteral("Goedkoopste Hypotheek"));
        fIngangsdatum = GeneratorIngangsdatum(fDiensten.vandaag());
        fBerekening.Ingangsdatum.setValue(fIngangsdatum);
        fBerekening.getScenariosVervolg().LinkedOnderpand.setOnderpandItem(&onderpand);
        fDossier.setGekozenOnderpandItem(&onderpand);
        vulLeningdeel1(aLooptijdJaren, aMarktwaarde, anEigenGeld);

        const double reserve = vulReserveEnRestschuld();
        const int ltv = GeneratorLtvSchatting(anEigenGeld, reserve, aMarktwaarde);
        const double hypotheekbedrag = fBerekening.getHypotheekbedrag();
        const bool nhg = GeneratorMetNHG(hypotheekbedrag, fDiensten.nhgKostengrens(), aMarktwaarde);
        if (aNieuwbouw)
            generatorZetNHG(fBerekening.AankoopNieuwbouw.getNieuwbouw(), nhg);
        else
            generatorZetNHG(fBerekening.AankoopBestaandeBouw.getBestaandeBouw(), nhg);

        fVraag = GeneratorLeningVraagT{nhg, ltv, kGeneratorRvpJaren, hypotheekbedrag};
        const std::optional<GekozenLeningT> lening = fDiensten.zoekLening(fDossier, fBerekening, fVraag);
        if (!lening) {
            fFout = GeenArrangementTekst();
            herstelNaMislukking();
            return false;
        }
        anArrangementId = lening->arrangementId;
        fBerekening.ArrangementId.setValue(lening->arrangementId);
        LeningdeelDataT &deel = generatorLeningdeel(fBerekening.HypotheekConstructie.getHypConstructie(), 0);
        deel.Arrangement.setValue(lening->lenGUID);
        deel.Rente.setValue(lening->rente);
        if (lening->dekkingsbedrag > 0)
            vulRisicoverzekering(aLooptijdJaren, lening->dekkingsbedrag);
        return true;
    } catch (...) {
        herstelNaMislukking();
        throw;
    }
}

bool HypBerBaseGeneratorT::GenereerGoedkoopsteMix(int aLooptijdJaren, int anEigenGeld, QString &anArrangementId,
                                                  bool aNieuwbouw, int aMarktwaarde)
{
    if (!GenereerGoedkoopste(aLooptijdJaren, anEigenGeld, anArrangementId, aNieuwbouw, aMarktwaarde))
        return false;
    LeningdeelDataT &lineair = generatorLeningdeel(fBerekening.HypotheekConstructie.getHypConstructie(), 0);
    MixInvoerT invoer;
    invoer.looptijdJaren = aLooptijdJaren;
    invoer.rente = lineair.Rente.getValue();
    invoer.hypotheekbedrag = fBerekening.getHypotheekbedrag();
    invoer.aftrekPercentage = fDiensten.aftrekPercentage();
    const MixVerhoudingT mix = BepaalMixVerhouding(invoer);
    if (mix.annuiteit != 0)
        PasMixVerhoudingToe(fBerekening, mix, fDiensten.annuiteitProduct(fBerekening.ArrangementId.getValue(), fVraag));
    return true;
}

void PasMixVerhoudingToe(HypotheekBerekeningItemDataT &aBerekening, const MixVerhoudingT &aMix,
                         const GeneratorAnnuiteitProductT &anAnnuiteitProduct)
{
    if (aMix.annuiteit == 0)
        return;
    HypConstructieItemDataT &constructie = aBerekening.HypotheekConstructie.getHypConstructie();
    LeningdeelDataT &lineair = generatorLeningdeel(constructie, 0);
    const double renteLineair = lineair.Rente.getValue();
    const int looptijd = lineair.Looptijd.getValue();
    LeningdeelDataT *annuitair = &lineair;
    if (aMix.lineair != 0) {
        lineair.BedragBox1.setValue(aMix.lineair);
        aBerekening.Omschrijving.setValue(QStringLiteral("Goedkoopste Hypotheek Mix"));
        annuitair = &generatorLeningdeel(constructie, 1);
    }
    generatorNieuwDeel(*annuitair, shAnnuiteitenHypotheek, aMix.annuiteit, looptijd);
    annuitair->Arrangement.setValue(anAnnuiteitProduct.lenGUID);
    // Without a rate of its own the annuity part follows the linear part.
    annuitair->Rente.setValue(anAnnuiteitProduct.rente.value_or(renteLineair));
}

void HypBerBaseGeneratorT::kopieerVanEersteBerekening()
{
    if (fDossier.Scenarios.getCount() <= 1)
        return;
    const HypotheekBerekeningItemDataT &eerste = fDossier.Scenarios.getObjects(0);
    if (&eerste == &fBerekening)
        return;
    for (int i = 0; i < eerste.Adviesvergoedingen.getCount(); ++i)
        fBerekening.Adviesvergoedingen.addCopyOf(&eerste.Adviesvergoedingen.getObjects(i));
    const HypotheekBerekeningVervolgItemDataT &van = eerste.getScenariosVervolg();
    HypotheekBerekeningVervolgItemDataT &naar = fBerekening.getScenariosVervolg();
    naar.AbonnementBedrag.assign(van.AbonnementBedrag);
    naar.OverigeBeheerKostenBedrag.assign(van.OverigeBeheerKostenBedrag);
    naar.AbonnementTermijn.assign(van.AbonnementTermijn);
    naar.OverigeBeheerKostenTermijn.assign(van.OverigeBeheerKostenTermijn);
    naar.AbonnementEinddatum.assign(van.AbonnementEinddatum);
    naar.OverigeBeheerKostenEinddatum.assign(van.OverigeBeheerKostenEinddatum);
    fBerekening.AflVerplClient1.assign(eerste.AflVerplClient1);
    fBerekening.AflVerplClient2.assign(eerste.AflVerplClient2);
    fBerekening.AflVerplPartner1.assign(eerste.AflVerplPartner1);
    fBerekening.AflVerplPartner2.assign(eerste.AflVerplPartner2);
}

void HypBerBaseGeneratorT::vulAankoop(bool aNieuwbouw, int aMarktwaarde, int anEigenGeld)
{
    if (aNieuwbouw) {
        fBerekening.SoortScenario.setValue(ssAankoopNieuwbouw);
        NieuwbouwDataT &nb = fBerekening.AankoopNieuwbouw.getNieuwbouw();
        nb.Aanneemsom.setValue(double(aMarktwaarde));
        generatorVulKosten(nb, fBerekening, fDiensten, aMarktwaarde, anEigenGeld);
        return;
    }
    fBerekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
    BestaandeBouwDataT &bb = fBerekening.AankoopBestaandeBouw.getBestaandeBouw();
    bb.Koopsom.setValue(double(aMarktwaarde));
    generatorVulKosten(bb, fBerekening, fDiensten, aMarktwaarde, anEigenGeld);
    bb.Taxatiekosten.setValue(fDiensten.taxatiekosten(aMarktwaarde));
    bb.WOZWaardeNaVerbouwing.setValue(double(aMarktwaarde));
    bb.OZBWaardeNaVerbouwing.setValue(double(aMarktwaarde));
    bb.EWWaardeNaVerbouwing.setValue(double(aMarktwaarde));
    bb.VOVWaardeNaVerbouwing.setValue(double(aMarktwaarde));
    bb.Overdrachtsbelasting.setValue(fDiensten.overdrachtsbelasting(aMarktwaarde));
}

void HypBerBaseGeneratorT::vulLeningdeel1(int aLooptijdJaren, int aMarktwaarde, int anEigenGeld)
{
    HypConstructieItemDataT &constructie = fBerekening.HypotheekConstructie.getHypConstructie();
    generatorNieuwDeel(generatorLeningdeel(constructie, 0), shLineaireHypotheek, double(aMarktwaarde - anEigenGeld),
                       aLooptijdJaren);
    constructie.Omschrijving.setValue(QStringLiteral("wordt dit ergens getoond?"));
    constructie.Overbrugging.setValue(false);
    constructie.Spaardeel.setValue(0.0);
}

double HypBerBaseGeneratorT::vulReserveEnRestschuld()
{
    const HuidigeSituatieFieldT &huidig = fDossier.HuidigeSituatie;
    // The box computation of the existing-home purchase gives each person's
    // applied own-home reserve and the shortfall of a sale at a loss.
    const FinancieringBoxverdelingT box =
        fBerekening.AankoopBestaandeBouw.getBestaandeBouw().berekenBoxverdeling(huidig);
    double reserve = 0.0;
    double restschuld = 0.0;
    const std::pair<double, double> personen[] = {{box.EWRGebruiktClient, box.EWRTekortClient},
                                                  {box.EWRGebruiktPartner, box.EWRTekortPartner}};
    for (const auto &[gebruikt, tekort] : personen) {
        if (gebruikt != 0 || tekort >= 0)
            reserve += gebruikt;
        else
            restschuld += -tekort;
    }
    const double fee = fDiensten.borgtochtprovisieNHG(fBerekening.getHypotheekbedrag() * kGeneratorNHGFactor);
    const auto schrijf = [&](auto &anAankoop) {
        anAankoop.EigenWoningReserve.setValue(box.EWRGebruiktClient);
        anAankoop.EigenWoningReservePartner.setValue(box.EWRGebruiktPartner);
        anAankoop.Restschuld.setValue(restschuld);
        anAankoop.BorgtochtprovisieNHG.setValue(fee);
    };
    if (fBerekening.SoortScenario.getValue() == ssAankoopNieuwbouw)
        schrijf(fBerekening.AankoopNieuwbouw.getNieuwbouw());
    else
        schrijf(fBerekening.AankoopBestaandeBouw.getBestaandeBouw());
    return reserve;
}

void HypBerBaseGeneratorT::vulRisicoverzekering(int aLooptijdJaren, double aDekking)
{
    HuidigeSituatieFieldT &huidig = fDossier.HuidigeSituatie;
    RisicoZoekInvoerT invoer;
    invoer.looptijdJaren = aLooptijdJaren;
    invoer.dekking = aDekking;
    invoer.aanvang = fIngangsdatum;
    invoer.heeftPartner = huidig.heeftPartner();
    invoer.client = generatorPersoon(huidig.getAlgemeneGegevens().getClientGegevens());
    invoer.partner = generatorPersoon(huidig.getAlgemeneGegevens().getPartnerGegevens());
    const std::optional<RisInfoT> quote = fDiensten.zoekRisicoverzekering(invoer);
    if (!quote)
        return;
    RisicoVerzekeringDataT &polis = fBerekening.HypotheekConstructie.getHypConstructie().RisicoVerzekering.getRisicoVerzekering();
    polis.Product.setValue(quote->code);
    polis.Looptijd.setValue(aLooptijdJaren);
    polis.LooptijdPremie.setValue(aLooptijdJaren);
    polis.Termijn.setValue(termijnMaand);
    polis.DekkingClient.setValue(quote->dekkingNaam);
    polis.BedragClient.setValue(aDekking);
    polis.Premie.setValue(quote->premie);
    if (invoer.heeftPartner) {
        polis.BedragPartner.setValue(aDekking);
        polis.DekkingPartner.setValue(quote->dekkingNaam);
        polis.Verzekerden.setValue(2);
    } else {
        polis.Verzekerden.setValue(0);
    }
}

void HypBerBaseGeneratorT::herstelNaMislukking()
{
    if (fVorigGekozenVeld)
        fDossier.setGekozenOnderpand(fVorigGekozenVeld);
    else
        fDossier.setGekozenOnderpandItem(fVorigGekozenItem);
    if (fNieuwOnderpand) {
        fDossier.HuidigeSituatie.getOnderpandGegevens().getAnalyseOnderpand().Onderpanden.remove(fNieuwOnderpand);
        fNieuwOnderpand = nullptr;
    }
}
