// The calculating half of page NV.3: the product module is prepared, given
// every input the page and the model hold, asked to calculate for the
// policy's starting situation, and its results are copied back. Around it
// the default returns, the carried surrender value, the box split and the
// premium deposit.

#include "pages/products/mixed/GemVerzPremie.h"

#include "core/base/Dates.h"
#include "core/catalogue/InsuranceEnums.h"
#include "insurers/deltalloyd/DeltaLloydItm.h"
#include "insurers/falcon/FalconBase.h"
#include "model/HuidigeSituatieGegevensLezer.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelVermogen.h"
#include "pages/products/mixed/GemVerzPremieRegels.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/ControlAdapters.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRekenBankspaar = 8;

bool nv3bCode(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *c) { return aCode == QLatin1String(c); });
}

double nv3bWaarde(const FloatControlAdapterT &a)
{
    return a.IsEmpty() ? 0 : a.GetValue();
}

int nv3bWaarde(const IntegerControlAdapterT &a)
{
    return a.IsEmpty() ? 0 : a.GetValue();
}

int nv3bKeuze(const EnumerationControlAdapterT &a)
{
    return a.IsEmpty() ? 0 : a.GetValue();
}

ValueSetT nv3bSet(const std::vector<int> &someWaarden)
{
    ValueSetT set;
    for (int w : someWaarden)
        set.include(w);
    return set;
}

using BB = VerzekeringBlackboxT::InvoerT;

// Products whose premium is asked without commission when the advice names
// no closing fee: Reaal KiesVrij, Opstap 2.0 and SpaarHypotheek, and
// Aegon Verzekeren en Beleggen Wonen.
constexpr const char *kNv3bProvisieloos[] = {"REALKVB", "REALOHV", "REALSPH", "AEGVBWG"};

// Whole years of a number of months, rounded.
int nv3bJaren(int aMaanden)
{
    return int(std::nearbyint(aMaanden / 12.0));
}

} // namespace

// The amounts a calculation may change, kept so that a failed one leaves
// them as they were.
struct GemVerzPremieDoelvermogenPageControllerT::RekenStandT
{
    struct VeldT
    {
        FloatControlAdapterT *veld;
        bool leeg;
        double waarde;
    };
    std::vector<VeldT> velden;
    int depotduur = 0;
    bool depotDuurHoogLeeg = true;
    int depotDuurHoog = 0;
    double risicoClient = 0;
    double risicoPartner = 0;
};

GemVerzPremieDoelvermogenPageControllerT::RekenStandT GemVerzPremieDoelvermogenPageControllerT::bewaarStand() const
{
    auto &p = const_cast<GemVerzPremieDoelvermogenPageControllerT *>(this)->Plane();
    RekenStandT s;
    for (FloatControlAdapterT *a : {p.edtPremie, p.edtHoogLaagVerhouding, p.edtPremieHoog, p.edtKapitaalBijLeven,
                                    p.edtAanvangsstorting, p.edtGarantie, p.edtDepotBedrag, p.edtDepotpremie,
                                    p.edtdepotpremiehoog, p.edtPremieNa1steRVP})
        s.velden.push_back({a, a->IsEmpty(), nv3bWaarde(*a)});
    s.depotduur = nv3bWaarde(*p.edtDepotduur);
    s.depotDuurHoogLeeg = p.edtDepotDuurhoog->IsEmpty();
    s.depotDuurHoog = nv3bWaarde(*p.edtDepotDuurhoog);
    s.risicoClient = fRisicoPremieClient;
    s.risicoPartner = fRisicoPremiePartner;
    return s;
}

void GemVerzPremieDoelvermogenPageControllerT::herstelStand(const RekenStandT &aStand)
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    const bool eerder = fTransfer;
    fTransfer = true;
    for (const RekenStandT::VeldT &v : aStand.velden) {
        if (v.leeg)
            v.veld->Clear();
        else
            v.veld->SetValue(v.waarde);
    }
    p.edtDepotduur->SetValue(aStand.depotduur);
    if (aStand.depotDuurHoogLeeg)
        p.edtDepotDuurhoog->Clear();
    else
        p.edtDepotDuurhoog->SetValue(aStand.depotDuurHoog);
    fRisicoPremieClient = aStand.risicoClient;
    fRisicoPremiePartner = aStand.risicoPartner;
    fTransfer = eerder;
    if (fPolis)
        TransferData(*fPolis, false);
    fBerekenen = true;
}

// --- module set-up --------------------------------------------------------------------------

