// The products of a build: mixed policies with their module capitals,
// term-life and income-protection insurances, accounts and savings, and the
// objects the scenario calculations add.

#include "analysis/factory/FactoryBouw.h"
#include "analysis/factory/RekeningObjecten.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/objects/KapitaalVerzekeringCalculationObject.h"
#include "calculation/objects/LeningdeelCalculationObject.h"
#include "calculation/objects/OverlijdensrisicoVerzekeringCalculationObject.h"
#include "calculation/objects/SpaarCalculationObject.h"
#include "calculation/scenario/LijfrenteUitkeringCalculationObjects.h"
#include "calculation/scenario/VasteWoonAOVHandler.h"
#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"
#include "model/EigenInbrengDekking.h"
#include "model/ModelAOV.h"
#include "model/HuidigeSituatieGegevensLezer.h"
#include "model/ModelDossier.h"
#include "products/contract/VerzekeringBlackbox.h"

#include "core/base/Dates.h"

#include <algorithm>

namespace {

// Takes the own money the advice puts into the home out of the savings
// account it comes from on the advice's start date: until then it is the
// household's savings, earning its interest; after it the money earns
// nothing there.
class EigenGeldOpnameT : public CalculationObjectT
{
public:
    EigenGeldOpnameT(BeleggenSparenCalculationObjectT &aRekening, TDateTime aDatum, double aBedrag)
        : CalculationObjectT(QStringLiteral("Eigen geld in de woning")), fRekening(aRekening), fDatum(aDatum),
          fBedrag(aBedrag)
    {
    }

    TDateTime nextDate(TDateTime aNa) const override { return aNa < fDatum ? fDatum : kGeenDatum; }
    void doTerm(TDateTime aDatum) override { fRekening.onttrekUitWaarde(aDatum, getNaam(), fBedrag); }

private:
    BeleggenSparenCalculationObjectT &fRekening;
    TDateTime fDatum;
    double fBedrag;
};

int maanden(const DataIntegerFieldT &aJaren, const DataIntegerFieldT &aMaanden)
{
    return 12 * aJaren.getValue() + aMaanden.getValue();
}

TermijnSoortT termijnVan(int aWaarde)
{
    return aWaarde >= 0 && aWaarde <= 6 ? static_cast<TermijnSoortT>(aWaarde)
                                        : TermijnSoortT::Maand;
}

// 0 client, 1 partner, 2 both (4 each apart).
bool verzekerdClient(int aVerzekerden)
{
    return aVerzekerden != 1 && aVerzekerden != 3;
}

bool verzekerdPartner(int aVerzekerden)
{
    return aVerzekerden == 1 || aVerzekerden == 2 || aVerzekerden == 4;
}

DekkingsverloopT verloopVan(const QString &aDekking)
{
    if (aDekking.contains(QStringLiteral("lin"), Qt::CaseInsensitive))
        return DekkingsverloopT::LineairDalend;
    if (aDekking.contains(QStringLiteral("annu"), Qt::CaseInsensitive))
        return DekkingsverloopT::AnnuitairDalend;
    return DekkingsverloopT::Gelijkblijvend;
}

QString naamVan(const QString &aVrijeNaam, const QString &aCode, const QString &aStandaard)
{
    if (!aVrijeNaam.trimmed().isEmpty())
        return aVrijeNaam.trimmed();
    return aCode.isEmpty() ? aStandaard : aStandaard + QStringLiteral(" ") + aCode;
}

// What an existing housing income-protection policy pays, as entered on
// its page: the disability amount per person, the one unemployment amount
// for each person insured, and the two benefit durations.
VasteWoonAOVDekkingT bestaandeWoonAOVDekking(const AOVDataT &aPolis)
{
    VasteWoonAOVDekkingT d;
    const int verzekerden = aPolis.Verzekerden.getValue();
    d.maandbedragAO = {aPolis.getVerzekerdBedragClient(true), aPolis.getVerzekerdBedragPartner(true)};
    for (int persoon = 0; persoon < 2; ++persoon) {
        // Insured: 0 the client, 1 the partner, 2 both, 4 each apart.
        const bool verzekerd = verzekerden == persoon || verzekerden == 2 || verzekerden == 4;
        d.maandbedragWW[size_t(persoon)] = verzekerd ? aPolis.VerzekerdBedragWW.getValue() : 0.0;
    }
    d.uitkeringsduurAO = aPolis.UitkeringsduurAO.getValue();
    d.uitkeringsduurWW = aPolis.BestaandUitkeringduurWWClient.getValue();
    return d;
}

// The end of an existing policy's term from its start; none without both.
TDateTime bestaandeWoonAOVEinde(const AOVDataT &aPolis)
{
    const TDateTime begin = aPolis.BestaandBegindatum.getValue();
    const int maanden = 12 * aPolis.BestaandLooptijd.getValue() + aPolis.BestaandLooptijdInMnd.getValue();
    return begin >= 1.0 && maanden > 0 ? AddMonths(maanden, begin) : kGeenDatum;
}

} // namespace

