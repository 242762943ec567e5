#include "pages/mortgage/ScenarioItemProcess.h"

#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "ui/wizard/WizardView.h"

#include <cmath>

// --- the skip table -------------------------------------------------------------

namespace {

// The slots whose entering makes the maximum page calculate again.
bool maaktMaximaalVerouderd(int aSlot)
{
    switch (aSlot) {
    case slotScenarioSelectie:
    case slotBeleggingProfiel:
    case slotAOVPolis1:
    case slotAOVPolis2:
    case slotAankoopNieuwbouw:
    case slotAankoopBestaandeBouw:
    case slotTweedeHypotheek:
    case slotVerhoging:
    case slotOversluiten:
    case slotVerbouwing:
    case slotZachteCriteria:
        return true;
    default:
        return false;
    }
}

// The situation pages and the advice fee, after which the maximum page
// starts from the new situation.
bool betreedtSituatie(int aSlot)
{
    return aSlot == slotAdviesVergoeding ||
           (aSlot >= slotAankoopNieuwbouw && aSlot <= slotOversluiten);
}

// The first group of the table: the kind of transaction and the pages' own
// flags.
bool eersteGroep(int aSlot, const ScenarioSkipInvoerT &i)
{
    if (aSlot == slotSnsEih)
        return !i.snsExtraInkomen;
    if (i.huidigeSituatieModus)
        return aSlot != slotAdviesVergoeding;
    const int soort = i.soort;
    switch (aSlot) {
    case slotZachteCriteria:
        if (soort == 7)
            return true;
        if (i.nonConforming)
            return true;
        return !i.extraSelectieCriteria;
    case slotStarterslening:
        return !i.starterslening;
    case slotAankoopNieuwbouw:
        return soort != 0;
    case slotAankoopBestaandeBouw:
        return soort != 1;
    case slotTweedeHypotheek:
        return soort != 2 && soort != 9;
    case slotVerhoging:
        return soort != 3;
    case slotMeeverhuizen:
        return soort >= 2 || !i.meeverhuizen;
    case slotOversluiten:
        return soort != 4;
    case slotOmzetten:
        return soort != 7;
    case slotVerbouwing:
        if (i.bijzondereFiscaleSituatie || i.verbouwing)
            return false;
        return !((soort == 0 || soort == 1) && i.eigenGeld);
    default:
        return false;
    }
}

double verbouwingsbedrag(const HypotheekBerekeningItemDataT &b)
{
    switch (b.SoortScenario.getValue()) {
    case 1:
        return b.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.getValue();
    case 2:
    case 9:
        return b.TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.getValue();
    case 3:
        return b.Verhogen.getVerhogen().Verbouwingsbedrag.getValue();
    case 4:
        return b.Oversluiten.getOversluiten().Verbouwingsbedrag.getValue();
    default:
        return 0;
    }
}

double eigenGeld(const HypotheekBerekeningItemDataT &b)
{
    switch (b.SoortScenario.getValue()) {
    case 0:
        return b.AankoopNieuwbouw.getNieuwbouw().EigenGeld.getValue();
    case 1:
        return b.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.getValue();
    default:
        return 0;
    }
}

} // namespace

bool ScenarioSlotOvergeslagen(int aSlot, const ScenarioSkipInvoerT &anInvoer)
{
    if (anInvoer.springtNaarTab)
        return aSlot != slotOnderpandKeuze;
    bool overslaan = eersteGroep(aSlot, anInvoer);
    switch (aSlot) {
    case slotBeleggingProfiel:
        overslaan = !anInvoer.extraLenenVoorBeleggen;
        break;
    case slotAOVSelectie:
        overslaan = overslaan || !anInvoer.aovKoopsom;
        break;
    case slotAOVPolis1:
        overslaan = overslaan || !anInvoer.aovKoopsom || !anInvoer.aovPolis1;
        break;
    case slotAOVPolis2:
        overslaan = overslaan || !anInvoer.aovKoopsom || !anInvoer.aovPolis2;
        break;
    default:
        break;
    }
    return overslaan;
}

