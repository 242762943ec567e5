#include "pages/products/investment/aegon/AegonBeleggen.h"

#include "analysis/accounts/AegonVermogensRekeningCalculator.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/BeleggingRekeningBasicRegels.h"
#include "pages/products/investment/EigenRekeningPagina.h"
#include "pages/products/investment/FondsenPagina.h"
#include "products/constants/Constanten.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapters.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace {

using AegonProfielNaamAdapterT = EnumerationControlAdapterOfT<NamenBeleggingsProfielEnumerationT>;

// An Aegon profile name, the investor profile it is stored as and the
// numbered values of its maximum gross return and yearly costs with their
// defaults. SCHATTING: the defaults stand in when the product database has
// no value; the database's figures decide.
struct AegonProfielRijT
{
    int naam;
    int profiel;
    int maximumId;
    double maximum;
    int kostenId;
    double kosten;
    const char *tekst;
};
constexpr std::array<AegonProfielRijT, 5> kAegonProfielen{{
    {40, 2, 289, 4.0, 294, 1.0, "Terughoudend"},
    {41, 4, 290, 6.0, 295, 1.2, "Neutraal"},
    {42, 5, 291, 7.0, 296, 1.3, "Ondernemend"},
    {43, 6, 292, 7.5, 297, 1.4, "Avontuurlijk"},
    {44, 7, 293, 8.0, 298, 1.5, "Zeer offensief"},
}};

const AegonProfielRijT *aegonProfiel(int aNaam)
{
    for (const AegonProfielRijT &r : kAegonProfielen)
        if (r.naam == aNaam)
            return &r;
    return nullptr;
}

// Share of the forced-sale value each risk class leaves to the loan.
constexpr std::array<double, 4> kAegonKlasseGrens{0, 0.75, 0.9, 1.25};
// The discount per class (rows 1..3) for a loan-to-value above 75, 90 and
// 125 percent.
constexpr std::array<std::array<double, 3>, 4> kAegonKorting{{{0, 0, 0}, {0.1, 0.2, 0.3}, {0, 0.1, 0.2}, {0, 0, 0.1}}};
constexpr std::array<double, 3> kAegonLtvGrens{75, 90, 125};

const QString kAegonBeschrijving =
    QStringLiteral("Hier kunt u berekeningen maken voor AEGON BeleggingshypotheekRekening");

AegonBeleggenServicesT aegonStandaardServices(AegonBeleggenServicesT s)
{
    if (!s.waarde)
        s.waarde = FondsenStandaardServices({}).waarde;
    if (!s.executiewaarde)
        s.executiewaarde = [](const HypotheekBerekeningItemDataT &aBerekening, HuidigeSituatieFieldT *aHuidig) {
            try {
                return aBerekening.ExecutiewaardeNaVerbouw(aHuidig, ConstantenT::MijAegon);
            } catch (const EBerekeningError &) {
                return 0.0;
            }
        };
    return s;
}

bool aegonIsKortingEntry(const ExtraStortingDataT &e)
{
    return e.OpnameStorting.getValue() == 0 && e.Termijn.getValue() == termijnEenmalig
           && e.Omschrijving.getValue() == AegonVermogensRekeningCalculatorT::Omschrijving();
}

QBoxLayout *aegonKolomVan(QWidget *aGroep)
{
    for (QBoxLayout *l : aGroep->parentWidget()->findChildren<QBoxLayout *>())
        if (l->indexOf(aGroep) >= 0)
            return l;
    return nullptr;
}

QLabel *aegonRij(QGridLayout &aGrid, QGroupBox &aGroep, const QString &aCaption, QWidget *aControl,
                 const QString &aNaam)
{
    const int rij = aGrid.rowCount();
    auto *label = new QLabel(aCaption, &aGroep);
    label->setObjectName(QStringLiteral("lbl") + aNaam);
    aControl->setObjectName(aNaam);
    aGrid.addWidget(label, rij, 0);
    aGrid.addWidget(aControl, rij, 1);
    return label;
}

} // namespace

