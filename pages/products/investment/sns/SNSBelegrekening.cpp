#include "pages/products/investment/sns/SNSBelegrekening.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/FondsenPagina.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/records/BlackboxRecords.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QLabel>

#include <array>
#include <cmath>

namespace {

using SNSProfielNaamAdapterT = EnumerationControlAdapterOfT<NamenBeleggingsProfielEnumerationT>;

// A generic profile and the SNS name it is shown as; storing takes the
// first generic profile of a name.
struct SNSProfielRijT
{
    int profiel;
    int naam;
};
constexpr std::array<SNSProfielRijT, 7> kSNSProfielen{
    {{1, 6}, {2, 7}, {4, 8}, {3, 8}, {6, 9}, {5, 9}, {7, 39}}};

// An SNS profile name with the numbered values of its net maximum and
// yearly cost and their defaults.
struct SNSRendementRijT
{
    int naam;
    int nettoId;
    double netto;
    int kostenId;
    double kosten;
};
constexpr std::array<SNSRendementRijT, 4> kSNSRendementen{{{7, 161, 3.43, 183, 1.25},
                                                          {8, 162, 5.37, 184, 1.0},
                                                          {9, 163, 5.78, 185, 1.1},
                                                          {39, 164, 7.05, 186, 1.25}}};
// Profile 39 with NHG.
constexpr int kSNSNettoNHGId = 236;
constexpr double kSNSNettoNHG = 6.75;
// The return mortgage's threshold, a percentage of the forced-sale value.
constexpr int kSNSGrensId = 160;
constexpr double kSNSGrens = 75;
constexpr double kSNSMinimaleInleg = 10000;
constexpr double kSNSVerkoopkosten = 0.5;
// The lender of a loan part without a loan product.
constexpr int kSNSStandaardMaatschappij = 6;

bool snsSituatieIn(int aSituatie, std::initializer_list<int> someWaarden)
{
    return std::find(someWaarden.begin(), someWaarden.end(), aSituatie) != someWaarden.end();
}

SNSBelegrekeningServicesT snsStandaardServices(SNSBelegrekeningServicesT s)
{
    if (!s.module)
        s.module = [](const QString &aCode) { return PolisBlackboxController().GetBeleggingBlackbox(aCode); };
    if (!s.waarde)
        s.waarde = FondsenStandaardServices({}).waarde;
    if (!s.executiewaarde)
        s.executiewaarde = [](const HypotheekBerekeningItemDataT &aBerekening, HuidigeSituatieFieldT *aHuidig,
                              const QString &anArrangement) {
            int maatschappij = kSNSStandaardMaatschappij;
            if (const auto lening = PolisBlackboxController().GetHypotheekBlackbox(anArrangement))
                maatschappij = lening->MaatschappijID;
            try {
                return aBerekening.ExecutiewaardeNaVerbouw(aHuidig, maatschappij);
            } catch (const EBerekeningError &) {
                return 0.0;
            }
        };
    return s;
}

} // namespace

int SNSProfielNaam(int aProfiel)
{
    for (const SNSProfielRijT &r : kSNSProfielen)
        if (r.profiel == aProfiel)
            return r.naam;
    return 0;
}

int SNSProfielVanNaam(int aNaam)
{
    for (const SNSProfielRijT &r : kSNSProfielen)
        if (r.naam == aNaam)
            return r.profiel;
    return 0;
}

SNSRendementT SNSProfielRendement(int aNaam, bool aNHG, const std::function<double(int, double)> &aWaarde)
{
    for (const SNSRendementRijT &r : kSNSRendementen)
        if (r.naam == aNaam) {
            const double netto =
                (aNHG && aNaam == 39) ? aWaarde(kSNSNettoNHGId, kSNSNettoNHG) : aWaarde(r.nettoId, r.netto);
            return {netto, aWaarde(r.kostenId, r.kosten)};
        }
    return {};
}

bool SNSEigenRendement(double aBruto, const std::function<double(int, double)> &aWaarde)
{
    // Hundredths, truncated; a small margin keeps 6.37 from reading as 636.
    const auto honderdsten = [](double x) { return std::trunc(x * 100 + 1e-6); };
    const double bruto = honderdsten(aBruto);
    for (const SNSRendementRijT &r : kSNSRendementen)
        if (bruto == honderdsten(aWaarde(r.nettoId, r.netto) + aWaarde(r.kostenId, r.kosten)))
            return false;
    const SNSRendementRijT &zeerOffensief = kSNSRendementen.back();
    return bruto != honderdsten(aWaarde(kSNSNettoNHGId, kSNSNettoNHG)
                                + aWaarde(zeerOffensief.kostenId, zeerOffensief.kosten));
}