ScenarioSkipInvoerT ScenarioSkipInvoer(const HypotheekBerekeningItemDataT &aBerekening,
                                       const HuidigeSituatieFieldT *aHuidigeSituatie,
                                       bool aSpringtNaarTab)
{
    const HypotheekBerekeningVervolgItemDataT &vervolg = aBerekening.getScenariosVervolg();
    ScenarioSkipInvoerT i;
    i.springtNaarTab = aSpringtNaarTab;
    i.soort = aBerekening.SoortScenario.getValue();
    if (aHuidigeSituatie) {
        const HuidigeSituatieDataT &situatie = aHuidigeSituatie->getHuidigeSituatie();
        i.huidigeSituatieModus = aHuidigeSituatie->isHuidigeSituatie();
        i.nonConforming = situatie.AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.getValue();
    }
    i.snsExtraInkomen = aBerekening.ScenarioSpecialsID.getObject().SNSEIHaangevinkt.getValue();
    i.extraSelectieCriteria = aBerekening.ExtraSelectieCriteriaToepassen.getValue();
    i.starterslening = vervolg.Starterslening.getValue();
    i.meeverhuizen = vervolg.HypotheekMeeverhuizen.getValue();
    i.bijzondereFiscaleSituatie = aBerekening.BijzondereFiscaleSituatie.getValue();
    i.verbouwing = verbouwingsbedrag(aBerekening) != 0.0;
    i.eigenGeld = eigenGeld(aBerekening) != 0.0;
    i.extraLenenVoorBeleggen = aBerekening.ExtraLenenVoorBeleggen.getValue();
    i.aovKoopsom = aBerekening.AOVKoopsomMeeFinancieren.getValue();
    i.aovPolis1 = aBerekening.WoonAOVKoopsomPolis1.getObject().Product.getValue() != 0;
    i.aovPolis2 = aBerekening.WoonAOVKoopsomPolis2.getObject().Product.getValue() != 0;
    return i;
}

// --- the slot fillers -------------------------------------------------------------

void ScenarioKinderenT::zetPagina(ScenarioSlotT aSlot, PaginaFabriekT aFabriek)
{
    if (aSlot > slotScenarioSelectie && aSlot <= kScenarioSlots)
        fFabrieken[size_t(aSlot)] = {std::move(aFabriek), {}};
}

void ScenarioKinderenT::zetProces(ScenarioSlotT aSlot, ProcesFabriekT aFabriek)
{
    if (aSlot > slotScenarioSelectie && aSlot <= kScenarioSlots)
        fFabrieken[size_t(aSlot)] = {{}, std::move(aFabriek)};
}

bool ScenarioKinderenT::heeft(int aSlot) const
{
    if (aSlot == slotOnderpandKeuze || aSlot == slotScenarioSelectie)
        return true;
    if (aSlot < 1 || aSlot > kScenarioSlots)
        return false;
    const FabriekT &f = fFabrieken[size_t(aSlot)];
    return bool(f.pagina) || bool(f.proces);
}

// --- the process ------------------------------------------------------------------

ScenarioItemProcessControllerT::ScenarioItemProcessControllerT(const ScenarioKinderenT &aKinderen)
    : fKopie(std::make_unique<HypotheekBerekeningItemDataT>())
{
    fSlotIndex.fill(-1);
    for (int slot = 1; slot <= kScenarioSlots; ++slot) {
        if (slot == slotOnderpandKeuze) {
            fOnderpandKeuze = static_cast<OnderpandKeuzePageControllerT *>(
                AddChild(std::make_unique<OnderpandKeuzePageControllerT>()));
        } else if (slot == slotScenarioSelectie) {
            fSelectie = static_cast<ScenarioSelectiePageControllerT *>(
                AddChild(std::make_unique<ScenarioSelectiePageControllerT>()));
        } else {
            const ScenarioKinderenT::FabriekT &f = aKinderen.fFabrieken[size_t(slot)];
            if (f.pagina)
                AddChild(f.pagina());
            else if (f.proces)
                AddChild(f.proces());
            else
                continue;
        }
        fSlotIndex[size_t(slot)] = ChildCount() - 1;
    }
}

ScenarioItemProcessControllerT::~ScenarioItemProcessControllerT() = default;