bool GemVerzPremieDoelvermogenPageControllerT::InitModule()
{
    fModule.reset();
    const QString c = code();
    if (!c.isEmpty())
        fModule = PolisBlackboxController().CreateVerzekeringBlackbox(c);
    if (!fModule) {
        const QString fout = PolisBlackboxController().lastError();
        ShowErrorText(fout.isEmpty() ? OnbekendeModuleTekst() : fout);
        return false;
    }
    GemVerzPremieDoelvermogenViewT &p = Plane();
    const VerzekeringBlackboxT::InfoT &info = fModule->info();
    const bool eerder = fTransfer;
    fTransfer = true;
    p.cmbxPremieTermijn->SetAllowedValues(nv3bSet(info.infoTermijnen));
    p.cmbxPremieHoogTermijn->SetAllowedValues(
        nv3bSet(info.infoHoogTermijnen.empty() ? info.infoTermijnen : info.infoHoogTermijnen));
    if (situatie() == kGemVerzKoopsom) {
        p.cmbxPremieTermijn->SetAllowedValues(nv3bSet({0}));
        p.cmbxPremieTermijn->SetValue(0);
    }
    // The splits are named by the module by number or by their text.
    std::vector<int> splitsingen;
    const EnumerationT &splitsing = PremieSplitsingEnumerationT::getInstance();
    for (const QString &s : info.infoPremieSplitsingen) {
        bool getal = false;
        const int w = s.toInt(&getal);
        if (getal)
            splitsingen.push_back(w);
        else
            for (int i = 0; i < splitsing.count(); ++i)
                if (splitsing.displayNameForIndex(i) == s)
                    splitsingen.push_back(splitsing.valueForIndex(i));
    }
    p.cmbxPremieSplitsing->SetAllowedValues(nv3bSet(splitsingen));
    p.edtLooptijdPremieInJaren->SetEnabled(info.infoEigenPremieduur);
    p.edtLooptijdPremieInJaren->SetRequired(info.infoEigenPremieduur);
    p.edtLooptijdPremieInMnd->SetEnabled(info.infoEigenPremieduur);
    if (fBerekening)
        fModule->set(&BB::invoerAanvangstDatum, fBerekening->getIngangsdatum());
    if (fPolis)
        for (BlackBoxFondsT &f : fModule->GetFondsController().fondsen())
            for (int i = 0; i < fPolis->Fondskeuze.getCount(); ++i) {
                const FondsDataT &keuze = fPolis->Fondskeuze.getItems(i);
                if (keuze.FondsId.getValue() == f.GUID || keuze.FondsId.getValue() == f.Naam)
                    f.Deelname = keuze.Verdeling.getValue();
            }
    fTransfer = eerder;
    return true;
}

void GemVerzPremieDoelvermogenPageControllerT::vulVerzekerden()
{
    VerzekeringBlackboxT &m = *fModule;
    const int v = verzekerden();
    m.set(&BB::invoerClientVerzekerd, true);
    m.set(&BB::invoerPartnerVerzekerd, v == 2 || v == 4);
    if (!fHuidigeSituatie)
        return;
    const PersoonsGegevensFieldT &client = fHuidigeSituatie->getAlgemeneGegevens().getClientGegevens();
    const PersoonsGegevensFieldT &partner = fHuidigeSituatie->getAlgemeneGegevens().getPartnerGegevens();
    if (v == 4) {
        m.set(&BB::invoerGeboorteDatumClient, client.GeboorteDatum.getValue());
        m.set(&BB::invoerGeboorteDatumPartner, partner.GeboorteDatum.getValue());
        return;
    }
    const GemengdeVerzekeringDataT &pol = *fPolis;
    // The first insured is the client, or the partner alone; the second the
    // partner of two insured.
    const auto vul = [&](bool anEerste, const PersoonsGegevensFieldT &aPersoon, bool aPartnerGegevens) {
        const auto z = [&](auto aClient, auto aPartner, auto aWaarde) { m.set(anEerste ? aClient : aPartner, aWaarde); };
        z(&BB::invoerGeslachtClient, &BB::invoerGeslachtPartner, aPersoon.Geslacht.getValue());
        z(&BB::invoerGeboorteDatumClient, &BB::invoerGeboorteDatumPartner, aPersoon.GeboorteDatum.getValue());
        z(&BB::invoerPremievrijstellingAOClient, &BB::invoerPremievrijstellingAOPartner,
          aPartnerGegevens ? pol.PremievrijstellingAOPartner.getValue() : pol.PremievrijstellingAOClient.getValue());
        z(&BB::invoerJaarSubstitutieClient, &BB::invoerJaarSubstitutiePartner,
          aPartnerGegevens ? pol.jaarSubstitutiePartner.getValue() : pol.jaarSubstitutieClient.getValue());
        z(&BB::invoerBeroepsklasseClient, &BB::invoerBeroepsklassePartner,
          aPartnerGegevens ? pol.BeroepsklassePartner.getDisplayName() : pol.BeroepsklasseClient.getDisplayName());
        z(&BB::invoerRookgedragClient, &BB::invoerRookgedragPartner, aPersoon.Roker.getValue() ? 4 : 5);
        z(&BB::invoerClientDekkingMethode, &BB::invoerPartnerDekkingMethode,
          aPartnerGegevens ? pol.DekkingsmethodePartner.getValue() : pol.DekkingsmethodeClient.getValue());
        z(&BB::invoerClientBedrag, &BB::invoerPartnerBedrag,
          aPartnerGegevens ? pol.BedragPartner.getValue() : pol.BedragClient.getValue());
        z(&BB::invoerClientBedragDaaltNaar, &BB::invoerPartnerBedragDaaltNaar,
          aPartnerGegevens ? pol.BedragPartnerDaaltNaar.getValue() : pol.BedragClientDaaltNaar.getValue());
        z(&BB::invoerClientPercentage, &BB::invoerPartnerPercentage,
          aPartnerGegevens ? pol.PercentagePartner.getValue() : pol.PercentageClient.getValue());
    };
    if (v == 1) {
        vul(true, partner, true);
    } else {
        vul(true, client, false);
        if (v == 2)
            vul(false, partner, true);
    }
}