// --- rules --------------------------------------------------------------------------

AegonRentekortingT AegonRentekorting(int aRisicoKlasse, double aHypotheekbedrag, double anExecutiewaarde)
{
    AegonRentekortingT r;
    if (aRisicoKlasse < 1 || aRisicoKlasse > 3)
        return r;
    const auto klasse = std::size_t(aRisicoKlasse);
    r.storting = std::max(0.0, aHypotheekbedrag - kAegonKlasseGrens[klasse] * anExecutiewaarde);
    const double ltv = anExecutiewaarde > 0 ? aHypotheekbedrag / anExecutiewaarde * 100 : 0;
    for (std::size_t k = 0; k < kAegonLtvGrens.size(); ++k)
        if (ltv > kAegonLtvGrens[k])
            r.korting = kAegonKorting[klasse][k];
    return r;
}

int AegonProfielVanNaam(int aNaam)
{
    const AegonProfielRijT *r = aegonProfiel(aNaam);
    return r ? r->profiel : 0;
}

int AegonNaamVanProfiel(int aProfiel)
{
    for (const AegonProfielRijT &r : kAegonProfielen)
        if (r.profiel == aProfiel)
            return r.naam;
    return 0;
}

double AegonNettoRendement(double aBruto, double aKosten)
{
    const double maand = std::pow(aBruto / 100 + 1, 1.0 / 12) - 1 - aKosten / 1200;
    return (std::pow(1 + maand, 12) - 1) * 100;
}

// --- form and view ------------------------------------------------------------------

TFrmBeleggingAegon::TFrmBeleggingAegon(QWidget *aParent) : TFrmBeleggingRekeningBasic(aParent)
{
    setObjectName(QStringLiteral("FrmBeleggingAegon"));
    BeleggingVoegRijToe(*this, "grpRekening", QStringLiteral("Beleggingsprofiel"),
                        {.kind = PageControlKindT::List, .name = QStringLiteral("cmbxProfielNaam"), .width = 260});
    BeleggingVoegRijToe(*this, "grpResultaat", QStringLiteral("Netto rendement"),
                        {.kind = PageControlKindT::Percentage, .name = QStringLiteral("edtNettoRente")},
                        QStringLiteral("% (netto)"));

    grpRentekorting = new QGroupBox(QStringLiteral("Storting tbv Rente korting"), referentiePanel());
    grpRentekorting->setObjectName(QStringLiteral("grpRentekorting"));
    auto *grid = new QGridLayout(grpRentekorting);
    aegonRij(*grid, *grpRentekorting, QStringLiteral("Financieringsbehoefte"), new QLabel(grpRentekorting),
             QStringLiteral("lblFinBehoefte"));
    aegonRij(*grid, *grpRentekorting, QStringLiteral("Executiewaarde"), new QLabel(grpRentekorting),
             QStringLiteral("lblExecutiewaarde"));
    rgRisicoklasse = new TRadioGroup(grpRentekorting);
    rgRisicoklasse->setObjectName(QStringLiteral("rgRisicoklasse"));
    rgRisicoklasse->setTitle(QStringLiteral(" Verpande aanvangsstorting om risicoklasse te verlagen "));
    grid->addWidget(rgRisicoklasse, grid->rowCount(), 0, 1, 2);
    aegonRij(*grid, *grpRentekorting, QStringLiteral("Verpande storting"),
             PageFormBuilderT::MakeControl({PageControlKindT::Amount, QStringLiteral("edtVerpandRenteKorting")},
                                           grpRentekorting),
             QStringLiteral("edtVerpandRenteKorting"));
    QGroupBox *resultaat = Controls().group(QStringLiteral("grpResultaat"));
    if (QBoxLayout *kolom = aegonKolomVan(resultaat))
        kolom->insertWidget(kolom->indexOf(resultaat) + 1, grpRentekorting);
}

