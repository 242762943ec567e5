#include "pages/income/InkomenGegevensPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/base/Texts.h"
#include "core/platform/PrivateTempFiles.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "pages/income/InkomenKeuze.h"
#include "pages/support/MaximaalAdviesViewer.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>

namespace {

// The kinds of income the page offers.
const ValueSetT &aangebodenInkomenSoorten()
{
    static const ValueSetT soorten{0, 1, 2, 3, 5, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19, 20, 21, 26, 27};
    return soorten;
}

constexpr int kPerMaand = 1;
constexpr int kPensioen = 7;

const char *const kVolgnummer[3] = {"EERSTE", "TWEEDE", "DERDE"};

} // namespace

const QString InkomenGegevensPageControllerT::kHelpTitel =
    QStringLiteral("Informatie over inkomensbestandsdelen");

QString InkomenGegevensPageControllerT::Titel(int anIndex)
{
    return QStringLiteral(
               " Inkomsten uit dienstverband, eerdere dienstverbanden en/of werkzaamheden  - deel ")
        + QString::number(anIndex + 1);
}

QString InkomenGegevensPageControllerT::Omschrijving(int anIndex)
{
    return QStringLiteral("Hier kunt u de loon- of uitkerings gegevens van het %1 dienstverband invullen.")
        .arg(QLatin1String(kVolgnummer[anIndex]));
}

InkomenGegevensPageControllerT::InkomenGegevensPageControllerT(int anIndex, bool aDossierWizard)
    : PlanePageControllerT(Titel(anIndex), Omschrijving(anIndex)), fIndex(anIndex),
      fDossierWizard(aDossierWizard)
{
    if (anIndex < 0 || anIndex > 2)
        throw ETarvoError(QStringLiteral("Een dienstverband heeft index 0, 1 of 2."));
}

std::unique_ptr<WizardPageViewT> InkomenGegevensPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<InkomenViewPlaneT>());
}

// --- binding and transfer -------------------------------------------------------------

void InkomenGegevensPageControllerT::LaadInkomen(const InkomenKindDataT &aData)
{
    fPersoonIsClient = aData.isClient;
    SetData(*aData.inkomenGegevens, *aData.algemeneGegevens, aData.huidigeSituatie);
    if (QGroupBox *groep = Plane().Form().Controls().group(QStringLiteral("grpClient")))
        groep->setTitle(fDossierWizard && !fPersoonIsClient ? QStringLiteral("Partner") : QStringLiteral("Cliënt"));
}

void InkomenGegevensPageControllerT::BewaarInkomen(const InkomenKindDataT &aData)
{
    AnalyseInkomenDataT &inkomen = aData.inkomenGegevens->getAnalyseInkomen();
    InkomenItemDataT *partner =
        aData.dossierWizard ? nullptr : &inkomen.LoonInkomensPartner.getItems(fIndex);
    StoreData(inkomen.LoonInkomensClient.getItems(fIndex), partner);
}

void InkomenGegevensPageControllerT::SetData(AnalyseInkomenFieldT &anInkomen,
                                             AnalyseAlgemeenFieldT &anAlgemeen,
                                             HuidigeSituatieDataT *aSituatie)
{
    fInkomen = &anInkomen;
    fAlgemeen = &anAlgemeen;
    fSituatie = aSituatie;
    AnalyseInkomenDataT &inkomen = anInkomen.getAnalyseInkomen();
    inkomen.maakStandaardLoonInkomens();
    fActief[0] = inkomen.SpecInkomenClient.getInkLoon(fIndex).getValue();
    fActief[1] = !fDossierWizard && inkomen.SpecInkomenPartner.getInkLoon(fIndex).getValue()
        && anAlgemeen.heeftPartner();
    InkomenViewPlaneT &plane = Plane();
    plane.Help().OnClick = [this](ControlAdapterT *) { ToonHelp(); };
    for (int p = 0; p < 2; ++p) {
        plane.Kolom(p).verledenKnop->OnClick = [this, p](ControlAdapterT *) { OpenInkomensverleden(p); };
        plane.Kolom(p).soort->SetAllowedValues(aangebodenInkomenSoorten());
    }
    transfer(0, inkomen.LoonInkomensClient.getItems(fIndex), TransferDirectionT::FieldToControl);
    if (fActief[1])
        transfer(1, inkomen.LoonInkomensPartner.getItems(fIndex), TransferDirectionT::FieldToControl);
    UpdateControls();
}

void InkomenGegevensPageControllerT::StoreData(InkomenItemDataT &aClient, InkomenItemDataT *aPartner)
{
    TransferClient(aClient, TransferDirectionT::ControlToField);
    if (fActief[1] && aPartner)
        TransferPartner(*aPartner, TransferDirectionT::ControlToField);
    SetModified(false);
}