void GemVerzPremieDoelvermogenPageControllerT::FillModuleInputs()
{
    if (!fModule || !fPolis)
        return;
    GemVerzPremieDoelvermogenViewT &p = Plane();
    VerzekeringBlackboxT &m = *fModule;
    const GemengdeVerzekeringDataT &pol = *fPolis;
    vulDossierInvoer();
    // Commission: the office's record for the product.
    m.set(&BB::invoerProvisieCode, QString());
    const auto [eerste, tweede] = fServices.provisie(code());
    if (code() == QLatin1String("TUUL")) {
        bool getal = false;
        const int pct = eerste.trimmed().toInt(&getal);
        m.set(&BB::invoerProvisiePercentage, getal ? pct : 100);
    } else {
        m.set(&BB::invoerProvisieCode, eerste.isEmpty() ? eerste : eerste + QStringLiteral(";") + tweede);
    }
    vulVerzekerden();
    m.set(&BB::invoerRendement, fModule->info().RendementKeuzeNietVrij && p.cmbxRendement->GetVisible()
                                    ? p.cmbxRendement->GetText().toDouble()
                                    : pol.Rendement.getValue());
    m.set(&BB::invoerKapitaal, nv3bWaarde(*p.edtKapitaalBijLeven));
    m.set(&BB::invoerGarantieKapitaal, nv3bWaarde(*p.edtGarantie));
    m.set(&BB::invoerKapitaalAftrek, fOvergenomenKapitaal);
    m.set(&BB::invoerMaandenLooptijd, nv3bWaarde(*p.edtLooptijdInJaren) * 12 + nv3bWaarde(*p.edtLooptijdInMnd));
    m.set(&BB::invoerMaandenLooptijdPremieBetalen,
          nv3bWaarde(*p.edtLooptijdPremieInJaren) * 12 + nv3bWaarde(*p.edtLooptijdPremieInMnd));
    m.set(&BB::invoerPremie, nv3bWaarde(*p.edtPremie));
    m.set(&BB::invoerPremieTermijn, nv3bKeuze(*p.cmbxPremieTermijn));
    m.set(&BB::invoerAanvangsStortingZonderInbreng, nv3bWaarde(*p.edtAanvangsstorting));
    m.set(&BB::invoerTermijnWissel, nv3bKeuze(*p.cmbxPremieHoogTermijn));
    const bool afkoop = nv3bWaarde(*p.edtAfkoopwaarde) > 0 && p.edtAfkoopwaarde->GetVisible();
    m.set(&BB::invoerIngebrachteAfkoopwaarde, afkoop ? nv3bWaarde(*p.edtAfkoopwaarde) : 0.0);
    m.set(&BB::invoerFiscaalIngebracht, afkoop && pol.AfkoopwaardeDoorVoortzetting.getValue());
    m.set(&BB::invoerIngangsdatumIngebracht, afkoop ? fAfkoopDatum : TDateTime(0));
    m.set(&BB::invoerHoogLaagConstructie, pol.HoogLaag.getValue());
    m.set(&BB::invoerPremieWissel, nv3bWaarde(*p.edtPremieHoog));
    m.set(&BB::invoerAantalWisselStortingen, nv3bWaarde(*p.edtAantalHoog));
    m.set(&BB::invoerHoogLaagVerhouding, nv3bWaarde(*p.edtHoogLaagVerhouding));
    m.set(&BB::invoerPremieSplitsing, QString::number(nv3bKeuze(*p.cmbxPremieSplitsing)));
    m.set(&BB::invoerSpaarRisicoBedrag, pol.SpaarRisicoBedrag.getValue());
    m.set(&BB::invoerPremieDepot, pol.Premiedepot.getValue());
    m.set(&BB::invoerDepotSoort, nv3bKeuze(*p.cmbxDepottype));
    m.set(&BB::invoerPremieDepotBedrag, nv3bWaarde(*p.edtDepotBedrag));
    m.set(&BB::invoerDepotPremie, nv3bWaarde(*p.edtDepotpremie));
    m.set(&BB::invoerPremieDepotRente, nv3bWaarde(*p.edtDepotrente));
    m.set(&BB::invoerPremieDepotLooptijdMaanden, nv3bWaarde(*p.edtDepotduur) * 12);
    m.set(&BB::invoerPremiedemper, pol.Premiedemper.getValue());
    m.set(&BB::invoerAutoBeleggingWissel, pol.AutoBeleggingWissel.getValue());
    m.set(&BB::invoerWinstdeling, pol.Winstdeling.getValue() != 0);
    m.set(&BB::invoerWinstdelingPct, pol.WinstdelingPct.getValue());
    m.set(&BB::invoerSomWinstBijOverlijden, pol.SomWinstBijOverlijden.getValue() ? 1.0 : 0.0);
    m.set(&BB::invoerVasteWinstBijOverlijden, pol.VasteWinstBijOverlijden.getValue() ? 1.0 : 0.0);
    m.set(&BB::invoerLeenbedragBijOverlijden, pol.LeenbedragBijOverlijden.getValue() ? 1.0 : 0.0);
    const bool snsPersoneel = fLeningdeel && fLeningdeel->SNSpersoneelsconditieOptie.getValue();
    m.set(&BB::invoerHypotheekRente, moduleCode() == QLatin1String("SNSBSP") && snsPersoneel ? pol.Rendement.getValue()
                                                                                           : leningRente());
    m.set(&BB::invoerLeningBedrag, leningBedrag());
    m.set(&BB::invoerKEW, pol.FiscaleBehandeling.getValue() == 2);
    m.set(&BB::invoerFiscaleBehandelingKEW, pol.FiscaleBehandeling.getValue() == 2);
    m.set(&BB::invoerNHG, fBerekening && fBerekening->getNHG());
    m.set(&BB::invoerBedrijfsSparen, pol.BedrijfsSparen.getValue());
    m.set(&BB::invoerMetDoelkapitaal, !p.edtDoelkapitaal->IsEmpty());
    m.set(&BB::invoerDoelkapitaalBedrag, nv3bWaarde(*p.edtDoelkapitaal));
    // The box split, only when it fixes the capital.
    if (fKapitaalVast && fLeningdeel) {
        const BoxenSplitsingInfoFieldT &box = fLeningdeel->BoxenSplitsingInfo;
        const QString naam = pol.getSubproductNaam();
        m.set(&BB::invoerPolisSpecificatie, naam);
        m.set(&BB::invoerVermogenPercClient, double(box.VermRechtVerdeling.getValue()));
        double ovr = 0;
        if (naam == QLatin1String("lev1")) {
            const int eerste = fLeningdeel->GemengdeVerzekeringen.getItems(0).Verzekerden.getValue();
            ovr = eerste == 0   ? box.OVRClient1.getValue()
                : eerste == 1 ? box.OVRpartner1.getValue()
                              : std::max(box.OVRClient1.getValue(), box.OVRpartner1.getValue());
        } else if (naam == QLatin1String("lev1cl")) {
            ovr = box.OVRClient1.getValue();
        } else if (naam == QLatin1String("lev1pa")) {
            ovr = box.OVRpartner3.getValue();
        }
        m.set(&BB::invoerMaxOVRBedrag, ovr);
    }
    std::vector<TStortEnOnttrek> &mutaties = m.Mutaties();
    mutaties.clear();
    for (int i = 0; i < pol.ExtraStortingen.getCount(); ++i) {
        const auto &e = static_cast<const ExtraStortingDataT &>(pol.ExtraStortingen.getItems(i));
        TStortEnOnttrek t;
        t.Bedrag = e.Bedrag.getValue();
        t.Termijn = e.Termijn.getValue();
        t.Begindatum = e.BeginDatum.getValue();
        t.Einddatum = e.EindDatum.getValue();
        t.GeenOnttrekking = e.OpnameStorting.getValue() == 0;
        t.Omschrijving = e.Omschrijving.getValue();
        mutaties.push_back(t);
    }
    // A premium without commission when the advice names no closing fee.
    const QString mc = moduleCode();
    const bool zonderProvisie = std::any_of(std::begin(kNv3bProvisieloos), std::end(kNv3bProvisieloos),
                                            [&](const char *c) { return mc == QLatin1String(c); })
        && fBerekening && fBerekening->Adviesvergoedingen.getAfsluitPercentage() <= 0;
    m.set(&BB::invoerPremieZonderProvisie, zonderProvisie);
    p.lblProvisieloos->SetVisible(zonderProvisie);
}

