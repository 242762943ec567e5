#include "pages/construction/ConstructieOverzicht.h"

#include "core/catalogue/InsuranceEnums.h"
#include "core/enum/Enumerations.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/construction/LeningdeelProducten.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QComboBox *keuze(QWidget *aParent, const QString &aNaam)
{
    auto *box = new QComboBox(aParent);
    box->setObjectName(aNaam);
    box->setMinimumWidth(240);
    return box;
}

QLabel *rood(QWidget *aParent, const QString &aNaam, const QString &aTekst)
{
    auto *label = new QLabel(aTekst, aParent);
    label->setObjectName(aNaam);
    label->setStyleSheet(QStringLiteral("color: red;"));
    label->setWordWrap(true);
    return label;
}

LeningdeelProductenT &producten(LeningdeelProductenT *aProducten)
{
    return aProducten ? *aProducten : LeningdeelProductenT::programma();
}

LeningdeelArrayFieldT &leningDelen(HypotheekBerekeningItemDataT &aBerekening)
{
    LeningdeelArrayFieldT &delen = aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    while (delen.getCount() < 5)
        delen.addNew();
    return delen;
}

} // namespace

// --- form ---------------------------------------------------------------------------

TfrmConstructieLeningDeel::TfrmConstructieLeningDeel(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmConstructieLeningDeel"));
    setWindowTitle(QStringLiteral("Constructie"));
    QGroupBox *panel = referentiePanel();
    delete panel->layout();
    auto *stapel = new QVBoxLayout(panel);

    pnlArrangement = new QGroupBox(panel);
    pnlArrangement->setObjectName(QStringLiteral("pnlArrangement"));
    auto *arrangementRij = new QFormLayout(pnlArrangement);
    cmbxArrangement = keuze(pnlArrangement, QStringLiteral("cmbxArrangement"));
    arrangementRij->addRow(QStringLiteral("Arrangement:"), cmbxArrangement);
    stapel->addWidget(pnlArrangement);

    auto *kolommen = new QHBoxLayout;
    Panel2 = new QWidget(panel);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel3 = new QWidget(panel);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *links = new QVBoxLayout(Panel2);
    auto *rechts = new QVBoxLayout(Panel3);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        QWidget *kolom = i < 3 ? Panel2 : Panel3;
        auto *box = new QGroupBox(QStringLiteral("Leningdeel ") + n, kolom);
        box->setObjectName(QStringLiteral("pnlLeningDeel") + n);
        auto *rijen = new QFormLayout(box);
        cmbxLening[size_t(i)] = keuze(box, QStringLiteral("cmbxLening") + n);
        cmbxVerz[size_t(i)] = keuze(box, QStringLiteral("cmbxVerz") + n);
        cmbxRis[size_t(i)] = keuze(box, QStringLiteral("cmbxRis") + n);
        cmbxBelRek[size_t(i)] = keuze(box, QStringLiteral("cmbxBelRek") + n);
        rijen->addRow(cmbxLening[size_t(i)]);
        rijen->addRow(QStringLiteral("Gemengd"), cmbxVerz[size_t(i)]);
        rijen->addRow(QStringLiteral("Risico"), cmbxRis[size_t(i)]);
        rijen->addRow(QStringLiteral("Belegging"), cmbxBelRek[size_t(i)]);
        pnlLeningDeel[size_t(i)] = box;
        (i < 3 ? links : rechts)->addWidget(box);
    }
    lblRestschuldHelp = rood(Panel2, QStringLiteral("lblRestschuldHelp"),
                             QStringLiteral("Het laatste leningdeel dient de GEHELE en ENKEL de financiering van de "
                                            "restschuld te bevatten !"));
    lblMeeverhuizenTip = rood(Panel2, QStringLiteral("lblMeeverhuizenTip"),
                              QStringLiteral("De meeverhuisde leningdelen NIET opvoeren in dit scherm ! Dit worden "
                                             "automatisch gedaan."));
    links->addWidget(lblRestschuldHelp);
    links->addWidget(lblMeeverhuizenTip);
    links->addStretch(1);

    pnlLosseVerz = new QGroupBox(Panel3);
    pnlLosseVerz->setObjectName(QStringLiteral("pnlLosseVerz"));
    auto *los = new QFormLayout(pnlLosseVerz);
    cmbxWoonAOV = keuze(pnlLosseVerz, QStringLiteral("cmbxWoonAOV"));
    cmbxRisLos = keuze(pnlLosseVerz, QStringLiteral("cmbxRis"));
    chkOverbrug = new QCheckBox(QStringLiteral("Overbrugging"), pnlLosseVerz);
    chkOverbrug->setObjectName(QStringLiteral("chkOverbrug"));
    chkOverbrug->setLayoutDirection(Qt::RightToLeft);
    cmbxWoonAOV2 = keuze(pnlLosseVerz, QStringLiteral("cmbxWoonAOV2"));
    los->addRow(QStringLiteral("AOV of WLV"), cmbxWoonAOV);
    los->addRow(QStringLiteral("Risico"), cmbxRisLos);
    los->addRow(chkOverbrug);
    los->addRow(QStringLiteral("AOV of WLV"), cmbxWoonAOV2);
    rechts->addWidget(pnlLosseVerz);
    rechts->addStretch(1);

    kolommen->addWidget(Panel2, 1);
    kolommen->addWidget(Panel3, 1);
    stapel->addLayout(kolommen);
    stapel->addStretch(1);
}

