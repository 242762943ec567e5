#include "pages/construction/ConstructieOverzicht.h"

#include "core/catalogue/InsuranceEnums.h"
#include "core/enum/Enumerations.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/construction/LeningdeelProducten.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "products/bridge/KantoorBron.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/Navigator.h"

#include <algorithm>
#include <map>
#include <optional>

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
                              QStringLiteral("De meeverhuisde leningdelen NIET opvoeren in dit scherm ! Dit wordt "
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

// --- page ---------------------------------------------------------------------------

const QString ConstructieLeningDeelPageControllerT::kTitel = QStringLiteral("Hypotheekconstructie");
const QString ConstructieLeningDeelPageControllerT::kGeenSelectie = QStringLiteral("(Geen selectie)");
// The lender is chosen on M.1 only: the message says where that is, for a
// new adviser who came to this tab by its tab bar does not know.
const QString ConstructieLeningDeelPageControllerT::kGeenArrangement =
    QStringLiteral("De gegevens zijn nog niet compleet, selecteer eerst een maatschappij!\r"
                   "Dat doet u op tab \"Hypotheek\", pagina M.1 (\"Maximale hypotheek overzicht\"): klik in de "
                   "lijst van geldverstrekkers op de regel van de maatschappij en kies \"Volgende\".");
const QString ConstructieLeningDeelPageControllerT::kBevestiging = QStringLiteral("Bevestiging");

// What the page read of the product database once: it does not change while
// the program runs.
struct ConstructieLeningDeelPageControllerT::CacheT
{
    std::optional<QList<TProductInfo>> verzekeringen;
    std::optional<ConstructieKeuzesT> beleggingen;
    std::map<QString, std::shared_ptr<HypotheekBlackboxT>> leningen;
    std::map<QString, QList<TProductInfo>> verplicht;
};

ConstructieLeningDeelPageControllerT::ConstructieLeningDeelPageControllerT(LeningdeelProductenT *aProducten)
    : fProducten(aProducten), fCache(std::make_unique<CacheT>())
{
}

ConstructieLeningDeelPageControllerT::~ConstructieLeningDeelPageControllerT() = default;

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
    return fBerekening ? fBerekening->ArrangementId.getValue() : QString();
}

namespace {

std::shared_ptr<HypotheekBlackboxT> leningUitCache(std::map<QString, std::shared_ptr<HypotheekBlackboxT>> &aCache,
                                                   LeningdeelProductenT &aDb, const QString &aCode)
{
    const QString sleutel = aCode.trimmed().toUpper();
    if (sleutel.isEmpty())
        return nullptr;
    auto at = aCache.find(sleutel);
    if (at == aCache.end())
        at = aCache.emplace(sleutel, aDb.lening(sleutel)).first;
    return at->second;
}

bool isINGBasisArrangement(const QString &anId)
{
    const QString id = anId.trimmed().toUpper();
    return id == u"IN" || id == u"INV" || id == u"INW" || id == u"INWV";
}

} // namespace

ConstructieKeuzeContextT ConstructieLeningDeelPageControllerT::context() const
{
    ConstructieKeuzeContextT c;
    c.arrangement = arrangementId();
    c.maatschappij = fArrangement ? fArrangement->MaatschappijGUID : 0;
    c.isNOVALMij = producten(fProducten).isNOVALMij(c.maatschappij);
    if (fBerekening) {
        c.soortScenario = fBerekening->SoortScenario.getValue();
        const ScenarioSpecialDataT &s = fBerekening->ScenarioSpecialsID.getObject();
        c.extraLenenBeleggers = s.ExtraLenenBeleggersHypotheek.getValue();
        c.extraLenenFondsenMix = s.ExtraLenenFondsenMix.getValue();
    }
    // The office's own setting is read, for the NN arrangements only; the
    // page never adds an entry.
    if (IsNNArrangement(c.arrangement))
        if (const auto nn = GetKantoorBron()->provisie(QStringLiteral("NNFH")))
            c.nnDoorlopend = nn->Doorlopend;
    if (fHuidigeSituatie) {
        c.heeftPartner = fHuidigeSituatie->getHuidigeSituatie().heeftPartner();
        const AnalyseBestaandeVoorzieningenDataT &v =
            fHuidigeSituatie->getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
        for (int i = 0; const GemengdeVerzekeringDataT *polis = v.getLevenPolis(i); ++i)
            c.levenPolissen << polis->VrijeMaatschappijNaam.getValue();
        for (int i = 0; i < 4; ++i)
            if (const GemengdeVerzekeringDataT *polis = v.getSpaarPolis(i))
                c.spaarPolissen << ConstructieSpaarPolisT{polis->IsBankspaar.getValue(),
                                                          polis->VrijeMaatschappijNaam.getValue()};
        for (int i = 0; const RisicoVerzekeringDataT *polis = v.getRisicoPolis(i); ++i)
            c.risicoPolissen << polis->BestaandMaatschappij.getValue();
        for (int i = 0; i < 4; ++i)
            if (const BeleggingsrekeningDataT *rekening = v.getBeleggingsRekening(i))
                c.rekeningen << int(rekening->FiscaleBehandeling.getValue());
    }
    return c;
}