void InkomenGegevensPageControllerT::TransferClient(InkomenItemDataT &anItem, TransferDirectionT aRichting)
{
    transfer(0, anItem, aRichting);
}

void InkomenGegevensPageControllerT::TransferPartner(InkomenItemDataT &anItem, TransferDirectionT aRichting)
{
    transfer(1, anItem, aRichting);
}

void InkomenGegevensPageControllerT::transfer(int aPersoon, InkomenItemDataT &anItem,
                                              TransferDirectionT aRichting)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    const bool bewaren = aRichting == TransferDirectionT::ControlToField;
    // Only "Pensioen" stores a pension amount.
    if (bewaren && soort(aPersoon) != kPensioen)
        k.pensioen->SetValue(0);
    auto t = [&](SimpleDataControlAdapterT *anAdapter, DataSimpleFieldT &aField) {
        TransferAdapterValue(*anAdapter, aField, aRichting);
    };
    t(k.soort, anItem.SoortDienstverband);
    t(k.inkomen, anItem.Inkomen);
    t(k.termijn, anItem.InkomenTermijn);
    t(k.maand13, anItem.Maand13);
    t(k.maand14, anItem.Maand14);
    t(k.vakantiegeld, anItem.Vakantiegeld);
    t(k.vastEindeJaar, anItem.VastEindeJaar);
    t(k.overwerk, anItem.Overwerk);
    t(k.onregelmatig, anItem.OnregelmatigheidsToeslag);
    t(k.provisie, anItem.Provisie);
    t(k.tantieme, anItem.Tantiemes);
    t(k.bonus, anItem.Bonus);
    t(k.veb, anItem.VEBtoeslag);
    t(k.pensioen, anItem.Pensioen);
    t(k.datumInDienst, anItem.DatumInDienst);
    t(k.contractEinde, anItem.ContractEindDatum);
    t(k.eindDatum, anItem.EindDatum);
    t(k.naamWerkgever, anItem.NaamWerkgever);
    t(k.plaatsWerkgever, anItem.PLaatsWerkgever);
    t(k.uren, anItem.UrenPerWeek);
    t(k.gekeurd, anItem.GekeurdNa);
    t(k.beroep, anItem.Beroep);
    t(k.flexwerk, anItem.HOHDNFlexwerkreg);
    t(k.proeftijd, anItem.Proeftijd);
    t(k.eindProeftijd, anItem.EindDatumProeftijd);
    const bool client = aPersoon == 0;
    t(k.loonbeslag, client ? anItem.ClientLoonbeslag : anItem.PartnerLoonbeslag);
    t(k.loonbeslagBedrag, client ? anItem.ClientLoonbeslagBedrag : anItem.PartnerLoonbeslagBedrag);
    t(k.loonbeslagTot, client ? anItem.ClientLoonbeslagTot : anItem.PartnerLoonbeslagTot);
    t(k.loonbeslagNegeren, client ? anItem.ClientLoonbeslagNegeren : anItem.PartnerLoonbeslagNegeren);
    t(k.stijging, anItem.StijgingsPercentage);
    t(k.stijgingsDuur, anItem.StijgingsDuur);
    InkomensverledenT &verleden = fVerleden[size_t(aPersoon)];
    if (bewaren) {
        anItem.FlexJaarinkomenVorigJaar.setValue(verleden.vorigJaar);
        anItem.FlexJaarinkomen2Jaargeleden.setValue(verleden.tweeJaarGeleden);
        anItem.FlexJaarinkomen3Jaargeleden.setValue(verleden.drieJaarGeleden);
        // The page has no control for a state pension included in the
        // pension: the flag stays as it is, so the income step can still
        // find the employment that includes it.
        anItem.PercentageDeeltijd.setValue(0);
    } else {
        verleden = {anItem.FlexJaarinkomenVorigJaar.getValue(), anItem.FlexJaarinkomen2Jaargeleden.getValue(),
                    anItem.FlexJaarinkomen3Jaargeleden.getValue()};
    }
}

// --- the person -----------------------------------------------------------------------

const PersoonsGegevensFieldT *InkomenGegevensPageControllerT::persoon(int aPersoon) const
{
    if (!fAlgemeen)
        return nullptr;
    return aPersoon == 0 ? &fAlgemeen->getClientGegevens() : &fAlgemeen->getPartnerGegevens();
}

int InkomenGegevensPageControllerT::leeftijd(int aPersoon) const
{
    const PersoonsGegevensFieldT *p = persoon(aPersoon);
    if (!p || p->GeboorteDatum.isNull())
        return -1;
    return WholeYearsBetween(Today(), p->GeboorteDatum.getValue());
}