const WizardChildT *ScenarioItemProcessControllerT::Slot(int aSlot) const
{
    if (aSlot < 1 || aSlot > kScenarioSlots || fSlotIndex[size_t(aSlot)] < 0)
        return nullptr;
    return &getPages(fSlotIndex[size_t(aSlot)]);
}

int ScenarioItemProcessControllerT::SlotVan(const WizardChildT &aChild) const
{
    const int index = IndexOfChild(aChild);
    for (int slot = 1; slot <= kScenarioSlots; ++slot)
        if (index >= 0 && fSlotIndex[size_t(slot)] == index)
            return slot;
    return 0;
}

void ScenarioItemProcessControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                             HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fHuidigeSituatie = aHuidigeSituatie;
    if (aBerekening)
        fKopie->assign(*aBerekening);
    fBerekening = aBerekening;
    berekenInTeLossenVerplichtingen();
    berekenBox1Verplichtingen();
}

void ScenarioItemProcessControllerT::ClearData()
{
    fBerekening = nullptr;
}

void ScenarioItemProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    fDossier = aData.dossier;
    SetData(aData.berekening, aData.huidigeSituatieField);
}

void ScenarioItemProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    ClearData();
}

QString ScenarioItemProcessControllerT::GetCaption() const
{
    if (!fBerekening)
        return {};
    if (fBerekening->Omschrijving.isNull() || fBerekening->Omschrijving.getValue().isEmpty())
        return QStringLiteral("Nieuwe hypotheekberekening");
    return QStringLiteral("Hypotheekberekening \"") + fBerekening->Omschrijving.getValue() +
           QLatin1Char('"');
}

void ScenarioItemProcessControllerT::AppendCaption(QString &aCaption) const
{
    const QString eigen = GetCaption();
    if (eigen.isEmpty())
        return;
    // The dossier's title names the calculation in brackets; the caption
    // names it once, at its end, as "Hypotheekberekening "..."".
    if (fBerekening && !fBerekening->Omschrijving.isNull() && !fBerekening->Omschrijving.getValue().isEmpty())
        aCaption.remove(QStringLiteral(" (") + fBerekening->Omschrijving.getValue() + QLatin1Char(')'));
    aCaption += QStringLiteral(" - ") + eigen;
}

bool ScenarioItemProcessControllerT::isGemarkeerdeMaatschappij(const QString &aCode,
                                                               bool anExtraLenen)
{
    static const QStringList gemarkeerd = {
        QStringLiteral("ABN"),          QStringLiteral("ABNB"),       QStringLiteral("ABNWZ"),
        QStringLiteral("ABNBZ"),        QStringLiteral("SNSB"),       QStringLiteral("SNSRB"),
        QStringLiteral("PBV"),          QStringLiteral("UCB2"),       QStringLiteral("ZLRC"),
        QStringLiteral("ING"),          QStringLiteral("LEEFM"),      QStringLiteral("WOONFT"),
        QStringLiteral("WOONMT"),       QStringLiteral("FOASRB"),     QStringLiteral("MYE"),
        QStringLiteral("ZLBV"),         QStringLiteral("WUH"),        QStringLiteral("WUBM"),
        QStringLiteral("IN"),           QStringLiteral("INV"),        QStringLiteral("INWV"),
        QStringLiteral("WOONMB"),       QStringLiteral("MTV"),        QStringLiteral("SNSP"),
        QStringLiteral("AEG"),          QStringLiteral("AEGCMB"),     QStringLiteral("HW"),
        QStringLiteral("WLS"),          QStringLiteral("FOASR"),      QStringLiteral("DAKSDH"),
        QStringLiteral("DAKSDHARGORV"), QStringLiteral("FFSL"),       QStringLiteral("FFSLARGORV"),
        QStringLiteral("ARSL"),         QStringLiteral("ARSLARGORV"), QStringLiteral("WLZ"),
        QStringLiteral("WLZARGORV"),
        // Argenta's term-life arrangement of "ARSL", which has its feature
        // panel on the maximum page like the other Argenta arrangements.
        QStringLiteral("ARSLORV"),
    };
    if (gemarkeerd.contains(aCode, Qt::CaseSensitive))
        return true;
    return anExtraLenen && aCode == QLatin1String("INGVPH2");
}