// --- row helpers -------------------------------------------------------------------

void ConstructieLeningDeelPageControllerT::vul(StringControlAdapterT *aCombo, const ConstructieKeuzesT &aKeuzes)
{
    QStringList &codes = fKeuzeCodes[aCombo];
    codes.clear();
    aCombo->ClearItems();
    aCombo->AddItem(kGeenSelectie);
    for (const ConstructieKeuzeT &k : aKeuzes) {
        aCombo->AddItem(k.naam);
        codes << k.code;
    }
    aCombo->ItemsChanged();
    aCombo->SetItemIndex(0);
}

QStringList ConstructieLeningDeelPageControllerT::Codes(const StringControlAdapterT *aCombo) const
{
    const auto at = fKeuzeCodes.find(aCombo);
    return at != fKeuzeCodes.end() ? at->second : QStringList();
}

QString ConstructieLeningDeelPageControllerT::GekozenCode(const StringControlAdapterT *aCombo) const
{
    const QStringList codes = Codes(aCombo);
    const int at = aCombo ? aCombo->GetItemIndex() : -1;
    return at >= 1 && at - 1 < codes.size() ? codes.at(at - 1) : QString();
}

bool ConstructieLeningDeelPageControllerT::KiesCode(StringControlAdapterT *aCombo, const QString &aCode)
{
    aCombo->SetItemIndex(aCombo->GetItemCount() > 0 ? 0 : -1);
    if (aCode.isEmpty())
        return false;
    const int at = int(Codes(aCombo).indexOf(aCode));
    if (at < 0)
        return false;
    aCombo->SetItemIndex(at + 1);
    return true;
}

void ConstructieLeningDeelPageControllerT::ActiveerCombo(StringControlAdapterT *aCombo)
{
    aCombo->SetEnabled(true);
    aCombo->SetReadOnly(false);
    if (aCombo->GetItemCount() <= 1)
        BlokkeerCombo(aCombo);
}

void ConstructieLeningDeelPageControllerT::BlokkeerCombo(StringControlAdapterT *aCombo)
{
    // A combo never filled still shows that nothing is chosen.
    if (aCombo->GetItemCount() == 0)
        vul(aCombo, {});
    aCombo->SetItemIndex(0);
    aCombo->SetEnabled(false);
    aCombo->SetReadOnly(true);
}

void ConstructieLeningDeelPageControllerT::LeegRij(int aRij, bool anEnabled)
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    StringControlAdapterT *lening = p.GetLening(aRij);
    lening->SetItemIndex(lening->GetItemCount() > 0 ? 0 : -1);
    lening->SetEnabled(anEnabled);
    lening->SetReadOnly(!anEnabled);
    for (StringControlAdapterT *combo : {p.GetGemVerz(aRij), p.GetRis(aRij), p.GetBelRek(aRij)})
        BlokkeerCombo(combo);
}