std::vector<double>
CalculationArrayFromModelFactoryT::Bouw::moduleKapitalen(const GemengdeVerzekeringDataT &aPolis,
                                                         TDateTime aStart)
{
    std::vector<double> kapitalen;
    const QString code = aPolis.Product.getValue();
    const FactoryExtensions::GemengdeVullerT vuller = fFabriek.extensies().getGemengdeVuller();
    const int positie = aPolis.UitgangsSituatie.getValue();
    fFabriek.cache().gebruik(code, [&](VerzekeringBlackboxT &aModule) {
        aModule.ResetInvoer();
        vuller(aModule, fHuidig, fAdvies, aPolis, aStart, &fFabriek.fMeldingen);
        // Modules that fill the insurer's record from the dossier read the
        // current situation; a run of the engine makes no offer document.
        aModule.setHuidigeSituatie(std::make_shared<HuidigeSituatieGegevensT>(leesHuidigeSituatieGegevens(huidig())));
        aModule.invoerDirect().invoerMaakOfferte = false;
        if (aModule.bereken(positie) == 1) {
            // The policy runs on without module capitals; the module's
            // reason stays with the results.
            fFabriek.fMeldingen.append(
                aModule.foutTekst().isEmpty()
                    ? QStringLiteral("%1: de verzekering kon niet worden berekend.").arg(code)
                    : QStringLiteral("%1: %2").arg(code, aModule.foutTekst()));
            return;
        }
        for (const BlackBoxJaarResultaatT &jaar : aModule.uitvoerJaarResultaten())
            kapitalen.push_back(jaar.KapitaalKeuze);
    });
    return kapitalen;
}

void CalculationArrayFromModelFactoryT::Bouw::voegGemengdeVerzekeringToe(
    const GemengdeVerzekeringDataT &aPolis, TDateTime aStart,
    std::shared_ptr<OpnameStortingProxyT> aBestemming, bool aBestaand)
{
    const int verzekerden = aPolis.Verzekerden.getValue();
    KapitaalVerzekeringT polis;
    polis.premie.naam = naamVan(aPolis.VrijeProduktnaam.getValue(), aPolis.Product.getValue(),
                                QStringLiteral("Polis"));
    polis.premie.categorie = 22;
    polis.premie.premie = aPolis.Premie.getValue();
    polis.premie.termijn = termijnVan(aPolis.Termijn.getValue());
    // An existing policy runs from the run's start with its present value
    // over the months it has left.
    const TDateTime polisDatum = aPolis.BestaandePolisDatum.getValue();
    const int verstreken =
        aBestaand && polisDatum >= 1.0 ? std::max(0, MonthsBetween(aStart, polisDatum)) : 0;
    polis.premie.startDatum = aStart;
    polis.looptijdMaanden =
        std::max(1, maanden(aPolis.Looptijd, aPolis.LooptijdInMnd) - verstreken);
    const int premieduur = maanden(aPolis.LooptijdPremie, aPolis.LooptijdPremieInMnd) - verstreken;
    polis.premie.premieduurMaanden = premieduur > 0 ? premieduur : polis.looptijdMaanden;
    polis.premie.eigenaarAandeel = aandeelVan(aPolis.Verzekeringnemers.getValue());
    polis.premie.verzekerdClient = verzekerdClient(verzekerden);
    polis.premie.verzekerdPartner = huidig().heeftPartner() && verzekerdPartner(verzekerden);
    polis.premie.premievrijstellingAOClient = aPolis.PremievrijstellingAOClient.getValue();
    polis.premie.premievrijstellingAOPartner = aPolis.PremievrijstellingAOPartner.getValue();
    // The return the saving/dissaving solution gives this source replaces
    // the policy's own.
    polis.rendementPercentage = fFabriek.heeftRendementVoorBron(&aPolis)
                                    ? fFabriek.getRendementVoorBron(&aPolis)
                                    : aPolis.Rendement.getValue();
    polis.startwaarde =
        aBestaand ? aPolis.BestaandePolisWaarde.getValue() : aPolis.Aanvangsstorting.getValue();
    polis.kapitaalBijOverlijden = aPolis.BedragClient.getValue() + aPolis.BedragPartner.getValue();
    polis.eindbestemming = std::move(aBestemming);
    // A policy tied to a loan part is an own-home policy; a loose one is a
    // box-3 asset. A bank-savings account is an own-home account by its
    // nature: its deposits are deposits (23), and at death its balance is
    // paid, nothing more.
    polis.eigenWoning = polis.eindbestemming != nullptr;
    if (aPolis.IsBankspaar.getValue()) {
        polis.premieCategorie = Categorie::Inleg;
        polis.eigenWoning = true;
        polis.kapitaalBijOverlijden = 0.0;
    }
    // The module projects a new policy from its start; an existing one grows
    // from its present value at its own return.
    if (!aBestaand && !aPolis.Product.getValue().isEmpty() &&
        !fFabriek.heeftRendementVoorBron(&aPolis))
        polis.jaarKapitalen = moduleKapitalen(aPolis, polis.premie.startDatum);
    auto *object =
        fRun.addObject(std::make_unique<KapitaalVerzekeringCalculationObjectT>(std::move(polis)));
    fFabriek.registreer(&aPolis, object, nullptr);
}