void ScenarioItemProcessControllerT::berekenInTeLossenVerplichtingen()
{
    fInTeLossenBedrag = 0;
    fHeeftInTeLossen = false;
    if (!fHuidigeSituatie)
        return;
    const AnalyseInkomenDataT &inkomen = fHuidigeSituatie->getInkomenGegevens().getAnalyseInkomen();
    if (fBerekening) {
        const BijAfVerItemDataT &client = inkomen.BijAfVersClient.getObject();
        const BijAfVerItemDataT &partner = inkomen.BijAfVersPartner.getObject();
        const bool metPartner = fHuidigeSituatie->heeftPartner();
        // A credit counts under its switch of the income specification (a
        // choice left from before the switch went off pays nothing), at
        // what is still owed on it: the drawn amount of the revolving
        // credit, the balance of the personal loan; never its monthly
        // charge.
        const struct
        {
            const VerplichtingAflossenFieldT &keuze;
            bool aan;
            const VerplichtingFieldT &krediet;
        } keuzes[] = {
            {fBerekening->AflVerplClient1, inkomen.SpecInkomenClient.VerplichtingDK.getValue(), client.ConsumptiefKrediet1},
            {fBerekening->AflVerplClient2, inkomen.SpecInkomenClient.VerplichtingPL.getValue(), client.ConsumptiefKrediet2},
            {fBerekening->AflVerplPartner1, metPartner && inkomen.SpecInkomenPartner.VerplichtingDK.getValue(),
             partner.ConsumptiefKrediet1},
            {fBerekening->AflVerplPartner2, metPartner && inkomen.SpecInkomenPartner.VerplichtingPL.getValue(),
             partner.ConsumptiefKrediet2},
        };
        for (const auto &k : keuzes)
            if (k.aan && k.keuze.getValue() == 2) {
                fInTeLossenBedrag += k.krediet.Opgenomen.getValue();
                fHeeftInTeLossen = true;
            }
    }
    if (!inkomen.SpecInkomenClient.VerplichtingenOverig.getValue())
        return;
    for (int i = 0; i < inkomen.Verplichtingen.getCount(); ++i) {
        const VerplichtingBKRDataT &v = inkomen.Verplichtingen.getVerplichtingenBKR(i);
        if (v.Aflossen.getValue() != 2 || v.Box1Box3.getValue() == 2)
            continue;
        fHeeftInTeLossen = true;
        const double saldo = v.UitstaandSaldo.getValue();
        const double tot = v.AflossenTot.getValue();
        if (tot > 0)
            fInTeLossenBedrag += tot >= saldo ? saldo : saldo - tot;
        else
            fInTeLossenBedrag += saldo;
    }
}

void ScenarioItemProcessControllerT::berekenBox1Verplichtingen()
{
    fBox1Client = 0;
    fBox1Partner = 0;
    fHeeftBox1 = false;
    if (!fHuidigeSituatie)
        return;
    const AnalyseInkomenDataT &inkomen = fHuidigeSituatie->getInkomenGegevens().getAnalyseInkomen();
    if (!inkomen.SpecInkomenClient.VerplichtingenOverig.getValue())
        return;
    for (int i = 0; i < inkomen.Verplichtingen.getCount(); ++i) {
        const VerplichtingBKRDataT &v = inkomen.Verplichtingen.getVerplichtingenBKR(i);
        if (v.Aflossen.getValue() != 2 || v.Box1Box3.getValue() != 2)
            continue;
        fHeeftBox1 = true;
        const double saldo = v.UitstaandSaldo.getValue();
        switch (v.Contractant.getValue()) {
        case 0:
            fBox1Client += saldo;
            break;
        case 1:
            fBox1Partner += saldo;
            break;
        case 2: {
            const double helft = RoundHalfEven(saldo / 2.0);
            fBox1Client += helft;
            fBox1Partner += std::trunc(saldo - helft);
            break;
        }
        default:
            break;
        }
    }
}