void ConstructieLeningDeelPageControllerT::MarkeerLegeRijen()
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    fGevuldeRijen = 0;
    bool eersteLege = true;
    for (int rij = 0; rij < 5; ++rij) {
        if (p.GetLening(rij)->GetItemIndex() > 0) {
            ++fGevuldeRijen;
            continue;
        }
        // Only the first empty row can be chosen: the rows stay without gaps.
        LeegRij(rij, eersteLege);
        eersteLege = false;
    }
}

void ConstructieLeningDeelPageControllerT::VerplaatsRij(int aVan, int aNaar)
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    p.GetLening(aNaar)->SetItemIndex(p.GetLening(aVan)->GetItemIndex());
    VulProductenVanRij(aNaar);
    using Getter = StringControlAdapterT *(ConstructieLeningDeelViewPlaneT::*)(int) const;
    for (Getter get : {&ConstructieLeningDeelViewPlaneT::GetLening, &ConstructieLeningDeelViewPlaneT::GetGemVerz,
                       &ConstructieLeningDeelViewPlaneT::GetRis, &ConstructieLeningDeelViewPlaneT::GetBelRek}) {
        StringControlAdapterT *van = (p.*get)(aVan);
        StringControlAdapterT *naar = (p.*get)(aNaar);
        if (get != &ConstructieLeningDeelViewPlaneT::GetLening)
            KiesCode(naar, GekozenCode(van));
        naar->SetEnabled(van->GetEnabled());
        naar->SetReadOnly(van->IsReadOnly());
    }
    LeegRij(aVan, false);
}

void ConstructieLeningDeelPageControllerT::SchuifRijenOp()
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    for (int doel = 0; doel < 4; ++doel) {
        if (p.GetLening(doel)->GetItemIndex() > 0)
            continue;
        for (int van = doel + 1; van < 5; ++van)
            if (p.GetLening(van)->GetItemIndex() > 0) {
                VerplaatsRij(van, doel);
                break;
            }
    }
}

void ConstructieLeningDeelPageControllerT::OrdenRijen()
{
    SchuifRijenOp();
    MarkeerLegeRijen();
}

void ConstructieLeningDeelPageControllerT::KleurPanelen()
{
    const int kleur = int(EnvironmentInstellingenObjectT::getInstance().getVerplichtKleur());
    for (int i = 0; i <= 5; ++i)
        Plane().GetPanel(i)->Tag = kleur;
}

// --- product lists -----------------------------------------------------------------

void ConstructieLeningDeelPageControllerT::vulLeningen()
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    LeningdeelProductenT &db = producten(fProducten);
    const ConstructieKeuzeContextT c = context();
    fCodes.clear();
    ConstructieKeuzesT keuzes;
    if (fArrangement)
        for (const QString &code : fArrangement->leningen) {
            const auto lening = leningUitCache(fCache->leningen, db, code);
            if (!lening || !lening->actief || !ConstructieLeningAangeboden(c, lening->GUID))
                continue;
            fCodes << lening->GUID;
            keuzes << ConstructieKeuzeT{lening->naam, lening->GUID};
        }
    for (int i = 0; i < 5; ++i)
        vul(p.GetLening(i), keuzes);
}