// --- view ---------------------------------------------------------------------------

ConstructieLeningDeelViewPlaneT::ConstructieLeningDeelViewPlaneT()
    : ViewPlaneT(new TfrmConstructieLeningDeel, true, QStringLiteral("C.1"))
{
    fForm = static_cast<TfrmConstructieLeningDeel *>(ViewPlaneT::Form());
    TfrmConstructieLeningDeel &f = *fForm;
    auto label = [](QWidget *aControl) -> QWidget * {
        auto *vorm = qobject_cast<QFormLayout *>(aControl->parentWidget()->layout());
        return vorm ? vorm->labelForField(aControl) : nullptr;
    };
    auto tekst = [&](QComboBox *aBox) {
        return AddControl(StringControlAdapterT::make(aBox, label(aBox), nullptr));
    };
    for (size_t i = 0; i < 5; ++i) {
        fPanels[i] = AddControl(ContainerControlAdapterT::make(f.pnlLeningDeel[i], nullptr, nullptr));
        fLening[i] = tekst(f.cmbxLening[i]);
        fGemVerz[i] = tekst(f.cmbxVerz[i]);
        fRis[i] = tekst(f.cmbxRis[i]);
        fBelRek[i] = tekst(f.cmbxBelRek[i]);
    }
    fPanels[5] = AddControl(ContainerControlAdapterT::make(f.pnlLosseVerz, nullptr, nullptr));
    // The income-protection choices are text choices here; the product
    // lists come with the income-protection pages.
    cmbxWoonAOV = tekst(f.cmbxWoonAOV);
    fRis[5] = tekst(f.cmbxRisLos);
    chkOverbrug = AddBoolean(f.chkOverbrug);
    cmbxWoonAOV2 = tekst(f.cmbxWoonAOV2);
    lblRestschuldHelp = AddCaption(f.lblRestschuldHelp);
    lblMeeverhuizenTip = AddCaption(f.lblMeeverhuizenTip);
    pnlArrangement = AddControl(ContainerControlAdapterT::make(f.pnlArrangement, nullptr, nullptr));
    cmbxArrangement = tekst(f.cmbxArrangement);
}

ContainerControlAdapterT *ConstructieLeningDeelViewPlaneT::GetPanel(int aLeningDeel) const
{
    return aLeningDeel >= 0 && aLeningDeel <= 5 ? fPanels[size_t(aLeningDeel)] : nullptr;
}

StringControlAdapterT *ConstructieLeningDeelViewPlaneT::GetLening(int aLeningDeel) const
{
    return aLeningDeel >= 0 && aLeningDeel < 5 ? fLening[size_t(aLeningDeel)] : nullptr;
}

StringControlAdapterT *ConstructieLeningDeelViewPlaneT::GetGemVerz(int aLeningDeel) const
{
    return aLeningDeel >= 0 && aLeningDeel < 5 ? fGemVerz[size_t(aLeningDeel)] : nullptr;
}

StringControlAdapterT *ConstructieLeningDeelViewPlaneT::GetRis(int aLeningDeel) const
{
    return aLeningDeel >= 0 && aLeningDeel <= 5 ? fRis[size_t(aLeningDeel)] : nullptr;
}

StringControlAdapterT *ConstructieLeningDeelViewPlaneT::GetBelRek(int aLeningDeel) const
{
    return aLeningDeel >= 0 && aLeningDeel < 5 ? fBelRek[size_t(aLeningDeel)] : nullptr;
}

// --- the rules the full page keeps -------------------------------------------------

std::vector<int> ConstructieAOVProducten(int aMaatschappij)
{
    if (aMaatschappij == 167 || aMaatschappij == 383 || aMaatschappij == 2)
        return {0};
    return {0, 2, 8, 12, 13, 14, 23, 24};
}

