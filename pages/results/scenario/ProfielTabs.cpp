#include "pages/results/scenario/ProfielTabs.h"

#include "analysis/scenarios/ScenarioSoort.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelRapportKeuzes.h"
#include "pages/support/ProfielVraagTeksten.h"
#include "ui/adapters/ClientProfileControlAdapters.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QTabWidget>

#include <exception>

namespace {

using TabT = TfrmResultaatScenarioBase::TabT;

// The enumeration a question's answers come from.
enum class PtEnumT { Algemeen, Acht, Negen, Tien, Elf };

// One profile question: its radio group, the label the checks name it by,
// its field and the answers it offers.
struct PtVraagT
{
    TabT tab;
    const char *control;
    const char *label;
    const char *veld;
    PtEnumT soort;
    int aantal;
    int antwoorden[5];
};

// In each tab's order of the unanswered-questions check.
constexpr PtVraagT kPtVragen[] = {
    {TabT::tabKlantprofielOL, "rgpOLQ1", "OL.1", "Algemeen1Vraag3", PtEnumT::Algemeen, 4, {7, 8, 9, 10}},
    {TabT::tabKlantprofielOL, "rgpOLQ2", "OL.2", "NabestaandenVraag1", PtEnumT::Tien, 4, {0, 1, 2, 3}},
    {TabT::tabKlantprofielOL, "rgpOLQ4", "OL.4", "NabestaandenVraag3", PtEnumT::Tien, 4, {10, 11, 12, 16}},
    {TabT::tabKlantprofielOL, "rgpOLQ5", "OL.5", "NabestaandenVraag4", PtEnumT::Tien, 3, {13, 14, 15}},
    {TabT::tabKlantprofielWW, "rgpWWQ1", "ww.1", "Algemeen1Vraag4", PtEnumT::Algemeen, 4, {7, 8, 9, 10}},
    {TabT::tabKlantprofielWW, "rgpWWQ2", "ww.2", "WerkloosheidVraag1", PtEnumT::Elf, 4, {0, 1, 2, 3}},
    {TabT::tabKlantprofielWW, "rgpWWQ3", "ww.3", "WerkloosheidVraag2", PtEnumT::Elf, 3, {4, 5, 6}},
    {TabT::tabKlantprofielWW, "rgpWWQ4", "ww.4", "WerkloosheidVraag3", PtEnumT::Elf, 4, {7, 8, 9, 10}},
    {TabT::tabKlantprofielWW, "rgpWWQ5", "ww.5", "WerkloosheidVraag4", PtEnumT::Elf, 4, {11, 12, 13, 14}},
    {TabT::tabKlantprofielWW, "rgpWWQ6", "ww.6", "WerkloosheidVraag6", PtEnumT::Elf, 3, {15, 16, 17}},
    {TabT::tabKlantprofielAO, "rgpAOQ1", "ao.1", "ArbeidsongeschiktheidVraag1", PtEnumT::Acht, 4, {0, 1, 2, 3}},
    {TabT::tabKlantprofielAO, "rgpAOQ2", "ao.2", "ArbeidsongeschiktheidVraag2", PtEnumT::Acht, 4, {0, 1, 2, 3}},
    {TabT::tabKlantprofielAO, "rgpAOQ3", "ao.3", "ArbeidsongeschiktheidVraag3", PtEnumT::Acht, 3, {4, 5, 6}},
    {TabT::tabKlantprofielAO, "rgpAOQ4", "ao.4", "ArbeidsongeschiktheidVraag4", PtEnumT::Acht, 4, {7, 8, 9, 10}},
    {TabT::tabKlantprofielAO, "rgpAOQ5", "ao.5", "ArbeidsongeschiktheidVraag5", PtEnumT::Acht, 3, {11, 12, 13}},
    {TabT::tabKlantprofielAO, "rgpAOQ6", "ao.6", "ArbeidsongeschiktheidVraag6", PtEnumT::Acht, 4, {14, 15, 16, 20}},
    {TabT::tabKlantprofielAO, "rgpAOQ7", "ao.7", "ArbeidsongeschiktheidVraag7", PtEnumT::Acht, 3, {17, 18, 19}},
    {TabT::tabKlantprofielLL, "rgpLLQ1", "ll.1", "PensioenVraag1", PtEnumT::Negen, 4, {0, 1, 2, 3}},
    {TabT::tabKlantprofielLL, "rgpLLQ9", "ll.2", "PensioenVraag9", PtEnumT::Negen, 2, {21, 22}},
    {TabT::tabKlantprofielLL, "rgpLLQ2", "ll.3", "PensioenVraag2", PtEnumT::Negen, 4, {0, 1, 2, 3}},
    {TabT::tabKlantprofielLL, "rgpLLQ3", "ll.4", "PensioenVraag3", PtEnumT::Negen, 5, {4, 5, 6, 23, 24}},
    {TabT::tabKlantprofielLL, "rgpLLQ4", "ll.5", "PensioenVraag4", PtEnumT::Negen, 4, {7, 8, 9, 10}},
    {TabT::tabKlantprofielLL, "rgpLLQ5", "ll.6", "PensioenVraag5", PtEnumT::Negen, 3, {11, 12, 13}},
    {TabT::tabKlantprofielLL, "rgpLLQ6", "ll.7", "PensioenVraag6", PtEnumT::Negen, 3, {14, 15, 16}},
    {TabT::tabKlantprofielLL, "rgpLLQ7", "ll.8", "PensioenVraag7", PtEnumT::Negen, 3, {17, 18, 19}},
};

// The notes and free texts of the profile tabs, with their fields.
constexpr std::pair<const char *, const char *> kPtTeksten[] = {
    {"edtOLWaaruitBlijkDat1", "Algemeen1Vraag3a"},
    {"edtOLWaaruitBlijkDat2", "NabestaandenVraag1a"},
    {"edtOLWaaruitBlijkDat3", "NabestaandenVraag2a"},
    {"edtOLWaaruitBlijkDat6", "NabestaandenVraag5"},
    {"edtWWWaaruitBlijkDat1", "Algemeen1Vraag4a"},
    {"edtWWWaaruitBlijkDat2", "WerkloosheidVraag1a"},
    {"edtWWWaaruitBlijkDat7", "WerkloosheidVraag5"},
    {"edtAOWaaruitBlijkDat1", "ArbeidsongeschiktheidVraag1a"},
    {"edtAOWaaruitBlijkDat2", "ArbeidsongeschiktheidVraag2a"},
    {"edtAOWaaruitBlijkDat8", "ArbeidsongeschiktheidVraag8"},
    {"edtLLWaaruitBlijkDat1", "PensioenVraag1a"},
    {"edtLLWaaruitBlijkDat9", "PensioenVraag9a"},
    {"edtLLWaaruitBlijkDat2", "PensioenVraag2a"},
    {"edtLLWaaruitBlijkDat3", "PensioenVraag3a"},
    {"edtLLWaaruitBlijkDat8", "PensioenVraag8"},
};

// The contradictory answer pairs: question a with answer x and question b
// with answer y.
struct PtTegenstrijdigT
{
    TabT tab;
    const char *a;
    int x;
    const char *b;
    int y;
    const char *labelA;
    const char *labelB;
};

constexpr PtTegenstrijdigT kPtTegenstrijdig[] = {
    {TabT::tabKlantprofielAO, "rgpAOQ4", 7, "rgpAOQ6", 20, "ao.4", "ao.6"},
    {TabT::tabKlantprofielAO, "rgpAOQ4", 10, "rgpAOQ6", 14, "ao.4", "ao.6"},
    {TabT::tabKlantprofielAO, "rgpAOQ6", 14, "rgpAOQ7", 17, "ao.6", "ao.7"},
    {TabT::tabKlantprofielAO, "rgpAOQ6", 20, "rgpAOQ7", 19, "ao.6", "ao.7"},
    {TabT::tabKlantprofielWW, "rgpWWQ4", 10, "rgpWWQ5", 11, "ww.4", "ww.5"},
    {TabT::tabKlantprofielWW, "rgpWWQ5", 11, "rgpWWQ6", 15, "ww.5", "ww.6"},
    {TabT::tabKlantprofielWW, "rgpWWQ5", 14, "rgpWWQ6", 17, "ww.5", "ww.6"},
};

// The first question of each profile tab, which takes the focus on loading.
const char *ptEersteVraag(int aTab)
{
    switch (aTab) {
    case TabT::tabKlantprofielOL:
        return "rgpOLQ1";
    case TabT::tabKlantprofielWW:
        return "rgpWWQ1";
    case TabT::tabKlantprofielAO:
        return "rgpAOQ1";
    case TabT::tabKlantprofielLL:
        return "rgpLLQ1";
    default:
        return nullptr;
    }
}

// The visible profile tabs are checked in this order.
constexpr TabT kPtProfielVolgorde[] = {TabT::tabKlantprofielAO, TabT::tabKlantprofielWW, TabT::tabKlantprofielOL,
                                       TabT::tabKlantprofielLL};

EnumerationControlAdapterT *ptMaakVraag(ResultaatScenarioBaseViewPlaneT &aPlane, QWidget *aControl, PtEnumT aSoort)
{
    const auto maak = [&]<class A>() {
        return aPlane.AddControl(EnumerationControlAdapterDecoratorT::make<A>(aControl, nullptr, nullptr));
    };
    switch (aSoort) {
    case PtEnumT::Algemeen:
        return maak.operator()<TypeKlantProfielNewAlgemeenVraagSoortControlAdapterT>();
    case PtEnumT::Acht:
        return maak.operator()<TypeKlantProfielNew8VraagSoortControlAdapterT>();
    case PtEnumT::Negen:
        return maak.operator()<TypeKlantProfielNew9VraagSoortControlAdapterT>();
    case PtEnumT::Tien:
        return maak.operator()<TypeKlantProfielNew10VraagSoortControlAdapterT>();
    case PtEnumT::Elf:
        return maak.operator()<TypeKlantProfielNew11VraagSoortControlAdapterT>();
    }
    return nullptr;
}

DataSimpleFieldT *ptVeld(DataObjectT &anObject, const char *aNaam)
{
    return dynamic_cast<DataSimpleFieldT *>(anObject.root().getFieldForName(QLatin1String(aNaam)));
}

QString ptOl3Naam(int aVakje)
{
    return QStringLiteral("chkAntwoord61_%1").arg(aVakje);
}

} // namespace

