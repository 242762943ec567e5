#include "modules/savingscheck/Zonnepanelen.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/ZonnePaneel.h"
#include "core/catalogue/PropertyEnums.h"
#include "model/BespaarRapport.h"
#include "model/ModelDossier.h"
#include "model/ModelLosseProducten.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QLabel>

#include <cmath>

namespace {

using K = PageControlKindT;

PageRowSpecT zonRij(const char *aCaption, PageControlSpecT aControl, const char *anEenheid = "")
{
    return {QString::fromUtf8(aCaption), std::move(aControl), {}, QString::fromUtf8(anEenheid), {}};
}

PageControlSpecT zonControl(K aKind, const char *aNaam, int aDecimalen = 0, bool aEuro = false)
{
    PageControlSpecT c{aKind, QLatin1String(aNaam)};
    c.decimals = aDecimalen;
    c.currency = aEuro;
    if (aKind == K::Amount && !aEuro)
        c.digits = 6;
    if (aKind == K::List)
        c.width = 280;
    return c;
}

PageControlSpecT zonVink(const char *aNaam, const char *aTekst = "")
{
    PageControlSpecT c{K::Check, QLatin1String(aNaam)};
    c.text = QString::fromUtf8(aTekst);
    return c;
}

PageGroupSpecT zonGroep(const char *aNaam, const char *aCaption, QList<PageRowSpecT> someRijen)
{
    PageGroupSpecT g;
    g.name = QLatin1String(aNaam);
    g.caption = QString::fromUtf8(aCaption);
    g.rows = std::move(someRijen);
    return g;
}

constexpr double kGarantieOmvormer = 299.0;
constexpr double kWifiModule = 199.0;
constexpr double kPlatDakPerPaneel = 20.0;
constexpr double kStandaardRente = 4.0;
constexpr double kLeningKosten = 1.02;

const QString kTeWeinig = QStringLiteral("<te weinig gegevens> ");
const QString kGeenBreakEven = QStringLiteral("<geen terugverdienpunt> ");

} // namespace

// ---- the form ------------------------------------------------------------

const PageFormSpecT &TfrmZonnepanelen::Spec()
{
    static const PageFormSpecT spec{
        zonGroep("grpbxVerbruik", "Huidig verbruik en kosten",
                 {zonRij("Verbruik electriciteit", zonControl(K::Number, "edtVerbruikElec"), "kWh per jaar"),
                  zonRij("Prijs elektriciteit", zonControl(K::Amount, "edtPrijsElec", 1), "cent per kWh"),
                  zonRij("Jaarlijkse stijging", zonControl(K::Percentage, "edtStijgingElec"), "%"),
                  zonRij("", zonControl(K::Value, "lblBenodigdePanelen"))}),
        zonGroep("grpbxInvestering", "Investering",
                 {zonRij("Aantal panelen (minimaal 6)", zonControl(K::Number, "edtAantalPanelen")),
                  zonRij("Ligging van dak", zonControl(K::List, "cmbxLiggingDak"),
                         "(Plaatsing op het noorden, NO en NW wordt niet geadviseerd)"),
                  zonRij("Uitbreiding garantie omvormer", zonVink("chkGarantieOmvormer"), " (€ 299,-)"),
                  zonRij("WiFi module", zonVink("chkWifiModule"), " (€ 199,-)"),
                  zonRij("Extra materiaalkosten plat dak", zonControl(K::Amount, "edtPlatDak", 0, true), "( excl. BTW)"),
                  zonRij("Ongespecificeerde extra kosten", zonControl(K::Amount, "edtExtraKosten", 0, true),
                         "( excl. BTW)"),
                  zonRij("BTW teruggave aanschafkosten", zonVink("chkBTWteruggave", "verrekenen")),
                  zonRij("Opbrengst niet in mindering brengen op woonlast", zonVink("chkOpbrengstNietTonen"))}),
        zonGroep("grpbxBetaalwijze", "Betaalwijze",
                 {zonRij("Type financiering", zonControl(K::List, "cmbxTypeFinanciering")),
                  zonRij("Rente", zonControl(K::Percentage, "edtRente"), "%"),
                  zonRij("Fin. kosten", zonControl(K::Amount, "edtFinKosten", 0, true)),
                  zonRij("", zonControl(K::Value, "lblTweeProcent")),
                  zonRij("Looptijd", zonControl(K::Number, "edtLooptijd"), "maanden")}),
        zonGroep("grpbxTotaalPrijs", "Totaal prijs",
                 {zonRij("Totale aanschafprijs", zonControl(K::Amount, "edtTotaleKosten", 0, true)),
                  zonRij("Benodigde financiëring", zonControl(K::Amount, "edtBenodigd", 0, true)),
                  zonRij("", zonControl(K::Value, "lblEnergiebespaarlening"))}),
        zonGroep("grpbxBreakEven", "Terugverdienpunt en totale opbrengst",
                 {zonRij("Terugverdienpunt:", zonControl(K::Value, "lblBreakEven")),
                  zonRij("Totale opbrengst", zonControl(K::Value, "lblTotaleOpbrengst")),
                  zonRij("Totale kosten", zonControl(K::Value, "lblTotaleKostenReeks")),
                  zonRij("Totale besparing", zonControl(K::Value, "lblTotaleBesparing"))}),
    };
    return spec;
}

