#include "pages/products/annuities/LijfrenteUitkeringPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelLijfrente.h"
#include "pages/products/annuities/LijfrenteProducten.h"
#include "pages/products/annuities/LijfrenteUitkeringCalculator.h"
#include "pages/support/VerplichteVelden.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "ui/adapters/AdapterValueTransfer.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

// The module's starting positions of the payout.
constexpr int kLruUitkeringUitKoopsom = 33;
constexpr int kLruKoopsomUitUitkering = 34;

// The products whose purchase sum only buys a payout.
constexpr const char *kLruAlleenKoopsom[] = {"RGHUR", "RLUR", "NNBSU"};
// The product with its own purchase origins and fiscal treatments, which
// may start more than six months ahead.
const QString kLruAegon = QStringLiteral("AEGGI");

PageRowSpecT lruRij(const QString &aCaption, PageControlSpecT aControl, const QString &anEenheid = {})
{
    return {aCaption, aControl, {}, anEenheid, {}};
}

PageRowSpecT lruLijst(const char *aCaption, const char *aNaam)
{
    return lruRij(QString::fromUtf8(aCaption), {PageControlKindT::List, QString::fromLatin1(aNaam), 300});
}

PageRowSpecT lruProcent(const char *aCaption, const char *aNaam)
{
    return lruRij(QString::fromUtf8(aCaption), {PageControlKindT::Percentage, QString::fromLatin1(aNaam)},
                  QStringLiteral("%"));
}

PageRowSpecT lruBedrag(const char *aCaption, const char *aNaam)
{
    return lruRij(QString::fromUtf8(aCaption),
                  {.kind = PageControlKindT::Amount, .name = QString::fromLatin1(aNaam), .digits = 10});
}

const PageFormSpecT &lruFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT uitkering;
        uitkering.name = QStringLiteral("grpLijfrenteUitkering");
        uitkering.caption = QStringLiteral("Lijfrente Uitkering");
        uitkering.rows = {
            lruRij(QStringLiteral("Maatschappij"),
                   {PageControlKindT::EditableList, QStringLiteral("cmbxUitkeringMaatschappij"), 300}),
            lruRij(QStringLiteral("Productnaam"), {PageControlKindT::Text, QStringLiteral("edtUitkeringProductnaam"), 300}),
            lruLijst("Verzekerde(n)", "cmbxVerzekerdenUitkering"),
            lruRij(QString(), {PageControlKindT::Value, QStringLiteral("lblToonLeeftijd")}),
            lruLijst("Berekening", "cmbxRekenmethodeUitkering"),
            lruLijst("Soort lijfrente", "cmbxSoortLijfrente"),
            lruLijst("Herkomst koopsom", "cmbxHerkomstKoopsomUitkering"),
            lruLijst("Fiscale behandeling", "cmbxUitkeringFiscaleRegeling"),
            lruLijst("Termijn", "cmbxUitkeringsTermijn"),
            lruRij(QStringLiteral("Ingangsdatum uitkering"), {PageControlKindT::Date, QStringLiteral("clndrIngangsdatumUitkering")}),
            lruRij(QStringLiteral("Einddatum uitkering"), {PageControlKindT::Date, QStringLiteral("clndrEinddatumUitkering")}),
            lruProcent("Stijging uitkering", "edtStijgingUitkering"),
            lruProcent("Overgang op leven Cliënt", "edtOvergangClient"),
            lruProcent("Overgang op leven Partner", "edtOvergangPartner"),
            lruBedrag("Koopsom", "edtKoopsom"),
            lruBedrag("Uitkeringsbedrag", "edtUitkeringsbedrag"),
        };
        return PageFormSpecT{uitkering};
    }();
    return spec;
}

QPushButton *lruKnop(QWidget *anOuder, const QString &aTekst, const QString &aNaam, const QString &aHint)
{
    auto *knop = new QPushButton(aTekst, anOuder);
    knop->setObjectName(aNaam);
    knop->setToolTip(aHint);
    return knop;
}

int lruProgrammaSchatting(bool aBancair, double aKoopsom, int aLeeftijd, int aLevens)
{
    LijfrenteUitkeringCalculatorT calculator(aBancair, aKoopsom);
    calculator.setLeeftijd(aLeeftijd);
    calculator.setLevens(aLevens);
    calculator.Execute();
    return calculator.uitkering();
}