// --- the adapters -------------------------------------------------------------------

void ProfielAdaptersT::registreer(ResultaatScenarioBaseViewPlaneT &aPlane)
{
    const ResultaatScenarioControlsT &controls = aPlane.getForm().Controls();
    // The view's order of the groups: long life, disability, death,
    // unemployment.
    const struct
    {
        TabT tab;
        const char *tekstBegin;
    } groepen[] = {{TabT::tabKlantprofielLL, "edtLL"},
                   {TabT::tabKlantprofielAO, "edtAO"},
                   {TabT::tabKlantprofielOL, "edtOL"},
                   {TabT::tabKlantprofielWW, "edtWW"}};
    for (const auto &groep : groepen) {
        for (const PtVraagT &vraag : kPtVragen) {
            if (vraag.tab != groep.tab)
                continue;
            EnumerationControlAdapterT *adapter =
                ptMaakVraag(aPlane, controls.find(QLatin1String(vraag.control)), vraag.soort);
            ValueSetT antwoorden;
            for (int i = 0; i < vraag.aantal; ++i)
                antwoorden.include(vraag.antwoorden[i]);
            adapter->SetAllowedValues(antwoorden);
            vragen[QLatin1String(vraag.control)] = adapter;
        }
        for (const auto &[control, veld] : kPtTeksten)
            if (QLatin1String(control).startsWith(QLatin1String(groep.tekstBegin)))
                teksten[QLatin1String(control)] = aPlane.AddString(controls.find(QLatin1String(control)));
        if (groep.tab == TabT::tabKlantprofielOL)
            for (int i = 1; i <= 7; ++i)
                ol3[std::size_t(i - 1)] = aPlane.AddBoolean(controls.find(ptOl3Naam(i)));
    }
}