int ConstructieSoortVoorVorm(int aVorm)
{
    static const std::array<int, 13> soorten = {
        -1,
        shAflossingsvrijeHypotheek,
        shAnnuiteitenHypotheek,
        shLineaireHypotheek,
        shSpaarHypotheek,
        shLevenHypotheek,
        shEffectenHypotheek,
        shLevenHypotheek,
        shHybridehypotheek,
        shLevenHypotheek,
        shBankspaar,
        shBEWhypotheek,
        shKredietHypotheek,
    };
    return aVorm >= 1 && aVorm <= 12 ? soorten[size_t(aVorm)] : -1;
}

// --- stand-in page ------------------------------------------------------------------

const QString ConstructieLeningDeelPageControllerT::kTitel = QStringLiteral("Constructie");
const QString ConstructieLeningDeelPageControllerT::kOmschrijving =
    QStringLiteral("Kies per leningdeel het leningproduct van het arrangement");
const QString ConstructieLeningDeelPageControllerT::kGeenArrangement =
    QStringLiteral("De gegevens zijn nog niet compleet, selecteer eerst een maatschappij!");
const QString ConstructieLeningDeelPageControllerT::kGeenLening =
    QStringLiteral("Kies voor leningdeel 1 een leningproduct.");

ConstructieLeningDeelPageControllerT::ConstructieLeningDeelPageControllerT(LeningdeelProductenT *aProducten)
    : fProducten(aProducten)
{
}

std::unique_ptr<WizardPageViewT> ConstructieLeningDeelPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ConstructieLeningDeelViewPlaneT>());
}

void ConstructieLeningDeelPageControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                                   HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
}

QString ConstructieLeningDeelPageControllerT::arrangementId() const
{
    if (!fBerekening)
        return {};
    if (fKiestArrangement) {
        const int at = const_cast<ConstructieLeningDeelPageControllerT *>(this)->Plane().cmbxArrangement->GetItemIndex();
        return at >= 1 && at - 1 < fArrangementen.size() ? fArrangementen.at(at - 1) : QString();
    }
    return fBerekening->ArrangementId.getValue();
}

void ConstructieLeningDeelPageControllerT::vulLeningen()
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    LeningdeelProductenT &db = producten(fProducten);
    fCodes.clear();
    QStringList namen;
    if (const ArrangementBlackboxP arrangement = db.arrangement(arrangementId())) {
        for (const QString &code : arrangement->leningen) {
            const auto lening = db.lening(code);
            if (!lening || !lening->actief)
                continue;
            fCodes << lening->GUID;
            namen << lening->naam;
        }
    }
    LeningdeelArrayFieldT &delen = leningDelen(*fBerekening);
    for (int i = 0; i < 5; ++i) {
        StringControlAdapterT &rij = *p.GetLening(i);
        const QString gekozen = delen.getItems(i).Arrangement.getValue();
        rij.ClearItems();
        rij.AddItem(QString());
        for (const QString &naam : namen)
            rij.AddItem(naam);
        rij.ItemsChanged();
        const int at = int(fCodes.indexOf(gekozen));
        rij.SetItemIndex(at >= 0 ? at + 1 : 0);
    }
}

void ConstructieLeningDeelPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    ConstructieLeningDeelViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    p.DescriptionCaption->SetCaption(kOmschrijving);
    if (!fBerekening)
        return;
    fKiestArrangement = fBerekening->ArrangementId.getValue().isEmpty();
    p.pnlArrangement->SetVisible(fKiestArrangement);
    if (fKiestArrangement) {
        LeningdeelProductenT &db = producten(fProducten);
        fArrangementen = db.arrangementen();
        p.cmbxArrangement->ClearItems();
        p.cmbxArrangement->AddItem(QString());
        for (const QString &id : fArrangementen) {
            const ArrangementBlackboxP a = db.arrangement(id);
            p.cmbxArrangement->AddItem(a ? a->Naam : id);
        }
        p.cmbxArrangement->ItemsChanged();
        p.cmbxArrangement->SetItemIndex(0);
    }
    for (int i = 0; i < 5; ++i)
        for (StringControlAdapterT *a : {p.GetGemVerz(i), p.GetRis(i), p.GetBelRek(i)})
            a->SetEnabled(false);
    p.GetRis(5)->SetEnabled(false);
    p.lblRestschuldHelp->SetVisible(fBerekening->heeftRestschuld());
    p.lblMeeverhuizenTip->SetVisible(fBerekening->getScenariosVervolg().HypotheekMeeverhuizen.getValue());
    p.chkOverbrug->SetValue(fBerekening->HypotheekConstructie.getHypConstructie().Overbrugging.getValue());
    vulLeningen();
    vulAOV();
    SetModified(false);
}