void ConstructieLeningDeelPageControllerT::VulProducten(const QString &aCode, int aRij)
{
    LeningdeelProductenT &db = producten(fProducten);
    const auto lening = leningUitCache(fCache->leningen, db, aCode);
    // A code the database does not know leaves the row's lists as they are.
    if (!lening)
        return;
    if (!fCache->verzekeringen)
        fCache->verzekeringen = db.verzekeringen();
    if (!fCache->beleggingen) {
        fCache->beleggingen.emplace();
        for (const auto &[code, naam] : db.beleggingen())
            fCache->beleggingen->append({naam, code});
    }
    QList<TProductInfo> verplicht;
    QList<TProductInfo> verplichtRisico;
    if (lening->VerzekeringPerLeningVerplicht) {
        auto at = fCache->verplicht.find(lening->GUID.toUpper());
        if (at == fCache->verplicht.end())
            at = fCache->verplicht.emplace(lening->GUID.toUpper(), db.verplichteVerzekeringen(lening->GUID)).first;
        for (const TProductInfo &v : at->second)
            (v.soort == 4 ? verplichtRisico : verplicht) << v;
    }
    const ConstructieKeuzeContextT c = context();
    ConstructieLeningDeelViewPlaneT &p = Plane();
    const auto toon = [this](StringControlAdapterT *aCombo, const ConstructieRijKeuzesT &aKeuzes) {
        const QString onthouden = GekozenCode(aCombo);
        vul(aCombo, aKeuzes.keuzes);
        if (!aKeuzes.open) {
            BlokkeerCombo(aCombo);
            return;
        }
        ActiveerCombo(aCombo);
        if (!KiesCode(aCombo, onthouden))
            KiesCode(aCombo, aKeuzes.standaard);
    };
    toon(p.GetGemVerz(aRij), ConstructieGemengdeKeuzes(c, lening->GUID, lening->Hypotheekvorm,
                                                       *fCache->verzekeringen, verplicht));
    toon(p.GetRis(aRij), ConstructieRisicoKeuzes(c, *fCache->verzekeringen, verplichtRisico));
    // The product database names no accounts per loan product: a loan
    // product that demands one chooses from all.
    toon(p.GetBelRek(aRij), ConstructieRekeningKeuzes(c, lening->Hypotheekvorm, *fCache->beleggingen, {}));
}

int ConstructieLeningDeelPageControllerT::leningVorm(const QString &aCode)
{
    const auto lening = leningUitCache(fCache->leningen, producten(fProducten), aCode);
    return lening ? lening->Hypotheekvorm : 0;
}

void ConstructieLeningDeelPageControllerT::VulProductenVanRij(int aRij)
{
    VulProducten(GekozenCode(Plane().GetLening(aRij)), aRij);
}

void ConstructieLeningDeelPageControllerT::VulLosseRisicoverzekeringen()
{
    if (!fCache->verzekeringen)
        fCache->verzekeringen = producten(fProducten).verzekeringen();
    StringControlAdapterT *combo = Plane().GetRis(5);
    const QString onthouden = GekozenCode(combo);
    vul(combo, ConstructieLosseRisicoKeuzes(context(), *fCache->verzekeringen));
    combo->SetEnabled(true);
    KiesCode(combo, onthouden);
}

void ConstructieLeningDeelPageControllerT::LaadLeningdeel(LeningdeelDataT &aDeel, int aRij)
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    const QString code =
        ConstructieGetoondeLening(fArrangement ? fArrangement->MaatschappijGUID : 0, aDeel.Arrangement.getValue());
    StringControlAdapterT *lening = p.GetLening(aRij);
    VulProducten(KiesCode(lening, code) ? code : QString(), aRij);
    KiesCode(p.GetGemVerz(aRij), aDeel.GemengdeVerzekeringen.getItems(0).Product.getValue());
    KiesCode(p.GetRis(aRij), aDeel.RisicoVerzekering.getRisicoVerzekering().Product.getValue());
    KiesCode(p.GetBelRek(aRij), aDeel.BelegingsRekening.getBeleggingsrekening().Product.getValue());
}

void ConstructieLeningDeelPageControllerT::blokkeerNietToegestaan()
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    LeningdeelProductenT &db = producten(fProducten);
    for (int rij = 0; rij < 5; ++rij) {
        const auto lening = leningUitCache(fCache->leningen, db, GekozenCode(p.GetLening(rij)));
        if (!lening)
            continue;
        if (lening->RisicoverzNietToestaan)
            BlokkeerCombo(p.GetRis(rij));
        if (lening->BeleggingNietToestaan)
            BlokkeerCombo(p.GetBelRek(rij));
    }
}

// --- activation --------------------------------------------------------------------

void ConstructieLeningDeelPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    ConstructieLeningDeelViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    if (!fBerekening)
        return;
    fVult = true;
    p.lblRestschuldHelp->SetVisible(fBerekening->heeftRestschuld());
    p.lblMeeverhuizenTip->SetVisible(fBerekening->getScenariosVervolg().HypotheekMeeverhuizen.getValue());
    laadArrangement();
    fVult = false;
    SetModified(false);
}