// --- the tabs -------------------------------------------------------------------------

ProfielTabsT::ProfielTabsT(ResultaatScenarioBaseViewPlaneT &aPlane, const ProfielAdaptersT &anAdapters,
                           std::function<void(const QString &)> aFout)
    : fPlane(aPlane), fAdapters(anAdapters), fFout(std::move(aFout))
{
}

void ProfielTabsT::zetGegevens(KlantProfielNewDataT *aProfiel, KlantProfielMemoDataT *aMemo,
                               RapportageAdviesDataT *aRapportage)
{
    fProfiel = aProfiel;
    fMemo = aMemo;
    fRapportage = aRapportage;
    // Controls that still hold another dossier's answers are never stored.
    fTerugzetten = true;
    fPlane.getForm().pgCtrl->setCurrentIndex(TabT::tabTabel);
    fTerugzetten = false;
    fActief = TabT::tabTabel;
}

bool ProfielTabsT::isProfielTab(int aTab) const
{
    return aTab >= TabT::tabKlantprofielOL && aTab <= TabT::tabKlantprofielLL;
}

bool ProfielTabsT::isZichtbaar(int aTab) const
{
    return fPlane.getForm().pgCtrl->isTabVisible(aTab);
}

void ProfielTabsT::zetZichtbaarheid(int aSoort, bool aVerbergen, const ProfielTabVlaggenT &aVlaggen)
{
    using namespace ScenarioSoort;
    const bool profiel = fProfiel && !aVerbergen;
    const auto vlag = [&](DataBooleanFieldT &(*aVeld)(KlantProfielNewDataT &)) {
        return profiel && aVeld(*fProfiel).getValue();
    };
    const bool toon = !aVerbergen;
    const bool zichtbaar[TabT::kTabAantal] = {
        true,
        aSoort == Overlijden && vlag([](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Nabestaanden; }),
        aSoort == WW && vlag([](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Werkloosheid; }),
        aSoort == AO && vlag([](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Arbeidsongeschiktheid; }),
        aSoort == LangLeven && vlag([](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Pensioen; }),
        toon && aSoort == AO && aVlaggen.motivatie,
        toon && aSoort == AO && aVlaggen.checklistAO,
        false,
        toon && aSoort == WW && aVlaggen.motivatie,
        toon && aSoort == Overlijden && aVlaggen.motivatie,
        toon && aSoort == Overlijden && aVlaggen.checklistOL,
        toon && aSoort == WW && aVlaggen.checklistWW,
        toon && aSoort == Geen && aVlaggen.breakEven,
        toon && aSoort == LangLeven && aVlaggen.motivatie,
    };
    QTabWidget &tabs = *fPlane.getForm().pgCtrl;
    for (int tab = 1; tab < TabT::kTabAantal; ++tab)
        tabs.setTabVisible(tab, zichtbaar[tab]);

    // The motivation of the kind is a field to fill in.
    StringControlAdapterT *memo = nullptr;
    if (aSoort == Overlijden && aVlaggen.motivatie)
        memo = fPlane.memoOnderbouwingRentevastperiode;
    else if (aSoort == AO && aVlaggen.motivatie)
        memo = fPlane.memoOnderbouwingAflossingsvrijdeel;
    else if (aSoort == WW && aVlaggen.motivatie)
        memo = fPlane.memoOnderbouwingCHFnorm;
    else if (aSoort == Geen && aVlaggen.breakEven)
        memo = fPlane.memoOnderbouwingBreakEven;
    else if (aSoort == LangLeven)
        memo = fPlane.memoOnderbouwingLangLeven;
    if (memo && !aVerbergen)
        memo->Highlight();
}