TfrmZonnepanelen::TfrmZonnepanelen(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmZonnepanelen"));
    setWindowTitle(QStringLiteral("Zonnepanelen"));
    fControls.get<QLabel>(QStringLiteral("lblTweeProcent"))->setText(QStringLiteral("2%"));
    auto *melding = fControls.get<QLabel>(QStringLiteral("lblEnergiebespaarlening"));
    melding->setText(QStringLiteral(
        "Let op: maximaal 50% van een Energiebespaarlening mag maar gebruikt worden voor zonnepanelen.  De benodige "
        "financiering is dus 2x zo groot. De rest moet gebruikt worden voor andere energiebesparende maatregelen."));
    melding->setWordWrap(true);
    melding->setMinimumWidth(420);
}

// ---- the view plane ------------------------------------------------------

ZonnepanelenViewPlaneT::ZonnepanelenViewPlaneT() : ViewPlaneT(new TfrmZonnepanelen, true, QStringLiteral("BESP.2"))
{
    fForm = static_cast<TfrmZonnepanelen *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    const auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    const auto geheel = [&](const char *aNaam) { return AddInteger(veld(aNaam), label(aNaam)); };
    const auto getal = [&](const char *aNaam) {
        FloatControlAdapterT *a = AddFloat(veld(aNaam), label(aNaam));
        a->SetShowDecimals(true);
        return a;
    };
    const auto vink = [&](const char *aNaam) { return AddBoolean(veld(aNaam), label(aNaam)); };
    const auto tekst = [&](const char *aNaam) { return AddCaption(veld(aNaam)); };

    VerbruikElec = geheel("edtVerbruikElec");
    PrijsElec = getal("edtPrijsElec");
    StijgingElec = getal("edtStijgingElec");
    BenodigdePanelen = tekst("lblBenodigdePanelen");
    AantalPanelen = geheel("edtAantalPanelen");
    LiggingDak = AddControl(EnumerationControlAdapterDecoratorT::make<EnumerationControlAdapterOfT<LiggingDakEnumerationT>>(
        veld("cmbxLiggingDak"), label("cmbxLiggingDak"), nullptr));
    GarantieOmvormer = vink("chkGarantieOmvormer");
    WifiModule = vink("chkWifiModule");
    PlatDak = AddFloat(veld("edtPlatDak"), label("edtPlatDak"));
    ExtraKosten = AddFloat(veld("edtExtraKosten"), label("edtExtraKosten"));
    BTWteruggave = vink("chkBTWteruggave");
    OpbrengstNietTonen = vink("chkOpbrengstNietTonen");
    TypeFinanciering = AddControl(
        EnumerationControlAdapterDecoratorT::make<EnumerationControlAdapterOfT<TypeFinancieringEnumerationT>>(
            veld("cmbxTypeFinanciering"), label("cmbxTypeFinanciering"), nullptr));
    Rente = getal("edtRente");
    FinKosten = AddFloat(veld("edtFinKosten"), label("edtFinKosten"));
    TweeProcent = tekst("lblTweeProcent");
    Looptijd = geheel("edtLooptijd");
    TotaleKosten = AddFloat(veld("edtTotaleKosten"), label("edtTotaleKosten"));
    Benodigd = AddFloat(veld("edtBenodigd"), label("edtBenodigd"));
    Energiebespaarlening = tekst("lblEnergiebespaarlening");
    BreakEven = tekst("lblBreakEven");
    TotaleOpbrengst = tekst("lblTotaleOpbrengst");
    TotaleKostenReeks = tekst("lblTotaleKostenReeks");
    TotaleBesparing = tekst("lblTotaleBesparing");

    // The flat-roof materials follow from the roof; the prices are computed.
    PlatDak->SetReadOnly(true);
    PlatDak->SetEnabled(false);
    TotaleKosten->SetReadOnly(true);
    Benodigd->SetReadOnly(true);
    // The refund is settled unless the adviser says otherwise.
    BTWteruggave->SetValue(true);
}

