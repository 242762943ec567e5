#include "pages/housing/HSKoopPage.h"
#include "calculation/engine/Eigenwoningreserve.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/maximum/Executiewaarde.h"
#include "calculation/maximum/KostenHulp.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/housing/WoningPaginaHulp.h"
#include "pages/persons/PersoonAdapters.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace woning_pagina;

} // namespace

const QString HSKoopGegevensPageControllerT::kTitel = QStringLiteral("Huidige koopwoning- en hypotheekgegevens ");
const QString HSKoopGegevensPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de gegevens over de huidige koopwoning en huidige hypotheekgegevens invullen.");
const QString HSKoopGegevensPageControllerT::kOnbelastVraag =
    QStringLiteral("Alle hypotheekgegevens worden leeggemaakt. Doorgaan?");
const QString HSKoopGegevensPageControllerT::kErfpachtWaarschuwing = woning_pagina::kErfpachtWaarschuwing;

HSKoopGegevensPageControllerT::HSKoopGegevensPageControllerT(bool aPartnerPagina)
    : PlanePageControllerT(kTitel, kOmschrijving), fPartnerPagina(aPartnerPagina)
{
}

std::unique_ptr<WizardPageViewT> HSKoopGegevensPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<HSKoopViewPlaneT>());
}

void HSKoopGegevensPageControllerT::LaadOnderpand(const OnderpandKindDataT &aData)
{
    HuidigeSituatieDataT &situatie = *aData.huidigeSituatie;
    HSKoopFieldT &koop = (fPartnerPagina ? situatie.HuidigeWoonsituatiePartner : situatie.HuidigeWoonsituatieClient)
                             .getHuidigeWoonsituatie()
                             .Koop;
    // The housing step gives the pages no calculation.
    LoadHSKoop(koop, situatie, aData.woonKeuzes.heeft(2) || aData.woonKeuzes.heeft(3), nullptr, false);
}

void HSKoopGegevensPageControllerT::BewaarOnderpand(const OnderpandKindDataT &aData)
{
    Q_UNUSED(aData);
    StoreHSKoop();
}

// --- model and controls ----------------------------------------------------------------

void HSKoopGegevensPageControllerT::transfer(TransferDirectionT aRichting)
{
    HSKoopViewPlaneT &p = Plane();
    HSKoopFieldT &k = *fKoop;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
        {p.VVW, &k.VVW},
        {p.Executiewaarde, &k.Executiewaarde},
        {p.WOZwaarde, &k.WOZwaarde},
        {p.OphogingWOZ, &k.OphogingWOZ},
        {p.OZB, &k.OZB},
        {p.Erfpacht, &k.Erfpacht},
        {p.Erfpachtcanon, &k.Erfpachtcanon},
        {p.ErfpachtAfgekochtTot, &k.ErfpachtAfgekochtTot},
        {p.Erfpachteinddatum, &k.Erfpachteinddatum},
        {p.Bewoning, &k.Bewoning},
        {p.Bouwjaar, &k.Bouwjaar},
        {p.SoortWoning, &k.SoortWoning},
        {p.Energielabel, &k.EnergieLabel},
        {p.Taxatiedatum, &k.Taxatiedatum},
        {p.TaxatieRapport, &k.TaxatieRapportAanwezig},
        {p.Verkocht, &k.Verkocht},
        {p.EinddatumOntbVwd, &k.EinddatumOntbVwd},
        {p.VerkoopakteAanwezig, &k.VerkoopakteAanwezig},
        {p.VerkoopVoorwaarden, &k.VerkoopOnderVoorwaardenAanwezig},
        {p.VerkoopVoorwaardeSoort, &k.VerkoopOnderVoorwaardeType},
        {p.ServiceKosten, &k.ServiceKosten},
        {p.PercentageClient, &k.EigendomsPercentageClient},
        {p.PercentagePartner, &k.EigendomsPercentagePartner},
        {p.GezamenlijkeHuishouding, &k.DuurzaamGezamelijkeHuishouding},
        {p.HypothecairOnbelast, &k.HypothecairOnbelast},
        {p.Geldverstrekker, &k.Geldverstrekker},
        {p.HypotheekNummer, &k.HypotheekNummer},
        {p.NHG, &k.NHGgarantie},
        {p.HypothecaireInschrijving, &k.HypothecaireInschrijving},
        {p.VerkoopKosten, &k.VerkoopKosten},
    };
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, aRichting);
    for (int d = 0; d < TfrmHSKoop::kDelen; ++d) {
        const HSKoopViewPlaneT::DeelT &deel = p.Deel(d);
        const KoopLeningdeelVeldenT &v = k.deel(d + 1);
        const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> deelVelden[] = {
            {deel.oorsprBedrag, v.OorsprBedrag}, {deel.box1, v.BedragBox1},     {deel.box3, v.BedragBox3},
            {deel.rente, v.Rente},               {deel.vorm, v.SoortHypotheek}, {deel.ingangsdatum, v.IngangsDatum},
            {deel.rvp, v.RVP},                   {deel.oorsprRvp, v.OorsprRVP}, {deel.rbt, v.RBT},
            {deel.looptijd, v.Looptijd},         {deel.renteNaRvp, v.RenteNaRVP},
        };
        for (const auto &[adapter, veld] : deelVelden)
            TransferAdapterValue(*adapter, *veld, aRichting);
    }
}