void ConstructieLeningDeelPageControllerT::laadArrangement()
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    const QString id = arrangementId();
    fArrangement = producten(fProducten).arrangement(id);
    if (!fArrangement) {
        // The arrangement is chosen on M.1: the adviser goes back there.
        ShowMessageEx(kGeenArrangement);
        fCodes.clear();
        for (int rij = 0; rij < 5; ++rij) {
            vul(p.GetLening(rij), {});
            LeegRij(rij, rij == 0);
        }
        vulAOV();
        return;
    }
    fGevuldeRijen = 0;
    LeegRij(0, true);
    p.DescriptionCaption->SetCaption(QStringLiteral("Definieer hier uw hypotheekconstructie op basis van '")
                                     + fArrangement->Naam + QStringLiteral("'"));
    KleurPanelen();
    // The NN fund products follow an office setting that may have changed.
    if (id != fGevuldArrangement || isINGBasisArrangement(id) || IsNNArrangement(id)) {
        vulLeningen();
        fGevuldArrangement = id;
    }
    HypConstructieItemDataT &c = fBerekening->HypotheekConstructie.getHypConstructie();
    LeningdeelArrayFieldT &delen = leningDelen(*fBerekening);
    for (int rij = 0; rij < 5; ++rij)
        LaadLeningdeel(delen.getItems(rij), rij);
    if (fArrangement->maatschappij)
        fBerekening->administratiekosten.setValue(fArrangement->maatschappij->Adminkosten
                                                  + fArrangement->maatschappij->AdminKostenAlsFinVerpl);
    Changed(p.GetLening(0));
    vasteLeningdelen(id);
    VulLosseRisicoverzekeringen();
    vulAOV();
    KiesCode(p.GetRis(5), c.RisicoVerzekering.getRisicoVerzekering().Product.getValue());
    p.chkOverbrug->SetValue(c.Overbrugging.getValue());
    Changed(p.cmbxWoonAOV);
    // What the adviser saw, to tell a changed policy on storing.
    for (int rij = 0; rij < 5; ++rij) {
        fOnthouden[size_t(rij)] = p.GetGemVerz(rij)->GetText();
        fOnthouden[size_t(rij + 5)] = p.GetRis(rij)->GetText();
    }
    fOnthouden[10] = p.GetRis(5)->GetText();
}

QString ConstructieLeningDeelPageControllerT::eersteLeningVanVorm(int aVorm)
{
    for (const QString &code : fCodes)
        if (const auto lening = leningUitCache(fCache->leningen, producten(fProducten), code);
            lening && lening->Hypotheekvorm == aVorm)
            return code;
    return {};
}

void ConstructieLeningDeelPageControllerT::vasteLeningdelen(const QString &anId)
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    const auto vast = [this](StringControlAdapterT *aCombo) {
        aCombo->SetEnabled(false);
        aCombo->SetReadOnly(true);
    };
    const auto eerste = [&](int aRij, int aVorm) {
        const QString code = eersteLeningVanVorm(aVorm);
        if (code.isEmpty() || !KiesCode(p.GetLening(aRij), code))
            return false;
        Changed(p.GetLening(aRij));
        vast(p.GetLening(aRij));
        return true;
    };
    // SpaarSlim: the savings part is the first loan part.
    if (anId.compare(QLatin1String("GDSSS"), Qt::CaseInsensitive) == 0 && eerste(0, 4))
        vast(p.GetGemVerz(0));
    // ING VPH2: the investment part with its own account first, the
    // interest-only part after it when the calculation has one.
    if (anId.compare(QLatin1String("INGVPH2"), Qt::CaseInsensitive) == 0 && eerste(0, 6)) {
        vast(p.GetGemVerz(0));
        KiesCode(p.GetBelRek(0), QStringLiteral("INGVPH2"));
        vast(p.GetBelRek(0));
        if (fBerekening->getING_VPH2_Aflosvrij() <= 0 || !eerste(1, 1)) {
            p.GetLening(1)->SetEnabled(true);
            p.GetLening(1)->SetReadOnly(false);
        }
    }
}