AegonBeleggingViewPlaneT::AegonBeleggingViewPlaneT()
    : BeleggingRekeningBasicViewPlaneT(new TFrmBeleggingAegon, QStringLiteral("B.5"))
{
    TFrmBeleggingAegon &f = Form();
    const auto veld = [&f](const char *aNaam) { return f.findChild<QWidget *>(QLatin1String(aNaam)); };
    const auto label = [&f](const char *aNaam) { return f.findChild<QLabel *>(QStringLiteral("lbl") + aNaam); };
    cmbxProfielNaam = AddControl(EnumerationControlAdapterDecoratorT::make<AegonProfielNaamAdapterT>(
        veld("cmbxProfielNaam"), label("cmbxProfielNaam"), nullptr));
    edtNettoRente = AddFloat(veld("edtNettoRente"), label("edtNettoRente"));
    edtNettoRente->SetShowDecimals(true);
    grpRentekorting = AddContainer(f.grpRentekorting);
    lblFinBehoefte = AddCaption(veld("lblFinBehoefte"));
    lblExecutiewaarde = AddCaption(veld("lblExecutiewaarde"));
    rgRisicoklasse = AddControl(
        EnumerationControlAdapterDecoratorT::make<AEGONrisicoKlasseControlAdapterT>(f.rgRisicoklasse, nullptr, nullptr));
    edtVerpandRenteKorting = AddFloat(veld("edtVerpandRenteKorting"), label("edtVerpandRenteKorting"));
    cmbxBeleggingProfiel->SetVisible(false);
}

void AegonBeleggingViewPlaneT::ToonRekening(bool aZichtbaar)
{
    BeleggingRekeningBasicViewPlaneT::ToonRekening(aZichtbaar);
    cmbxBeleggingProfiel->SetVisible(false);
    cmbxProfielNaam->SetVisible(aZichtbaar);
}

// --- page ---------------------------------------------------------------------------

const QString AegonBeleggenItemPageControllerT::kTitel = QStringLiteral("AEGON BeleggingshypotheekRekening");

AegonBeleggenItemPageControllerT::AegonBeleggenItemPageControllerT(AegonBeleggenServicesT aServices)
    : BeleggingAanbiederPageControllerT(kTitel, kAegonBeschrijving),
      fServices(aegonStandaardServices(std::move(aServices)))
{
}

AegonBeleggenItemPageControllerT::~AegonBeleggenItemPageControllerT() = default;

std::unique_ptr<WizardPageViewT> AegonBeleggenItemPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<AegonBeleggingViewPlaneT>());
}

bool AegonBeleggenItemPageControllerT::nhg() const
{
    return fBerekening && fBerekening->getNHG();
}

void AegonBeleggenItemPageControllerT::SetData(BeleggingsrekeningDataT *aRekening,
                                               HypotheekBerekeningItemDataT *aBerekening,
                                               HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel)
{
    fKorting = 0;
    GetView();
    View().cmbxProfielNaam->SetAllowedValues(ValueSetT::range(40, 44));
    Bind(aRekening, aBerekening, aHuidigeSituatie, aLeningdeel);
}