void CalculationArrayFromModelFactoryT::Bouw::voegRisicoVerzekeringToe(
    const RisicoVerzekeringDataT &aPolis, TDateTime aStart,
    std::shared_ptr<OpnameStortingProxyT> aBestemming, bool aBestaand)
{
    const int verzekerden = aPolis.Verzekerden.getValue();
    const TDateTime polisDatum = aPolis.BestaandBeginDatum.getValue();
    const TDateTime start = aBestaand && polisDatum >= 1.0 ? polisDatum : aStart;
    const int looptijd = std::max(1, maanden(aPolis.Looptijd, aPolis.LooptijdInMnd));
    const int premieduur = maanden(aPolis.LooptijdPremie, aPolis.LooptijdPremieInMnd);
    // One object per insured life with its own cover; the premium is the
    // policy's once.
    bool premieGeboekt = false;
    for (int persoon = 0; persoon < 2; ++persoon) {
        const bool verzekerd = persoon == 0
                                   ? verzekerdClient(verzekerden)
                                   : huidig().heeftPartner() && verzekerdPartner(verzekerden);
        const double bedrag =
            persoon == 0 ? aPolis.BedragClient.getValue() : aPolis.BedragPartner.getValue();
        if (!verzekerd || (bedrag <= 0.0 && premieGeboekt))
            continue;
        OverlijdensrisicoVerzekeringT orv;
        orv.premie.naam = naamVan(aPolis.VrijeProduktnaam.getValue(), aPolis.Product.getValue(),
                                  QStringLiteral("Overlijdensrisicoverzekering"));
        orv.premie.categorie = 21;
        orv.premie.premie = premieGeboekt ? 0.0 : aPolis.Premie.getValue();
        orv.premie.termijn = termijnVan(aPolis.Termijn.getValue());
        orv.premie.startDatum = start;
        orv.premie.premieduurMaanden = premieduur > 0 ? premieduur : looptijd;
        orv.premie.eigenaarAandeel =
            aandeelVan(verzekerden == 1 ? 1 : (huidig().heeftPartner() ? 2 : 0));
        orv.premie.verzekerdClient = persoon == 0;
        orv.premie.verzekerdPartner = persoon == 1;
        orv.premie.premievrijstellingAOClient = aPolis.VrijAOClient.getValue();
        orv.premie.premievrijstellingAOPartner = aPolis.VrijAOPartner.getValue();
        orv.verzekerdKapitaal = bedrag;
        orv.looptijdMaanden = looptijd;
        orv.verloop = verloopVan(persoon == 0 ? aPolis.DekkingClient.getValue()
                                              : aPolis.DekkingPartner.getValue());
        orv.annuitairRentePercentage =
            persoon == 0 ? aPolis.AnnPercClient.getValue() : aPolis.AnnPercPartner.getValue();
        orv.bestemming = aBestemming;
        auto *object = fRun.addObject(
            std::make_unique<OverlijdensrisicoVerzekeringCalculationObjectT>(std::move(orv)));
        if (!premieGeboekt)
            fFabriek.registreer(&aPolis, object, nullptr);
        premieGeboekt = true;
    }
}