double lruWaarde(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue();
}

int lruKeuze(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0 : anAdapter.GetValue();
}

} // namespace

// --- form and view -------------------------------------------------------------------

TfrmLijfrenteuitkeringen::TfrmLijfrenteuitkeringen(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, lruFormulier()))
{
    setObjectName(QStringLiteral("frmLijfrenteuitkeringen"));
    setWindowTitle(QStringLiteral("Lijfrente"));
    auto *knoppen = new QWidget(referentiePanel());
    knoppen->setObjectName(QStringLiteral("pnlKnoppen"));
    auto *rij = new QHBoxLayout(knoppen);
    rij->setContentsMargins(0, 0, 0, 0);
    btnBerekenUitkering = lruKnop(knoppen, QStringLiteral("Bereken"), QStringLiteral("btnBerekenUitkering"),
                                  QStringLiteral("Met deze knop kunt u het 'uitkeringsbedrag'  laten berekenen."));
    btnBerekenSchattingUitkering =
        lruKnop(knoppen, QStringLiteral("Schatting uitkering"), QStringLiteral("btnBerekenSchattingUitkering"),
                QStringLiteral("Geef een schatting voor de te verwachten uitkering"));
    btnSoortLijfrenteInfo = lruKnop(knoppen, QStringLiteral("?"), QStringLiteral("btnSoortLijfrenteInfo"),
                                    QStringLiteral("Soort lijfrente"));
    for (QPushButton *knop : {btnBerekenUitkering, btnBerekenSchattingUitkering, btnSoortLijfrenteInfo})
        rij->addWidget(knop);
    rij->addStretch(1);
    if (auto *stapel = qobject_cast<QBoxLayout *>(referentiePanel()->layout()))
        stapel->insertWidget(stapel->indexOf(fControls.group(QStringLiteral("grpLijfrenteUitkering"))) + 1, knoppen);
}

LijfrenteuitkeringenViewPlaneT::LijfrenteuitkeringenViewPlaneT()
    : ViewPlaneT(new TfrmLijfrenteuitkeringen, true, QStringLiteral("LRU.1"))
{
    fForm = static_cast<TfrmLijfrenteuitkeringen *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const LijfrenteAdapterMakerT maak(*this, c);
    cmbxUitkeringMaatschappij =
        AddString(maak.veld("cmbxUitkeringMaatschappij"), maak.label("cmbxUitkeringMaatschappij"));
    edtUitkeringProductnaam = AddString(maak.veld("edtUitkeringProductnaam"), maak.label("edtUitkeringProductnaam"));
    cmbxVerzekerdenUitkering = maak.keuze<EigenaarControlAdapterT>("cmbxVerzekerdenUitkering");
    lblToonLeeftijd = AddCaption(maak.veld("lblToonLeeftijd"));
    cmbxRekenmethodeUitkering = maak.keuze<LijfrenteRekenmethodeControlAdapterT>("cmbxRekenmethodeUitkering");
    cmbxSoortLijfrente = maak.keuze<SoortLijfrenteControlAdapterT>("cmbxSoortLijfrente");
    cmbxHerkomstKoopsomUitkering = maak.keuze<HerkomstKoopsomControlAdapterT>("cmbxHerkomstKoopsomUitkering");
    cmbxUitkeringFiscaleRegeling = maak.keuze<FiscaleRegelingControlAdapterT>("cmbxUitkeringFiscaleRegeling");
    cmbxUitkeringsTermijn = maak.keuze<UitkeringsTermijnControlAdapterT>("cmbxUitkeringsTermijn");
    clndrIngangsdatumUitkering =
        AddDate(maak.veld("clndrIngangsdatumUitkering"), maak.label("clndrIngangsdatumUitkering"));
    clndrEinddatumUitkering = AddDate(maak.veld("clndrEinddatumUitkering"), maak.label("clndrEinddatumUitkering"));
    edtStijgingUitkering = maak.procent("edtStijgingUitkering");
    edtOvergangClient = maak.procent("edtOvergangClient");
    edtOvergangPartner = maak.procent("edtOvergangPartner");
    edtKoopsom = maak.bedrag("edtKoopsom");
    edtUitkeringsbedrag = maak.bedrag("edtUitkeringsbedrag");
    btnBerekenUitkering = AddAction(fForm->btnBerekenUitkering);
    btnBerekenSchattingUitkering = AddAction(fForm->btnBerekenSchattingUitkering);
    btnSoortLijfrenteInfo = AddAction(fForm->btnSoortLijfrenteInfo);
}