// The Falcon modules write an application form in the dossier's folder and
// read the dossier themselves; the Delta Lloyd modules name their offer by
// the dossier and its insured.
void GemVerzPremieDoelvermogenPageControllerT::vulDossierInvoer()
{
    if (auto *falcon = dynamic_cast<FalconbaseBBT *>(fModule.get())) {
        falcon->invoerDirect().invoerDossierMap = fServices.hypotheekId();
        if (fHuidigeSituatie)
            falcon->setHuidigeSituatie(
                std::make_shared<HuidigeSituatieGegevensT>(leesHuidigeSituatieGegevens(*fHuidigeSituatie)));
    }
    if (auto *deltaLloyd = dynamic_cast<DeltaLloydBaseBBT *>(fModule.get())) {
        deltaLloyd->OfferteId = fServices.hypotheekId();
        if (fHuidigeSituatie) {
            const AnalyseAlgemeenFieldT &a = fHuidigeSituatie->getAlgemeneGegevens();
            deltaLloyd->set(&BB::invoerAchternaamClient, a.getClientGegevens().Achternaam.getValue());
            deltaLloyd->set(&BB::invoerAchternaamPartner, a.getPartnerGegevens().Achternaam.getValue());
        }
    }
}

// --- calculation ---------------------------------------------------------------------------------