void ConstructieLeningDeelPageControllerT::vulAOV()
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    const ArrangementBlackboxP arrangement = producten(fProducten).arrangement(arrangementId());
    fAOVProducten = ConstructieAOVProducten(arrangement ? arrangement->MaatschappijGUID : 0);
    const AOVProductEnumerationT &namen = AOVProductEnumerationT::getInstance();
    HypConstructieItemDataT &c = fBerekening->HypotheekConstructie.getHypConstructie();
    for (StringControlAdapterT *combo : {p.cmbxWoonAOV, p.cmbxWoonAOV2}) {
        combo->ClearItems();
        for (int product : fAOVProducten)
            combo->AddItem(namen.displayNameForValue(product));
        combo->ItemsChanged();
        combo->SetEnabled(fAOVProducten.size() > 1);
    }
    kiesAOV(*p.cmbxWoonAOV, c.WoonAOV.getAOV().Product.getValue());
    kiesAOV(*p.cmbxWoonAOV2, c.WoonAOV2.getAOV().Product.getValue());
    // Without the client's income protection there is none for the partner.
    if (p.cmbxWoonAOV->GetItemIndex() <= 0) {
        p.cmbxWoonAOV2->SetItemIndex(0);
        p.cmbxWoonAOV2->SetEnabled(false);
    }
}

void ConstructieLeningDeelPageControllerT::kiesAOV(StringControlAdapterT &aCombo, int aProduct)
{
    const auto at = std::find(fAOVProducten.begin(), fAOVProducten.end(), aProduct);
    // A product the lender does not allow shows as "(Geen selectie)".
    aCombo.SetItemIndex(at != fAOVProducten.end() ? int(at - fAOVProducten.begin()) : 0);
}

int ConstructieLeningDeelPageControllerT::gekozenAOV(const StringControlAdapterT &aCombo) const
{
    const int at = aCombo.GetItemIndex();
    return at >= 0 && at < int(fAOVProducten.size()) ? fAOVProducten[size_t(at)] : 0;
}

void ConstructieLeningDeelPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (!fBerekening)
        return;
    ConstructieLeningDeelViewPlaneT &p = Plane();
    if (anAdapter == p.cmbxArrangement) {
        vulLeningen();
        vulAOV();
    } else if (anAdapter == p.cmbxWoonAOV) {
        const bool client = p.cmbxWoonAOV->GetItemIndex() > 0;
        if (!client)
            p.cmbxWoonAOV2->SetItemIndex(0);
        p.cmbxWoonAOV2->SetEnabled(client);
    }
}

void ConstructieLeningDeelPageControllerT::KiesLening(int aLeningDeel, const QString &aCode)
{
    StringControlAdapterT *rij = Plane().GetLening(aLeningDeel);
    if (!rij)
        return;
    const int at = int(fCodes.indexOf(aCode));
    rij->SetItemIndex(at >= 0 ? at + 1 : 0);
    if (auto *data = dynamic_cast<SimpleDataControlAdapterT *>(rij))
        data->DoChange();
}

bool ConstructieLeningDeelPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    if (arrangementId().isEmpty()) {
        ShowError(kGeenArrangement, Plane().cmbxArrangement);
        return false;
    }
    if (Plane().GetLening(0)->GetItemIndex() < 1) {
        ShowError(kGeenLening, Plane().GetLening(0));
        return false;
    }
    return true;
}

void ConstructieLeningDeelPageControllerT::GetData()
{
    if (!fBerekening)
        return;
    ConstructieLeningDeelViewPlaneT &p = Plane();
    const QString arrangement = arrangementId();
    if (fKiestArrangement && !arrangement.isEmpty())
        fBerekening->ArrangementId.setValue(arrangement);
    LeningdeelArrayFieldT &delen = leningDelen(*fBerekening);
    for (int i = 0; i < 5; ++i) {
        const int at = p.GetLening(i)->GetItemIndex();
        const QString code = at >= 1 && at - 1 < fCodes.size() ? fCodes.at(at - 1) : QString();
        LeningdeelDataT &deel = delen.getItems(i);
        if (deel.Arrangement.getValue() != code)
            deel.Arrangement.setValue(code);
        if (const auto lening = code.isEmpty() ? nullptr : producten(fProducten).lening(code))
            if (const int soort = ConstructieSoortVoorVorm(lening->Hypotheekvorm); soort >= 0)
                deel.Soort.setValue(SoortHypotheekT(soort));
    }
    HypConstructieItemDataT &c = fBerekening->HypotheekConstructie.getHypConstructie();
    c.WoonAOV.getAOV().Product.setValue(gekozenAOV(*p.cmbxWoonAOV));
    c.WoonAOV2.getAOV().Product.setValue(gekozenAOV(*p.cmbxWoonAOV2));
    fBerekening->HypotheekConstructie.getHypConstructie().Overbrugging.setValue(p.chkOverbrug->GetValue());
    SetModified(false);
}