// --- page ----------------------------------------------------------------------------

const QString LijfrentesUitkeringPageControllerT::kSoortInfo =
    QStringLiteral("Let op:\neen overbruggingslijfrente is alleen mogelijk indien\ner na 1 januari 2006 geen premie "
                   "meer is betaald.");
const QString LijfrentesUitkeringPageControllerT::kIngangVoorScenario =
    QStringLiteral("De ingangsdatum uitkering dient na de ingangsdatum scenario te liggen.");
const QString LijfrentesUitkeringPageControllerT::kEindeVoorIngang =
    QStringLiteral("De einddatum uitkering moet na de ingangsdatum uitkering liggen.");
const QString LijfrentesUitkeringPageControllerT::kIngangTeVer =
    QStringLiteral("Ingangsdatum mag maximaal 6 maanden in de toekomst liggen!");

LijfrentesUitkeringPageControllerT::LijfrentesUitkeringPageControllerT(LijfrenteUitkeringDienstenT aDiensten)
    : LijfrenteFasePaginaT(QStringLiteral("Lijfrente"), QString()), fDiensten(std::move(aDiensten))
{
    if (!fDiensten.schatting)
        fDiensten.schatting = &lruProgrammaSchatting;
}

LijfrentesUitkeringPageControllerT::~LijfrentesUitkeringPageControllerT() = default;