bool ScenarioItemProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    const int slot = SlotVan(aChild);
    WizardControllerT *wizard = FindWizardController();
    const bool springt = wizard && wizard->TabJumpMode();
    if (!fBerekening)
        return true;
    return ScenarioSlotOvergeslagen(slot,
                                    ScenarioSkipInvoer(*fBerekening, fHuidigeSituatie, springt));
}

ScenarioKindDataT ScenarioItemProcessControllerT::kindData()
{
    ScenarioKindDataT data;
    data.berekening = fBerekening;
    data.huidigeSituatie = fHuidigeSituatie;
    data.dossier = fDossier;
    data.proces = this;
    data.situatieBetreden = fSituatieBetreden;
    return data;
}

void ScenarioItemProcessControllerT::zetWoonAOVKoopsom(int aSlot)
{
    const double koopsom =
        fBerekening->AOVKoopsomMeeFinancieren.getValue() ? fBerekening->getAOVKoopsom() : 0.0;
    switch (aSlot) {
    case slotAankoopNieuwbouw:
        fBerekening->AankoopNieuwbouw.getNieuwbouw().WoonAOVKoopsom.setValue(koopsom);
        break;
    case slotAankoopBestaandeBouw:
        fBerekening->AankoopBestaandeBouw.getBestaandeBouw().WoonAOVKoopsom.setValue(koopsom);
        break;
    case slotTweedeHypotheek:
        fBerekening->TweedeHypotheek.getTweedeHypotheek().WoonAOVKoopsom.setValue(koopsom);
        if (fHuidigeSituatie)
            fBerekening->TweedeHypotheek.getTweedeHypotheek().EersteHypotheek.setValue(
                fHuidigeSituatie->getOnderpandGegevens()
                    .getSpecificatiegegevens()
                    .EersteHypotheekBestaandeWoning.getValue());
        break;
    case slotVerhoging:
        fBerekening->Verhogen.getVerhogen().WoonAOVKoopsom.setValue(koopsom);
        break;
    case slotOversluiten:
        fBerekening->Oversluiten.getOversluiten().WoonAOVKoopsom.setValue(koopsom);
        break;
    default:
        break;
    }
}

void ScenarioItemProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    const int slot = SlotVan(aChild);
    if (maaktMaximaalVerouderd(slot))
        if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
            wizard->SetMaximaalVerouderd(true);
    if (!fBerekening)
        return;

    if (slot == slotOnderpandKeuze) {
        if (fDossier)
            fOnderpandKeuze->LoadOnderpandKeuze(*fBerekening, *fDossier);
        return;
    }
    if (slot == slotScenarioSelectie) {
        fSelectie->SetData(*fBerekening, fHuidigeSituatie);
        return;
    }
    zetWoonAOVKoopsom(slot);
    if (betreedtSituatie(slot))
        fSituatieBetreden = true;
    ScenarioKindT *kind = aChild.page() ? dynamic_cast<ScenarioKindT *>(aChild.page())
                                        : dynamic_cast<ScenarioKindT *>(aChild.process());
    if (kind)
        kind->BindScenario(kindData());
    if (slot == slotMaximaal)
        fSituatieBetreden = false;
}

void ScenarioItemProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (!fBerekening)
        return;
    const int slot = SlotVan(aChild);
    if (slot == slotOnderpandKeuze) {
        if (fDossier)
            fOnderpandKeuze->StoreOnderpandKeuze();
        return;
    }
    if (slot == slotScenarioSelectie) {
        fSelectie->StoreData(*fBerekening);
        berekenInTeLossenVerplichtingen();
        berekenBox1Verplichtingen();
        return;
    }
    ScenarioKindT *kind = aChild.page() ? dynamic_cast<ScenarioKindT *>(aChild.page())
                                        : dynamic_cast<ScenarioKindT *>(aChild.process());
    if (kind) {
        ScenarioKindDataT data = kindData();
        data.terug = aBackward;
        kind->VerlaatScenario(data);
    }
    if (slot == slotAdviesVergoeding)
        if (WizardControllerT *wizard = FindWizardController(); wizard && wizard->View())
            wizard->View()->SetTabVisible(
                tabEDR, fBerekening->getScenariosVervolg().EDRfinanciering.getValue());
}

void AddScenarioStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabHypotheek, std::make_unique<ScenarioItemProcessControllerT>());
}