void CalculationArrayFromModelFactoryT::Bouw::voegRekeningToe(
    const BeleggingsrekeningDataT &aRekening, TDateTime aStart,
    std::shared_ptr<OpnameStortingProxyT> aBestemming, bool aBestaand)
{
    BeleggenSparenParametersT p;
    const TDateTime ingang = aRekening.IngangsDatum.getValue();
    p.startDatum = aBestaand ? CalculationArrayFromModelFactoryT::getStartDatum()
                             : (ingang >= 1.0 ? ingang : aStart);
    const int looptijd = maanden(aRekening.Looptijd, aRekening.LooptijdInMnd);
    p.eindDatum = looptijd > 0 ? AddMonths(looptijd, ingang >= 1.0 ? ingang : aStart) : kGeenDatum;
    p.naam = naamVan(aRekening.VrijeProductNaam.getValue(), QString(),
                     QStringLiteral("Beleggingsrekening"));
    p.eigenaarAandeel = aandeelVan(aRekening.Eigenaar.getValue());
    p.startwaarde = aBestaand ? aRekening.BestaandePolisWaarde.getValue()
                              : aRekening.Aanvangststorting.getValue();
    p.einddoel = aRekening.Einddoel.getValue();
    p.proxy = std::make_shared<OpnameStortingProxyT>();
    p.eindbestemming = std::move(aBestemming);
    const auto proxy = p.proxy;
    // With a return of its own for this source the account is projected at
    // that return, whatever its product; a product with a name of its own
    // keeps that name, as its own builder would have given it.
    std::unique_ptr<BeleggenSparenCalculationObjectT> object;
    if (fFabriek.heeftRendementVoorBron(&aRekening)) {
        const QString eigenNaam = rekeningNaamVanCode(aRekening.Product.getValue());
        if (!eigenNaam.isEmpty())
            p.naam = eigenNaam;
        object = FactoryExtensions::maakBasisRekeningMetRendement(
            aRekening, std::move(p), fFabriek.getRendementVoorBron(&aRekening));
    } else {
        object = fFabriek.extensies().getRekeningBouwer(aRekening.Product.getValue())(aRekening,
                                                                                      std::move(p));
    }
    if (!object)
        return;
    object->setGemarkeerd(true);
    auto *toegevoegd = fRun.addObject(std::move(object));
    fFabriek.registreer(&aRekening, toegevoegd, proxy);
}