bool GemVerzPremieDoelvermogenPageControllerT::Bereken()
{
    if (!fPolis)
        return false;
    GemVerzPremieDoelvermogenViewT &p = Plane();
    const RekenStandT stand = bewaarStand();
    TransferData(*fPolis, false);
    fBerekenen = true;
    const bool eerder = fTransfer;
    fTransfer = true;
    for (FloatControlAdapterT *a : {p.edtPremie, p.edtHoogLaagVerhouding, p.edtPremieHoog})
        if (a->IsReadOnly())
            a->SetValue(0);
    if (p.edtKapitaalBijLeven->IsReadOnly() && !fKapitaalVast && !nv3bCode(code(), {"GDSSS", "WUHSPX", "NNOSH"}))
        p.edtKapitaalBijLeven->SetValue(0);
    if (!p.btnSpecAanvangsStorting->GetVisible())
        p.edtAanvangsstorting->SetValue(0);
    fTransfer = eerder;
    const auto mislukt = [&] {
        herstelStand(stand);
        return false;
    };
    // Extra deposits and withdrawals.
    std::vector<GemVerzMutatieT> mutaties;
    for (int i = 0; i < fPolis->ExtraStortingen.getCount(); ++i) {
        const auto &e = static_cast<const ExtraStortingDataT &>(fPolis->ExtraStortingen.getItems(i));
        mutaties.push_back({e.getBedragPerJaar(), e.BeginDatum.getValue(), e.EindDatum.getValue(),
                            e.OpnameStorting.getValue() == 1});
    }
    const int polisMaanden = nv3bWaarde(*p.edtLooptijdInJaren) * 12 + nv3bWaarde(*p.edtLooptijdInMnd);
    const GemVerzMutatieUitkomstT controle =
        GemVerzControleerMutaties(mutaties, fBerekening ? fBerekening->getIngangsdatum() : TDateTime(0), polisMaanden,
                                  code(), nv3bWaarde(*p.edtAanvangsstorting));
    for (const QString &w : controle.waarschuwingen)
        ShowErrorText(w);
    if (!controle.stop.isEmpty()) {
        ShowErrorText(controle.stop);
        return mislukt();
    }
    if (fPolis->Premiedepot.getValue() && !CheckDepotDuur())
        return mislukt();
    if (!CheckProductLimieten())
        return mislukt();
    if (!fModule && !InitModule()) {
        ShowErrorText(OnbekendeModuleTekst());
        return mislukt();
    }
    FillModuleInputs();
    if (isClientPolis() && nv3bWaarde(*p.edtKapitaalBijLeven) >= leningBedrag()) {
        ShowErrorText(QStringLiteral("Kapitaal voor de cliënt moet kleiner zijn dan het leningdeelbedrag."));
        return mislukt();
    }
    BeginWait();
    if (fModule->bereken(situatie()) == 1) {
        EndWait();
        ShowErrorText(fModule->foutmelding);
        return mislukt();
    }
    const VerzekeringBlackboxT::UitvoerT &u = fModule->uitvoer();
    fTransfer = true;
    p.edtPremie->SetValue(u.uitvoerPremie);
    fRisicoPremieClient = u.uitvoerRisicoPremieClient;
    fRisicoPremiePartner = u.uitvoerRisicoPremiePartner;
    p.edtPremieHoog->SetValue(u.uitvoerPremieWissel);
    p.edtAanvangsstorting->SetValue(u.uitvoerAanvangsStorting);
    p.edtHoogLaagVerhouding->SetValue(u.uitvoerHoogLaagVerhouding);
    p.edtKapitaalBijLeven->SetValue(u.uitvoerKapitaal);
    p.edtGarantie->SetValue(fModule->info().infoGarantieKapitaal ? u.uitvoerGarantieKapitaal : 0.0);
    if (code() == QLatin1String("OLGEM")) {
        fPolis->BedragClient.setValue(u.uitvoerClientBedrag);
        if (heeftPartner())
            fPolis->BedragPartner.setValue(u.uitvoerPartnerBedrag);
    }
    // The premium deposit.
    const int depotType = nv3bKeuze(*p.cmbxDepottype);
    if (fPolis->Premiedepot.getValue() && depotType != kDepotVrijeInvoer && depotType != kDepotGeen) {
        // These families deliver the deposit with their premium calculation.
        const QString mc = moduleCode();
        const bool metPremie = vorm() == kRekenBankspaar || mc.startsWith(QLatin1String("AEG"))
            || mc.startsWith(QLatin1String("WUH")) || nv3bCode(mc, {"SNSSPD", "TUUL"});
        if (!metPremie) {
            fTransfer = false;
            BerekenDepot();
            fTransfer = true;
        } else {
            p.edtDepotBedrag->SetValue(u.uitvoerDepotBedrag);
            p.edtDepotpremie->SetValue(u.uitvoerDepotPremie);
            p.edtDepotduur->SetValue(u.uitvoerDepotDuurMaanden / 12);
            p.edtdepotpremiehoog->SetValue(u.uitvoerDepotPremieHoog);
            p.edtDepotDuurhoog->SetValue(u.uitvoerDepotDuurHoogMaanden / 12);
        }
    }
    if (nv3bCode(code(), {"OL76", "OLGEM"})) {
        if (u.uitvoerPremie <= 0)
            p.lblPremie->SetCaption(QStringLiteral("Premie"));
        else if (fModule->info().PremievrijstellingKeuze > 0
                 && (fPolis->PremievrijstellingAOClient.getValue() || fPolis->PremievrijstellingAOPartner.getValue()))
            p.lblPremie->SetCaption(QStringLiteral("Premie incl. AO"));
    }
    fTransfer = false;
    if (nv3bCode(code(), {"GDSSS", "WUHSPX", "NNOSH"}))
        ApplyLoanDefaults();
    p.GrpBxwaarschuwingAfkoopwaarde->SetVisible(fAfkoopwaardeAanwezig);
    if (p.chkbxGebruik1stervp->GetValue())
        BerekenPremieNa1steRVP();
    fBerekenen = false;
    EndWait();
    return true;
}