void ProfielTabsT::verbergAfstandsverklaring()
{
    // Hidden, not emptied: a waiver the adviser wrote before stays in the
    // dossier (a hidden tab is never stored).
    fPlane.SetMotivatieAfstandAOVVisible(false);
    fPlane.memoMotivatieAfstandAOV->Unhighlight();
    fPlane.memoMotivatieAfstandAOV->SetEnabled(false);
    fPlane.getForm().pgCtrl->setTabVisible(TabT::tabAfstandsverklaring, false);
}

void ProfielTabsT::tabGewisseld(int aNieuw)
{
    if (fTerugzetten || aNieuw == fActief)
        return;
    if (!checkProfileTabs()) {
        fTerugzetten = true;
        fPlane.getForm().pgCtrl->setCurrentIndex(fActief);
        fTerugzetten = false;
        return;
    }
    fActief = aNieuw;
    laad(aNieuw);
}

void ProfielTabsT::transferProfiel(TransferDirectionT aRichting)
{
    if (!fProfiel)
        return;
    for (const PtVraagT &vraag : kPtVragen)
        if (DataSimpleFieldT *veld = ptVeld(*fProfiel, vraag.veld))
            TransferAdapterValue(*fAdapters.vragen.at(QLatin1String(vraag.control)), *veld, aRichting);
    for (const auto &[control, naam] : kPtTeksten)
        if (DataSimpleFieldT *veld = ptVeld(*fProfiel, naam))
            TransferAdapterValue(*fAdapters.teksten.at(QLatin1String(control)), *veld, aRichting);
    for (int i = 1; i <= 7; ++i)
        if (DataSimpleFieldT *veld = ptVeld(*fProfiel, qPrintable(QStringLiteral("NabestaandenVraag2_%1").arg(i))))
            TransferAdapterValue(*fAdapters.ol3[std::size_t(i - 1)], *veld, aRichting);
}