void AegonBeleggenItemPageControllerT::TransferData(bool aLaden)
{
    if (!fRekening)
        return;
    BeleggingsrekeningDataT &r = *fRekening;
    AegonBeleggingViewPlaneT &p = View();
    r.ProvisieAanvangsstorting.setValue(0.0);
    BeleggingAanbiederPageControllerT::TransferData(aLaden);
    const auto richting = std::uint8_t(aLaden ? 1 : 0);
    TransferAdapterValue(*p.edtAankoopKosten, r.Aankoopkosten, richting);
    TransferAdapterValue(*p.edtVerkoopKosten, r.Verkoopkosten, richting);
    TransferAdapterValue(*p.edtBeheersKosten, r.JaarlijkseKosten, richting);
    TransferAdapterValue(*p.cmbUitgangssituatie, r.UitgangsSituatie, richting);
    ExtraStortingenFieldT &lijst = r.ExtraStortingen;
    if (aLaden) {
        if (const int naam = AegonNaamVanProfiel(r.BeleggingProfiel.getValue()))
            p.cmbxProfielNaam->SetValue(naam);
        double storting = 0;
        int klasse = 0;
        if (!nhg()) {
            for (int i = 0; i < lijst.getCount(); ++i)
                if (aegonIsKortingEntry(lijst.getExtraStortingen(i)))
                    storting = lijst.getExtraStortingen(i).Bedrag.getValue();
            klasse = std::clamp(r.AegonRisicoKlasse.getValue(), 0, 3);
        }
        p.edtVerpandRenteKorting->SetValue(storting);
        p.rgRisicoklasse->SetValue(klasse);
        return;
    }
    if (!p.cmbxProfielNaam->IsEmpty())
        if (const int profiel = AegonProfielVanNaam(p.cmbxProfielNaam->GetValue()))
            r.BeleggingProfiel.setValue(profiel);
    r.AegonRisicoKlasse.setValue(nhg() || p.rgRisicoklasse->IsEmpty() ? 0 : p.rgRisicoklasse->GetValue());
    // One discount entry at most: the one stored before is replaced, and
    // none is kept without a deposit or with NHG.
    for (int i = lijst.getCount() - 1; i >= 0; --i)
        if (aegonIsKortingEntry(lijst.getExtraStortingen(i)))
            lijst.removeAt(i);
    const double storting = EigenRekeningBedrag(*p.edtVerpandRenteKorting);
    if (!nhg() && storting > 0) {
        ExtraStortingDataT &e = lijst.addNew();
        e.OpnameStorting.setValue(0);
        e.Termijn.setValue(termijnEenmalig);
        e.Bedrag.setValue(storting);
        e.Omschrijving.setValue(AegonVermogensRekeningCalculatorT::Omschrijving());
        if (!r.IngangsDatum.isNull()) {
            e.BeginDatum.setValue(r.IngangsDatum.getValue());
            e.EindDatum.setValue(r.IngangsDatum.getValue());
        }
    }
}

void AegonBeleggenItemPageControllerT::Activate()
{
    BeleggingAanbiederPageControllerT::Activate();
    AegonBeleggingViewPlaneT &p = View();
    // 2.
    const ValueSetT termijnen{termijnMaand, termijnKwartaal, termijnHalfJaar, termijnJaar};
    p.cmbxTermijn->SetAllowedValues(termijnen);
    p.cmbxTermijnOnttrekking->SetAllowedValues(termijnen);
    // 3.
    if (p.edtLooptijd->IsEmpty() && fLeningdeel)
        p.edtLooptijd->SetValue(fLeningdeel->Looptijd.getValue());
    for (FloatControlAdapterT *a : {p.edtAankoopKosten, p.edtVerkoopKosten, p.edtBeheersKosten})
        a->SetValue(0);
    p.cmbUitgangssituatie->SetAllowedValues(ValueSetT{17, 18, 19, 20});
    if (p.cmbUitgangssituatie->IsEmpty())
        p.cmbUitgangssituatie->SetValue(20);
    if (p.edtEindkapitaal->IsEmpty() && fLeningdeel)
        p.edtEindkapitaal->SetValue(fLeningdeel->getBedrag());
    // 4.
    for (SimpleDataControlAdapterT *a :
         std::initializer_list<SimpleDataControlAdapterT *>{p.cmbUitgangssituatie, p.edtLooptijd, p.edtRendement})
        a->SetRequired(true);
    p.edtRendement->SetEnabled(true);
    p.edtNettoRente->SetEnabled(false);
    p.edtNettoRente->SetReadOnly(true);
    p.ToonKosten(false);
    p.ToonOnttrekking(false, false);
    p.ToonRekening(true);
    p.edtVerpandRenteKorting->SetRequired(true);
    p.edtVerpandRenteKorting->SetReadOnly(true);
    // 5.
    pasSituatieToe();
    // 6.
    p.grpRentekorting->SetVisible(!nhg());
    if (p.rgRisicoklasse->IsEmpty())
        p.rgRisicoklasse->SetValue(0);
    // 9. Before the checks, which read them.
    const double hypotheek = fBerekening ? fBerekening->getHypotheekbedrag() : 0.0;
    fExecutiewaarde = fBerekening ? fServices.executiewaarde(*fBerekening, fHuidigeSituatie) : 0.0;
    p.lblFinBehoefte->SetCaption(FormatBedragKaal(hypotheek, false));
    p.lblExecutiewaarde->SetCaption(FormatBedragKaal(fExecutiewaarde, false));
    // 8.
    p.cmbxProfielNaam->SetRequired(true);
    p.cmbxProfielNaam->SetEnabled(false);
    p.cmbxProfielNaam->SetReadOnly(true);
    // 10.
    ZetTabel({QStringLiteral("Kapitaal [€]"), QStringLiteral("Te betalen [€]")});
    // 7.
    risicoKlasseGewijzigd();
    rendementControle();
    SetModified(false);
}