void CalculationArrayFromModelFactoryT::Bouw::voegWoonAOVToe(const AOVDataT &aPolis,
                                                             TDateTime aStart,
                                                             WoonAOVUitkeringenT aUitkeringen,
                                                             bool aBestaand)
{
    // Cover forms (AOVVormEnumerationT) with a disability and with an
    // unemployment benefit; serious illness and survivors pay a capital.
    const int dekking = aPolis.Dekking.getValue();
    const bool dektAO = dekking == 0 || dekking == 1 || dekking == 2 || dekking == 3 ||
                        dekking == 6 || dekking == 7;
    const bool dektWW = dekking == 1 || dekking == 3 || dekking == 5 || dekking == 7 || dekking == 8;
    // An existing policy holds its disability amount per person (page BA.2
    // writes it there); a new one in VerzekerdBedrag.
    const double bedragAO = aBestaand ? std::max(aPolis.getVerzekerdBedragClient(true),
                                                 aPolis.getVerzekerdBedragPartner(true))
                                      : aPolis.VerzekerdBedrag.getValue();
    const bool ao = bedragAO > 0.0 &&
                    (aUitkeringen == WoonAOVUitkeringenT::AlleenAO ||
                     (aUitkeringen == WoonAOVUitkeringenT::VolgensDekking && dektAO));
    const bool ww = aUitkeringen == WoonAOVUitkeringenT::AlleenWW
                        ? bedragAO > 0.0
                        : aUitkeringen == WoonAOVUitkeringenT::VolgensDekking && dektWW &&
                              aPolis.VerzekerdBedragWW.getValue() > 0.0;
    if (!ao && !ww)
        return;
    // One handler per policy: it knows whom the policy insures and answers
    // 0 for anyone else. An existing policy has no product of ours to ask:
    // it pays what was entered from it.
    std::shared_ptr<const AOVUitkeringHandlerT> handler;
    if (aBestaand) {
        handler = std::make_shared<VasteWoonAOVHandlerT>(bestaandeWoonAOVDekking(aPolis));
    } else if (const FactoryExtensions::AOVHandlerBronT bron = fFabriek.extensies().getAOVHandlerBron()) {
        handler = bron(AOVHandlerVraagT{aPolis, huidig(), aStart, fFabriek.fMeldingen});
    }
    if (!handler)
        return;
    const int verzekerden = aPolis.Verzekerden.getValue();
    const bool partner = huidig().heeftPartner() &&
                         (aPolis.MetPartner.getValue() || verzekerden == 1 || verzekerden == 2);
    // An existing policy ends where its own term ends, not a term from the
    // advice's start.
    const TDateTime bestaandEinde = aBestaand ? bestaandeWoonAOVEinde(aPolis) : kGeenDatum;
    bool geregistreerd = false;
    for (int persoon = 0; persoon < (partner ? 2 : 1); ++persoon) {
        const int looptijd =
            persoon == 0 ? aPolis.Looptijd.getValue() : aPolis.PartnerLooptijd.getValue();
        const TDateTime einde = aBestaand ? bestaandEinde
                                          : (looptijd > 0 ? AddMonths(12 * looptijd, aStart) : kGeenDatum);
        for (const bool werkloosheid : {false, true}) {
            if (!(werkloosheid ? ww : ao))
                continue;
            auto object = std::make_unique<WoonAOVUitkeringCalculationObjectT>(
                QStringLiteral("Woonlastenverzekering %1")
                    .arg(persoon == 0 ? QStringLiteral("client") : QStringLiteral("partner")),
                handler, persoon, 100.0, werkloosheid, persoon == 0 ? 100.0 : 0.0, aStart, einde);
            object->wachtOpGebeurtenis(aPolis.EigenRisicoDuur.getValue());
            auto *toegevoegd = fRun.addObject(std::move(object));
            if (!geregistreerd)
                fFabriek.registreer(&aPolis, toegevoegd, nullptr);
            geregistreerd = true;
        }
    }
}