void ConstructieLeningDeelPageControllerT::vulAOV()
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    fAOVProducten = ConstructieAOVProducten(fArrangement ? fArrangement->MaatschappijGUID : 0);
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
    if (anAdapter == p.cmbxWoonAOV) {
        const bool client = p.cmbxWoonAOV->GetItemIndex() > 0;
        if (!client)
            p.cmbxWoonAOV2->SetItemIndex(0);
        p.cmbxWoonAOV2->SetEnabled(client && fAOVProducten.size() > 1);
    }
    for (int rij = 0; rij < 5; ++rij)
        if (anAdapter == p.GetLening(rij)) {
            if (p.GetLening(rij)->GetItemIndex() > 0)
                VulProductenVanRij(rij);
            MarkeerLegeRijen();
        }
    blokkeerNietToegestaan();
}

void ConstructieLeningDeelPageControllerT::KiesLening(int aLeningDeel, const QString &aCode)
{
    StringControlAdapterT *rij = Plane().GetLening(aLeningDeel);
    if (!rij)
        return;
    KiesProduct(rij, aCode);
}

void ConstructieLeningDeelPageControllerT::KiesProduct(StringControlAdapterT *aCombo, const QString &aCode)
{
    if (!aCombo || !aCombo->GetEnabled())
        return;
    KiesCode(aCombo, aCode);
    if (auto *data = dynamic_cast<SimpleDataControlAdapterT *>(aCombo))
        data->DoChange();
}

// --- storing -----------------------------------------------------------------------

void ConstructieLeningDeelPageControllerT::schuifLeningdelen()
{
    // The loan parts move along with their rows, amounts and policies
    // included: the filled ones first in their order, the empty ones after.
    ConstructieLeningDeelViewPlaneT &p = Plane();
    LeningdeelArrayFieldT &delen = leningDelen(*fBerekening);
    bool gat = false;
    bool nodig = false;
    for (int rij = 0; rij < 5; ++rij) {
        const bool gevuld = p.GetLening(rij)->GetItemIndex() > 0;
        nodig = nodig || (gevuld && gat);
        gat = gat || !gevuld;
    }
    if (!nodig)
        return;
    std::vector<std::unique_ptr<DataObjectT>> genomen = delen.takeItemsFrom(0);
    std::vector<std::unique_ptr<DataObjectT>> geordend;
    for (bool gevuld : {true, false})
        for (size_t rij = 0; rij < genomen.size(); ++rij)
            if (genomen[rij] && (rij < 5 && p.GetLening(int(rij))->GetItemIndex() > 0) == gevuld)
                geordend.push_back(std::move(genomen[rij]));
    delen.appendTaken(std::move(geordend));
}