// ---- the page ------------------------------------------------------------

ZonnecellenPageControllerT::ZonnecellenPageControllerT()
    : PlanePageControllerT(QStringLiteral("Besparing d.m.v. zonnepanelen"),
                           QStringLiteral("Berekenen van de besparing m.b.v. zonnepanelen door verlaging van "
                                          "energiekosten"))
{
}

std::unique_ptr<WizardPageViewT> ZonnecellenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ZonnepanelenViewPlaneT>());
}

BesparingDataT *ZonnecellenPageControllerT::besparing() const
{
    if (!fDossier)
        return nullptr;
    if (fDossier->Besparingen.getCount() == 0)
        fDossier->Besparingen.addNew();
    return &fDossier->Besparingen.getItems(0);
}

void ZonnecellenPageControllerT::transfer(TransferDirectionT aRichting)
{
    BesparingDataT *b = besparing();
    if (!b)
        return;
    ZonnepanelenViewPlaneT &p = Plane();
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> paren[] = {
        {p.VerbruikElec, &b->VerbruikElec},     {p.PrijsElec, &b->PrijsElec},
        {p.StijgingElec, &b->StijgingElec},     {p.AantalPanelen, &b->AantalPanelen},
        {p.LiggingDak, &b->LiggingDak},         {p.GarantieOmvormer, &b->GarantieOmvormer},
        {p.WifiModule, &b->WifiModule},         {p.ExtraKosten, &b->ExtraKosten},
        {p.BTWteruggave, &b->BTWteruggave},     {p.OpbrengstNietTonen, &b->OpbrengstNietTonen},
        {p.TypeFinanciering, &b->TypeFinanciering}, {p.Rente, &b->Rente},
        {p.FinKosten, &b->FinKosten},           {p.Looptijd, &b->LooptijdInMnd},
        {p.TotaleKosten, &b->TotaleKosten},
    };
    for (const auto &[adapter, veld] : paren)
        TransferAdapterValue(*adapter, *veld, aRichting);
}

void ZonnecellenPageControllerT::SetData(NewDossierDataT *aDossier, HuidigeSituatieDataT *aSituatie,
                                         HypotheekBerekeningItemDataT *aBerekening)
{
    fDossier = aDossier;
    fSituatie = aSituatie;
    fBerekening = aBerekening;
    GetView();
    fBezig = true;
    transfer(TransferDirectionT::FieldToControl);
    fBezig = false;
    SetModified(false);
}

void ZonnecellenPageControllerT::GetData() { transfer(TransferDirectionT::ControlToField); }

void ZonnecellenPageControllerT::Laad(const BesparenPaginaDataT &aData)
{
    SetData(aData.dossier, aData.situatie, aData.berekening);
}

QString ZonnecellenPageControllerT::Bewaar()
{
    GetData();
    return {};
}

void ZonnecellenPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    ZonnepanelenViewPlaneT &p = Plane();
    fBezig = true;
    p.TypeFinanciering->SetAllowedValues(ValueSetT{1, 2, 3, 4, 5});
    if (p.LiggingDak->IsEmpty())
        p.LiggingDak->SetValue(0);
    fBezig = false;
    pasRegelsToe(p.LiggingDak);
    toonBenodigdePanelen();
    pasRegelsToe(p.TypeFinanciering);
}

void ZonnecellenPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    if (!fBezig)
        pasRegelsToe(anAdapter);
}

void ZonnecellenPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    if (anAdapter == Plane().VerbruikElec)
        toonBenodigdePanelen();
}