// --- form and view ------------------------------------------------------------------

TFrmSNSBelegRekening::TFrmSNSBelegRekening(QWidget *aParent) : TFrmBeleggingRekeningBasic(aParent)
{
    setObjectName(QStringLiteral("FrmSNSBelegRekening"));
    BeleggingVoegRijToe(*this, "grpRekening", QStringLiteral("Beleggingsprofiel"),
                        {.kind = PageControlKindT::List, .name = QStringLiteral("cmbxProfielNaam"), .width = 260});
    BeleggingVoegRijToe(*this, "grpResultaat", QString(),
                        {.kind = PageControlKindT::Percentage, .name = QStringLiteral("edtRendementNetto")},
                        QStringLiteral("% (netto)"));
    BeleggingVoegRijToe(*this, "grpResultaat", QString(),
                        {.kind = PageControlKindT::Value, .name = QStringLiteral("lblSNSMaatwerkBovenGrens")});
}

SNSBelegrekeningViewPlaneT::SNSBelegrekeningViewPlaneT()
    : BeleggingRekeningBasicViewPlaneT(new TFrmSNSBelegRekening, QStringLiteral("SNS.1"))
{
    TFrmBeleggingRekeningBasic &f = getForm();
    const auto veld = [&f](const char *aNaam) { return f.findChild<QWidget *>(QLatin1String(aNaam)); };
    cmbxProfielNaam = AddControl(EnumerationControlAdapterDecoratorT::make<SNSProfielNaamAdapterT>(
        veld("cmbxProfielNaam"), BeleggingRijLabel(f, QStringLiteral("cmbxProfielNaam")), nullptr));
    edtRendementNetto = AddFloat(veld("edtRendementNetto"));
    edtRendementNetto->SetShowDecimals(true);
    lblSNSMaatwerkBovenGrens = AddCaption(veld("lblSNSMaatwerkBovenGrens"));
    cmbxBeleggingProfiel->SetVisible(false);
}

void SNSBelegrekeningViewPlaneT::ToonRekening(bool aZichtbaar)
{
    BeleggingRekeningBasicViewPlaneT::ToonRekening(aZichtbaar);
    cmbxBeleggingProfiel->SetVisible(false);
    cmbxProfielNaam->SetVisible(aZichtbaar);
}

// --- page ---------------------------------------------------------------------------

SNSBelegrekeningPageControllerT::SNSBelegrekeningPageControllerT(SNSBelegrekeningServicesT aServices)
    : BeleggingAanbiederPageControllerT(QStringLiteral("SNS Rendement Beleggingsrekening"),
                                        QStringLiteral("Hier kunt u berekeningen maken voor de SNS Rendement "
                                                       "Beleggingsrekening")),
      fServices(snsStandaardServices(std::move(aServices)))
{
}

SNSBelegrekeningPageControllerT::~SNSBelegrekeningPageControllerT() = default;

std::unique_ptr<WizardPageViewT> SNSBelegrekeningPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<SNSBelegrekeningViewPlaneT>());
}

void SNSBelegrekeningPageControllerT::SetData(BeleggingsrekeningDataT *aRekening,
                                              HypotheekBerekeningItemDataT *aBerekening,
                                              HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel)
{
    const QString arrangement = aLeningdeel ? aLeningdeel->Arrangement.getValue() : QString();
    fRendementHypotheek = arrangement == QLatin1String("SNSMAF") || arrangement == QLatin1String("SNSMBEL");
    Bind(aRekening, aBerekening, aHuidigeSituatie, aLeningdeel);
}

double SNSBelegrekeningPageControllerT::grens() const
{
    return fServices.waarde(kSNSGrensId, kSNSGrens);
}

bool SNSBelegrekeningPageControllerT::doelIsLeningdeel() const
{
    return fModule && fModule->DoelkapitaalIsLeningdeel;
}