std::unique_ptr<WizardPageViewT> LijfrentesUitkeringPageControllerT::CreateView()
{
    auto plane = std::make_unique<LijfrenteuitkeringenViewPlaneT>();
    plane->btnBerekenUitkering->OnClick = [this](ControlAdapterT *) { Bereken(); };
    plane->btnBerekenSchattingUitkering->OnClick = [this](ControlAdapterT *) { Schatting(); };
    plane->btnSoortLijfrenteInfo->OnClick = [this](ControlAdapterT *) { SoortInfo(); };
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

bool LijfrentesUitkeringPageControllerT::bancair() const
{
    return fFase.Lijfrente() && fFase.Lijfrente()->isBancair.getValue();
}

std::optional<TDateTime> LijfrentesUitkeringPageControllerT::ingang() const
{
    auto &p = const_cast<LijfrentesUitkeringPageControllerT *>(this)->Plane();
    if (p.clndrIngangsdatumUitkering->IsEmpty())
        return std::nullopt;
    return p.clndrIngangsdatumUitkering->GetValue();
}

void LijfrentesUitkeringPageControllerT::SetData(HuidigeSituatieFieldT *aHuidigeSituatie,
                                                 HypotheekBerekeningItemDataT *aBerekening, LijfrenteDataT *aLijfrente)
{
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    const QString code = aLijfrente ? aLijfrente->UitkeringProductID.getValue() : QString();
    const bool gemaakt = fFase.Neem({aLijfrente, aHuidigeSituatie, aBerekening}, code,
                                    code == kVrijeInvoerLijfrenteUitkering || code == kVrijeInvoerBancairUitkering);
    const bool alleenKoopsom =
        std::any_of(std::begin(kLruAlleenKoopsom), std::end(kLruAlleenKoopsom),
                    [&code](const char *aCode) { return code == QLatin1String(aCode); });
    p.cmbxRekenmethodeUitkering->setAllowedValues(alleenKoopsom ? ValueSetT{0} : ValueSetT{0, 1});
    if (!gemaakt) {
        ShowErrorText(fFase.Fout());
        return;
    }
    beperkKeuzes();
    transfer(true);
    overgangRegel();
}

void LijfrentesUitkeringPageControllerT::beperkKeuzes()
{
    // Before loading, so that a stored choice the product offers stays.
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    const bool bank = bancair();
    p.cmbxSoortLijfrente->setAllowedValues(bank ? ValueSetT{1, 2} : ValueSetT{0, 1, 2});
    p.cmbxHerkomstKoopsomUitkering->setAllowedValues(bank                         ? ValueSetT::range(5, 9)
                                                     : fFase.Code() == kLruAegon ? ValueSetT::range(5, 10)
                                                                                 : ValueSetT::range(0, 3));
    p.cmbxVerzekerdenUitkering->setAllowedValues(fFase.Eigenaren(!bank));
}

void LijfrentesUitkeringPageControllerT::transfer(bool aLaden)
{
    LijfrenteDataT *l = fFase.Lijfrente();
    if (!l)
        return;
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    const LijfrenteVeldKoppelingT velden[] = {
        {p.cmbxVerzekerdenUitkering, &l->UitkeringVerzekerden},
        {p.cmbxSoortLijfrente, &l->UitkeringSoortLijfrente},
        {p.cmbxHerkomstKoopsomUitkering, &l->UitkeringHerkomstKoopsom},
        {p.cmbxUitkeringFiscaleRegeling, &l->UitkeringFiscaleRegelingUitkering},
        {p.cmbxUitkeringsTermijn, &l->UitkeringUitkeringsTermijn},
        {p.clndrIngangsdatumUitkering, &l->UitkeringIngangsDatum},
        {p.clndrEinddatumUitkering, &l->UitkeringEindeDatum},
        {p.edtStijgingUitkering, &l->UitkeringStijging},
        {p.edtOvergangClient, &l->UitkeringOvergangOpClient},
        {p.edtOvergangPartner, &l->UitkeringOvergangOpPartner},
        {p.edtUitkeringsbedrag, &l->UitkeringBedrag},
        {p.edtKoopsom, &l->UitkeringKoopsom},
        {p.cmbxRekenmethodeUitkering, &l->UitkeringRekenMethode},
        {p.cmbxUitkeringMaatschappij, &l->UitkeringMaatschappij},
        {p.edtUitkeringProductnaam, &l->UitkeringProductNaam},
    };
    transferVelden(velden, aLaden);
    if (!aLaden)
        l->isUitkering.setValue(true);
}

void LijfrentesUitkeringPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    const LijfrenteDataT *l = fFase.Lijfrente();
    const bool vrij = fFase.VrijeInvoer();
    toonProduct(l ? &l->UitkeringMaatschappij : nullptr, l ? &l->UitkeringProductNaam : nullptr);
    p.btnBerekenUitkering->SetVisible(!vrij);
    p.btnBerekenSchattingUitkering->SetVisible(vrij);

    const bool bank = bancair();
    p.cmbxUitkeringFiscaleRegeling->SetVisible(fFase.Code() != kLruAegon);
    if (p.cmbxVerzekerdenUitkering->IsEmpty())
        p.cmbxVerzekerdenUitkering->SetValue(leClient);
    if (p.cmbxRekenmethodeUitkering->IsEmpty())
        p.cmbxRekenmethodeUitkering->SelectFirst();
    if (bank && p.cmbxSoortLijfrente->IsEmpty())
        p.cmbxSoortLijfrente->SetValue(1);

    p.TitleCaption->SetCaption(bank ? QStringLiteral("Bancaire lijfrente") : QStringLiteral("Lijfrente"));
    if (bank) {
        if (p.cmbxVerzekerdenUitkering->CaptionAdapter())
            p.cmbxVerzekerdenUitkering->CaptionAdapter()->SetCaption(QStringLiteral("Eigenaar"));
        p.edtOvergangClient->SetVisible(false);
        p.edtOvergangPartner->SetVisible(false);
        p.edtStijgingUitkering->SetVisible(fFase.Code() == QLatin1String("NNBSU"));
        p.btnSoortLijfrenteInfo->SetVisible(false);
    }

    fLaden = true;
    methodeRegel();
    fLaden = false;
    herkomstRegel();
    soortRegel();
    leeftijdRegel();
    overgangRegel();
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.cmbxVerzekerdenUitkering, p.cmbxRekenmethodeUitkering, p.cmbxSoortLijfrente,
             p.cmbxUitkeringsTermijn, p.clndrIngangsdatumUitkering})
        veld->Highlight();
    if (bank)
        p.clndrEinddatumUitkering->Highlight();
    markeerProduct();
    SetModified(false);
}

void LijfrentesUitkeringPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    if (anAdapter == p.cmbxVerzekerdenUitkering) {
        overgangRegel();
        leeftijdRegel();
    } else if (anAdapter == p.cmbxRekenmethodeUitkering) {
        methodeRegel();
    } else if (anAdapter == p.cmbxHerkomstKoopsomUitkering) {
        herkomstRegel();
    } else if (anAdapter == p.cmbxSoortLijfrente) {
        soortRegel();
    } else if (anAdapter == p.clndrIngangsdatumUitkering) {
        leeftijdRegel();
    }
}

void LijfrentesUitkeringPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    if (anAdapter == Plane().clndrIngangsdatumUitkering)
        leeftijdRegel();
}

void LijfrentesUitkeringPageControllerT::overgangRegel()
{
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    if (!p.edtOvergangClient->GetVisible() || !p.edtOvergangPartner->GetVisible())
        return;
    const bool beiden = eigenaar() == leBeiden;
    p.edtOvergangClient->SetEnabled(beiden);
    p.edtOvergangPartner->SetEnabled(beiden);
}

void LijfrentesUitkeringPageControllerT::methodeRegel()
{
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    if (fFase.VrijeInvoer()) {
        p.edtKoopsom->SetEnabled(true);
        p.edtUitkeringsbedrag->SetEnabled(true);
        return;
    }
    const int m = methode();
    p.edtKoopsom->SetEnabled(m == 0);
    p.edtUitkeringsbedrag->SetEnabled(m == 1);
    if (m == 0 && !fLaden)
        p.edtUitkeringsbedrag->Clear();
    else if (m == 1 && !fLaden)
        p.edtKoopsom->Clear();
}

void LijfrentesUitkeringPageControllerT::herkomstRegel()
{
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    const bool eigen = lruKeuze(*p.cmbxHerkomstKoopsomUitkering) == 0;
    if (fFase.Code() == kLruAegon)
        p.cmbxUitkeringFiscaleRegeling->setAllowedValues(eigen ? ValueSetT{2, 5, 10, 11} : ValueSetT{3, 4, 6, 7, 8, 9});
    else
        p.cmbxUitkeringFiscaleRegeling->setAllowedValues(eigen ? ValueSetT{2, 10, 11} : ValueSetT{3, 4, 8, 9});
}

void LijfrentesUitkeringPageControllerT::soortRegel()
{
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    DateTimeControlAdapterT &einde = *p.clndrEinddatumUitkering;
    switch (p.cmbxSoortLijfrente->IsEmpty() ? -1 : p.cmbxSoortLijfrente->GetValue()) {
    case 0:
    case 2:
        einde.SetEnabled(true);
        einde.Highlight();
        break;
    case 3:
        einde.SetEnabled(true);
        einde.Unhighlight();
        break;
    case 1:
        // A bank annuity always ends; an insurance's old-age annuity is for life.
        if (!bancair()) {
            einde.SetEnabled(false);
            einde.Clear();
            einde.Unhighlight();
        }
        break;
    default:
        break;
    }
}

void LijfrentesUitkeringPageControllerT::leeftijdRegel()
{
    Plane().lblToonLeeftijd->SetCaption(fFase.LeeftijdTekst(eigenaar(), ingang()));
}

int LijfrentesUitkeringPageControllerT::maximaleDuur(int aLeeftijd)
{
    return aLeeftijd > 65 ? 20 : 85 - aLeeftijd;
}

bool LijfrentesUitkeringPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    if (!CheckChoice(*p.cmbxVerzekerdenUitkering, QStringLiteral("Verzekerden"), WizardRules::kVeldIngevuld) ||
        !CheckFloat(*p.edtStijgingUitkering, QStringLiteral("StijgingUitkering"), 0, WizardRules::kGroterOfGelijkNul) ||
        !CheckFloat(*p.edtOvergangClient, QStringLiteral("OvergangClient"), 0, WizardRules::kGroterOfGelijkNul) ||
        !CheckFloat(*p.edtOvergangPartner, QStringLiteral("OvergangPartner"), 0, WizardRules::kGroterOfGelijkNul) ||
        !CheckFloat(*p.edtUitkeringsbedrag, QStringLiteral("Uitkeringsbedrag"), 0, WizardRules::kGroterDanNul))
        return false;
    if (const std::optional<LeegVerplichtVeldT> leeg = EersteLeegVerplichtVeld(p)) {
        ShowError(leeg->melding, leeg->veld);
        return false;
    }
    const std::optional<TDateTime> begin = p.clndrIngangsdatumUitkering->GetVisible() ? ingang() : std::nullopt;
    if (begin && *begin < fFase.Ingangsdatum()) {
        ShowError(kIngangVoorScenario, p.clndrIngangsdatumUitkering);
        return false;
    }
    const bool heeftEinde = p.clndrEinddatumUitkering->GetVisible() && !p.clndrEinddatumUitkering->IsEmpty();
    if (begin && heeftEinde && !(p.clndrEinddatumUitkering->GetValue() > *begin)) {
        ShowError(kEindeVoorIngang, p.clndrEinddatumUitkering);
        return false;
    }
    if (begin && fFase.Code() != kLruAegon && *begin > AddMonths(6, Today())) {
        ShowError(kIngangTeVer, p.clndrIngangsdatumUitkering);
        return false;
    }
    if (begin && heeftEinde && bancair()) {
        const std::optional<int> leeftijd = fFase.Leeftijd(eigenaar() == lePartner ? lePartner : leClient, begin);
        const int maximum = maximaleDuur(leeftijd.value_or(0));
        if (leeftijd && p.clndrEinddatumUitkering->GetValue() >= AddMonths(maximum * 12, *begin)) {
            ShowError(QStringLiteral("De duur uitkering mag maximaal %1 jaar zijn!").arg(maximum),
                      p.clndrEinddatumUitkering);
            return false;
        }
    }
    return true;
}