void ZonnecellenPageControllerT::toonBenodigdePanelen()
{
    ZonnepanelenViewPlaneT &p = Plane();
    if (p.VerbruikElec->IsEmpty()) {
        p.BenodigdePanelen->SetCaption(QString());
        return;
    }
    const int ligging = p.LiggingDak->IsEmpty() ? 0 : p.LiggingDak->GetValue();
    const double perPaneel = TZonnePaneel::GetOpbrengstPerPaneel(ligging);
    if (perPaneel <= 0) {
        p.BenodigdePanelen->SetCaption(QString());
        return;
    }
    const int nodig = int(std::ceil(p.VerbruikElec->GetValue() / perPaneel));
    p.BenodigdePanelen->SetCaption(QStringLiteral("Benodigd aantal panelen: %1    ( à %2 kWh/jr )")
                                       .arg(nodig)
                                       .arg(qRound64(perPaneel)));
}

void ZonnecellenPageControllerT::pasRegelsToe(ControlAdapterT *anAdapter)
{
    ZonnepanelenViewPlaneT &p = Plane();
    fBezig = true;
    // The flat-roof materials follow the number of panels as well: a count
    // changed after the roof must not leave the old costs standing.
    if (anAdapter == p.LiggingDak || anAdapter == p.AantalPanelen) {
        const bool plat = !p.LiggingDak->IsEmpty() && p.LiggingDak->GetValue() == 1;
        const int panelen = p.AantalPanelen->IsEmpty() ? 0 : p.AantalPanelen->GetValue();
        p.PlatDak->SetValue(plat ? panelen * kPlatDakPerPaneel : 0.0);
        toonBenodigdePanelen();
    }
    const int soort = p.TypeFinanciering->IsEmpty() ? 0 : p.TypeFinanciering->GetValue();
    p.Energiebespaarlening->SetVisible(soort == Energiebespaarlening);
    if (soort == EigenVermogen) {
        p.Rente->SetEnabled(false);
        p.Rente->SetValue(0);
        p.FinKosten->SetVisible(true);
        p.FinKosten->SetEnabled(false);
        p.FinKosten->SetValue(0);
        p.Looptijd->SetEnabled(false);
        p.Looptijd->SetValue(0);
        p.TweeProcent->SetVisible(false);
    } else {
        const bool tweeProcent = soort == Duurzaamheidslening || soort == Energiebespaarlening;
        p.Rente->SetEnabled(true);
        p.FinKosten->SetEnabled(true);
        p.FinKosten->SetVisible(!tweeProcent);
        p.TweeProcent->SetVisible(tweeProcent);
        p.Looptijd->SetEnabled(true);
    }
    fBezig = false;
    bereken();
}

double ZonnecellenPageControllerT::BenodigdeFinanciering(double anAanschafprijs, int aSoort, double aFinKosten)
{
    if (aSoort == EigenVermogen)
        return 0.0;
    double nodig = aSoort == Energiebespaarlening ? 2.0 * anAanschafprijs : anAanschafprijs;
    if (aSoort == Duurzaamheidslening || aSoort == Energiebespaarlening)
        return nodig * kLeningKosten;
    return nodig + aFinKosten;
}

double ZonnecellenPageControllerT::RenteVoorBerekening(bool aLeeg, double aRente)
{
    return aLeeg ? kStandaardRente : aRente;
}

void ZonnecellenPageControllerT::toonOnvoldoende()
{
    ZonnepanelenViewPlaneT &p = Plane();
    p.BreakEven->SetCaption(kTeWeinig);
    for (CaptionControlAdapterT *totaal : {p.TotaleOpbrengst, p.TotaleKostenReeks, p.TotaleBesparing})
        totaal->SetCaption(QStringLiteral("?"));
}