void HSKoopGegevensPageControllerT::vulGeldverstrekkers()
{
    StringControlAdapterT &lijst = *Plane().Geldverstrekker;
    const QString opgeslagen = fKoop->Geldverstrekker.isNull() ? QString() : fKoop->Geldverstrekker.getValue();
    QStringList namen;
    try {
        namen = PolisBlackboxController().GetHDNMaatschappijen();
    } catch (const std::exception &) {
        // Without the product layer the box still takes a typed name.
        namen.clear();
    }
    lijst.ClearItems();
    // The box takes any text: it offers its names through the box itself.
    auto *vrij = dynamic_cast<StringComboboxControlAdapterT *>(&lijst);
    if (vrij && vrij->Box()) {
        const QSignalBlocker stil(vrij->Box());
        vrij->Box()->addItems(namen);
    } else {
        for (const QString &naam : namen)
            lijst.AddItem(naam);
    }
    lijst.ItemsChanged();
    const int at = namen.indexOf(opgeslagen);
    if (at >= 0)
        lijst.SetItemIndex(at);
    else
        lijst.SetText(opgeslagen);
}

void HSKoopGegevensPageControllerT::LoadHSKoop(HSKoopFieldT &aKoop, HuidigeSituatieDataT &aSituatie,
                                               bool anInBerekening, HypotheekBerekeningItemDataT *aBerekening,
                                               bool aDossierWizard)
{
    fKoop = &aKoop;
    fSituatie = &aSituatie;
    fInBerekening = anInBerekening;
    fBerekening = aBerekening;
    fDossierWizard = aDossierWizard;
    fHeeftPartner = aSituatie.heeftPartner() || (fPartnerPagina && aDossierWizard);
    HSKoopViewPlaneT &p = Plane();
    transfer(TransferDirectionT::FieldToControl);
    if (fBerekening)
        TransferAdapterValue(*p.TaxatieVia, fBerekening->Taxatieaanvraag.getTaxatie().TaxatieVia,
                             TransferDirectionT::FieldToControl);
    // The marks first, without touching the values; then the defaults of
    // this home, which replace only a value that is not overridden.
    p.Executiewaarde->ControlAdapterT::SetDeviatesFromDefault(aKoop.ExecutiewaardeNotDefault.getValue());
    p.WOZwaarde->ControlAdapterT::SetDeviatesFromDefault(aKoop.WOZwaardeNotDefault.getValue());
    p.OZB->ControlAdapterT::SetDeviatesFromDefault(aKoop.OZBNotDefault.getValue());
    for (int d = 0; d < TfrmHSKoop::kDelen; ++d)
        p.Deel(d).leeg->OnClick = [this, d](ControlAdapterT *) { maakDeelLeeg(d); };
    p.ErfpachtWaarschuwing->OnClick = [](ControlAdapterT *) { ShowMessageEx(kErfpachtWaarschuwing); };
    vulGeldverstrekkers();
    toonBedragen();
}