void LijfrentesUitkeringPageControllerT::Bereken()
{
    VerzekeringBlackboxT *module = fFase.Module();
    if (fFase.VrijeInvoer() || !module || !Validate())
        return;
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    fFase.ZetVerzekerden(*module, eigenaar());
    InvoerT &in = module->invoerDirect();
    const bool uitKoopsom = methode() != 1;
    in.invoerLijfrenteKoopsom = uitKoopsom ? lruWaarde(*p.edtKoopsom) : 0.0;
    in.invoerLijfrenteUitkering = uitKoopsom ? 0.0 : lruWaarde(*p.edtUitkeringsbedrag);
    in.invoerLijfrenteBeginDatumUitkering = ingang().value_or(0);
    in.invoerLijfrenteEindDatumUitkering =
        p.clndrEinddatumUitkering->IsEmpty() ? 0 : p.clndrEinddatumUitkering->GetValue();
    // Without an end date the payout is for life.
    in.invoerLijfrenteLevenslang = p.clndrEinddatumUitkering->IsEmpty();
    in.invoerLijfrenteStijgingUitkering = lruWaarde(*p.edtStijgingUitkering);
    in.invoerLijfrentePercentageOvergang1 = lruWaarde(*p.edtOvergangClient);
    in.invoerLijfrentePercentageOvergang2 = lruWaarde(*p.edtOvergangPartner);
    in.invoerHerkomstKoopsomUitkering = lruKeuze(*p.cmbxHerkomstKoopsomUitkering);
    in.invoerUitkeringsTermijn = lruKeuze(*p.cmbxUitkeringsTermijn);
    if (module->bereken(uitKoopsom ? kLruUitkeringUitKoopsom : kLruKoopsomUitUitkering) == 1) {
        ShowErrorText(module->foutTekst());
        return;
    }
    const VerzekeringBlackboxT::UitvoerT &uit = module->uitvoerDirect();
    FloatControlAdapterT &resultaat = uitKoopsom ? *p.edtUitkeringsbedrag : *p.edtKoopsom;
    resultaat.SetValue(uitKoopsom ? uit.uitvoerLijfrenteUitkering : uit.uitvoerLijfrenteKoopsom);
    if (!(lruWaarde(resultaat) > 0))
        ShowErrorText(LijfrenteFaseT::kFoutInBerekening);
    SetModified(true);
}

void LijfrentesUitkeringPageControllerT::Schatting()
{
    LijfrenteuitkeringenViewPlaneT &p = Plane();
    const int wie = eigenaar();
    // Both insured: the client's age on two lives.
    const std::optional<int> leeftijd = fFase.Leeftijd(wie == lePartner ? lePartner : leClient, Today());
    const int uitkering =
        fDiensten.schatting(bancair(), lruWaarde(*p.edtKoopsom), leeftijd.value_or(0), wie == leBeiden ? 2 : 1);
    p.edtUitkeringsbedrag->SetValue(uitkering);
    SetModified(true);
}

void LijfrentesUitkeringPageControllerT::SoortInfo()
{
    ShowErrorText(kSoortInfo);
}

std::unique_ptr<WizardPageControllerT> MaakLijfrenteUitkeringPagina()
{
    return std::make_unique<LijfrentesUitkeringPageControllerT>();
}