void AegonBeleggenItemPageControllerT::pasSituatieToe()
{
    AegonBeleggingViewPlaneT &p = View();
    fVlaggen = BeleggingPasStartsituatieToe(p, Situatie());
}

void AegonBeleggenItemPageControllerT::risicoKlasseGewijzigd()
{
    AegonBeleggingViewPlaneT &p = View();
    fKorting = 0;
    if (nhg()) {
        p.edtVerpandRenteKorting->SetValue(0);
        return;
    }
    const int klasse = p.rgRisicoklasse->IsEmpty() ? 0 : p.rgRisicoklasse->GetValue();
    const double hypotheek = fBerekening ? fBerekening->getHypotheekbedrag() : 0.0;
    const AegonRentekortingT r = AegonRentekorting(klasse, hypotheek, fExecutiewaarde);
    fKorting = r.korting;
    p.edtVerpandRenteKorting->SetValue(r.storting);
    if (r.storting > 0 && r.korting > 0)
        ShowErrorText(QStringLiteral("Door de extra storting van ") + FormatBedragKaal(r.storting, false)
                      + QStringLiteral(" ontstaat een rentekorting op de totale hypotheek van ")
                      + FloatToText(r.korting) + QStringLiteral(" %\n")
                      + QStringLiteral("Deze korting wordt NIET automatisch meegenomen in de rentetarieven !"));
}

void AegonBeleggenItemPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    BeleggingAanbiederPageControllerT::Changed(anAdapter);
    AegonBeleggingViewPlaneT &p = View();
    if (anAdapter == p.cmbUitgangssituatie)
        pasSituatieToe();
    else if (anAdapter == p.rgRisicoklasse)
        risicoKlasseGewijzigd();
    OnttrekkingGewijzigd();
}

void AegonBeleggenItemPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    BeleggingAanbiederPageControllerT::ControlExit(anAdapter);
    if (anAdapter == View().edtRendement)
        rendementControle();
    else if (anAdapter == View().edtEindkapitaal)
        doelControle();
}

double AegonBeleggenItemPageControllerT::nettoRendement()
{
    AegonBeleggingViewPlaneT &p = View();
    const int naam = p.cmbxProfielNaam->IsEmpty() ? 0 : p.cmbxProfielNaam->GetValue();
    const AegonProfielRijT *profiel = aegonProfiel(naam);
    if (!profiel || p.edtRendement->IsEmpty())
        return 0;
    return AegonNettoRendement(p.edtRendement->GetValue(), fServices.waarde(profiel->kostenId, profiel->kosten));
}