void GemVerzPremieDoelvermogenPageControllerT::BerekenDepot()
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    FillModuleInputs();
    BeginWait();
    if (fModule->berekenPremieDepot() == 1) {
        ShowErrorText(fModule->foutmelding);
        fBerekenen = true;
    } else {
        const VerzekeringBlackboxT::UitvoerT &u = fModule->uitvoer();
        p.edtDepotBedrag->SetValue(u.uitvoerDepotBedrag);
        p.edtDepotpremie->SetValue(u.uitvoerDepotPremie);
        const int jaren = nv3bJaren(u.uitvoerDepotDuurMaanden);
        p.edtDepotduur->SetValue(jaren > 0 ? jaren : nv3bWaarde(*p.edtLooptijdPremieInJaren));
        p.edtdepotpremiehoog->SetValue(u.uitvoerDepotPremieHoog);
        p.edtDepotDuurhoog->SetValue(nv3bJaren(u.uitvoerDepotDuurHoogMaanden));
    }
    EndWait();
}

bool GemVerzPremieDoelvermogenPageControllerT::CheckDepotDuur()
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    const int premieJaren = nv3bWaarde(*p.edtLooptijdPremieInJaren);
    if (premieJaren >= nv3bWaarde(*p.edtDepotduur))
        return true;
    if (p.edtDepotduur->GetEnabled()) {
        ShowError(QStringLiteral("<Depotdepot duur> kan niet langer zijn dan <looptijd premie>"), p.edtDepotduur);
        return false;
    }
    p.edtDepotduur->SetValue(premieJaren);
    return true;
}

