#include "pages/products/investment/BeleggingRekeningBasic.h"

#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/products/investment/BeleggingFondsen.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/constants/Constanten.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/Navigator.h"

#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

bool basicPaginaProductIn(const QString &aProduct, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *c) { return aProduct == QLatin1String(c); });
}

BeleggingRekeningBasicServicesT basicStandaardServices(BeleggingRekeningBasicServicesT s)
{
    if (!s.module)
        s.module = [](const QString &aCode) { return PolisBlackboxController().GetBeleggingBlackbox(aCode); };
    if (!s.vraag)
        s.vraag = [](const QString &aVraag) {
            return MessageDlgEx(aVraag, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == IDYES;
        };
    if (!s.waarde)
        s.waarde = FondsenStandaardServices({}).waarde;
    return s;
}

std::optional<double> basicBedrag(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? std::nullopt : std::optional<double>(anAdapter.GetValue());
}

std::optional<int> basicKeuze(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? std::nullopt : std::optional<int>(anAdapter.GetValue());
}

// The label of a cost edit: "%" or "% (minimaal <amount>)".
QString basicKostenLabel(double aMinimum, bool aPerFonds)
{
    if (aMinimum <= 0)
        return QStringLiteral("%");
    return QStringLiteral("% (minimaal ") + FormatBedragKaal(aMinimum, false)
           + (aPerFonds ? QStringLiteral(" per fonds)") : QStringLiteral(")"));
}

constexpr int kBasicLenderPerFonds = 231;

} // namespace

SimpleDataControlAdapterT *BeleggingRekeningBasicViewPlaneT::Veld(BeleggingVeldT aVeld) const
{
    const BeleggingRekeningBasicViewPlaneT &p = *this;
    switch (aVeld) {
    case BeleggingVeldT::Uitgangssituatie: return p.cmbUitgangssituatie;
    case BeleggingVeldT::Looptijd: return p.edtLooptijd;
    case BeleggingVeldT::Profiel: return p.cmbxBeleggingProfiel;
    case BeleggingVeldT::Eenmalig: return p.edtEenmaligeInleg;
    case BeleggingVeldT::Periodiek: return p.edtPeriodiekeInleg;
    case BeleggingVeldT::Termijn: return p.cmbxTermijn;
    case BeleggingVeldT::Onttrekking: return p.edtonttrekking;
    case BeleggingVeldT::OnttrekkingTermijn: return p.cmbxTermijnOnttrekking;
    case BeleggingVeldT::Aankoopkosten: return p.edtAankoopKosten;
    case BeleggingVeldT::Verkoopkosten: return p.edtVerkoopKosten;
    case BeleggingVeldT::Beheerskosten: return p.edtBeheersKosten;
    case BeleggingVeldT::Rendement: return p.edtRendement;
    case BeleggingVeldT::Doel: return p.edtEindkapitaal;
    case BeleggingVeldT::Geen: break;
    }
    return nullptr;
}

// --- page ---------------------------------------------------------------------------

BeleggingRekeningBasicPageControllerT::BeleggingRekeningBasicPageControllerT(int aLeningdeelNummer,
                                                                             BeleggingRekeningBasicServicesT aServices)
    : PlanePageControllerT(QStringLiteral("Beleggingsrekening"), QString()), fNummer(aLeningdeelNummer),
      fServices(basicStandaardServices(std::move(aServices)))
{
}

BeleggingRekeningBasicPageControllerT::~BeleggingRekeningBasicPageControllerT() = default;

std::unique_ptr<WizardPageViewT> BeleggingRekeningBasicPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<BeleggingRekeningBasicViewPlaneT>());
}

void BeleggingRekeningBasicPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    fBerekend = false;
    Plane().btnBereken->OnClick = [this](ControlAdapterT *) { Bereken(); };
}

QString BeleggingRekeningBasicPageControllerT::product() const
{
    return fRekening ? fRekening->Product.getValue() : QString();
}

bool BeleggingRekeningBasicPageControllerT::isBEW() const
{
    return fModule && fModule->IsBEW;
}

void BeleggingRekeningBasicPageControllerT::SetData(BeleggingsrekeningDataT *aRekening,
                                                    HypotheekBerekeningItemDataT *aBerekening,
                                                    HuidigeSituatieFieldT *aHuidigeSituatie,
                                                    LeningdeelDataT *aLeningdeel)
{
    fRekening = aRekening;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fLeningdeel = aLeningdeel;
    fMislukt = false;
    GetView();
    TransferData(true);
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(fRekening, false);
}

