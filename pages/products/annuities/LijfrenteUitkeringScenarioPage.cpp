#include "pages/products/annuities/LijfrenteUitkeringScenarioPage.h"

#include "analysis/factory/LijfrenteDekking.h"
#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Lijfrente.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "pages/products/annuities/LijfrenteUitkeringCalculator.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// The duration selected when none is stored or the stored one is not
// offered.
const QString kLuStandaardDuur = QStringLiteral("10");
// A bank annuity's payout ends 20 years after 65; every year the payout
// starts before 66 adds a year.
constexpr int kLuBancairBasisJaren = 20;
constexpr int kLuBancairLeeftijd = 65;

const PageFormSpecT &luFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT opbouw;
        opbouw.name = QStringLiteral("grpOpbouw");
        opbouw.caption = QStringLiteral("Opbouw lijfrente uitkering");
        opbouw.rows = {
            {QStringLiteral("Lijfrente"), {KindT::List, QStringLiteral("cmbxLijfrenteKeuze"), 320}},
            {QStringLiteral("Soort verzekering"), {KindT::Value, QStringLiteral("lblinfo1")}},
            {QStringLiteral("Eindkapitaal"), {KindT::Value, QStringLiteral("lblInfo2")}},
            {QStringLiteral("Einddatum opbouw"), {KindT::Value, QStringLiteral("lblEinddatum")}},
            {QStringLiteral("Duur lijfrente uitkering in jaren"), {KindT::List, QStringLiteral("edtDuurLijfrente"), 80}},
            {QStringLiteral("Overgang bij overlijden"), {KindT::List, QStringLiteral("cmbxOvergangLijfrente"), 220}},
            {QStringLiteral("Indicatieve uitkering per jaar"), {KindT::Value, QStringLiteral("lblUitkering")}},
            {QStringLiteral("Indicatieve uitkering per maand"), {KindT::Value, QStringLiteral("lblUitkeringMaand")}},
        };
        PageGroupSpecT nabestaande;
        nabestaande.name = QStringLiteral("grpNabestaande");
        nabestaande.caption = QStringLiteral("Nabestaande uitkering (instelling voor alle lijfrentes)");
        nabestaande.rows = {
            {QStringLiteral("Nabestaandenlijfrente"), {KindT::List, QStringLiteral("cbxNabestaandeLRaankoop"), 220}},
            {QStringLiteral("Duur nabestaandenlijfrente in jaren"),
             {KindT::List, QStringLiteral("edtNabestaandeLRaankoopDuur"), 80}},
        };
        return PageFormSpecT{opbouw, nabestaande};
    }();
    return spec;
}

void luVulJaren(StringControlAdapterT &aLijst, int aVan, int aTot)
{
    aLijst.ClearItems();
    for (int jaar = aVan; jaar <= aTot; ++jaar)
        aLijst.AddItem(QString::number(jaar));
    aLijst.ItemsChanged();
}

// Selects the year when the list offers it, else the standard duration.
void luKiesJaren(StringControlAdapterT &aLijst, int aJaren)
{
    const QString tekst = QString::number(aJaren);
    aLijst.SetText(aLijst.GetItems().contains(tekst) ? tekst : kLuStandaardDuur);
}

// The entry of the annuity, found by its build-up key or made.
ScenarioInstellingenLijfrenteDataT &luEntry(ScenarioInstellingenLijfrenteDataArrayFieldT &aLijst,
                                            LijfrenteDataT &aLijfrente, bool aKoppelAltijd)
{
    const QString sleutel = aLijfrente.OpbouwGUID.getValue();
    for (int i = 0; i < aLijst.getCount(); ++i) {
        ScenarioInstellingenLijfrenteDataT &entry = aLijst.getLijfrentes(i);
        if (entry.LinkedGUID.getValue() == sleutel) {
            if (aKoppelAltijd || !entry.LinkedObject.getLijfrente())
                entry.LinkedObject.setLijfrente(&aLijfrente);
            return entry;
        }
    }
    ScenarioInstellingenLijfrenteDataT &entry = aLijst.addNew();
    entry.LinkedGUID.setValue(sleutel);
    entry.LinkedObject.setLijfrente(&aLijfrente);
    return entry;
}

} // namespace