void CalculationArrayFromModelFactoryT::Bouw::voegBestaandeVoorzieningenToe()
{
    const AnalyseBestaandeVoorzieningenDataT &bv =
        huidig().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    const TDateTime runStart = CalculationArrayFromModelFactoryT::getStartDatum();

    // Policies the advice processes into one of its loan parts pay into
    // that part; the others pay into the current mortgage when they are
    // tied to it.
    auto verwerking = [&](const GemengdeVerzekeringDataT *aPolis) -> int {
        if (fAdvies == nullptr)
            return 0;
        for (int n = 1; n <= 5; ++n)
            if (bv.getPolisVoorVerwerking(n) == aPolis)
                return n;
        return 0;
    };
    for (int i = 0; i < 4; ++i) {
        for (const GemengdeVerzekeringDataT *polis : {bv.getLevenPolis(i), bv.getSpaarPolis(i)}) {
            if (polis == nullptr || polis->isLeeg())
                continue;
            const int deel = verwerking(polis);
            std::shared_ptr<OpnameStortingProxyT> bestemming =
                deel > 0 ? fAdviesDelen[deel - 1]
                         : (polis->isGekoppeldAanBestaandLeningdeel() ? fHuidigDeel : nullptr);
            voegGemengdeVerzekeringToe(*polis, runStart, std::move(bestemming), true);
        }
        if (const RisicoVerzekeringDataT *risico = bv.getRisicoPolis(i);
            risico != nullptr && !risico->isLeeg())
            voegRisicoVerzekeringToe(*risico, runStart,
                                     bv.isRisicoPolisGekoppeld(i) ? fHuidigDeel : nullptr, true);
        if (const BeleggingsrekeningDataT *rekening = bv.getBeleggingsRekening(i);
            rekening != nullptr && !rekening->isLeeg())
            voegRekeningToe(*rekening, runStart,
                            bv.isBeleggingsRekeningGekoppeld(i) ? fHuidigDeel : nullptr, true);
        // A self-employed person's own disability insurance replaces the
        // enterprise's profit; the others cover housing costs.
        if (const AOVDataT *aov = bv.getAOVPolis(i); aov != nullptr) {
            if (aov->PolisZelfstandige.getValue())
                voegAOVOndernemingToe(*aov);
            else
                voegWoonAOVToe(*aov, runStart, WoonAOVUitkeringenT::VolgensDekking, true);
        }
    }

    // Savings balances and other assets.
    for (int i = 0;
         i < bv.BestaandeSpaartegoeden.getCount() && i < bv.AantalBestaandeSpaartegoeden.getValue();
         ++i) {
        const AnalyseHuidigVermogenDataT &v = bv.BestaandeSpaartegoeden.getItems(i);
        SpaarT spaar;
        spaar.rekening.startDatum = runStart;
        spaar.rekening.naam = v.Omschrijving.getValue().isEmpty() ? QStringLiteral("Spaartegoed")
                                                                  : v.Omschrijving.getValue();
        spaar.rekening.eigenaarAandeel = aandeelVan(v.Eigenaar.getValue());
        // The own money the advice puts into the home leaves the balance
        // when the advice starts: after it the money is the home's, not the
        // household's savings; before it the balance is what was typed.
        const double inbreng = fAdvies != nullptr ? InbrengUitTegoed(bv, *fAdvies, v) : 0.0;
        const bool inbrengLater = inbreng > 0.0 && adviesStart() > runStart;
        spaar.rekening.startwaarde = v.HuidigeWaarde.getValue() - (inbrengLater ? 0.0 : inbreng);
        spaar.rekening.proxy = std::make_shared<OpnameStortingProxyT>();
        spaar.rendementPercentage = fFabriek.heeftRendementVoorBron(&v)
                                        ? fFabriek.getRendementVoorBron(&v)
                                        : v.Rendement.getValue();
        spaar.storting = v.PeriodiekeInleg.getValue();
        spaar.stortingTermijn = termijnVan(v.TermijnInleg.getValue());
        spaar.stortingTot =
            v.EinddatumInleg.getValue() >= 1.0 ? v.EinddatumInleg.getValue() : kGeenDatum;
        const auto proxy = spaar.rekening.proxy;
        auto *object = fRun.addObject(std::make_unique<SpaarCalculationObjectT>(std::move(spaar)));
        fFabriek.registreer(&v, object, proxy);
        if (inbrengLater)
            fRun.addObject(std::make_unique<EigenGeldOpnameT>(*object, adviesStart(), inbreng));
    }
}

// ---- what the scenario calculations add
// -----------------------------------------------------------

void CalculationArrayFromModelFactoryT::addLosseRisicoVerzekering(CalculationArrayT &aRun)
{
    if (fHuidig == nullptr || fDossier == nullptr)
        return;
    Bouw bouw(*this, aRun, *fHuidig, nullptr, 0);
    const RisicoVerzekeringArrayFieldT &lijst = fDossier->LosseProducten.getObject().Risicos;
    for (int i = 0; i < lijst.getCount(); ++i)
        if (!lijst.getObjects(i).isLeeg())
            bouw.voegRisicoVerzekeringToe(lijst.getObjects(i), getStartDatum(), nullptr, true);
}

void CalculationArrayFromModelFactoryT::addGatenORV(CalculationArrayT &aRun,
                                                    const RisicoVerzekeringDataT *aClient,
                                                    const RisicoVerzekeringDataT *aPartner)
{
    if (fHuidig == nullptr)
        return;
    Bouw bouw(*this, aRun, *fHuidig, nullptr, 0);
    for (const RisicoVerzekeringDataT *polis : {aClient, aPartner})
        if (polis != nullptr &&
            (polis->BedragClient.getValue() > 0.0 || polis->BedragPartner.getValue() > 0.0))
            bouw.voegRisicoVerzekeringToe(*polis, getStartDatum(), nullptr, false);
}

void CalculationArrayFromModelFactoryT::addGatenAOV(CalculationArrayT &aRun,
                                                    const AOVDataT *aClient,
                                                    const AOVDataT *aPartner, bool aWerkloosheid)
{
    if (fHuidig == nullptr)
        return;
    Bouw bouw(*this, aRun, *fHuidig, nullptr, 0);
    for (const AOVDataT *polis : {aClient, aPartner})
        if (polis != nullptr)
            bouw.voegWoonAOVToe(*polis, getStartDatum(),
                                aWerkloosheid ? Bouw::WoonAOVUitkeringenT::AlleenWW
                                              : Bouw::WoonAOVUitkeringenT::AlleenAO);
}