void ProfielTabsT::transferMemos(TransferDirectionT aRichting)
{
    if (!fMemo)
        return;
    TransferAdapterValue(*fPlane.memoOnderbouwingAflossingsvrijdeel, fMemo->KHBAflossingsvrijdeel, aRichting);
    TransferAdapterValue(*fPlane.memoOnderbouwingCHFnorm, fMemo->KHBCCHFNorm, aRichting);
    TransferAdapterValue(*fPlane.memoOnderbouwingRentevastperiode, fMemo->KHBRentevastperiode, aRichting);
    TransferAdapterValue(*fPlane.memoOnderbouwingBreakEven, fMemo->KHBBreakEvenPoint, aRichting);
    TransferAdapterValue(*fPlane.memoOnderbouwingLangLeven, fMemo->KHBLangLeven, aRichting);
}

void ProfielTabsT::transferChecklist(int aTab, TransferDirectionT aRichting)
{
    if (!fRapportage)
        return;
    const auto zet = [&](const auto &someVelden, auto aAdapter) {
        for (std::size_t i = 0; i < someVelden.size(); ++i)
            if (JaNeeNVTControlAdapterT *adapter = (fPlane.*aAdapter)(int(i) + 1))
                TransferAdapterValue(*adapter, *someVelden[i], aRichting);
    };
    switch (aTab) {
    case TabT::tabChecklistAO:
        zet(fRapportage->ChecklistArbeidsongeschiktheidsverzekering,
            &ResultaatScenarioBaseViewPlaneT::GetChecklistAOAdapter);
        break;
    case TabT::tabChecklistWW:
        zet(fRapportage->ChecklistWerkeloosheidsverzekering, &ResultaatScenarioBaseViewPlaneT::GetChecklistWWAdapter);
        break;
    case TabT::tabChecklistOL:
        zet(fRapportage->ChecklistOverlijdensrisicoverzekering,
            &ResultaatScenarioBaseViewPlaneT::GetChecklistORVAdapter);
        break;
    default:
        break;
    }
}

void ProfielTabsT::transferTab(int aTab, TransferDirectionT aRichting)
{
    if (isProfielTab(aTab)) {
        transferProfiel(aRichting);
    } else if (aTab == TabT::tabAfstandsverklaring) {
        if (fRapportage)
            TransferAdapterValue(*fPlane.memoMotivatieAfstandAOV, fRapportage->TekstAfstandAOV, aRichting);
    } else if (aTab == TabT::tabMotivatieAO || aTab == TabT::tabMotivatieWW || aTab == TabT::tabMotivatieOL
               || aTab == TabT::tabBreakEvenPoint || aTab == TabT::tabLangLeven) {
        transferMemos(aRichting);
    } else {
        transferChecklist(aTab, aRichting);
    }
}

void ProfielTabsT::laad(int aTab)
{
    transferTab(aTab, TransferDirectionT::FieldToControl);
    if (isProfielTab(aTab)) {
        pasAntwoordRegelsToe();
        fAdapters.vragen.at(QLatin1String(ptEersteVraag(aTab)))->SetFocus();
    }
}

void ProfielTabsT::bewaar(int aTab)
{
    // A hidden tab was not shown: its controls say nothing about the dossier.
    if (!isZichtbaar(aTab))
        return;
    transferTab(aTab, TransferDirectionT::ControlToField);
}

bool ProfielTabsT::isProfielAdapter(const ControlAdapterT *anAdapter) const
{
    if (!anAdapter)
        return false;
    for (BooleanControlAdapterT *vakje : fAdapters.ol3)
        if (vakje == anAdapter)
            return true;
    for (const auto &[naam, vraag] : fAdapters.vragen)
        if (vraag == anAdapter)
            return true;
    return false;
}