void BeleggingRekeningBasicPageControllerT::TransferData(bool aLaden)
{
    if (!fRekening)
        return;
    BeleggingsrekeningDataT &r = *fRekening;
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    // The basic account grows by its return alone, from the calculation's
    // start.
    if (fBerekening)
        r.IngangsDatum.setValue(fBerekening->getIngangsdatum());
    r.ProvisieAanvangsstorting.setValue(0.0);
    r.Dividend.setValue(0.0);
    r.Rente.setValue(0.0);
    r.StockDividend.setValue(0.0);
    if (!aLaden)
        r.isBEW.setValue(isBEW());

    const auto richting = std::uint8_t(aLaden ? 1 : 0);
    TransferAdapterValue(*p.cmbUitgangssituatie, r.UitgangsSituatie, richting);
    TransferAdapterValue(*p.edtLooptijd, r.Looptijd, richting);
    TransferAdapterValue(*p.cmbxBeleggingProfiel, r.BeleggingProfiel, richting);
    TransferAdapterValue(*p.chkbxNietVerpand, r.BestaandePolisNietVerpand, richting);
    TransferAdapterValue(*p.cmbxTermijn, r.StortingTermijn, richting);
    TransferAdapterValue(*p.edtIngebrachteStorting, r.IngebrachtVermogen, richting);
    TransferAdapterValue(*p.edtAankoopKosten, r.Aankoopkosten, richting);
    TransferAdapterValue(*p.edtVerkoopKosten, r.Verkoopkosten, richting);
    TransferAdapterValue(*p.edtBeheersKosten, r.JaarlijkseKosten, richting);
    TransferAdapterValue(*p.edtRendement, r.Koerswinst, richting);
    TransferAdapterValue(*p.edtEindkapitaal, r.Einddoel, richting);

    // The deposits and the withdrawal through the account's own records.
    StortingInvoerT invoer;
    if (aLaden) {
        r.verwerkMutaties(true, invoer);
        const auto zet = [](FloatControlAdapterT &anAdapter, const std::optional<double> &aWaarde) {
            if (aWaarde)
                anAdapter.SetValue(*aWaarde);
            else
                anAdapter.Clear();
        };
        zet(*p.edtEenmaligeInleg, invoer.Aanvangsstorting);
        zet(*p.edtPeriodiekeInleg, invoer.PeriodiekeStorting);
        zet(*p.edtonttrekking, invoer.PeriodiekeOnttrekking);
        if (invoer.OnttrekkingTermijn)
            p.cmbxTermijnOnttrekking->SetValue(*invoer.OnttrekkingTermijn);
        else
            p.cmbxTermijnOnttrekking->Clear();
    } else {
        invoer.Aanvangsstorting = basicBedrag(*p.edtEenmaligeInleg);
        invoer.PeriodiekeStorting = basicBedrag(*p.edtPeriodiekeInleg);
        invoer.StortingTermijn = basicKeuze(*p.cmbxTermijn);
        invoer.PeriodiekeOnttrekking = basicBedrag(*p.edtonttrekking);
        invoer.OnttrekkingTermijn = basicKeuze(*p.cmbxTermijnOnttrekking);
        r.verwerkMutaties(false, invoer);
    }
}

void BeleggingRekeningBasicPageControllerT::StoreData()
{
    if (!fRekening || !HasView())
        return;
    TransferData(false);
    SetModified(false);
}