TDateTime InkomenGegevensPageControllerT::aowDatum(int aPersoon) const
{
    const PersoonsGegevensFieldT *p = persoon(aPersoon);
    if (!p || p->GeboorteDatum.isNull())
        return 0;
    return InstellingenObjectT::getInstance().getAOWDatum(p->GeboorteDatum.getValue());
}

int InkomenGegevensPageControllerT::aantalDienstverbanden(int aPersoon) const
{
    if (!fInkomen)
        return 0;
    const AnalyseInkomenDataT &inkomen = fInkomen->getAnalyseInkomen();
    return (aPersoon == 0 ? inkomen.SpecInkomenClient : inkomen.SpecInkomenPartner).getAantalLoonInkomens();
}

int InkomenGegevensPageControllerT::soort(int aPersoon)
{
    const SoortDienstverbandControlAdapterT &keuze = *kolom(aPersoon).soort;
    return keuze.IsEmpty() ? -1 : keuze.GetValue();
}

int InkomenGegevensPageControllerT::persoonVan(const ControlAdapterT *anAdapter)
{
    for (int p = 0; p < 2; ++p) {
        const InkomenViewPlaneT::KolomT &k = kolom(p);
        for (const ControlAdapterT *a : std::initializer_list<const ControlAdapterT *>{
                 k.soort, k.inkomen, k.termijn, k.maand13, k.maand14, k.vakantiegeld, k.vastEindeJaar,
                 k.overwerk, k.onregelmatig, k.provisie, k.tantieme, k.bonus, k.veb, k.pensioen,
                 k.datumInDienst, k.contractEinde, k.eindDatum, k.naamWerkgever, k.plaatsWerkgever,
                 k.uren, k.gekeurd, k.beroep, k.flexwerk, k.proeftijd, k.eindProeftijd, k.loonbeslag,
                 k.loonbeslagBedrag, k.loonbeslagTot, k.loonbeslagNegeren, k.stijging, k.stijgingsDuur})
            if (a == anAdapter)
                return p;
    }
    return -1;
}

// --- refreshing -------------------------------------------------------------------------

void InkomenGegevensPageControllerT::UpdateControls()
{
    InkomenViewPlaneT &plane = Plane();
    for (int p = 0; p < 2; ++p) {
        const InkomenViewPlaneT::KolomT &k = kolom(p);
        k.gekeurd->SetVisible(false);
        k.inkomen->Highlight();
        if (k.soort->IsEmpty())
            k.soort->SelectFirst();
        if (k.termijn->IsEmpty())
            k.termijn->SetValue(kPerMaand);
        for (FloatControlAdapterT *bedrag :
             {k.overwerk, k.onregelmatig, k.vastEindeJaar, k.provisie, k.tantieme, k.bonus, k.veb})
            if (bedrag->IsEmpty())
                bedrag->SetValue(0);
    }
    for (int p = 0; p < 2; ++p) {
        const InkomenViewPlaneT::KolomT &k = kolom(p);
        const bool actief = fActief[size_t(p)];
        for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
                 k.soort, k.inkomen, k.termijn, k.maand13, k.maand14, k.vakantiegeld, k.vastEindeJaar,
                 k.overwerk, k.onregelmatig, k.provisie, k.tantieme, k.bonus, k.veb, k.pensioen,
                 k.datumInDienst, k.contractEinde, k.eindDatum, k.naamWerkgever, k.plaatsWerkgever,
                 k.uren, k.gekeurd, k.beroep, k.flexwerk, k.proeftijd, k.eindProeftijd, k.loonbeslag,
                 k.loonbeslagBedrag, k.loonbeslagTot, k.loonbeslagNegeren, k.stijging, k.stijgingsDuur,
                 k.verledenKnop})
            adapter->SetEnabled(actief);
        k.groep->SetVisible(actief);
        if (!actief)
            continue;
        k.pensioen->SetEnabled(true);
        k.pensioen->Highlight();
        if (leeftijd(p) < 56) {
            k.pensioen->Unhighlight();
            if (k.pensioen->IsEmpty())
                k.pensioen->SetValue(0);
        }
        k.uren->Unhighlight();
        if (aantalDienstverbanden(p) > 1)
            k.uren->Highlight();
    }
    if (fDossierWizard)
        plane.Kolom(1).groep->SetVisible(false);
}

void InkomenGegevensPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    InkomenViewPlaneT &plane = Plane();
    plane.Form().setPageCode(plane.getPageCode() + QLatin1Char('.') + QLatin1Char(char('a' + fIndex)));
    for (int p = 0; p < 2; ++p)
        kolom(p).beroep->SetRequired(true);
    UpdateControls();
    for (int p = 0; p < 2; ++p) {
        berekenJaarinkomen(p);
        kolom(p).overwerkTermijn->SetCaption(QString());
        kolom(p).onregelmatigTermijn->SetCaption(QString());
    }
    for (int p = 0; p < 2; ++p) {
        if (p == 1 && !fActief[1])
            continue;
        const InkomenViewPlaneT::KolomT &k = kolom(p);
        const bool flex = IsKeuzeEenVan(soort(p), {13, 14, 16});
        k.inkomen->CaptionAdapter()->SetCaption(flex ? QStringLiteral("Verwacht salaris dit jaar")
                                                     : QStringLiteral("Salaris"));
        k.flexwerk->SetEnabled(flex);
        k.flexwerk->SetRequired(flex);
        k.uren->SetRequired(IsKeuzeEenVan(soort(p), {2, 3, 14, 16}) && aantalDienstverbanden(p) == 1);
        proeftijd(p);
    }
    termijn(0);
    soortRegels(0);
    berekenJaarinkomen(0);
    leeftijdLabel(0, false);
    leeftijdLabel(1, false);
    leeftijdLabel(0, true);
    leeftijdLabel(1, true);
    OpenInkomensverleden(-1);
    for (int p = 0; p < 2; ++p) {
        const InkomenViewPlaneT::KolomT &k = kolom(p);
        for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
                 k.loonbeslag, k.loonbeslagBedrag, k.loonbeslagTot, k.loonbeslagNegeren})
            adapter->SetVisible(false);
    }
    for (int p = 0; p < 2; ++p)
        if (fActief[size_t(p)]) {
            kolom(p).loonbeslag->SetVisible(true);
            loonbeslag(p);
        }
    SetModified(false);
    if (fActief[1]) {
        soortRegels(1);
        berekenJaarinkomen(1);
        termijn(1);
        SetModified(false);
    }
}

void InkomenGegevensPageControllerT::proeftijd(int aPersoon)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    if (!k.proeftijd->IsEmpty() && k.proeftijd->GetValue() == 1) {
        k.eindProeftijd->SetEnabled(true);
        k.eindProeftijd->Highlight();
    } else {
        k.eindProeftijd->Unhighlight();
        k.eindProeftijd->Clear();
        k.eindProeftijd->SetEnabled(false);
    }
}

void InkomenGegevensPageControllerT::loonbeslag(int aPersoon)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    const bool aan = k.loonbeslag->GetValue();
    k.loonbeslagBedrag->SetVisible(aan);
    k.loonbeslagTot->SetVisible(aan);
    k.loonbeslagNegeren->SetVisible(aan);
}

void InkomenGegevensPageControllerT::termijn(int aPersoon)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    const QString tekst = QStringLiteral("per ") + k.termijn->GetValueName().toLower();
    k.overwerkTermijn->SetCaption(tekst);
    k.onregelmatigTermijn->SetCaption(tekst);
}

void InkomenGegevensPageControllerT::leeftijdLabel(int aPersoon, bool aContract)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    const DateTimeControlAdapterT &datum = aContract ? *k.contractEinde : *k.eindDatum;
    CaptionControlAdapterT &label = aContract ? *k.contractLeeftijd : *k.eindLeeftijd;
    const PersoonsGegevensFieldT *p = persoon(aPersoon);
    if (datum.IsEmpty() || datum.GetValue() <= Now() || !p || p->GeboorteDatum.isNull()) {
        label.SetCaption(QStringLiteral(" "));
        return;
    }
    const QString begin = aPersoon == 1 ? QStringLiteral("(partner is dan ")
        : aContract                     ? QStringLiteral("(cliënt is dan ")
                                        : QStringLiteral("(cliënt is dan ");
    label.SetCaption(begin + QString::number(WholeYearsBetween(datum.GetValue(), p->GeboorteDatum.getValue()))
                     + QStringLiteral(" jaar)"));
}

// --- the kind rules ---------------------------------------------------------------------