bool HSKoopGegevensPageControllerT::markeertWijziging() const
{
    HSKoopViewPlaneT &p = const_cast<HSKoopGegevensPageControllerT *>(this)->Plane();
    const auto verschilt = [](const FloatControlAdapterT &anAdapter, const DataFloatFieldT &aVeld) {
        return Waarde(anAdapter) != (aVeld.isNull() ? 0.0 : aVeld.getValue());
    };
    for (int d = 0; d < TfrmHSKoop::kDelen; ++d)
        if (verschilt(*p.Deel(d).box1, *fKoop->deel(d + 1).BedragBox1))
            return true;
    if (verschilt(*p.PercentageClient, fKoop->EigendomsPercentageClient)
        || verschilt(*p.PercentagePartner, fKoop->EigendomsPercentagePartner))
        return true;
    for (int d = 0; d < TfrmHSKoop::kDelen; ++d) {
        const DateTimeControlAdapterT &datum = *p.Deel(d).ingangsdatum;
        const DataDateFieldT &veld = *fKoop->deel(d + 1).IngangsDatum;
        if (datum.IsEmpty() != veld.isNull() || (!datum.IsEmpty() && datum.GetValue() != veld.getValue()))
            return true;
    }
    return false;
}

void HSKoopGegevensPageControllerT::StoreHSKoop()
{
    if (!fKoop)
        return;
    HSKoopViewPlaneT &p = Plane();
    if (p.HypothecairOnbelast->GetValue())
        controleerOnbelast();
    // Only a change sets the marks; the past-deduction pages clear them once
    // they have refilled their rows, so a later pass without changes does
    // not take a mark away before it was used.
    if (markeertWijziging()) {
        fKoop->ChangeFlag4HistorischeEigenWoningSchuldClient.setValue(true);
        fKoop->ChangeFlag4HistorischeEigenWoningSchuldPartner.setValue(true);
    }
    transfer(TransferDirectionT::ControlToField);
    fKoop->ExecutiewaardeNotDefault.setValue(p.Executiewaarde->DeviatesFromDefault());
    fKoop->WOZwaardeNotDefault.setValue(p.WOZwaarde->DeviatesFromDefault());
    fKoop->OZBNotDefault.setValue(p.OZB->DeviatesFromDefault());
    for (int n = 1; n <= TfrmHSKoop::kDelen; ++n) {
        const KoopLeningdeelVeldenT &deel = fKoop->deel(n);
        if (deel.getBedrag() == 0) {
            deel.ToekomstRente->setNull();
            deel.Meeverhuizen->setValue(false);
        }
    }
    if (fBerekening && p.TaxatieVia->GetEnabled())
        TransferAdapterValue(*p.TaxatieVia, fBerekening->Taxatieaanvraag.getTaxatie().TaxatieVia,
                             TransferDirectionT::ControlToField);
    SetModified(false);
}

// --- defaults and amounts -------------------------------------------------------------

double HSKoopGegevensPageControllerT::StandaardExecutiewaarde() const
{
    ExecutiewaardeInvoerT invoer;
    invoer.marktwaarde = Waarde(*const_cast<HSKoopGegevensPageControllerT *>(this)->Plane().VVW);
    return BerekenExecutiewaarde(false, kGeenGeldverstrekker, false, invoer);
}

double HSKoopGegevensPageControllerT::StandaardWOZwaarde() const
{
    const double vvw = Waarde(*const_cast<HSKoopGegevensPageControllerT *>(this)->Plane().VVW);
    return RoundHalfEven(vvw * HypInstellingenT::getInstance().WOZPercentage);
}

double HSKoopGegevensPageControllerT::StandaardOZB() const
{
    return BerekenOZB(Waarde(*const_cast<HSKoopGegevensPageControllerT *>(this)->Plane().WOZwaarde));
}