int ProfielTabsT::antwoord(const char *aControl) const
{
    const EnumerationControlAdapterT &vraag = *fAdapters.vragen.at(QLatin1String(aControl));
    return vraag.IsEmpty() ? -1 : vraag.GetValue();
}

bool ProfielTabsT::ol3Aangevinkt(int aVan, int aTot) const
{
    for (int i = aVan; i <= aTot; ++i)
        if (fAdapters.ol3[std::size_t(i - 1)]->GetValue())
            return true;
    return false;
}

void ProfielTabsT::pasAntwoordRegelsToe()
{
    // "Anders:" excludes the six other reasons, and they exclude it.
    BooleanControlAdapterT &anders = *fAdapters.ol3[6];
    if (anders.GetValue()) {
        for (int i = 0; i < 6; ++i) {
            fAdapters.ol3[std::size_t(i)]->SetValue(false);
            fAdapters.ol3[std::size_t(i)]->SetEnabled(false);
        }
        anders.SetEnabled(true);
    } else if (ol3Aangevinkt(1, 6)) {
        anders.SetValue(false);
        anders.SetEnabled(false);
        for (int i = 0; i < 6; ++i)
            fAdapters.ol3[std::size_t(i)]->SetEnabled(true);
    } else {
        for (BooleanControlAdapterT *vakje : fAdapters.ol3)
            vakje->SetEnabled(true);
    }
    // Without a pension provision ll.7 and ll.8 are not asked.
    const bool pensioen = antwoord("rgpLLQ3") != 23;
    fAdapters.vragen.at(QStringLiteral("rgpLLQ6"))->SetEnabled(pensioen);
    fAdapters.vragen.at(QStringLiteral("rgpLLQ7"))->SetEnabled(pensioen);
    // Reason 6 leaves ol.4 and ol.5 unasked.
    const bool nabestaanden = !fAdapters.ol3[5]->GetValue();
    fAdapters.vragen.at(QStringLiteral("rgpOLQ4"))->SetEnabled(nabestaanden);
    fAdapters.vragen.at(QStringLiteral("rgpOLQ5"))->SetEnabled(nabestaanden);
}

QStringList ProfielTabsT::onbeantwoord(int aTab) const
{
    QStringList labels;
    for (const PtVraagT &vraag : kPtVragen) {
        if (vraag.tab != aTab)
            continue;
        const EnumerationControlAdapterT &adapter = *fAdapters.vragen.at(QLatin1String(vraag.control));
        if (adapter.GetEnabled() && adapter.IsEmpty())
            labels << QLatin1String(vraag.label);
        // ol.3 is answered by any of its seven boxes.
        if (QLatin1String(vraag.control) == QLatin1String("rgpOLQ2") && !ol3Aangevinkt(1, 7))
            labels << QStringLiteral("OL.3");
    }
    return labels;
}

std::vector<ProfielTabsT::ContradictieT> ProfielTabsT::contradicties(int aTab) const
{
    std::vector<ContradictieT> paren;
    for (const PtTegenstrijdigT &t : kPtTegenstrijdig)
        if (t.tab == aTab && antwoord(t.a) == t.x && antwoord(t.b) == t.y)
            paren.emplace_back(QLatin1String(t.labelA), QLatin1String(t.labelB));
    return paren;
}

QString ProfielTabsT::onbeantwoordTekst(const QStringList &someLabels)
{
    const QString lijst = someLabels.join(QStringLiteral(", "));
    return lijst.size() < 5 ? ProfielVraagTeksten::NogNietBeantwoord(lijst) + QStringLiteral(". Doorgaan?")
                            : QStringLiteral("Vragen ") + lijst + QStringLiteral(" zijn nog niet beantwoord. Doorgaan?");
}

QString ProfielTabsT::contradictieTekst(const std::vector<ContradictieT> &somePairs)
{
    return ProfielVraagTeksten::TegenstrijdigVraag(QList<ContradictieT>(somePairs.begin(), somePairs.end()),
                                                   QStringLiteral("\r"), QStringLiteral("\r\r"));
}

bool ProfielTabsT::confirmContradictions(const std::vector<ContradictieT> &somePairs)
{
    return MessageDlgEx(contradictieTekst(somePairs), TMsgDlgType::mtConfirmation, mbYes | mbNo) != IDNO;
}