void InkomenGegevensPageControllerT::soortRegels(int aPersoon)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    const bool client = aPersoon == 0;
    const int s = soort(aPersoon);
    auto captions = [&](const QString &aDienst, const QString &aNaam, const QString &aEinde) {
        k.datumInDienst->CaptionAdapter()->SetCaption(aDienst);
        k.naamWerkgever->CaptionAdapter()->SetCaption(aNaam);
        k.plaatsWerkgever->CaptionAdapter()->SetCaption(QStringLiteral("Plaats"));
        k.eindDatum->CaptionAdapter()->SetCaption(aEinde);
    };
    auto uitkering = [&] {
        captions(QStringLiteral("Startdatum uitkering"), QStringLiteral("Naam uitkeringsinstantie"),
                 QStringLiteral("Einddatum uitkering"));
    };
    auto pensioenCaptions = [&] {
        if (client)
            captions(QStringLiteral("Startdatum inkomen"), QStringLiteral("Naam instantie"),
                     QStringLiteral("Einddatum inkomen"));
        else
            captions(QStringLiteral("Startdatum uitkering"), QStringLiteral("Naam verstrekker"),
                     QStringLiteral("Einddatum uitkering"));
    };
    auto standaardNaam = [&](const QString &aNaam) {
        if (k.naamWerkgever->GetText().isEmpty())
            k.naamWerkgever->SetText(aNaam);
    };

    if (!client && s != 12 && fInkomen)
        fInkomen->getAnalyseInkomen().SpecInkomenPartner.DGA.setValue(false);

    // 1. Everything on.
    k.pensioen->SetVisible(false);
    captions(QStringLiteral("Datum in dienst"), QStringLiteral("Naam werkgever"), QStringLiteral("Inkomen meerekenen tot"));
    k.plaatsWerkgever->CaptionAdapter()->SetCaption(QStringLiteral("Plaats"));
    const std::initializer_list<ControlAdapterT *> basis{
        k.eindDatum, k.beroep, k.datumInDienst, k.naamWerkgever, k.plaatsWerkgever, k.loonbeslag,
        k.contractEinde, k.stijging, k.stijgingsDuur, k.flexwerk, k.proeftijd};
    for (ControlAdapterT *adapter : basis)
        adapter->SetEnabled(true);
    bool salaris = true;
    bool extra = true;

    // 2. Benefits run to the state-pension date (the client's only).
    if (client) {
        if (IsKeuzeEenVan(s, {5, 8, 17, 18, 19, 20, 26})) {
            k.eindDatum->Highlight();
            const TDateTime aow = aowDatum(0);
            if (k.eindDatum->IsEmpty() && aow > 0)
                k.eindDatum->SetValue(aow);
        } else {
            k.eindDatum->Unhighlight();
        }
    }
    // 3. The income history for temporary and seasonal work.
    k.gekeurd->SetVisible(false);
    verledenTonen(aPersoon, IsKeuzeEenVan(s, {13, 14, 16}));
    // 4. The contract end date.
    if (IsKeuzeEenVan(s, {1, 3, 13, 14, 16})) {
        k.contractEinde->SetEnabled(true);
        if (IsKeuzeEenVan(s, {1, 3, 13, 14})) {
            k.contractEinde->Highlight();
            k.datumInDienst->SetEnabled(true);
            k.datumInDienst->Highlight();
        }
    } else {
        k.contractEinde->Unhighlight();
        k.contractEinde->SetEnabled(false);
        k.contractEinde->Clear();
        k.contractLeeftijd->SetCaption(QStringLiteral(" "));
        k.datumInDienst->Unhighlight();
    }
    // 5 to 10. The captions and parts per kind.
    // Tested here, while the lists live: a list chosen by a condition would
    // not outlive its own statement.
    const bool isUitkering =
        client ? IsKeuzeEenVan(s, {5, 17, 18, 19}) : IsKeuzeEenVan(s, {5, 8, 17, 18, 19, 26});
    if (s == kPensioen) {
        pensioenCaptions();
        k.pensioen->SetVisible(true);
        k.pensioen->SetEnabled(true);
        k.pensioen->Highlight();
        k.pensioen->SetRequired(true);
        salaris = false;
        extra = false;
    } else if (s == 20) {
        pensioenCaptions();
        k.eindDatum->Highlight();
        extra = false;
    } else if (isUitkering) {
        uitkering();
        if (s == 19) {
            k.gekeurd->SetValue(false);
            k.gekeurd->SetVisible(false);
        } else {
            k.gekeurd->SetVisible(true);
        }
        extra = false;
    } else if (client && s == 8) {
        uitkering();
        standaardNaam(QStringLiteral("UVW"));
        extra = false;
    } else if (IsKeuzeEenVan(s, {21, 27})) {
        uitkering();
        if (s == 21)
            standaardNaam(QStringLiteral("Sociale Verzekeringsbank"));
        extra = false;
    } else if (IsKeuzeEenVan(s, {9, 10})) {
        k.beroep->Clear();
        k.beroep->Unhighlight();
        k.beroep->SetRequired(false);
        k.eindDatum->Clear();
        k.contractEinde->Clear();
        k.datumInDienst->Clear();
        for (ControlAdapterT *adapter : basis)
            adapter->SetEnabled(false);
        k.eindProeftijd->SetEnabled(false);
        salaris = false;
        extra = false;
    }
    // 11. The occupation.
    k.beroep->SetRequired(IsKeuzeEenVan(s, {0, 1, 2, 3, 12, 13, 14, 16}));
    // 12. Hours.
    const bool uren = !IsKeuzeEenVan(s, {8, 9, 10, 18, 19});
    // 13. The amounts, for an active person.
    if (fActief[size_t(aPersoon)]) {
        for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{k.inkomen, k.termijn, k.vakantiegeld})
            adapter->SetEnabled(salaris);
        if (uren) {
            k.uren->SetEnabled(true);
            k.uren->SetRequired(IsKeuzeEenVan(s, {2, 3, 14, 16}) && aantalDienstverbanden(aPersoon) == 1);
        } else {
            k.uren->SetEnabled(false);
            k.uren->Clear();
        }
        if (!salaris) {
            k.inkomen->SetValue(0);
            k.termijn->Clear();
        }
        const std::initializer_list<FloatControlAdapterT *> zeven{
            k.overwerk, k.onregelmatig, k.vastEindeJaar, k.provisie, k.tantieme, k.bonus, k.veb};
        for (ControlAdapterT *adapter : zeven)
            adapter->SetEnabled(extra);
        k.maand13->SetEnabled(extra);
        k.maand14->SetEnabled(extra);
        k.overwerkTermijn->SetEnabled(extra);
        k.onregelmatigTermijn->SetEnabled(extra);
        if (!client) {
            k.stijging->SetEnabled(extra);
            k.stijgingsDuur->SetEnabled(extra);
        }
        k.jaarinkomen->SetVisible(salaris || extra);
        if (!extra) {
            k.maand13->SetValue(false);
            k.maand14->SetValue(false);
            for (FloatControlAdapterT *bedrag : zeven)
                bedrag->SetValue(0);
        }
    }
    // 14. Employer and date in service.
    const bool werkgever = IsKeuzeEenVan(s, {0, 1, 2, 3, 5, 7, 8, 12, 13, 14, 16, 17, 18, 19, 20, 21, 26, 27});
    k.naamWerkgever->SetRequired(werkgever);
    k.plaatsWerkgever->SetRequired(werkgever);
    k.datumInDienst->SetRequired(werkgever);
    // 15. Temporary and seasonal work.
    if (IsKeuzeEenVan(s, {13, 14, 16})) {
        k.inkomen->CaptionAdapter()->SetCaption(QStringLiteral("Verwacht salaris dit jaar"));
        k.flexwerk->SetEnabled(true);
        k.flexwerk->SetRequired(true);
    } else {
        k.inkomen->CaptionAdapter()->SetCaption(QStringLiteral("Inkomen per termijn"));
        k.flexwerk->SetRequired(false);
        k.flexwerk->Clear();
        k.flexwerk->SetEnabled(false);
    }
}