void CalculationArrayFromModelFactoryT::addNabestaandenLijfrente(
    CalculationArrayT &aRun, const HypotheekBerekeningItemDataT &anAdvies, int anOverledene,
    TDateTime aDatum, TDateTime aLijfrenteStart)
{
    const HypotheekBerekeningVervolgItemDataT &vervolg = anAdvies.getScenariosVervolg();
    addNabestaandenLijfrente(aRun, vervolg.Lijfrente.getObject(),
                             vervolg.DuurNabestaandeLijfrenteUitkering.getValue(), anOverledene,
                             aDatum, aLijfrenteStart);
}

void CalculationArrayFromModelFactoryT::addNabestaandenLijfrente(
    CalculationArrayT &aRun, const LijfrenteDataT &aLijfrente, int aJaren, int anOverledene,
    TDateTime aDatum, TDateTime aLijfrenteStart)
{
    if (fHuidig == nullptr || aDatum < 1.0 || aDatum == kGeenDatum)
        return;
    if (!aLijfrente.isOpbouw.getValue() || aJaren <= 0 || !fHuidig->heeftPartner())
        return;
    // Only an annuity on the life of the deceased pays the survivor.
    const bool opClient = aLijfrente.OpbouwVerzekerden.getValue() == 0;
    if (opClient != (anOverledene == 0))
        return;
    const TDateTime eind = aLijfrente.OpbouwEindDatum.getValue();
    if (eind >= 1.0 && eind < aDatum)
        return;
    const double kapitaal = nabestaandenKapitaal(aLijfrente, aDatum);
    const AnalyseAlgemeenDataT &alg =
        fHuidig->getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    // The survivor is paid, so the life annuity is priced on the survivor's
    // life, not on the life that has ended.
    const TDateTime geboren =
        (anOverledene == 0 ? alg.PartnerGegevens : alg.ClientGegevens).GeboorteDatum.getValue();
    const int leeftijd = YearOfDate(getStartDatum()) - YearOfDate(geboren);
    const double jaarbedrag = LijfrenteUitkeringBedrag::getNabestaandenJaarbedrag(
        kapitaal, leeftijd, aJaren, HypInstellingenT::getInstance().LijfRekenRente * 100.0);
    const TDateTime start =
        aLijfrenteStart >= 1.0 && aLijfrenteStart != kGeenDatum ? aLijfrenteStart : aDatum;
    aRun.addObject(std::make_unique<LijfrenteUitkeringOpbouwFaseNabestaandeCalculationObjectT>(
        QStringLiteral("Inkomen uit nabestaandenlijfrente '%1'")
            .arg(aLijfrente.OpbouwProductNaam.getValue()),
        jaarbedrag, 73, anOverledene == 0 ? 0.0 : 100.0, TermijnSoortT::Jaar, start,
        AddMonths(12 * aJaren, start)));
}

double CalculationArrayFromModelFactoryT::nabestaandenKapitaal(const LijfrenteDataT &aLijfrente,
                                                               TDateTime aDatum)
{
    const double p = aLijfrente.OpbouwPercentageBijOverlijden.getValue() / 100.0;
    switch (aLijfrente.OpbouwDekkingBijOverlijden.getValue()) {
    case 1:
        return aLijfrente.OpbouwEindkapitaal.getValue();
    case 2:
        return aLijfrente.OpbouwKapitaalBijOverlijden.getValue();
    case 3: {
        const int methode = aLijfrente.OpbouwRekenMethode.getValue();
        double kapitaal = 0.0;
        if (methode == 2 || methode == 3 || methode == 6 || methode == 7)
            kapitaal += p * aLijfrente.OpbouwAankoopBedrag.getValue();
        if (methode >= 4 && methode <= 7) {
            const int maandenBetaald =
                std::max(0, MonthsBetween(aDatum, aLijfrente.OpbouwAankoopDatum.getValue()));
            // The terms of the premium: "Jaar" 1, "Half jaar" 2, "Kwartaal" 3.
            const int termijn = aLijfrente.OpbouwTermijn.getValue();
            const int deler = termijn == 1 ? 12 : termijn == 2 ? 6 : termijn == 3 ? 3 : 1;
            kapitaal += p * aLijfrente.OpbouwAankoopPremie.getValue() * (maandenBetaald / deler);
        }
        return kapitaal;
    }
    case 4:
        return p * aLijfrente.OpbouwKapitaalBijOverlijden.getValue();
    default:
        return 0.0;
    }
}