void BeleggingRekeningBasicPageControllerT::ApplyUitgangssituatie()
{
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    const int situatie = p.cmbUitgangssituatie->IsEmpty() ? 0 : p.cmbUitgangssituatie->GetValue();
    fVlaggen = BeleggingUitgangsVlaggen(situatie);
    const BeleggingUitgangsVlaggenT &v = fVlaggen;
    for (FloatControlAdapterT *a : {p.edtEenmaligeInleg, p.edtPeriodiekeInleg, p.edtEindkapitaal}) {
        a->SetRequired(false);
        a->SetReadOnly(true);
    }
    p.cmbxTermijn->SetReadOnly(true);
    if (situatie == 16) {
        p.edtEenmaligeInleg->SetEnabled(false);
        p.edtEenmaligeInleg->SetValue(0);
    }
    if (situatie == 17 || situatie == 20 || situatie == 28) {
        p.edtPeriodiekeInleg->SetEnabled(false);
        p.cmbxTermijn->SetEnabled(false);
        p.edtPeriodiekeInleg->SetValue(0);
    }
    if (situatie == 20)
        p.edtPeriodiekeInleg->SetEnabled(true);
    const auto invoer = [](SimpleDataControlAdapterT &anAdapter) {
        anAdapter.SetEnabled(true);
        anAdapter.SetReadOnly(false);
        anAdapter.SetRequired(true);
    };
    const auto resultaat = [](SimpleDataControlAdapterT &anAdapter) {
        anAdapter.SetEnabled(true);
        anAdapter.SetReadOnly(true);
    };
    if (v.termijnGebruikt)
        invoer(*p.cmbxTermijn);
    if (v.periodiekInvoer)
        invoer(*p.edtPeriodiekeInleg);
    if (v.eenmaligInvoer)
        invoer(*p.edtEenmaligeInleg);
    if (v.doelInvoer)
        invoer(*p.edtEindkapitaal);
    if (v.eenmaligResultaat)
        resultaat(*p.edtEenmaligeInleg);
    else if (!v.eenmaligInvoer)
        p.edtEenmaligeInleg->SetValue(0);
    if (v.periodiekResultaat)
        resultaat(*p.edtPeriodiekeInleg);
    else if (!v.periodiekInvoer)
        p.edtPeriodiekeInleg->SetValue(0);
    if (v.doelResultaat)
        resultaat(*p.edtEindkapitaal);
    if (fModule && fModule->DoelkapitaalIsLeningdeel) {
        p.edtEenmaligeInleg->SetReadOnly(false);
        resultaat(*p.edtEindkapitaal);
        resultaat(*p.edtPeriodiekeInleg);
        if (fLeningdeel)
            p.edtEindkapitaal->SetValue(fLeningdeel->getBedrag());
    }
}

void BeleggingRekeningBasicPageControllerT::gewogenFondsRendement()
{
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    const bool nhg = fBerekening && fBerekening->getNHG();
    for (BlackBoxFondsT &f : fModule->FondsController.fondsen())
        f.SetNHG(nhg);
    const QString code = fModule->Code;
    fGewogen = BeleggingGewogenFondsen(fRekening->Fondsenkeuze, fModule->FondsController,
                                       fLeningdeel ? fLeningdeel->Rente.getValue() : 0.0,
                                       [&](const BlackBoxFondsT &f) {
                                           return BeleggingFondsRendement(code, nhg, f, fServices.waarde);
                                       });
    p.edtBeheersKosten->SetValue(fGewogen.kosten);
    const double rendement = p.edtRendement->IsEmpty() ? 0.0 : p.edtRendement->GetValue();
    if (rendement > fGewogen.rendement)
        p.edtRendement->SetValue(fGewogen.rendement);
    const double nu = p.edtRendement->GetValue();
    if (std::abs(nu - fGewogen.rendement) > 1e-9
        && fServices.vraag(QStringLiteral("Het huidige gewenste rekenrendement (") + FixedText(nu, 2)
                           + QStringLiteral("%) verschilt van het gewogen historische rendement van de gekozen "
                                            "fondsen (")
                           + FixedText(fGewogen.rendement, 2)
                           + QStringLiteral(").\rWilt u het gewogen historische rendement gaan gebruiken?")))
        p.edtRendement->SetValue(fGewogen.rendement);
}

void BeleggingRekeningBasicPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    // 1.
    fModule = product().isEmpty() ? nullptr : fServices.module(product());
    const QString code = product();
    const QString naam = fModule ? fModule->Naam : code;
    p.ToonOnttrekking(!fModule || fModule->OnttrekkingMogelijk, code == QLatin1String("BRAXA"));
    p.TitleCaption->SetCaption(naam);
    p.DescriptionCaption->SetCaption(QStringLiteral("Hier kunt u berekeningen maken voor ") + naam);
    if (isBEW()) {
        p.chkbxNietVerpand->SetValue(false);
        p.chkbxNietVerpand->SetVisible(false);
    }
    // 2.
    const bool nn = basicPaginaProductIn(code, {"NNFH", "NNSH"});
    const ValueSetT termijnen = nn ? ValueSetT{termijnMaand, termijnJaar}
                                   : ValueSetT{termijnMaand, termijnKwartaal, termijnHalfJaar, termijnJaar};
    p.cmbxTermijn->SetAllowedValues(termijnen);
    p.cmbxTermijnOnttrekking->SetAllowedValues(termijnen);
    // 3.
    if (p.edtLooptijd->IsEmpty() && fLeningdeel)
        p.edtLooptijd->SetValue(fLeningdeel->Looptijd.getValue());
    for (FloatControlAdapterT *a : {p.edtEenmaligeInleg, p.edtAankoopKosten, p.edtVerkoopKosten, p.edtBeheersKosten})
        if (a->IsEmpty())
            a->SetValue(0);
    // 4.
    const bool bew = isBEW();
    const std::vector<int> situaties =
        fModule ? BeleggingAangebodenSituaties(fModule->EersteStortingVerplicht, fModule->PremieMogelijk, bew,
                                               fModule->DoelkapitaalIsLeningdeel)
                : BeleggingAangebodenSituaties(false, true, false, false);
    ValueSetT aangeboden;
    for (int s : situaties)
        aangeboden.include(s);
    p.cmbUitgangssituatie->SetAllowedValues(aangeboden);
    if (p.cmbUitgangssituatie->IsEmpty())
        p.cmbUitgangssituatie->SetValue(20);
    // 5.
    const double ingebracht = fHuidigeSituatie ? BeleggingIngebrachteStorting(
                                                     fHuidigeSituatie->getBestaandeVoorzieningenGegevens()
                                                         .getAnalyseBestaandeVoorzieningen(),
                                                     fNummer)
                                               : 0.0;
    p.edtIngebrachteStorting->SetValue(ingebracht > 0 ? ingebracht : 0.0);
    p.edtIngebrachteStorting->SetVisible(ingebracht > 0);
    p.edtIngebrachteStorting->SetReadOnly(true);
    // 6.
    for (SimpleDataControlAdapterT *a :
         std::initializer_list<SimpleDataControlAdapterT *>{p.cmbUitgangssituatie, p.edtLooptijd, p.edtRendement,
                                                           p.cmbxBeleggingProfiel})
        a->SetRequired(true);
    p.cmbxBeleggingProfiel->SetEnabled(true);
    p.cmbxBeleggingProfiel->SetReadOnly(false);
    p.ToonKosten(true);
    p.lblRendementPostfix->SetCaption(QStringLiteral("% (Bruto)"));
    if (fModule && ConstantenT::IsWestlandUtrechtMij(fModule->MaatschappijID)) {
        p.ToonKosten(false);
        p.lblRendementPostfix->SetCaption(QStringLiteral("% (Netto)"));
    }
    // 7.
    if (fModule && !fModule->Beleggingsprofiel.isEmpty()) {
        p.cmbxBeleggingProfiel->SetEnabled(false);
        p.cmbxBeleggingProfiel->SetReadOnly(true);
        if (basicPaginaProductIn(fModule->Beleggingsprofiel, {"DLPT", "DLGT"}))
            p.cmbxBeleggingProfiel->SetVisible(false);
    }
    if (nn) {
        p.cmbxBeleggingProfiel->SetReadOnly(true);
        p.cmbxBeleggingProfiel->SetEnabled(false);
        p.cmbxBeleggingProfiel->SetValue(5);
    }
    // 8.
    if (p.edtEindkapitaal->IsEmpty() && fLeningdeel) {
        p.edtEindkapitaal->SetValue(fLeningdeel->getBedrag());
        fGetoondDoel = fLeningdeel->getBedrag();
    }
    if (p.cmbxTermijn->IsEmpty())
        p.cmbxTermijn->SetValue(termijnMaand);
    // 9.
    if (fModule) {
        p.lblAankoopKosten->SetCaption(basicKostenLabel(fModule->MinimaleAankoopkosten, false));
        p.lblVerkoopKosten->SetCaption(
            basicKostenLabel(fModule->MinimaleVerkoopkosten, fModule->MaatschappijID == kBasicLenderPerFonds));
    }
    // 10.
    for (FloatControlAdapterT *a : {p.edtAankoopKosten, p.edtVerkoopKosten, p.edtBeheersKosten})
        a->SetReadOnly(false);
    if (fModule && fModule->isStandaardRekening && !fModule->IsAlgemeen) {
        p.edtVerkoopKosten->SetValue(fModule->VerkoopKostenPerc);
        p.edtBeheersKosten->SetValue(fModule->BeheerKostenPerc);
        p.edtVerkoopKosten->SetReadOnly(true);
        p.edtBeheersKosten->SetReadOnly(true);
        p.edtAankoopKosten->SetValue(fModule->AankoopKostenPerc);
        p.edtAankoopKosten->SetReadOnly(!code.startsWith(QLatin1String("BRINS")));
    }
    // 11.
    fGewogen = {};
    if (fModule && fModule->heeftfondsen && fRekening)
        gewogenFondsRendement();
    // 12. The controls keep what was typed in this showing; the account
    // holds it already when the page was left.
    if (!fBerekend) {
        ApplyUitgangssituatie();
        Changed(p.edtonttrekking);
    }
    // 13.
    fInlegVerhouding = 1.0;
    p.lblInlegVerhouding->SetVisible(false);
    p.chkbxBox1->SetValue(bew);
    p.chkbxBox3->SetValue(!bew);
    if (bew) {
        p.lblInlegVerhouding->SetVisible(true);
        p.ToonOnttrekking(false, false);
        if (fLeningdeel) {
            p.edtLooptijd->SetValue(fLeningdeel->Looptijd.getValue());
            if (fRekening)
                fRekening->LooptijdInMnd.setValue(fLeningdeel->LooptijdInMnd.getValue());
            p.edtEindkapitaal->SetValue(fLeningdeel->getBedrag());
        }
        bepaalVerhouding();
    }
    // 14.
    p.lblBerekendDoelvermogen->SetCaption(QString());
    fGetoondDoel = p.edtEindkapitaal->IsEmpty() ? 0.0 : p.edtEindkapitaal->GetValue();
    vulTabel(nullptr);
    SetModified(false);
}

void BeleggingRekeningBasicPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    if (anAdapter == p.cmbUitgangssituatie)
        ApplyUitgangssituatie();
    const bool onttrekking = !p.edtonttrekking->IsEmpty() && p.edtonttrekking->GetValue() != 0;
    p.cmbxTermijnOnttrekking->SetEnabled(onttrekking);
    p.cmbxTermijnOnttrekking->SetRequired(onttrekking);
    p.chkbxBox1->SetValue(isBEW());
    p.chkbxBox3->SetValue(!isBEW());
}

void BeleggingRekeningBasicPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    if (!isBEW()) {
        fInlegVerhouding = 1.0;
        return;
    }
    if (anAdapter == p.edtEenmaligeInleg || anAdapter == p.edtPeriodiekeInleg || anAdapter == p.cmbxTermijn)
        bepaalVerhouding();
}

void BeleggingRekeningBasicPageControllerT::bepaalVerhouding()
{
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    std::optional<double> verhouding;
    if (!p.edtEenmaligeInleg->IsEmpty() && !p.edtPeriodiekeInleg->IsEmpty() && !p.cmbxTermijn->IsEmpty())
        verhouding = BeleggingInlegVerhouding(p.edtEenmaligeInleg->GetValue(),
                                              p.edtIngebrachteStorting->IsEmpty() ? 0.0
                                                                                  : p.edtIngebrachteStorting->GetValue(),
                                              p.edtPeriodiekeInleg->GetValue(), p.cmbxTermijn->GetValue());
    fInlegVerhouding = verhouding.value_or(1.0);
    p.lblInlegVerhouding->SetCaption(verhouding ? QStringLiteral("1 : ") + FixedText(*verhouding, 2)
                                                : QStringLiteral(" n.v.t."));
}

BeleggingInvoerT BeleggingRekeningBasicPageControllerT::Invoer()
{
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    BeleggingInvoerT i;
    i.product = product();
    i.isBEW = isBEW();
    i.heeftFondsen = fModule && fModule->heeftfondsen;
    i.gewogenRendement = fGewogen.rendement;
    i.gewogenKosten = fGewogen.kosten;
    i.situatie = basicKeuze(*p.cmbUitgangssituatie);
    i.eenmalig = basicBedrag(*p.edtEenmaligeInleg);
    i.periodiek = basicBedrag(*p.edtPeriodiekeInleg);
    i.termijn = basicKeuze(*p.cmbxTermijn);
    i.onttrekking = basicBedrag(*p.edtonttrekking);
    i.onttrekkingTermijn = basicKeuze(*p.cmbxTermijnOnttrekking);
    if (!p.edtLooptijd->IsEmpty())
        i.looptijd = p.edtLooptijd->GetValue();
    i.looptijdMaanden = fRekening ? fRekening->LooptijdInMnd.getValue() : 0;
    i.doel = basicBedrag(*p.edtEindkapitaal);
    i.rendement = basicBedrag(*p.edtRendement);
    i.aankoopkosten = basicBedrag(*p.edtAankoopKosten);
    i.verkoopkosten = basicBedrag(*p.edtVerkoopKosten);
    i.beheerskosten = basicBedrag(*p.edtBeheersKosten);
    i.profielIngevuld = !p.cmbxBeleggingProfiel->IsEmpty();
    if (fLeningdeel) {
        i.leningBedrag = fLeningdeel->getBedrag();
        i.leningMaanden = fLeningdeel->Looptijd.getValue() * 12 + fLeningdeel->LooptijdInMnd.getValue();
    }
    if (fModule) {
        const BeleggingBlackboxT &m = *fModule;
        i.profielCode = m.Beleggingsprofiel;
        i.eersteStortingVerplicht = m.EersteStortingVerplicht;
        i.minimaleEersteStorting = m.MinimaleEersteStorting;
        i.minimalePremieMaand = m.MinimalePremieMaand;
        i.minimalePremieKwartaal = m.MinimalePremieKwartaal;
        i.minimalePremieHalfjaar = m.MinimalePremieHalfjaar;
        i.minimalePremieJaar = m.MinimalePremieJaar;
        i.minimaleAflossingPerc = m.MinimaleAflossingPerc;
        i.maximaalDoel = m.MaximaalDoel;
        i.minimaalDoel = m.MinimaalDoel;
        i.minimaleDuurjaar = m.MinimaleDuurjaar;
        i.maximaleDuurjaar = m.MaximaleDuurjaar;
        i.maximaleAankoopkosten = m.MaximaleAankoopkosten;
        if (fRekening)
            for (int k = 0; k < fRekening->Fondsenkeuze.getCount(); ++k) {
                const FondsDataT &keuze = fRekening->Fondsenkeuze.getObjects(k);
                for (const BlackBoxFondsT &f : m.FondsController.fondsen())
                    if (f.GUID == keuze.FondsId.getValue())
                        i.fondsen.push_back({f.Naam, keuze.Verdeling.getValue()});
            }
    }
    return i;
}