void SNSBelegrekeningPageControllerT::TransferData(bool aLaden)
{
    if (!fRekening)
        return;
    BeleggingsrekeningDataT &r = *fRekening;
    SNSBelegrekeningViewPlaneT &p = View();
    // The account's costs are SNS's: no entry costs, 0.5% on sale and the
    // profile's yearly cost from the page.
    r.ProvisieAanvangsstorting.setValue(0.0);
    r.Aankoopkosten.setValue(0.0);
    r.JaarlijkseKosten.setValue(0.0);
    r.Verkoopkosten.setValue(kSNSVerkoopkosten);
    r.UitgangsSituatie.setValue(20);
    BeleggingAanbiederPageControllerT::TransferData(aLaden);
    const auto richting = std::uint8_t(aLaden ? 1 : 0);
    TransferAdapterValue(*p.edtAankoopKosten, r.Aankoopkosten, richting);
    TransferAdapterValue(*p.edtVerkoopKosten, r.Verkoopkosten, richting);
    TransferAdapterValue(*p.edtBeheersKosten, r.JaarlijkseKosten, richting);
    if (aLaden) {
        if (const int naam = SNSProfielNaam(r.BeleggingProfiel.getValue()))
            p.cmbxProfielNaam->SetValue(naam);
    } else if (!p.cmbxProfielNaam->IsEmpty()) {
        if (const int profiel = SNSProfielVanNaam(p.cmbxProfielNaam->GetValue()))
            r.BeleggingProfiel.setValue(profiel);
    }
}

void SNSBelegrekeningPageControllerT::Activate()
{
    BeleggingAanbiederPageControllerT::Activate();
    SNSBelegrekeningViewPlaneT &p = View();
    fModule = fRekening && !fRekening->Product.getValue().isEmpty() ? fServices.module(fRekening->Product.getValue())
                                                                    : nullptr;
    p.ToonKosten(true);
    p.ToonRekening(true);
    // A return mortgage repays with one deposit.
    p.edtPeriodiekeInleg->SetEnabled(!fRendementHypotheek);
    p.cmbxTermijn->SetEnabled(!fRendementHypotheek);
    if (fRendementHypotheek)
        p.edtPeriodiekeInleg->SetValue(0);
    p.cmbxProfielNaam->SetAllowedValues(ValueSetT{6, 7, 8, 9, 39});
    p.cmbxProfielNaam->SetReadOnly(true);
    p.cmbxProfielNaam->SetEnabled(false);
    rendementControle(false);
    if (p.edtEindkapitaal->IsEmpty() && fLeningdeel)
        p.edtEindkapitaal->SetValue(fLeningdeel->getBedrag());
    fBovenGrens = 0;
    if (fRendementHypotheek && fBerekening) {
        const QString arrangement = fLeningdeel ? fLeningdeel->Arrangement.getValue() : QString();
        const double executiewaarde = fServices.executiewaarde(*fBerekening, fHuidigeSituatie, arrangement);
        fBovenGrens = std::max(0.0, fBerekening->getHypotheekbedrag() - grens() / 100 * executiewaarde);
        p.lblSNSMaatwerkBovenGrens->SetCaption(QStringLiteral("Het gedeelte van de lening boven ")
                                               + QString::number(grens()) + QStringLiteral("% executiewaarde is ")
                                               + FormatBedragKaal(fBovenGrens, false));
    }
    p.lblSNSMaatwerkBovenGrens->SetVisible(fRendementHypotheek);
    p.cmbxTermijn->SetAllowedValues(ValueSetT{termijnMaand});
    p.cmbxTermijnOnttrekking->SetAllowedValues(ValueSetT{termijnMaand});
    if (p.cmbxTermijn->IsEmpty())
        p.cmbxTermijn->SetValue(termijnMaand);
    p.edtRendementNetto->SetEnabled(false);
    p.edtRendementNetto->SetReadOnly(true);
    if (p.edtLooptijd->IsEmpty())
        p.edtLooptijd->SetValue(30);
    if (p.edtEenmaligeInleg->IsEmpty())
        p.edtEenmaligeInleg->SetValue(0);
    ValueSetT situaties{16, 17, 18, 20, 27, 28};
    int standaard = 20;
    if (fRendementHypotheek) {
        situaties = ValueSetT{17, 28};
        standaard = 28;
    }
    if (doelIsLeningdeel()) {
        situaties = ValueSetT{20};
        standaard = 20;
    }
    p.cmbUitgangssituatie->SetAllowedValues(situaties);
    if (p.cmbUitgangssituatie->IsEmpty())
        p.cmbUitgangssituatie->SetValue(standaard);
    p.edtAankoopKosten->SetValue(0);
    p.edtVerkoopKosten->SetValue(kSNSVerkoopkosten);
    for (FloatControlAdapterT *a : {p.edtAankoopKosten, p.edtVerkoopKosten, p.edtBeheersKosten})
        a->SetEnabled(false);
    for (SimpleDataControlAdapterT *a : std::initializer_list<SimpleDataControlAdapterT *>{
             p.edtEenmaligeInleg, p.edtLooptijd, p.edtRendement, p.cmbxProfielNaam})
        a->SetRequired(true);
    pasSituatieToe();
    OnttrekkingGewijzigd();
    ZetTabel({QStringLiteral("Kapitaal [€]"), QStringLiteral("Uitbetaald [€]"), QStringLiteral("Te betalen[€]")});
    SetModified(false);
}