void InkomenGegevensPageControllerT::verledenTonen(int aPersoon, bool aTonen)
{
    kolom(aPersoon).verleden->SetVisible(aTonen);
    kolom(aPersoon).verledenKnop->SetVisible(aTonen);
}

// --- changes ----------------------------------------------------------------------------

void InkomenGegevensPageControllerT::berekenJaarinkomen(int aPersoon)
{
    InkomenItemDataT tijdelijk;
    transfer(aPersoon, tijdelijk, TransferDirectionT::ControlToField);
    const double jaarinkomen = tijdelijk.getBrutoJaarinkomen();
    kolom(aPersoon).jaarinkomen->SetCaption(FormatBedragKaal(true, true, jaarinkomen));
    fJaarinkomen[size_t(aPersoon)] = jaarinkomen;
}

void InkomenGegevensPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    const int p = persoonVan(anAdapter);
    if (p < 0)
        return;
    const InkomenViewPlaneT::KolomT &k = kolom(p);
    if (anAdapter == k.soort) {
        soortRegels(p);
        berekenJaarinkomen(p);
    } else if (anAdapter == k.termijn) {
        termijn(p);
        berekenJaarinkomen(p);
    } else if (anAdapter == k.loonbeslag) {
        loonbeslag(p);
    } else if (anAdapter == k.proeftijd) {
        proeftijd(p);
    } else if (anAdapter == k.eindDatum) {
        leeftijdLabel(p, false);
    } else if (anAdapter == k.contractEinde) {
        leeftijdLabel(p, true);
    } else if (anAdapter == k.inkomen || anAdapter == k.maand13 || anAdapter == k.maand14
               || anAdapter == k.vastEindeJaar || anAdapter == k.overwerk || anAdapter == k.onregelmatig
               || anAdapter == k.provisie || anAdapter == k.tantieme || anAdapter == k.bonus
               || anAdapter == k.veb) {
        berekenJaarinkomen(p);
    }
}

void InkomenGegevensPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    normaliseerWerkgevers();
    for (int p = 0; p < 2; ++p)
        if (anAdapter == kolom(p).vakantiegeld)
            berekenJaarinkomen(p);
}

// The employer's name starts with a capital; its place stays as typed
// ("Zwolle", not "ZWOLLE"): the documents print it as the adviser wrote it.
void InkomenGegevensPageControllerT::normaliseerWerkgevers()
{
    for (int p = 0; p < 2; ++p) {
        const InkomenViewPlaneT::KolomT &k = kolom(p);
        const QString naam = CapitalizeFirst(k.naamWerkgever->GetText());
        if (naam != k.naamWerkgever->GetText())
            k.naamWerkgever->SetText(naam);
    }
}

// --- the income history -----------------------------------------------------------------

void InkomenGegevensPageControllerT::OpenInkomensverleden(int aPersoon)
{
    if (aPersoon == 0 || aPersoon == 1) {
        InkomensverledenT verleden = fVerleden[size_t(aPersoon)];
        if (TfrmInkomensverleden::Bewerk(verleden, Plane().Form().window())) {
            fVerleden[size_t(aPersoon)] = verleden;
            SetModified(true);
        }
    }
    samenvattingen();
}

void InkomenGegevensPageControllerT::samenvattingen()
{
    for (int p = 0; p < 2; ++p)
        kolom(p).verleden->SetCaption(fVerleden[size_t(p)].Samenvatting());
}

// --- the help page ----------------------------------------------------------------------

namespace {

struct HelpSectieT
{
    const char *anker;
    const char *index;
    const char *kop;
    std::initializer_list<const char *> regels;
};

const char *const kProvisieSlot[2] = {
    "Geef het gemiddelde van de afgelopen 3 jaar op met als maximum het bedrag in het laatste jaar.<br>",
    "NHG: mits structureel: geef het bedrag over de afgelopen 12 maanden.<p>"};

const HelpSectieT kHelp[] = {
    {"overwerk", "Overwerk", "Overwerk",
     {"Overwerk mag bij de meeste geldverstrekkers worden meegenomen als inkomen, mits structureel en "
      "gebruikelijk binnen de beroepsgroep.<br>",
      "Vuistregel, geef het gemiddelde van de afgelopen 2 jaar op met als maximum het gemiddelde overwerk in "
      "het laatste jaar.<br>",
      "NHG: geef het gemiddelde van de afgelopen 12 maanden.<p>"}},
    {"onrgl", "Onregelmatigheidstoeslag", "Onregelmatigheidstoeslag",
     {"Onregelmatigheidstoeslagen mogen bij de meeste geldverstrekkers worden meegenomen als inkomen, mits "
      "dit een permanent karakter heeft en gebruikelijk binnen de beroepsgroep.<br>",
      "Vuistregel, geef het gemiddelde van de afgelopen 2 jaar op met als maximum de gemiddelde "
      "onregelmatigheidstoeslag in het laatste jaar.<br>",
      "NHG: geef het gemiddelde van de afgelopen 12 maanden.<p>"}},
    {"vakgeld", "Vakantiegeld", "Vakantiegeld",
     {"Vakantiegeld mag altijd meegenomen worden als vast inkomen.<br>",
      "In het geval van vakantiebonnen: bereken het percentage door het bedrag van de vakantiebonnen te delen "
      "door het bruto jaarinkomen.<br>"}},
    {"uren", "Uren per week", "Uren per week",
     {"Uren per week: een werkweek van meer dan 40 uur wordt speciaal behandeld. Met name bij meerdere "
      "dienstverbanden is het belangrijk om het totaal aantal werkuren per week te weten.<p>",
      "Bij veel geldverstrekkers wordt het inkomen van de uren boven de 40 uur gezien als overwerk.<p>"}},
    {"zonder", "Inkomen zonder intentieverklaring", "Inkomen zonder intentieverklaring",
     {"Inkomen zonder intentieverklaring mag bij de sommige geldverstrekkers worden meegenomen als "
      "inkomen,<br>",
      "maar dit moet wel inkomen zijn uit een (tijdelijke) arbeidsovereenkomst.<br>",
      "Vuistregel, geef het gemiddelde van de afgelopen 3 jaar op met als maximum het inkomen in het laatste "
      "jaar.<br>",
      "NHG: dit inkomen mag meegeteld worden voor de duur van de arbeidsovereenkomst.<p>"}},
    {"provisie", "Provisie", "Provisie",
     {"Provisie mag bij de diverse geldverstrekkers worden meegenomen als inkomen, mits structureel van "
      "aard.<br>",
      kProvisieSlot[0], kProvisieSlot[1]}},
    {"tantieme", "tantieme", "Tantieme",
     {"Tantieme mag bij de sommige geldverstrekkers worden meegenomen als inkomen, mits structureel van "
      "aard.<br>",
      kProvisieSlot[0], kProvisieSlot[1]}},
    {"bonus", "Bonus", "Bonus",
     {"Onder een bonus wordt een eindejaarsuitkering bedoeld die niet contractueel vastligt.<br>",
      "Dit inkomen wordt zelden (volledig) meegenomen in de maximaaltoetsen.<br>",
      "NHG: wordt niet meegenomen<p>"}},
    {"veb", "VEB-toeslag", "VEB Toeslag",
     {"VEB toeslag mag vrijwel altijd als vast inkomen worden meegenomen.<br>",
      "NHG: geldt als vast inkomen.<p>"}},
    {"meerekenen", "Meerekenen tot...", "Meerekenen tot ...",
     {"Het opgegeven inkomen wordt in de maximaaltoets meegerekend tot en met deze datum. NA deze datum wordt "
      "het inkomen niet meer meegenomen, wat neerkomt op een inkomen van € 0,-.<br>",
      "Het niet meer meerekenen van een (hoog) inkomen kan zeer significante gevolgen hebben voor de "
      "maximaaltoets !<br>",
      "<LI>Eventueel opgegeven pensioen inkomen wordt wel weer meegerekend.;",
      "<LI>De datum geldt alleen voor de betreffende persoon. Het inkomen van de ander loopt gewoon door;",
      "<LI>Eventuele andere dienstverbanden (van de betreffende persoon) blijven wel gewoon doorlopen;<p>"}},
    {"loonbeslag", "Loonbeslag", "Loonbeslag",
     {"Loonbeslag wordt bij de lastenberekeningen van het Netto Besteedbaar Inkomen afgehaald. Als het "
      "loonbeslag ",
      "echter gebruikt wordt om 1 of meer financieringslasten te betalen die ook in de huidige situatie worden "
      "opgegeven, ",
      "bv kredieten/hypotheken, dan zou dat betekenen dat deze lasten dubbel geteld worden.<br>",
      "Zet het vinkje \"Loonbeslag negeren in NBI\" aan om dit te voorkomen.<p>"}},
};

} // namespace