void GemVerzPremieDoelvermogenPageControllerT::BerekenPremieNa1steRVP()
{
    if (!fModule) {
        ShowErrorText(OnbekendeModuleTekst());
        return;
    }
    GemVerzPremieDoelvermogenViewT &p = Plane();
    BeginWait();
    FillModuleInputs();
    fModule->set(&BB::invoerVervolgRente, fLeningdeel ? fLeningdeel->RenteNa1rvp.getValue() : 0.0);
    fModule->set(&BB::invoerVervolgMaand, fRvpMaanden);
    fModule->set(&BB::invoerRentevastMaanden, fRvpMaanden);
    if (fModule->berekenRenteScenario() == 1) {
        ShowErrorText(fModule->foutmelding);
    } else {
        const double premie = fModule->uitvoer().uitvoerPremieNaRentewijziging;
        p.edtPremieNa1steRVP->SetDefaultValue(premie);
        p.edtPremieNa1steRVP->SetValue(premie);
    }
    EndWait();
}

// --- what the page derives --------------------------------------------------------------------------

void GemVerzPremieDoelvermogenPageControllerT::bepaalEinde1steRVP()
{
    fEinde1steRVP = 0;
    fRvpMaanden = 0;
    if (!fBerekening)
        return;
    const TDateTime ingang = fBerekening->getIngangsdatum();
    if (!fLeningdeel) {
        fEinde1steRVP = ingang;
        return;
    }
    fEinde1steRVP = AddMonths(fLeningdeel->Looptijd.getValue() * 12 + fLeningdeel->LooptijdInMnd.getValue(), ingang);
    const QString arrangement = fLeningdeel->Arrangement.getValue();
    if (!arrangement.isEmpty() && PolisBlackboxController().GetHypotheekBlackbox(arrangement)) {
        fRvpMaanden = fServices.rvpMaanden(arrangement, fLeningdeel->RentevastPeriode.getValue(), 1);
        fEinde1steRVP = AddMonths(fRvpMaanden, ingang);
        Plane().lblPremieNa1steRVPpost->SetCaption(QStringLiteral("geldt vanaf ")
                                                   + QDateFromDate(fEinde1steRVP).toString(QStringLiteral("dd-MM-yyyy")));
    }
}

void GemVerzPremieDoelvermogenPageControllerT::BepaalAfkoopwaarde()
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    GemVerzAfkoopwaardeT a;
    if (fHuidigeSituatie && fNummer > 0)
        a = GemVerzAfkoopwaarde(
            fHuidigeSituatie->getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen(),
            fNummer);
    fAfkoopDatum = a.datum;
    if (a.som > 0) {
        p.edtAfkoopwaarde->SetVisible(true);
        p.edtAfkoopwaarde->SetReadOnly(true);
        p.edtAfkoopwaarde->SetValue(isTweePolissen() && verzekerden() == 4 ? a.som / 2 : a.som);
        fAfkoopwaardeAanwezig = !vrijeInvoer();
    } else {
        p.edtAfkoopwaarde->SetReadOnly(false);
        p.edtAfkoopwaarde->SetVisible(false);
        p.edtAfkoopwaarde->SetValue(0);
        fAfkoopwaardeAanwezig = false;
    }
}