void SNSBelegrekeningPageControllerT::pasSituatieToe()
{
    SNSBelegrekeningViewPlaneT &p = View();
    fVlaggen = BeleggingPasStartsituatieToe(p, Situatie());
    if (doelIsLeningdeel()) {
        p.edtEenmaligeInleg->SetEnabled(true);
        p.edtEenmaligeInleg->SetReadOnly(false);
        p.edtEenmaligeInleg->SetRequired(true);
        p.edtEindkapitaal->SetEnabled(true);
        p.edtEindkapitaal->SetReadOnly(true);
        if (fLeningdeel)
            p.edtEindkapitaal->SetValue(fLeningdeel->getBedrag());
        p.edtPeriodiekeInleg->SetEnabled(true);
        p.edtPeriodiekeInleg->SetReadOnly(true);
    }
}

void SNSBelegrekeningPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    BeleggingAanbiederPageControllerT::Changed(anAdapter);
    if (anAdapter == View().cmbUitgangssituatie)
        pasSituatieToe();
    OnttrekkingGewijzigd();
}

void SNSBelegrekeningPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    BeleggingAanbiederPageControllerT::ControlExit(anAdapter);
    if (anAdapter == View().cmbxProfielNaam)
        rendementControle(false);
    else if (anAdapter == View().edtRendement)
        rendementControle(true);
}

void SNSBelegrekeningPageControllerT::rendementControle(bool aRendementVerlaten)
{
    SNSBelegrekeningViewPlaneT &p = View();
    const int naam = p.cmbxProfielNaam->IsEmpty() ? 0 : p.cmbxProfielNaam->GetValue();
    // 1.
    if (naam == 6)
        ShowErrorText(QStringLiteral("Een rendementhypotheek is niet mogelijk bij dit zeer defensieve profiel."));
    // 2.
    const bool nhg = fBerekening && fBerekening->getNHG();
    SNSRendementT r = SNSProfielRendement(naam, nhg, fServices.waarde);
    const double maximum = r.netto + r.kosten;
    // 3. Decided on the return as the check found it.
    const bool eigen = SNSEigenRendement(p.edtRendement->IsEmpty() ? 0.0 : p.edtRendement->GetValue(),
                                         fServices.waarde);
    // 4.
    if (aRendementVerlaten && !p.edtRendement->IsEmpty()) {
        const double bruto = p.edtRendement->GetValue();
        if (bruto > maximum + 1e-9) {
            p.edtRendement->SetValue(maximum);
            ShowErrorText(QStringLiteral("Het gewenste rendement kan niet hoger zijn dan het maximale rendement van het "
                                         "profiel. Het gewenste rendement is aangepast."));
        } else {
            r.netto = bruto - r.kosten;
        }
    }
    // 5.
    if (snsSituatieIn(naam, {7, 8, 9, 39}) || aRendementVerlaten) {
        if (eigen && (p.edtRendement->IsEmpty() || p.edtRendement->GetValue() <= maximum + 1e-9)) {
            if (p.edtRendement->IsEmpty())
                p.edtRendement->SetValue(maximum);
            p.edtRendementNetto->SetValue(p.edtRendement->GetValue() - r.kosten);
        } else {
            p.edtRendement->SetValue(r.netto + r.kosten);
            p.edtRendementNetto->SetValue(r.netto);
        }
    }
    // 6.
    p.edtBeheersKosten->SetValue(r.kosten);
}

bool SNSBelegrekeningPageControllerT::Bereken()
{
    fMislukt = false;
    if (!fRekening)
        return false;
    const std::optional<double> vast =
        doelIsLeningdeel() && fLeningdeel ? std::optional<double>(fLeningdeel->getBedrag()) : std::nullopt;
    fMislukt = !RekenUit(vast, true);
    return !fMislukt;
}