double LijfrenteScenarioUitkering(bool aBancair, double aKapitaal, int aLeeftijd, int aJaren, int anOvergang,
                                  double aRente)
{
    if (aJaren <= 0)
        return 0;
    const double factor =
        aBancair ? ZekereLijfrenteFactor(aJaren, aRente) : TijdelijkeLijfrenteFactor(aLeeftijd, aJaren, aRente);
    if (!(factor > 0) || !std::isfinite(factor))
        return 0;
    double perJaar = std::trunc(aKapitaal / factor);
    if (anOvergang >= 1 && anOvergang <= 3)
        perJaar = std::trunc(perJaar / (1 + LijfrenteTweeLevensOpslag(anOvergang - 1, aJaren)));
    return perJaar;
}

// --- the form and its plane -----------------------------------------------------------

TfrmLijfrenteUitkering2::TfrmLijfrenteUitkering2(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, luFormulier()))
{
    setObjectName(QStringLiteral("frmLijfrenteUitkering2"));
}

LijfrenteUitkeringViewPlaneT::LijfrenteUitkeringViewPlaneT()
    : ViewPlaneT(new TfrmLijfrenteUitkering2, true, QStringLiteral("LU.1"))
{
    fForm = static_cast<TfrmLijfrenteUitkering2 *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto lijst = [this, &c](const char *aNaam) {
        return AddString(c.find(QLatin1String(aNaam)), c.label(QLatin1String(aNaam)));
    };
    const auto tekst = [this, &c](const char *aNaam) {
        return AddCaption(c.find(QLatin1String(aNaam)), c.label(QLatin1String(aNaam)));
    };
    cmbxLijfrenteKeuze = lijst("cmbxLijfrenteKeuze");
    edtDuurLijfrente = lijst("edtDuurLijfrente");
    cmbxOvergangLijfrente = AddControl(EnumerationControlAdapterDecoratorT::make<LijfrenteOvergangControlAdapterT>(
        c.get<QWidget>(QStringLiteral("cmbxOvergangLijfrente")), c.label(QStringLiteral("cmbxOvergangLijfrente")),
        nullptr));
    lblinfo1 = tekst("lblinfo1");
    lblInfo2 = tekst("lblInfo2");
    lblEinddatum = tekst("lblEinddatum");
    lblUitkering = tekst("lblUitkering");
    lblUitkeringMaand = tekst("lblUitkeringMaand");
    cbxNabestaandeLRaankoop =
        AddControl(EnumerationControlAdapterDecoratorT::make<NabestaandeLijfrenteAankoopControlAdapterT>(
            c.get<QWidget>(QStringLiteral("cbxNabestaandeLRaankoop")),
            c.label(QStringLiteral("cbxNabestaandeLRaankoop")), nullptr));
    edtNabestaandeLRaankoopDuur = lijst("edtNabestaandeLRaankoopDuur");
}

// --- the page -------------------------------------------------------------------------

const QString LijfrenteUitkeringPageControllerT::kTitel = QStringLiteral("LijfrenteUitkering");
const QString LijfrenteUitkeringPageControllerT::kOmschrijving =
    QStringLiteral("Geef hier voor elke opbouw lijfrente de gewenste uitkering aan");
const QString LijfrenteUitkeringPageControllerT::kGeenUitkering = QStringLiteral("Geen uitkering berekend");

LijfrenteUitkeringPageControllerT::LijfrenteUitkeringPageControllerT(RenteT aRente)
    : PlanePageControllerT(kTitel, kOmschrijving), fRente(std::move(aRente))
{
    if (!fRente)
        fRente = [] { return HypInstellingenT::getInstance().LijfRekenRente; };
}

std::unique_ptr<WizardPageViewT> LijfrenteUitkeringPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<LijfrenteUitkeringViewPlaneT>());
}