void HSKoopGegevensPageControllerT::zetStandaardwaarden(bool aExecutiewaarde, bool aWOZ, bool anOZB)
{
    HSKoopViewPlaneT &p = Plane();
    if (aExecutiewaarde)
        p.Executiewaarde->SetDefaultValue(StandaardExecutiewaarde());
    if (aWOZ)
        p.WOZwaarde->SetDefaultValue(StandaardWOZwaarde());
    if (anOZB)
        p.OZB->SetDefaultValue(StandaardOZB());
}

double HSKoopGegevensPageControllerT::totaal() const
{
    HSKoopViewPlaneT &p = const_cast<HSKoopGegevensPageControllerT *>(this)->Plane();
    double som = 0;
    for (int d = 0; d < TfrmHSKoop::kDelen; ++d)
        som += Waarde(*p.Deel(d).box1) + Waarde(*p.Deel(d).box3);
    return som;
}

void HSKoopGegevensPageControllerT::toonBedragen()
{
    HSKoopViewPlaneT &p = Plane();
    double eigenwoningschuld = 0;
    for (int d = 0; d < TfrmHSKoop::kDelen; ++d)
        eigenwoningschuld += Waarde(*p.Deel(d).box1);
    const double saldo =
        eigenwoningreserve::Vervreemdingssaldo(Waarde(*p.VVW), Waarde(*p.VerkoopKosten), eigenwoningschuld);
    p.Vervreemdingssaldo->SetCaption(FormatBedragKaal(true, true, saldo));
    fTotaal = totaal();
    p.TotaalBedrag->SetCaption(FormatBedragKaal(true, true, fTotaal));
}

// --- rules of the controls -------------------------------------------------------------

void HSKoopGegevensPageControllerT::maakDeelLeeg(int aDeel)
{
    const HSKoopViewPlaneT::DeelT &deel = Plane().Deel(aDeel);
    for (SimpleDataControlAdapterT *adapter : std::initializer_list<SimpleDataControlAdapterT *>{
             deel.box1, deel.box3, deel.rente, deel.vorm, deel.ingangsdatum, deel.rvp, deel.looptijd, deel.renteNaRvp})
        adapter->Clear();
    toonBedragen();
}

void HSKoopGegevensPageControllerT::controleerOnbelast()
{
    HSKoopViewPlaneT &p = Plane();
    if (!p.HypothecairOnbelast->GetValue())
        return;
    if (totaal() != 0 && MessageDlgEx(kOnbelastVraag, TMsgDlgType::mtWarning, mbOK | mbCancel) != IDOK) {
        p.HypothecairOnbelast->SetValue(false);
        return;
    }
    for (int d = 0; d < TfrmHSKoop::kDelen; ++d)
        maakDeelLeeg(d);
    p.HypotheekNummer->SetText(QString());
    p.Geldverstrekker->SetItemIndex(-1);
    p.Geldverstrekker->SetText(QString());
    p.NHG->SetValue(false);
    toonBedragen();
}

void HSKoopGegevensPageControllerT::toonOnbelast()
{
    HSKoopViewPlaneT &p = Plane();
    const bool onbelast = p.HypothecairOnbelast->GetValue();
    p.HypotheekGroep->SetVisible(!onbelast);
    p.LeningdelenGroep->SetVisible(!onbelast);
    p.NHG->SetVisible(!onbelast);
}

void HSKoopGegevensPageControllerT::controleerErfpacht()
{
    HSKoopViewPlaneT &p = Plane();
    p.ErfpachtWaarschuwing->SetVisible(p.Erfpacht->GetValue() && fInBerekening
                                       && ErfpachtLooptAf(*p.Erfpachteinddatum, Now()));
}

void HSKoopGegevensPageControllerT::toonErfpacht()
{
    HSKoopViewPlaneT &p = Plane();
    const bool erfpacht = p.Erfpacht->GetValue();
    for (ControlAdapterT *adapter :
         std::initializer_list<ControlAdapterT *>{p.Erfpachtcanon, p.ErfpachtAfgekochtTot, p.Erfpachteinddatum}) {
        adapter->SetVisible(erfpacht);
        adapter->SetEnabled(erfpacht);
    }
    Markeer(*p.Erfpachtcanon, erfpacht);
    controleerErfpacht();
}