bool SNSBelegrekeningPageControllerT::Validate()
{
    if (!BeleggingAanbiederPageControllerT::Validate())
        return false;
    SNSBelegrekeningViewPlaneT &p = View();
    const BeleggingInvoerT invoer = Invoer();
    const auto fout = [this](const QString &aTekst, SimpleDataControlAdapterT *anAdapter) {
        ShowError(aTekst, anAdapter);
        return false;
    };
    // 1. and 2.
    if (!invoer.looptijd)
        return fout(WizardRules::Format(WizardRules::kVeldIngevuld, QStringLiteral("looptijd")), p.edtLooptijd);
    if (*invoer.looptijd >= 100)
        return fout(QStringLiteral("De maximale looptijd is 99 jaar"), p.edtLooptijd);
    // 3.
    if (p.cmbxProfielNaam->IsEmpty())
        return fout(WizardRules::Format(WizardRules::kVeldIngevuld, QStringLiteral("Beleggingsprofiel")),
                    p.cmbxProfielNaam);
    if (p.cmbxProfielNaam->GetValue() == 6)
        return fout(QStringLiteral("Een rendementhypotheek is niet mogelijk bij een zeer defensieve profiel \"SNS "
                                   "Groen\"."),
                    p.cmbxProfielNaam);
    // 4.
    if (invoer.periodiek.value_or(0) > 0 && !invoer.termijn)
        return fout(QStringLiteral("De termijn van de periodieke storting moet gegeven worden."), p.cmbxTermijn);
    if (invoer.onttrekking.value_or(0) > 0 && !invoer.onttrekkingTermijn)
        return fout(QStringLiteral("De termijn van de periodieke onttrekking moet gegeven worden."),
                    p.cmbxTermijnOnttrekking);
    // 5. In the other situations the first deposit is the result: the
    // calculation below decides whether it covers the part above the
    // threshold.
    const bool boven = fRendementHypotheek && fBovenGrens > 0;
    if (boven && snsSituatieIn(Situatie(), {17, 18, 20}) && invoer.eenmalig.value_or(0) < kSNSMinimaleInleg)
        return fout(QStringLiteral("De eenmalige inleg is minimaal € 10.000,-"), p.edtEenmaligeInleg);
    // 6.
    if (!invoer.rendement)
        return fout(QStringLiteral("Het gewenste rekenrendement moet ingevuld zijn."), p.edtRendement);
    if (!Bereken())
        return false;
    // 7.
    if (boven && (p.edtEindkapitaal->IsEmpty() ? 0.0 : p.edtEindkapitaal->GetValue()) < fBovenGrens)
        return fout(QStringLiteral("Het beleggingsresultaat is niet hoog genoeg.\rHet beleggingsresultaat moet "
                                   "voldoende zijn om alles boven ")
                        + QString::number(grens())
                        + QStringLiteral("% EW af te dekken.\rverhoog de eerste storting"),
                    p.edtEenmaligeInleg);
    return true;
}

// --- process ------------------------------------------------------------------------

SNSBelegrekeningProcessControllerT::SNSBelegrekeningProcessControllerT(SNSBelegrekeningServicesT aServices)
{
    fVragenlijst = static_cast<BeleggingProfielGeneriekProcessControllerT *>(
        AddChild(std::make_unique<BeleggingProfielGeneriekProcessControllerT>()));
    fPagina = static_cast<SNSBelegrekeningPageControllerT *>(
        AddChild(std::make_unique<SNSBelegrekeningPageControllerT>(std::move(aServices))));
}

SNSBelegrekeningProcessControllerT::~SNSBelegrekeningProcessControllerT() = default;

void SNSBelegrekeningProcessControllerT::SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                                                 HuidigeSituatieFieldT *aHuidigeSituatie,
                                                 HypotheekBerekeningItemDataT *aBerekening)
{
    fRekening = aRekening;
    fLeningdeel = aLeningdeel;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
}

void SNSBelegrekeningProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->SetData(QStringLiteral("SNSREND"), fRekening);
    else if (aChild.page() == fPagina)
        fPagina->SetData(fRekening, fBerekening, fHuidigeSituatie, fLeningdeel);
}

void SNSBelegrekeningProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->ClearData(fRekening);
    else if (aChild.page() == fPagina)
        fPagina->StoreData();
}