void LijfrenteUitkeringPageControllerT::SetData(HuidigeSituatieFieldT *aHuidigeSituatieField,
                                                HypotheekBerekeningItemDataT *aBerekening)
{
    fHuidigeSituatieField = aHuidigeSituatieField;
    fBerekening = aBerekening;
    fOverlijdensKapitaal = LijfrenteOverlijdensKapitaal(
        aHuidigeSituatieField ? &aHuidigeSituatieField->getHuidigeSituatie() : nullptr, aBerekening);
    fGekozenIndex = -1;
    LijfrenteUitkeringViewPlaneT &p = Plane();
    luVulJaren(*p.edtNabestaandeLRaankoopDuur, 1, 35);
    p.edtNabestaandeLRaankoopDuur->SetText(kLuStandaardDuur);
    laad();
}

void LijfrenteUitkeringPageControllerT::verversLijst()
{
    LijfrenteUitkeringViewPlaneT &p = Plane();
    const int onthouden = std::max(0, p.cmbxLijfrenteKeuze->GetItemIndex());
    p.cmbxLijfrenteKeuze->ClearItems();
    fGetoond.clear();
    if (!fBerekening) {
        p.cmbxLijfrenteKeuze->ItemsChanged();
        return;
    }
    HypotheekBerekeningVervolgItemDataT &vervolg = fBerekening->getScenariosVervolg();
    ScenarioInstellingenLijfrenteDataArrayFieldT &lijst = vervolg.Lijfrentes;
    for (int i = 0; i < lijst.getCount(); ++i)
        lijst.getLijfrentes(i).Valid.setValue(false);
    if (fHuidigeSituatieField) {
        AnalyseBestaandeVoorzieningenDataT &bv =
            fHuidigeSituatieField->getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        const int aantal =
            std::clamp(bv.AantalBestaandeLijfrentesNew.getValue(), 0, bv.BestaandeLijfrentesNew.getCount());
        for (int i = 0; i < aantal; ++i) {
            LijfrenteDataT &bestaand = bv.BestaandeLijfrentesNew.getObjects(i);
            if (bestaand.isOpbouw.getValue())
                luEntry(lijst, bestaand, false).Valid.setValue(true);
        }
    }
    LijfrenteDataT &eigen = vervolg.Lijfrente.getLijfrente();
    if (!eigen.OpbouwProductID.getValue().isEmpty())
        luEntry(lijst, eigen, true).Valid.setValue(true);
    for (int i = 0; i < lijst.getCount(); ++i) {
        ScenarioInstellingenLijfrenteDataT &entry = lijst.getLijfrentes(i);
        const LijfrenteDataT *lijfrente = entry.LinkedObject.getLijfrente();
        if (entry.Valid.getValue() && lijfrente && lijfrente->OpbouwEindkapitaal.getValue() > 0) {
            p.cmbxLijfrenteKeuze->AddItem(lijfrente->OpbouwProductNaam.getValue());
            fGetoond.push_back(&entry);
        }
    }
    p.cmbxLijfrenteKeuze->ItemsChanged();
    if (!fGetoond.empty())
        p.cmbxLijfrenteKeuze->SetItemIndex(std::min(onthouden, int(fGetoond.size()) - 1));
}

void LijfrenteUitkeringPageControllerT::laad()
{
    LijfrenteUitkeringViewPlaneT &p = Plane();
    verversLijst();
    if (ScenarioInstellingenLijfrenteDataT *entry = gekozen()) {
        TransferAdapterValue(*p.cmbxOvergangLijfrente, entry->OvergangLijfrente, TransferDirectionT::FieldToControl);
        luKiesJaren(*p.edtDuurLijfrente, entry->DuurLijfrenteUitkering.getValue());
    }
    if (!fBerekening)
        return;
    HypotheekBerekeningVervolgItemDataT &vervolg = fBerekening->getScenariosVervolg();
    TransferAdapterValue(*p.cbxNabestaandeLRaankoop, vervolg.StartLijfrenteAankoop, TransferDirectionT::FieldToControl);
    const QString duur = QString::number(vervolg.DuurNabestaandeLijfrenteUitkering.getValue());
    if (p.edtNabestaandeLRaankoopDuur->GetItems().contains(duur))
        p.edtNabestaandeLRaankoopDuur->SetText(duur);
}