void BeleggingRekeningBasicPageControllerT::toonFout(const BeleggingBevindingT &aFout)
{
    ShowError(aFout.tekst, Plane().Veld(aFout.veld));
}

void BeleggingRekeningBasicPageControllerT::vulTabel(const BeleggingRekeningBasicCalculatorT *aCalculator)
{
    QTableWidget &t = *Plane().getForm().strgdWaardeoverzicht;
    const int jaren = fRekening ? std::clamp(fRekening->Looptijd.getValue(), 0, 99) : 0;
    t.clear();
    t.setColumnCount(6);
    t.setRowCount(aCalculator ? jaren + 2 : 1);
    const int breedtes[] = {100, 80, 80, 80, 80};
    for (int k = 0; k < 5; ++k)
        t.setColumnWidth(k, breedtes[k]);
    t.setColumnWidth(5, std::max(0, t.viewport()->width() - 426));
    const QString koppen[] = {QStringLiteral("Jaar"),         QStringLiteral("Kapitaal [€]"),
                              QStringLiteral("Uitbetaald [€]"), QStringLiteral("Te betalen[€]"),
                              QStringLiteral("Na verkoop[€]"), QStringLiteral(" ")};
    for (int k = 0; k < 6; ++k)
        t.setItem(0, k, new QTableWidgetItem(koppen[k]));
    if (!aCalculator)
        return;
    for (int jaar = 0; jaar <= jaren; ++jaar) {
        const QString cellen[] = {QString::number(jaar),
                                  FormatBedragKaal(aCalculator->getKapitaal()[size_t(jaar)], false),
                                  FormatBedragKaal(aCalculator->getOnttrekkingen()[size_t(jaar)], false),
                                  FormatBedragKaal(aCalculator->getStortingen()[size_t(jaar)], false),
                                  FormatBedragKaal(aCalculator->getNettoWaarde()[size_t(jaar)], false)};
        for (int k = 0; k < 5; ++k)
            t.setItem(jaar + 1, k, new QTableWidgetItem(cellen[k]));
    }
}

bool BeleggingRekeningBasicPageControllerT::Bereken()
{
    fMislukt = false;
    if (!fRekening)
        return false;
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    // 1.
    if (const auto fout = BeleggingControleerInvoer(Invoer())) {
        toonFout(*fout);
        fMislukt = true;
        return false;
    }
    // 2.
    TransferData(false);
    BeleggingRekeningBasicCalculatorT calculator(*fRekening);
    if (fModule)
        calculator.setOptions(fModule->RekenMetEffectiefJaarrendement, fModule->VerkoopkostenOpOnttrekking,
                              fModule->MinimaleAankoopkosten, fModule->MinimaleVerkoopkosten,
                              fModule->PeriodiekeStortingAchteraf);
    calculator.bereken(fRekening->UitgangsSituatie.getValue());
    if (!calculator.getMessage().isEmpty()) {
        fMislukt = true;
        ShowErrorText(calculator.getMessage());
    }
    // 3.
    const int jaren = std::clamp(fRekening->Looptijd.getValue(), 0, 99);
    if (calculator.getKapitaal()[size_t(jaren)] >= 0) {
        if (fModule && fModule->DoelkapitaalIsLeningdeel && fLeningdeel)
            fRekening->Einddoel.setValue(fLeningdeel->getBedrag());
        TransferData(true);
        p.edtEenmaligeInleg->SetValue(calculator.getEersteStorting());
        p.edtPeriodiekeInleg->SetValue(calculator.getPeriodiekeStorting());
        p.lblBerekendDoelvermogen->SetCaption(FormatBedragKaal(calculator.getEndCapital(), false));
        TransferData(false);
        vulTabel(&calculator);
    } else {
        ShowError(belegging_basic::kNegatief, p.edtPeriodiekeInleg);
        p.lblBerekendDoelvermogen->SetCaption(FormatBedragKaal(0.0, false));
        fMislukt = true;
        vulTabel(nullptr);
    }
    // 4.
    fBerekend = true;
    if (isBEW())
        bepaalVerhouding();
    return !fMislukt;
}