void GemVerzPremieDoelvermogenPageControllerT::ApplyBoxSplit()
{
    fKapitaalVast = false;
    fAlleenOverlijden = false;
    if (!fPolis)
        return;
    GemVerzBoxBedragenT bedragen;
    if (fLeningdeel) {
        const BoxenSplitsingInfoFieldT &box = fLeningdeel->BoxenSplitsingInfo;
        bedragen = {box.TotaalDoelvermogen.getValue(), box.DoelkapitaalBox3Polis1.getValue(),
                    box.VermRechtVerdeling.getValue()};
    }
    const std::optional<GemVerzBoxSplitT> split = GemVerzBoxSplit(fPolis->getSubproductNaam(), bedragen);
    if (!split)
        return;
    GemVerzPremieDoelvermogenViewT &p = Plane();
    fKapitaalVast = true;
    fAlleenOverlijden = split->alleenOverlijden;
    p.edtKapitaalBijLeven->SetRequired(false);
    p.edtKapitaalBijLeven->SetReadOnly(true);
    if (split->kapitaal)
        p.edtKapitaalBijLeven->SetValue(*split->kapitaal);
    fTitel += split->titel;
}

void GemVerzPremieDoelvermogenPageControllerT::ApplyLoanDefaults()
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    p.edtKapitaalBijLeven->SetValue(leningBedrag());
    p.edtRendement->SetDefaultValue(fLeningdeel ? fLeningdeel->VerzekeringRente.getValue() : 0);
}

double GemVerzPremieDoelvermogenPageControllerT::standaardLeningRendement()
{
    if (!fLeningdeel)
        return 0;
    return fLeningdeel->ASRrente.getValue() > 1.0 ? fLeningdeel->ASRrente.getValue() : fLeningdeel->Rente.getValue();
}

// The list tariff of the SNS lenders for the loan's period and
// loan-to-value.
double GemVerzPremieDoelvermogenPageControllerT::lijstTariefRendement()
{
    if (!fLeningdeel || !fBerekening || !fHuidigeSituatie)
        return standaardLeningRendement();
    const QString arrangement = fLeningdeel->Arrangement.getValue();
    const QString periode = fLeningdeel->RentevastPeriode.getValue();
    const int maanden = fServices.rvpMaanden(arrangement, periode, 0);
    const bool nhg = fBerekening->getNHG();
    const int soort = fBerekening->SoortScenario.getValue();
    const double extra = soort == 2 || soort == 3
        ? fHuidigeSituatie->getHuidigeSituatie().getHuidigeWoonsituatie().Koop.getTotaalBedrag()
        : 0;
    const double bedrag = fBerekening->getHypotheekbedrag() + extra;
    double ltv1 = 0;
    double ltv2 = 0;
    if (!nhg) {
        ltv1 = GemVerzLtv(bedrag, fBerekening->ExecutiewaardeNaVerbouw(fHuidigeSituatie, 283));
        ltv2 = GemVerzLtv(bedrag, fBerekening->getMarktwaarde(*fHuidigeSituatie));
    }
    const double rente = fServices.rente(arrangement, periode, nhg, ltv1, ltv2);
    return fServices.lijstTarief(maanden, nhg, ltv2, rente);
}

void GemVerzPremieDoelvermogenPageControllerT::fondsRendement()
{
    if (!fModule || !fPolis)
        return;
    GemVerzPremieDoelvermogenViewT &p = Plane();
    BlackBoxFondsControllerT &fondsen = fModule->GetFondsController();
    std::vector<GemVerzFondsAandeelT> aandelen;
    for (int i = 0; i < fPolis->Fondskeuze.getCount(); ++i) {
        const FondsDataT &keuze = fPolis->Fondskeuze.getItems(i);
        for (const BlackBoxFondsT &f : fondsen.fondsen())
            if (!keuze.FondsId.getValue().isEmpty() && (keuze.FondsId.getValue() == f.Naam || keuze.FondsId.getValue() == f.GUID))
                aandelen.push_back({keuze.Verdeling.getValue(), f.GetHistorischRendement(), f.GetBeheerskosten(),
                                    f.IsSpaarFonds});
    }
    const double renteEnKorting = fLeningdeel ? fLeningdeel->Rente.getValue() + fLeningdeel->Korting.getValue() : 0;
    const GemVerzFondsRendementT r =
        GemVerzFondsRendement(aandelen, renteEnKorting, moduleCode(), nv3bWaarde(*p.edtRendement));
    if (r.rendement)
        p.edtRendement->SetValue(*r.rendement);
    if (r.standaard) {
        const bool eigen = !p.edtRendement->IsEmpty() && p.edtRendement->Differs(*r.standaard * 100, p.edtRendement->GetValue() * 100);
        p.edtRendement->SimpleDataControlAdapterT::SetDeviatesFromDefault(eigen);
        p.edtRendement->SetDefaultValue(*r.standaard);
    }
}