void AegonBeleggenItemPageControllerT::rendementControle()
{
    AegonBeleggingViewPlaneT &p = View();
    if (p.edtRendement->IsEmpty())
        return;
    const int naam = p.cmbxProfielNaam->IsEmpty() ? 0 : p.cmbxProfielNaam->GetValue();
    // 1.
    if (const AegonProfielRijT *profiel = aegonProfiel(naam)) {
        const double maximum = fServices.waarde(profiel->maximumId, profiel->maximum);
        if (p.edtRendement->GetValue() > maximum + 1e-9) {
            p.edtRendement->SetValue(maximum);
            if (naam == 40)
                ShowErrorText(QStringLiteral("Bij een beleggingsprofiel lager dan neutraal mag geen AEGON "
                                             "BeleggingshypotheekRekening worden gesloten.\n"
                                             "Ga terug naar het constructiescherm en kies een constructie zonder "
                                             "AEGON BeleggingshypotheekRekening."));
            else
                ShowErrorText(QStringLiteral("Bij een beleggingsprofiel \"") + QString::fromUtf8(profiel->tekst)
                              + QStringLiteral("\" mag het bruto rendement maximaal ")
                              + FixedText(maximum, 2)
                              + QStringLiteral(" zijn. Het rendement is teruggeschroefd."));
        }
    }
    // 2.
    if (nhg() && p.edtRendement->GetValue() > kMaximumNHG + 1e-9) {
        p.edtRendement->SetValue(kMaximumNHG);
        ShowErrorText(QStringLiteral("Bij NHG mag het bruto rendement maximaal ")
                      + FixedText(kMaximumNHG, 2)
                      + QStringLiteral(" zijn. Het rendement is teruggeschroefd."));
    }
    // 3. The net return of the return as it now stands.
    p.edtNettoRente->SetValue(nettoRendement());
    // 4.
    Bereken();
}

void AegonBeleggenItemPageControllerT::doelControle()
{
    AegonBeleggingViewPlaneT &p = View();
    if (!fLeningdeel || !fRekening)
        return;
    const QString arrangement = fLeningdeel->Arrangement.getValue();
    const double bedrag = fLeningdeel->getBedrag();
    if ((arrangement == QLatin1String("AEGBEL") || arrangement == QLatin1String("AEGBELoff"))
        && fRekening->Product.getValue() == ConstantenT::CodeBeleggingsRekeningAegon
        && bedrag > EigenRekeningBedrag(*p.edtEindkapitaal)) {
        ShowErrorText(QStringLiteral("Het doelvermogen o.b.v. lening mag niet lager zijn dan het gekoppelde "
                                     "leningdeel.\n"
                                     "Het doelvermogen o.b.v. lening wordt gelijk gemaakt aan het leningbedrag."));
        p.edtEindkapitaal->SetValue(bedrag);
    }
}

bool AegonBeleggenItemPageControllerT::Bereken()
{
    fMislukt = true;
    if (!fRekening)
        return false;
    AegonBeleggingViewPlaneT &p = View();
    BeleggingInvoerT invoer = Invoer();
    // 1. The profile comes from the questionnaire and is not checked here.
    invoer.profielIngevuld = true;
    std::optional<BeleggingBevindingT> fout = BeleggingControleerStartInvoer(invoer);
    if (!fout)
        fout = BeleggingControleerRekenInvoer(invoer, kMaximumNHG, [this](int aJaren) -> std::optional<QString> {
            if (!fLeningdeel || aJaren <= fLeningdeel->Looptijd.getValue())
                return std::nullopt;
            const int maanden = fLeningdeel->Looptijd.getValue() * 12 + fLeningdeel->LooptijdInMnd.getValue();
            return QStringLiteral("De looptijd kan niet langer zijn dan de looptijd van de lening ( ")
                   + QString::number(maanden) + QStringLiteral("maanden).");
        });
    if (fout) {
        ToonFout(*fout);
        return false;
    }
    // 2.
    TransferData(false);
    const int naam = p.cmbxProfielNaam->IsEmpty() ? 0 : p.cmbxProfielNaam->GetValue();
    AegonVermogensRekeningCalculatorT calculator(*fRekening, [this](const QString &aTekst) { ShowErrorText(aTekst); });
    const double netto = nettoRendement();
    p.edtNettoRente->SetValue(netto);
    calculator.setProfiel(naam, netto);
    // 3.
    const int situatie = Situatie();
    const int code = situatie == 19   ? AegonVermogensRekeningCalculatorT::kCodeEersteStorting
                     : situatie == 20 ? AegonVermogensRekeningCalculatorT::kCodePeriodiekeStorting
                                      : AegonVermogensRekeningCalculatorT::kCodeEindkapitaal;
    const std::optional<double> uitkomst = calculator.bereken(code);
    QTableWidget &t = *p.getForm().strgdWaardeoverzicht;
    if (!uitkomst) {
        t.setRowCount(1);
        return false;
    }
    FloatControlAdapterT *doel = code == AegonVermogensRekeningCalculatorT::kCodeEersteStorting ? p.edtEenmaligeInleg
                                 : code == AegonVermogensRekeningCalculatorT::kCodePeriodiekeStorting
                                     ? p.edtPeriodiekeInleg
                                     : p.edtEindkapitaal;
    doel->SetValue(*uitkomst);
    TransferData(false);
    // 4.
    const int jaren = std::clamp(fRekening->Looptijd.getValue(), 0, 99);
    t.setRowCount(jaren + 2);
    for (int jaar = 0; jaar <= jaren; ++jaar) {
        const auto i = std::size_t(jaar);
        const QString cellen[] = {QString::number(jaar), FormatBedragKaal(calculator.getKapitaal()[i], false),
                                  FormatBedragKaal(calculator.getTeBetalen()[i], false)};
        for (int k = 0; k < 3; ++k)
            t.setItem(jaar + 1, k, new QTableWidgetItem(cellen[k]));
    }
    fMislukt = false;
    return true;
}