ScenarioInstellingenLijfrenteDataT *LijfrenteUitkeringPageControllerT::gekozen() const
{
    return fGekozenIndex >= 0 && size_t(fGekozenIndex) < fGetoond.size() ? fGetoond[size_t(fGekozenIndex)] : nullptr;
}

void LijfrenteUitkeringPageControllerT::bewaarKeuze()
{
    ScenarioInstellingenLijfrenteDataT *entry = gekozen();
    if (!entry)
        return;
    LijfrenteUitkeringViewPlaneT &p = Plane();
    TransferAdapterValue(*p.cmbxOvergangLijfrente, entry->OvergangLijfrente, TransferDirectionT::ControlToField);
    entry->DuurLijfrenteUitkering.setValue(p.edtDuurLijfrente->GetText().toInt());
}

void LijfrenteUitkeringPageControllerT::StoreData()
{
    bewaarKeuze();
    if (!fBerekening)
        return;
    LijfrenteUitkeringViewPlaneT &p = Plane();
    HypotheekBerekeningVervolgItemDataT &vervolg = fBerekening->getScenariosVervolg();
    TransferAdapterValue(*p.cbxNabestaandeLRaankoop, vervolg.StartLijfrenteAankoop, TransferDirectionT::ControlToField);
    vervolg.DuurNabestaandeLijfrenteUitkering.setValue(p.edtNabestaandeLRaankoopDuur->GetText().toInt());
}

int LijfrenteUitkeringPageControllerT::leeftijdOp(TDateTime aDatum) const
{
    if (!fHuidigeSituatieField)
        return 0;
    const TDateTime geboren = fHuidigeSituatieField->getHuidigeSituatie()
                                  .AlgemeneGegevens.getAnalyseAlgemeen()
                                  .ClientGegevens.GeboorteDatum.getValue();
    return geboren >= 1.0 && aDatum >= 1.0 ? WholeYearsBetween(aDatum, geboren) : 0;
}

void LijfrenteUitkeringPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    LijfrenteUitkeringViewPlaneT &p = Plane();
    fInWijziging = true;
    const bool nabestaande = fOverlijdensKapitaal > 0;
    p.cbxNabestaandeLRaankoop->SetEnabled(nabestaande);
    p.edtNabestaandeLRaankoopDuur->SetEnabled(nabestaande);
    if (nabestaande) {
        if (p.cbxNabestaandeLRaankoop->IsEmpty())
            p.cbxNabestaandeLRaankoop->SetValue(0);
        if (p.edtNabestaandeLRaankoopDuur->GetText().isEmpty())
            p.edtNabestaandeLRaankoopDuur->SetText(kLuStandaardDuur);
    } else {
        p.cbxNabestaandeLRaankoop->SetValue(0);
        p.edtNabestaandeLRaankoopDuur->SetItemIndex(0);
    }
    const bool gekozenLijfrente = p.cmbxLijfrenteKeuze->GetItemIndex() >= 0;
    p.cmbxOvergangLijfrente->SetEnabled(gekozenLijfrente);
    p.edtDuurLijfrente->SetEnabled(gekozenLijfrente);
    if (gekozenLijfrente) {
        if (p.cmbxOvergangLijfrente->IsEmpty())
            p.cmbxOvergangLijfrente->SetValue(0);
        if (p.edtDuurLijfrente->GetText().isEmpty())
            p.edtDuurLijfrente->SetText(kLuStandaardDuur);
    } else {
        p.cmbxOvergangLijfrente->SetValue(1);
        p.edtDuurLijfrente->SetItemIndex(0);
    }
    fInWijziging = false;
    if (p.cmbxLijfrenteKeuze->GetEnabled() && gekozenLijfrente)
        keuzeGewijzigd();
    else
        berekenUitkering();
}

void LijfrenteUitkeringPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    if (fInWijziging)
        return;
    if (anAdapter == Plane().cmbxLijfrenteKeuze)
        keuzeGewijzigd();
    else
        berekenUitkering();
}