bool BeleggingRekeningBasicPageControllerT::resultaatControles()
{
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    const QString code = product();
    const double doel = p.edtEindkapitaal->IsEmpty() ? 0.0 : p.edtEindkapitaal->GetValue();
    const double eenmalig = p.edtEenmaligeInleg->IsEmpty() ? 0.0 : p.edtEenmaligeInleg->GetValue();
    const double lening = fLeningdeel ? fLeningdeel->getBedrag() : 0.0;
    // 1. The extra loan of an ING investor's mortgage stays within the
    // initial deposit.
    if (fBerekening && basicPaginaProductIn(code, {"INGBHEL", "INGFMEL"})) {
        const ScenarioSpecialDataT &s = fBerekening->ScenarioSpecialsID.getScenarioSpecial();
        const bool beleggers = code == QLatin1String("INGBHEL");
        const double extra =
            beleggers ? s.ExtraLenenBedragBeleggersHypotheek.getValue() : s.ExtraLenenBedragFondsenMix.getValue();
        if (extra > eenmalig) {
            ShowError((beleggers ? QStringLiteral("Bij de ING BeleggersHypotheek (Extra Lenen) mag het extra te lenen "
                                                  "bedrag (")
                                 : QStringLiteral("Bij de ING FondsenMixHypotheek (Extra Lenen) mag het extra te lenen "
                                                  "bedrag ("))
                          + FormatBedragKaal(extra, false)
                          + QStringLiteral(") niet groter zijn dan de eenmalige storting "),
                      p.edtEenmaligeInleg);
            return false;
        }
    }
    // 2.
    if (fModule) {
        const BeleggingBlackboxT &m = *fModule;
        const double minimum = lening * m.MinimaleAflossingPerc / 100;
        QString fout;
        if (doel < minimum)
            fout = QStringLiteral("Het minimale doelvermogen is ") + FormatBedragKaal(minimum, false);
        else if (m.MaximaalDoel > 0 && doel > m.MaximaalDoel)
            fout = QStringLiteral("Het maximale doelvermogen is ") + FormatBedragKaal(m.MaximaalDoel, false);
        else if (doel < m.MinimaalDoel)
            fout = QStringLiteral("Het minimale doelvermogen is ") + FormatBedragKaal(m.MinimaalDoel, false);
        if (!fout.isEmpty()) {
            ShowError(fout, p.edtEindkapitaal);
            return false;
        }
        // 3.
        if (fVlaggen.termijnGebruikt)
            if (const auto f = BeleggingControleerMinimumInleg(Invoer())) {
                toonFout(*f);
                return false;
            }
        if ((fVlaggen.eenmaligInvoer || fVlaggen.eenmaligResultaat) && (m.EersteStortingVerplicht || eenmalig > 0)
            && eenmalig < m.MinimaleEersteStorting) {
            ShowError(QStringLiteral("De minimale eenmalige storting is ") + FormatBedragKaal(m.MinimaleEersteStorting, false),
                      p.edtEenmaligeInleg);
            return false;
        }
    }
    bool goed = true;
    // 4. A fund mortgage's target is its loan.
    const QString arrangement = fLeningdeel ? fLeningdeel->Arrangement.getValue() : QString();
    if (basicPaginaProductIn(arrangement, {"NNFONDS", "NNFONDSL", "NNFONDSEL", "NNBFONDS", "NNBFONDSL", "NNBFONDSEL"})
        && (doel < 0.99 * lening || doel > 1.01 * lening)) {
        ShowError(QStringLiteral("Bij de fondsenhypotheek moet het doelkapitaal (vrijwel) gelijk zijn aan het bedrag "
                                 "van de lening (= ")
                      + FormatBedragKaal(lening, false) + QStringLiteral(")."),
                  p.edtLooptijd);
        goed = false;
    }
    // 5.
    if (isBEW()) {
        if (fInlegVerhouding > 6) {
            if (basicPaginaProductIn(code, {"SNSBEW", "SRBBEW"})) {
                ShowErrorText(QStringLiteral("De inlegverhouding (fiscale bandbreedte) is groter dan 6. Dit is bij "
                                             "deze BEW niet toegestaan."));
                goed = false;
            } else if (fInlegVerhouding > 10) {
                ShowError(QStringLiteral("De inlegverhouding (fiscale bandbreedte) is groter dan 10. Dit is bij een "
                                         "beleggingsrekening volgens het Beleggingsrecht Eigen Woning niet "
                                         "toegestaan.\rVerander de gegevens zodanig dat de verhouding onder de 10 "
                                         "komt (veilige verhouding is 1:6)."),
                          p.edtEenmaligeInleg);
                goed = false;
            } else {
                ShowErrorText(QStringLiteral("Waarschuwing: de inlegverhouding (fiscale bandbreedte) is groter dan "
                                             "6. Ter voorkoming van overschrijden van de fiscale bandbreedte door "
                                             "eventuele toekomstige inlegwijzigingen wordt 1:6 gezien als maximale "
                                             "veilige inlegverhouding."));
            }
        }
        if (doel < 0.999 * lening || doel > 1.001 * lening) {
            ShowError(QStringLiteral("Het gewenste doelkapitaal moet (vrijwel) gelijk zijn aan het bedrag van de "
                                     "lening (= ")
                          + FormatBedragKaal(lening, false) + QStringLiteral(")."),
                      p.edtLooptijd);
            goed = false;
        }
    }
    return goed;
}

bool BeleggingRekeningBasicPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    if (!Bereken() || fMislukt) {
        ShowErrorText(belegging_basic::kBerekeningMislukt);
        return false;
    }
    return resultaatControles();
}

// --- process ------------------------------------------------------------------------

BeleggingRekeningBasicProcessControllerT::BeleggingRekeningBasicProcessControllerT(
    int aLeningdeelNummer, BeleggingRekeningBasicServicesT aServices)
    : fServices(basicStandaardServices(std::move(aServices)))
{
    fVragenlijst = static_cast<BeleggingProfielGeneriekProcessControllerT *>(
        AddChild(std::make_unique<BeleggingProfielGeneriekProcessControllerT>()));
    BeleggingFondsenServicesT fondsen;
    fondsen.module = fServices.module;
    fondsen.waarde = fServices.waarde;
    fFondsen = static_cast<BeleggingFondsenProcessControllerT *>(
        AddChild(std::make_unique<BeleggingFondsenProcessControllerT>(fondsen)));
    fPagina = static_cast<BeleggingRekeningBasicPageControllerT *>(
        AddChild(std::make_unique<BeleggingRekeningBasicPageControllerT>(aLeningdeelNummer, fServices)));
}

BeleggingRekeningBasicProcessControllerT::~BeleggingRekeningBasicProcessControllerT() = default;

void BeleggingRekeningBasicProcessControllerT::SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                                                       HuidigeSituatieFieldT *aHuidigeSituatie,
                                                       HypotheekBerekeningItemDataT *aBerekening)
{
    fRekening = aRekening;
    fLeningdeel = aLeningdeel;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    // The fund process reads the product's profile code and fund flag.
    fFondsen->SetData(fRekening, fLeningdeel, fHuidigeSituatie, fBerekening);
    fProfielCode = fFondsen->ProfielSet();
    fHeeftFondsen = fFondsen->HeeftFondsen();
}

bool BeleggingRekeningBasicProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    if (aChild.process() == fVragenlijst)
        return fProfielCode.isEmpty();
    if (aChild.process() == fFondsen)
        return !fHeeftFondsen;
    return false;
}

void BeleggingRekeningBasicProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->SetData(fProfielCode, fRekening);
    else if (aChild.process() == fFondsen)
        fFondsen->SetData(fRekening, fLeningdeel, fHuidigeSituatie, fBerekening);
    else if (aChild.page() == fPagina)
        fPagina->SetData(fRekening, fBerekening, fHuidigeSituatie, fLeningdeel);
}

void BeleggingRekeningBasicProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->ClearData(fRekening);
    else if (aChild.page() == fPagina)
        fPagina->StoreData();
}