bool AegonBeleggenItemPageControllerT::Validate()
{
    if (!BeleggingAanbiederPageControllerT::Validate())
        return false;
    AegonBeleggingViewPlaneT &p = View();
    if (nhg() && EigenRekeningBedrag(*p.edtRendement) > kMaximumNHG) {
        ShowError(QStringLiteral("Bij NHG mag maximaal met 8% bruto gerekend worden."), p.edtRendement);
        return false;
    }
    // A page that does not calculate is not left: its figures would be
    // stale. The failed check or calculation has shown its message.
    return Bereken();
}

// --- process ------------------------------------------------------------------------

const QString AegonBeleggenItemProcessControllerT::kProfielCode = QStringLiteral("AEGBEL");

AegonBeleggenItemProcessControllerT::AegonBeleggenItemProcessControllerT(AegonBeleggenServicesT aServices,
                                                                         BeleggingProfielLaderT aLader)
{
    fVragenlijst = static_cast<BeleggingProfielGeneriekProcessControllerT *>(
        AddChild(std::make_unique<BeleggingProfielGeneriekProcessControllerT>(std::move(aLader))));
    fPagina = static_cast<AegonBeleggenItemPageControllerT *>(
        AddChild(std::make_unique<AegonBeleggenItemPageControllerT>(std::move(aServices))));
}

AegonBeleggenItemProcessControllerT::~AegonBeleggenItemProcessControllerT() = default;

void AegonBeleggenItemProcessControllerT::SetData(BeleggingsrekeningDataT *aRekening,
                                                  HypotheekBerekeningItemDataT *aBerekening,
                                                  HuidigeSituatieFieldT *aHuidigeSituatie,
                                                  LeningdeelDataT *aLeningdeel)
{
    fRekening = aRekening;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fLeningdeel = aLeningdeel;
}

void AegonBeleggenItemProcessControllerT::AppendCaption(QString &aCaption) const
{
    aCaption += QStringLiteral(" - ") + AegonBeleggenItemPageControllerT::kTitel;
}

bool AegonBeleggenItemProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    const BeleggingsrekeningDataT *rekening =
        fLeningdeel ? &fLeningdeel->BelegingsRekening.getBeleggingsrekening() : fRekening;
    return !rekening || rekening->Product.getValue() != ConstantenT::CodeBeleggingsRekeningAegon;
}

void AegonBeleggenItemProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->SetData(kProfielCode, fRekening);
    else if (aChild.page() == fPagina)
        fPagina->SetData(fRekening, fBerekening, fHuidigeSituatie, fLeningdeel);
}

void AegonBeleggenItemProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.page() == fPagina)
        fPagina->StoreData();
    else if (aChild.process() == fVragenlijst)
        fVragenlijst->ClearData(fRekening);
}