QStringList InkomenGegevensPageControllerT::HelpDocument()
{
    QStringList regels;
    regels << QStringLiteral(
        "<HTML><BODY bgcolor=#E3F1FE STYLE=\"font-family: sans-serif; font-size: 10pt;\">");
    const int aantal = int(std::size(kHelp));
    for (int i = 0; i < aantal; ++i)
        regels << QStringLiteral("<LI><A HREF=\"#%1\">%2</A>%3")
                      .arg(QLatin1String(kHelp[i].anker), QString::fromUtf8(kHelp[i].index),
                           i == aantal - 1 ? QStringLiteral("<p>") : QString());
    regels << QStringLiteral("<hr>");
    for (int i = 0; i < aantal; ++i) {
        regels << QStringLiteral("<A NAME=\"%1\"><H2>%2</H2></A>")
                      .arg(QLatin1String(kHelp[i].anker), QString::fromUtf8(kHelp[i].kop));
        for (const char *regel : kHelp[i].regels)
            regels << QString::fromUtf8(regel);
        regels << (i == aantal - 1 ? QStringLiteral("</BODY></HTML>") : QStringLiteral("<hr>"));
    }
    return regels;
}

void InkomenGegevensPageControllerT::ToonHelp()
{
    // The page lives in a folder of its own that goes with the viewer, so
    // no other program can read or replace it and nothing is left behind.
    const PrivateTempFolderT map(QStringLiteral("inkomen"));
    if (!map.isValid())
        throw ETarvoError(QStringLiteral("De tijdelijke map voor de informatie kan niet worden gemaakt: ")
                          + QDir::toNativeSeparators(PrivateTempFiles::rootFolder()));
    const QString naam = QStringLiteral("inkomen.html");
    TfrmMaximaalAdvies viewer(Plane().Form().window());
    viewer.SetKnoppenZichtbaar(false);
    viewer.SetMap(map.path());
    viewer.Bestandsnaam = naam;
    viewer.setWindowTitle(kHelpTitel);
    QFile bestand(viewer.PaginaBestand(2));
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw ETarvoError(bestand.errorString());
    bestand.write(HelpDocument().join(QLatin1Char('\n')).toUtf8());
    bestand.close();
    viewer.execute();
}