bool HSKoopGegevensPageControllerT::inAdviesWizard() const
{
    return dynamic_cast<HypotheekWizardControllerT *>(Host()) != nullptr;
}

bool HSKoopGegevensPageControllerT::hdnValidatie() const
{
    auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(Host());
    return wizard && wizard->Dossier().HDNActief();
}

void HSKoopGegevensPageControllerT::toonTaxatie(bool aBijActiveren)
{
    HSKoopViewPlaneT &p = Plane();
    const bool rapport = p.TaxatieRapport->GetValue();
    if (!aBijActiveren) {
        p.Taxatiedatum->SetVisible(rapport);
        p.Taxatiedatum->SetEnabled(rapport);
        Markeer(*p.Taxatiedatum, rapport);
        if (!rapport)
            p.Taxatiedatum->Clear();
    } else {
        p.Taxatiedatum->SetEnabled(rapport);
    }
    const bool keuze = hdnValidatie() && fInBerekening;
    if (keuze && rapport) {
        p.TaxatieVia->SetEnabled(false);
        p.TaxatieVia->Clear();
    }
    const bool toonKeuze = keuze && !rapport;
    p.TaxatieVia->SetVisible(toonKeuze || (keuze && aBijActiveren));
    p.TaxatieVia->SetEnabled(toonKeuze);
    p.TaxatieViaLabel->SetVisible(p.TaxatieVia->GetVisible());
}

void HSKoopGegevensPageControllerT::toonVerkocht()
{
    HSKoopViewPlaneT &p = Plane();
    const bool verkocht = p.Verkocht->GetValue();
    for (SimpleDataControlAdapterT *adapter :
         std::initializer_list<SimpleDataControlAdapterT *>{p.EinddatumOntbVwd, p.VerkoopakteAanwezig}) {
        adapter->SetVisible(verkocht);
        adapter->SetEnabled(verkocht);
        Markeer(*adapter, verkocht);
        adapter->SetRequired(verkocht);
    }
    if (!verkocht)
        p.VerkoopakteAanwezig->Clear();
}

void HSKoopGegevensPageControllerT::toonVerkoopVoorwaarden()
{
    HSKoopViewPlaneT &p = Plane();
    const bool voorwaarden = p.VerkoopVoorwaarden->GetValue();
    p.VerkoopVoorwaardeSoort->SetVisible(voorwaarden);
    p.VerkoopVoorwaardeSoort->SetEnabled(voorwaarden);
    p.VerkoopVoorwaardeLabel->SetVisible(voorwaarden);
    Markeer(*p.VerkoopVoorwaardeSoort, voorwaarden);
    p.VerkoopVoorwaardeSoort->SetRequired(voorwaarden);
    if (!voorwaarden)
        p.VerkoopVoorwaardeSoort->Clear();
}

void HSKoopGegevensPageControllerT::markeerDeel1()
{
    HSKoopViewPlaneT &p = Plane();
    const bool bedrag = !p.Deel(0).box1->IsEmpty() && p.Deel(0).box1->GetValue() > 0;
    p.Geldverstrekker->SetRequired(bedrag);
    Markeer(*p.Deel(0).oorsprRvp, bedrag);
}

void HSKoopGegevensPageControllerT::markeerDeel(int aDeel)
{
    const HSKoopViewPlaneT::DeelT &deel = Plane().Deel(aDeel);
    const bool gevuld = Waarde(*deel.oorsprBedrag) + Waarde(*deel.box1) + Waarde(*deel.box3) > 0;
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             deel.rente, deel.ingangsdatum, deel.vorm, deel.rvp, deel.looptijd, deel.box1, deel.oorsprRvp})
        Markeer(*adapter, gevuld);
    deel.oorsprBedrag->SetRequired(gevuld);
}