void ZonnecellenPageControllerT::bereken()
{
    ZonnepanelenViewPlaneT &p = Plane();
    const auto getal = [](const FloatControlAdapterT *a) { return a->IsEmpty() ? 0.0 : a->GetValue(); };
    const auto geheel = [](const IntegerControlAdapterT *a) { return a->IsEmpty() ? 0 : a->GetValue(); };
    const int panelen = geheel(p.AantalPanelen);
    const int ligging = p.LiggingDak->IsEmpty() ? 0 : p.LiggingDak->GetValue();
    const int soort = p.TypeFinanciering->IsEmpty() ? 0 : p.TypeFinanciering->GetValue();
    const int looptijd = geheel(p.Looptijd);
    const double finKosten = getal(p.FinKosten);
    const double prijs = getal(p.PrijsElec);
    const double extra = getal(p.ExtraKosten) + (p.GarantieOmvormer->GetValue() ? kGarantieOmvormer : 0.0) +
                         (p.WifiModule->GetValue() ? kWifiModule : 0.0);
    // Only an empty interest is priced at the standard rate; an entered 0 is 0.
    const double rente = RenteVoorBerekening(p.Rente->IsEmpty(), getal(p.Rente)) / 100.0;

    const TZonnePaneelInvoerT invoer = TZonnePaneelInvoerT::volgensBespaartool(
        panelen, prijs / 100.0, getal(p.StijgingElec) / 100.0, 0.0, p.BTWteruggave->GetValue(), 0.0, rente, looptijd,
        rente, looptijd, finKosten, rente, looptijd, finKosten, ligging, extra);

    fBezig = true;
    const double aanschaf = TZonnePaneel::getAanschafprijs(panelen, ligging == 1, extra);
    if (aanschaf >= 0) {
        p.TotaleKosten->SetValue(aanschaf);
        p.Benodigd->SetValue(BenodigdeFinanciering(aanschaf, soort, finKosten));
    } else {
        p.TotaleKosten->Clear();
        p.Benodigd->Clear();
    }
    fBezig = false;

    const bool genoeg = panelen > 5 && soort >= EigenVermogen && soort <= Energiebespaarlening &&
                        (rente >= 0 || soort == EigenVermogen) && (looptijd > 0 || soort == EigenVermogen) &&
                        aanschaf > 0 && prijs > 0;
    if (!genoeg) {
        toonOnvoldoende();
        return;
    }
    const ZonnePaneelReeksenT reeksen = TZonnePaneel(invoer).Bereken();
    // The Energiebespaarlening is a sustainability loan with the same 2 %.
    const BesparingReeksT *reeksVan[] = {nullptr, &reeksen.eigenGeld, &reeksen.duurzaamheidslening, &reeksen.hypotheek,
                                         &reeksen.krediet, &reeksen.duurzaamheidslening};
    const BesparingReeksT &reeks = *reeksVan[soort];
    if (int(reeks.size()) < TZonnePaneel::kMaanden) {
        toonOnvoldoende();
        return;
    }
    const int maand = getTerugverdienMaand(reeks);
    p.BreakEven->SetCaption(maand < 0 ? kGeenBreakEven : QString::number(maand) + QStringLiteral(" maanden"));
    const TBesparingSingleData &laatste = reeks[TZonnePaneel::kMaanden - 1];
    const double totaal = laatste.cumulatieveOpbrengst - laatste.cumulatieveKosten;
    p.TotaleOpbrengst->SetCaption(FormatBedragKaal(laatste.cumulatieveOpbrengst, true));
    p.TotaleKostenReeks->SetCaption(FormatBedragKaal(laatste.cumulatieveKosten, true));
    p.TotaleBesparing->SetCaption(FormatBedragKaal(totaal, true));
    if (BesparingDataT *b = besparing())
        b->BesparingZonnepanelen.setValue(BespaarRapportXML::NaarTekst(totaal));
}

bool ZonnecellenPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    ZonnepanelenViewPlaneT &p = Plane();
    const bool nietTonen = p.OpbrengstNietTonen->GetValue();
    struct RegelT
    {
        bool fout;
        const char *tekst;
        SimpleDataControlAdapterT *veld;
    };
    const RegelT regels[] = {
        {p.AantalPanelen->IsEmpty() || p.AantalPanelen->GetValue() < 6, "Geef het aantal panelen op", p.AantalPanelen},
        {p.TypeFinanciering->IsEmpty(), "Geef de gewenste financiering op", p.TypeFinanciering},
        {p.Looptijd->GetEnabled() && (p.Looptijd->IsEmpty() || p.Looptijd->GetValue() < 2),
         "Geef een looptijd van de financiering op", p.Looptijd},
        {p.Rente->GetEnabled() && p.Rente->IsEmpty(), "Geef de rente van de financiering op", p.Rente},
        {p.VerbruikElec->IsEmpty() && !nietTonen, "Geef het elektriciteitsverbruik van de klant op ", p.VerbruikElec},
        {p.PrijsElec->IsEmpty() && !nietTonen, "Geef de prijs van de elektriciteit op ", p.PrijsElec},
    };
    for (const RegelT &r : regels)
        if (r.fout) {
            ShowError(QString::fromUtf8(r.tekst), r.veld);
            return false;
        }
    const int ligging = p.LiggingDak->IsEmpty() ? 0 : p.LiggingDak->GetValue();
    if (ligging >= 5 && ligging <= 7)
        ShowErrorText(kNoordWaarschuwing);
    return true;
}