bool ProfielTabsT::confirmUnanswered(bool aVraag, const QString &aLabel)
{
    if (!aVraag)
        return true;
    return MessageBoxEx(QStringLiteral("Vraag ") + aLabel + QStringLiteral(" is nog niet beantwoord. Doorgaan?"),
                        QString(), MB_YESNO | MB_ICONWARNING)
           != IDNO;
}

bool ProfielTabsT::controleer()
{
    bool resultaat = true;
    if (isProfielTab(fActief)) {
        for (TabT tab : kPtProfielVolgorde) {
            if (!isZichtbaar(tab))
                continue;
            const QStringList open = onbeantwoord(tab);
            if (!open.isEmpty()
                && MessageDlgEx(onbeantwoordTekst(open), TMsgDlgType::mtConfirmation, mbYes | mbNo) == IDNO)
                resultaat = false;
            if (tab == TabT::tabKlantprofielOL) {
                if (antwoord("rgpOLQ5") == 15 && (ol3Aangevinkt(1, 5) || fAdapters.ol3[6]->GetValue())
                    && !confirmContradictions({{QStringLiteral("ol.3"), QStringLiteral("ol.5")}}))
                    resultaat = false;
            } else {
                const std::vector<ContradictieT> paren = contradicties(tab);
                const bool vragen = tab != TabT::tabKlantprofielAO || resultaat;
                if (vragen && !paren.empty() && !confirmContradictions(paren))
                    resultaat = false;
            }
            if (resultaat)
                transferProfiel(TransferDirectionT::ControlToField);
        }
    } else if (fActief == TabT::tabChecklistAO || fActief == TabT::tabChecklistWW || fActief == TabT::tabChecklistOL) {
        const struct
        {
            TabT tab;
            int vragen;
            JaNeeNVTControlAdapterT *(ResultaatScenarioBaseViewPlaneT::*adapter)(int) const;
            const char *thema;
        } checklists[] = {
            {TabT::tabChecklistAO, TfrmResultaatScenarioBase::kChecklistAOVragen,
             &ResultaatScenarioBaseViewPlaneT::GetChecklistAOAdapter, "Arbeidsongeschiktheidsverzekering"},
            {TabT::tabChecklistWW, TfrmResultaatScenarioBase::kChecklistWWVragen,
             &ResultaatScenarioBaseViewPlaneT::GetChecklistWWAdapter, "Werkeloosheidsverzekering"},
            {TabT::tabChecklistOL, TfrmResultaatScenarioBase::kChecklistORVVragen,
             &ResultaatScenarioBaseViewPlaneT::GetChecklistORVAdapter, "Overlijdensrisicoverzekering"},
        };
        for (const auto &lijst : checklists) {
            if (!isZichtbaar(lijst.tab))
                continue;
            for (int vraag = 1; vraag <= lijst.vragen && resultaat; ++vraag) {
                JaNeeNVTControlAdapterT *adapter = (fPlane.*lijst.adapter)(vraag);
                if (adapter && (adapter->IsEmpty() || adapter->GetValue() == 0)) {
                    // The tab shows the questions by their words, not their
                    // numbers: the message names the words too.
                    const QString tekst =
                        TfrmResultaatScenarioBase::ChecklistVragen(QLatin1String(lijst.thema)).value(vraag - 1);
                    QString melding = QStringLiteral("Vraag %1 moet nog beantwoord worden").arg(vraag);
                    if (!tekst.isEmpty())
                        melding += QStringLiteral(": \u201C") + tekst + QStringLiteral("\u201D");
                    if (fFout)
                        fFout(melding);
                    resultaat = false;
                }
            }
        }
        if (resultaat)
            bewaar(fActief);
    } else {
        // The waiver and the motivations have nothing to check.
        bewaar(fActief);
    }
    return resultaat;
}

bool ProfielTabsT::checkProfileTabs()
{
    // Answers left unstored without a word would be lost: a failure is
    // named, and the adviser stays where the answers are.
    try {
        return controleer();
    } catch (const ETarvoError &fout) {
        TDebug::Log(fout.message(), QStringLiteral("checkProfileTabs"));
        ShowMessageEx(kNietOpgeslagen + fout.message());
    } catch (const std::exception &fout) {
        TDebug::Log(QString::fromUtf8(fout.what()), QStringLiteral("checkProfileTabs"));
        ShowMessageEx(kNietOpgeslagen + QString::fromUtf8(fout.what()));
    }
    return false;
}