void HSKoopGegevensPageControllerT::eigendomEnHuishouden()
{
    HSKoopViewPlaneT &p = Plane();
    for (FloatControlAdapterT *percentage : {p.PercentageClient, p.PercentagePartner}) {
        percentage->SetEnabled(true);
        percentage->Highlight();
    }
    p.PercentagePartner->SetVisible(true);
    const AnalyseAlgemeenDataT &algemeen = fSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
    if (!algemeen.BurgerlijkeStaat.isNull() && algemeen.BurgerlijkeStaat.getValue() == kGemeenschapVanGoederen)
        for (FloatControlAdapterT *percentage : {p.PercentageClient, p.PercentagePartner}) {
            percentage->SetValue(50);
            percentage->SetEnabled(false);
        }
    if (fHeeftPartner) {
        if (fSituatie->isAlleenstaandMetPartner()) {
            p.GezamenlijkeHuishouding->SetVisible(false);
            p.GezamenlijkeHuishouding->SetValue(kNee);
        } else {
            p.GezamenlijkeHuishouding->SetVisible(true);
            p.GezamenlijkeHuishouding->Highlight();
            if (p.GezamenlijkeHuishouding->IsEmpty())
                p.GezamenlijkeHuishouding->SetValue(kJa);
        }
        if (fPartnerPagina && p.PercentagePartner->IsEmpty()) {
            p.PercentagePartner->SetValue(100);
            p.PercentageClient->SetValue(0);
        }
    } else {
        if (p.PercentageClient->IsEmpty())
            p.PercentageClient->SetValue(100);
        p.PercentageClient->SetEnabled(true);
        p.PercentagePartner->SetValue(0);
        p.PercentagePartner->SetVisible(false);
        p.GezamenlijkeHuishouding->SetVisible(false);
    }
}

// --- the page virtuals ----------------------------------------------------------------

void HSKoopGegevensPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    HSKoopViewPlaneT &p = Plane();
    const int partnerWoning = fSituatie ? fSituatie->getSpecificatie().HuidigeWoonSituatiePartner.getValue() : 0;
    QString van = QStringLiteral("van partner");
    if (!fHeeftPartner || (!fPartnerPagina && partnerWoning != Woonsituatie::kIdentiekAanClient))
        van = QStringLiteral("van cliënt");
    else if (!fPartnerPagina)
        van = QStringLiteral("van beiden");
    p.TitleCaption->SetCaption(kTitel + van);

    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             p.VVW, p.Executiewaarde, p.WOZwaarde, p.Erfpachtcanon, p.TaxatieVia})
        adapter->Highlight();
    p.Bewoning->SetValue(kHoofdverblijf);
    p.Bewoning->SetEnabled(false);
    if (p.SoortWoning->IsEmpty())
        p.SoortWoning->SetValue(kEengezinswoning);
    zetStandaardwaarden(true, true, true);
    toonTaxatie(true);
    toonVerkocht();
    p.Taxatiedatum->SetEnabled(p.TaxatieRapport->GetValue());
    toonVerkoopVoorwaarden();
    p.ErfpachtWaarschuwing->SetVisible(false);

    const HSKoopViewPlaneT::DeelT &deel1 = p.Deel(0);
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             deel1.box1, deel1.rente, deel1.vorm, deel1.ingangsdatum, deel1.rvp, deel1.looptijd})
        adapter->Highlight();
    deel1.oorsprBedrag->SetRequired(true);
    for (int d = 1; d < TfrmHSKoop::kDelen; ++d)
        if (Waarde(*p.Deel(d).box1) + Waarde(*p.Deel(d).box3) > 0)
            markeerDeel(d);
    const bool deel1Gevuld = Waarde(*deel1.box1) + Waarde(*deel1.box3) > 0;
    p.Geldverstrekker->SetRequired(deel1Gevuld);
    p.HypotheekNummer->SetRequired(deel1Gevuld);
    if (inAdviesWizard())
        Markeer(*p.HypotheekNummer, hdnValidatie());

    eigendomEnHuishouden();
    for (ControlAdapterT *adapter :
         std::initializer_list<ControlAdapterT *>{p.Verkocht, p.VerkoopVoorwaarden, p.VerkoopKosten})
        adapter->SetVisible(true);
    toonVerkocht();

    toonOnbelast();
    toonErfpacht();
    p.ErfpachtWaarschuwing->SetVisible(false);
    controleerErfpacht();
    toonVerkoopVoorwaarden();
    markeerDeel1();
    toonBedragen();
    SetModified(false);
    p.VVW->SetFocus();
}

void HSKoopGegevensPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    HSKoopViewPlaneT &p = Plane();
    if (anAdapter == p.VVW) {
        zetStandaardwaarden(true, true, true);
    } else if (anAdapter == p.Executiewaarde) {
        p.Executiewaarde->UpdateResetButton();
        zetStandaardwaarden(false, true, true);
    } else if (anAdapter == p.WOZwaarde) {
        p.WOZwaarde->UpdateResetButton();
        zetStandaardwaarden(false, false, true);
    } else if (anAdapter == p.OZB) {
        p.OZB->UpdateResetButton();
    } else if (anAdapter == p.TaxatieRapport) {
        toonTaxatie(false);
    } else if (anAdapter == p.Erfpacht) {
        toonErfpacht();
    } else if (anAdapter == p.Erfpachteinddatum) {
        controleerErfpacht();
    } else if (anAdapter == p.Verkocht) {
        toonVerkocht();
    } else if (anAdapter == p.VerkoopVoorwaarden) {
        toonVerkoopVoorwaarden();
    } else if (anAdapter == p.HypothecairOnbelast) {
        controleerOnbelast();
        toonOnbelast();
    } else if (anAdapter == p.Deel(0).box1) {
        markeerDeel1();
    } else {
        for (int d = 1; d < TfrmHSKoop::kDelen; ++d) {
            const HSKoopViewPlaneT::DeelT &deel = p.Deel(d);
            if (anAdapter == deel.oorsprBedrag || anAdapter == deel.box1 || anAdapter == deel.box3)
                markeerDeel(d);
        }
    }
}

void HSKoopGegevensPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    toonBedragen();
}

// --- validation -------------------------------------------------------------------------

bool HSKoopGegevensPageControllerT::valideerWaarden()
{
    using namespace WizardRules;
    HSKoopViewPlaneT &p = Plane();
    const std::pair<FloatControlAdapterT *, const char *> bedragen[] = {
        {p.VVW, "Marktwaarde"}, {p.Executiewaarde, "Executiewaarde"}, {p.WOZwaarde, "WOZ-waarde"}};
    for (const auto &[adapter, naam] : bedragen)
        if (!CheckFloat(*adapter, QLatin1String(naam), 0, kVeldIngevuld)
            || !CheckFloat(*adapter, QLatin1String(naam), 0, kGroterDanNul))
            return false;
    if (!CheckFloat(*p.OphogingWOZ, QStringLiteral("Ophoging WOZ"), 0, kLeegOfGroterOfGelijkNul)
        || !CheckFloat(*p.OZB, QStringLiteral("OZB"), 0, kVeldIngevuld)
        || !CheckFloat(*p.OZB, QStringLiteral("OZB"), 0, kGroterDanNul))
        return false;
    if (p.Erfpacht->GetValue()) {
        const QString canon = QStringLiteral("Erfpachtcanon per jaar");
        if (!CheckFloat(*p.Erfpachtcanon, canon, 0, kVeldIngevuld))
            return false;
        if (p.Erfpachtcanon->GetValue() < 0) {
            ShowError(Format(QStringLiteral("Het veld [%s] mag niet kleiner dan nul zijn."), canon), p.Erfpachtcanon);
            return false;
        }
    }
    return true;
}