void LijfrenteUitkeringPageControllerT::keuzeGewijzigd()
{
    LijfrenteUitkeringViewPlaneT &p = Plane();
    const int index = p.cmbxLijfrenteKeuze->GetItemIndex();
    // The annuity shown before keeps what the adviser set for it.
    if (index != fGekozenIndex)
        bewaarKeuze();
    fInWijziging = true;
    if (index >= 0)
        p.edtDuurLijfrente->SetEnabled(true);
    fGekozenIndex = index;
    ScenarioInstellingenLijfrenteDataT *entry = gekozen();
    const LijfrenteDataT *lijfrente = entry ? entry->LinkedObject.getLijfrente() : nullptr;
    if (entry && lijfrente) {
        const TDateTime einde = lijfrente->OpbouwEindDatum.getValue();
        p.lblInfo2->SetCaption(FormatBedragKaal(lijfrente->OpbouwEindkapitaal.getValue(), false));
        p.lblEinddatum->SetCaption(einde >= 1.0 ? FormatDateTimeText(QStringLiteral("dd-mm-yyyy"), einde) : QString());
        if (lijfrente->isBancair.getValue()) {
            p.lblinfo1->SetCaption(QStringLiteral("Bancaire lijfrente"));
            const int leeftijd = leeftijdOp(einde);
            const int extra = leeftijd < kLuBancairLeeftijd ? kLuBancairLeeftijd + 1 - leeftijd : 0;
            luVulJaren(*p.edtDuurLijfrente, 5, extra + kLuBancairBasisJaren);
            if (leeftijd < kLuBancairLeeftijd) {
                p.edtDuurLijfrente->SetItemIndex(p.edtDuurLijfrente->GetItemCount() - 2);
                p.edtDuurLijfrente->SetEnabled(false);
            } else {
                luKiesJaren(*p.edtDuurLijfrente, entry->DuurLijfrenteUitkering.getValue());
                p.edtDuurLijfrente->SetEnabled(true);
            }
            p.cmbxOvergangLijfrente->SetValue(0);
            p.cmbxOvergangLijfrente->SetEnabled(false);
        } else {
            p.lblinfo1->SetCaption(QStringLiteral("Lijfrente verzekering"));
            luVulJaren(*p.edtDuurLijfrente, 1, 35);
            luKiesJaren(*p.edtDuurLijfrente, entry->DuurLijfrenteUitkering.getValue());
            p.edtDuurLijfrente->SetEnabled(true);
            p.cmbxOvergangLijfrente->SetEnabled(true);
            TransferAdapterValue(*p.cmbxOvergangLijfrente, entry->OvergangLijfrente,
                                 TransferDirectionT::FieldToControl);
        }
    }
    fInWijziging = false;
    berekenUitkering();
}

void LijfrenteUitkeringPageControllerT::berekenUitkering()
{
    LijfrenteUitkeringViewPlaneT &p = Plane();
    const ScenarioInstellingenLijfrenteDataT *entry = gekozen();
    const LijfrenteDataT *lijfrente = entry ? entry->LinkedObject.getLijfrente() : nullptr;
    const int jaren = p.edtDuurLijfrente->GetText().toInt();
    const int overgang = p.cmbxOvergangLijfrente->IsEmpty() ? 0 : p.cmbxOvergangLijfrente->GetValue();
    const double perJaar =
        lijfrente ? LijfrenteScenarioUitkering(lijfrente->isBancair.getValue(), lijfrente->OpbouwEindkapitaal.getValue(),
                                               leeftijdOp(lijfrente->OpbouwEindDatum.getValue()), jaren, overgang,
                                               fRente())
                  : 0;
    if (perJaar <= 0) {
        p.lblUitkering->SetCaption(kGeenUitkering);
        p.lblUitkeringMaand->SetCaption(kGeenUitkering);
        return;
    }
    p.lblUitkering->SetCaption(FormatBedragKaal(perJaar, false));
    p.lblUitkeringMaand->SetCaption(FormatBedragKaal(perJaar / 12, false));
}