void ConstructieLeningDeelPageControllerT::GetData()
{
    // Without an arrangement the page was left unfilled: its empty rows say
    // nothing about the construction.
    if (!fBerekening || !HasView() || !fArrangement)
        return;
    ConstructieLeningDeelViewPlaneT &p = Plane();
    LeningdeelArrayFieldT &delen = leningDelen(*fBerekening);
    // The remembered texts belong to the rows as they were shown.
    std::array<QString, 11> onthouden = fOnthouden;
    std::array<int, 5> vanRij{};
    for (int rij = 0, naar = 0; rij < 5; ++rij)
        if (p.GetLening(rij)->GetItemIndex() > 0)
            vanRij[size_t(naar++)] = rij;
    schuifLeningdelen();
    for (int rij = 0, naar = 0; rij < 5; ++rij)
        if (p.GetLening(rij)->GetItemIndex() > 0) {
            const int van = vanRij[size_t(naar++)];
            onthouden[size_t(rij)] = fOnthouden[size_t(van)];
            onthouden[size_t(rij + 5)] = fOnthouden[size_t(van + 5)];
        }
    OrdenRijen();
    HypConstructieItemDataT &c = fBerekening->HypotheekConstructie.getHypConstructie();
    for (int rij = 0; rij < 5; ++rij) {
        LeningdeelDataT &deel = delen.getItems(rij);
        // A changed linked product needs a new application.
        if (p.GetGemVerz(rij)->GetText() != onthouden[size_t(rij)])
            deel.GemengdeVerzekeringen.getItems(0).HDNLXGemAanvraagVersieNr.setValue(0);
        if (p.GetRis(rij)->GetText() != onthouden[size_t(rij + 5)])
            deel.RisicoVerzekering.getRisicoVerzekering().HDNLXORVaanvraagVersieNr.setValue(0);
        BewaarLeningdeel(deel, rij);
    }
    if (p.GetRis(5)->GetText() != fOnthouden[10])
        c.RisicoVerzekering.getRisicoVerzekering().HDNLXORVaanvraagVersieNr.setValue(0);
    if (fHuidigeSituatie)
        fBerekening->volgHypotheekbedragInLeningdeel(*fHuidigeSituatie);
    c.WoonAOV.getAOV().Product.setValue(gekozenAOV(*p.cmbxWoonAOV));
    c.WoonAOV2.getAOV().Product.setValue(gekozenAOV(*p.cmbxWoonAOV2));
    c.RisicoVerzekering.getRisicoVerzekering().Product.setValue(GekozenCode(p.GetRis(5)));
    c.Overbrugging.setValue(p.chkOverbrug->GetValue());
    fBerekening->Overbrugging.setValue(p.chkOverbrug->GetValue());
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(&fBerekening->HypotheekConstructie, false);
    for (int rij = 0; rij < 5; ++rij) {
        fOnthouden[size_t(rij)] = p.GetGemVerz(rij)->GetText();
        fOnthouden[size_t(rij + 5)] = p.GetRis(rij)->GetText();
    }
    fOnthouden[10] = p.GetRis(5)->GetText();
    SetModified(false);
}

void ConstructieLeningDeelPageControllerT::BewaarLeningdeel(LeningdeelDataT &aDeel, int aRij)
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    const QString code = GekozenCode(p.GetLening(aRij));
    if (aDeel.Arrangement.getValue() != code)
        aDeel.Arrangement.setValue(code);
    if (const auto lening = leningUitCache(fCache->leningen, producten(fProducten), code))
        if (const int soort = ConstructieSoortVoorVorm(lening->Hypotheekvorm); soort >= 0)
            aDeel.Soort.setValue(SoortHypotheekT(soort));

    GemengdeVerzekeringDataT &gemengd = aDeel.GemengdeVerzekeringen.getItems(0);
    const QString verzekering = GekozenCode(p.GetGemVerz(aRij));
    if (verzekering.isEmpty()) {
        if (GemengdeVerzekeringDataT *gekoppeld = getGekoppeldePolis(gemengd.Linked)) {
            setGekoppeldePolis(gekoppeld->Linked, nullptr);
            setGekoppeldePolis(gemengd.Linked, nullptr);
        }
    }
    gemengd.Product.setValue(verzekering);
    if (verzekering != kKoppelLeven.code && verzekering != kKoppelBankspaar.code && verzekering != kKoppelSpaar.code)
        gemengd.GekoppeldeBestaandeVerzekering.setValue(false);
    RisicoVerzekeringDataT &risico = aDeel.RisicoVerzekering.getRisicoVerzekering();
    const QString risicoCode = GekozenCode(p.GetRis(aRij));
    if (risicoCode != kKoppelRisico.code)
        risico.GekoppeldeBestaandeVerzekering.setValue(false);
    BeleggingsrekeningDataT &rekening = aDeel.BelegingsRekening.getBeleggingsrekening();
    const QString rekeningCode = GekozenCode(p.GetBelRek(aRij));
    if (rekeningCode != kKoppelBelegging.code && rekeningCode != kKoppelBEW.code)
        rekening.GekoppeldeBestaandeRekening.setValue(false);
    for (int i = 0; i < 4; ++i) {
        GemengdeVerzekeringDataT &g = aDeel.GemengdeVerzekeringen.getItems(i);
        g.Subproduct.setValue(QString());
        g.BeleggingsProfielID.setValue(QString());
        if (i > 0)
            g.Product.setValue(QString());
    }
    risico.Product.setValue(risicoCode);
    rekening.Product.setValue(rekeningCode);
    rekening.BeleggingsProfielID.setValue(QString());
}