bool HSKoopGegevensPageControllerT::valideerBouwjaar()
{
    HSKoopViewPlaneT &p = Plane();
    IntegerControlAdapterT &bouwjaar = *p.Bouwjaar;
    if (!bouwjaar.GetEnabled() || bouwjaar.IsEmpty())
        return true;
    BouwjaarMinimumT minimum = BouwjaarMinimumT::OfLeeg;
    if (bouwjaar.IsRequired())
        minimum = hdnValidatie() ? BouwjaarMinimumT::Verplicht : BouwjaarMinimumT::Geen;
    const QString melding = BouwjaarMelding(bouwjaar.GetValue(), minimum);
    if (melding.isEmpty())
        return true;
    ShowErrorText(melding);
    bouwjaar.SetFocus();
    return false;
}

bool HSKoopGegevensPageControllerT::valideerVerplicht()
{
    using namespace WizardRules;
    HSKoopViewPlaneT &p = Plane();
    const bool rapport = p.TaxatieRapport->GetValue();
    const bool verkocht = p.Verkocht->GetValue();
    const std::pair<bool, const char *> regels[] = {
        {rapport && p.Taxatiedatum->IsEmpty(), "Taxatiedatum"},
        {verkocht && p.EinddatumOntbVwd->IsEmpty(), "Einddatum ontbindende voorwaarden"},
        {verkocht && p.VerkoopakteAanwezig->IsEmpty(), "Verkoopakte aanwezig"},
        {p.VerkoopVoorwaarden->GetValue() && p.VerkoopVoorwaardeSoort->IsEmpty(), "Soort verkoop onder voorwaarden"},
        {!rapport && p.TaxatieVia->GetVisible() && p.TaxatieVia->IsEmpty(), "Taxatie aanvragen via"},
    };
    bool geldig = true;
    for (const auto &[faalt, naam] : regels)
        if (faalt) {
            ShowErrorText(Format(kVeldIngevuld, QLatin1String(naam)));
            geldig = false;
        }
    return geldig;
}

bool HSKoopGegevensPageControllerT::valideerEigendom()
{
    using namespace WizardRules;
    HSKoopViewPlaneT &p = Plane();
    const QString client = QStringLiteral("EigendomsPercentageClient");
    if (!CheckFloat(*p.PercentageClient, client, 0, kGroterOfGelijkNul)
        || !CheckFloat(*p.PercentageClient, client, 100, kMaximaal))
        return false;
    if (!fHeeftPartner)
        return true;
    const QString partner = QStringLiteral("EigendomsPercentagePartner");
    if (!CheckFloat(*p.PercentagePartner, partner, 0, kGroterOfGelijkNul)
        || !CheckFloat(*p.PercentagePartner, partner, 100, kMaximaal))
        return false;
    if (Waarde(*p.PercentageClient) + Waarde(*p.PercentagePartner) > 100) {
        ShowError(QStringLiteral("Het gezamenlijk eigendom moet natuurlijk kleiner of gelijk aan 100% zijn "),
                  p.PercentageClient);
        return false;
    }
    return true;
}

bool HSKoopGegevensPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    HSKoopViewPlaneT &p = Plane();
    bool geldig = valideerWaarden();
    if (geldig && hdnValidatie() && Waarde(*p.VVW) < Waarde(*p.Executiewaarde)) {
        ShowErrorText(QStringLiteral("De marktwaarde mag niet lager zijn dan de executiewaarde (HDN-validatie)"));
        geldig = false;
    }
    if (geldig)
        geldig = valideerBouwjaar();
    // These report every failing field, also after an earlier failure.
    geldig = valideerVerplicht() && geldig;
    if (geldig)
        geldig = valideerEigendom();
    if (!fPartnerPagina && Waarde(*p.PercentageClient) == 0) {
        ShowError(QStringLiteral("De cliënt moet voor minimaal 1% eigenaar zijn van de eigen koopwoning"),
                  p.PercentageClient);
        geldig = false;
    }
    if (fPartnerPagina && Waarde(*p.PercentagePartner) == 0) {
        ShowError(QStringLiteral("De partner moet voor minimaal 1% eigenaar zijn van de eigen koopwoning"),
                  p.PercentagePartner);
        geldig = false;
    }
    return geldig;
}
