#include "pages/provisions/BestaandeBeleggingsRekeningPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelDossier.h"
#include "pages/provisions/PolisKeuzes.h"
#include "pages/support/StortingMutaties.h"
#include "ui/adapters/AdapterValueTransfer.h"

namespace {

// The day box 1 own-home investment rights began.
TDateTime begin2008()
{
    return MakeDate(1, 1, 2008);
}

void vulLijst(StringControlAdapterT &aLijst, const QStringList &someTeksten)
{
    aLijst.ClearItems();
    for (const QString &tekst : someTeksten)
        aLijst.AddItem(tekst);
    aLijst.ItemsChanged();
}

} // namespace

const QString BestaandeBeleggingsRekeningPageControllerT::kTitel =
    QStringLiteral("Voer hier de bestaande beleggingsrekening in");
const QString BestaandeBeleggingsRekeningPageControllerT::kING = QStringLiteral("ING Bank");
const QString BestaandeBeleggingsRekeningPageControllerT::kSomFondsen =
    QStringLiteral("De som van de fondspercentages is ongelijk aan 100.");
const QString BestaandeBeleggingsRekeningPageControllerT::kBEWVoor2008 = QStringLiteral(
    "De Wetswijziging die banksparen mogelijk maakt, is op 1 januari 2008 ingegaan.\rEen BEW "
    "(Beleggingsrecht Eigen Woning) kan dus niet vóór 1 januari 2008 zijn ingegaan.\rZet fiscale "
    "behandeling op \"Box 3\".");

const QStringList &BestaandeBeleggingsRekeningPageControllerT::INGProducten()
{
    static const QStringList theProducten = {
        QStringLiteral("IN005 Fondsenmix Hypotheek"), QStringLiteral("IN007 Beleggershypotheek"),
        QStringLiteral("IN012 Fondsenmix Hypotheek (Extra lenen)"),
        QStringLiteral("IN013 Beleggershypotheek (Extra lenen)")};
    return theProducten;
}

const QStringList &BestaandeBeleggingsRekeningPageControllerT::INGBeleggersFondsen()
{
    static const QStringList theFondsen = {QStringLiteral("IN001 ING Dynamic Mix Fund III"),
                                           QStringLiteral("IN002 ING Dynamic Mix Fund IV"),
                                           QStringLiteral("IN003 ING Dynamic Mix Fund V")};
    return theFondsen;
}

const QStringList &BestaandeBeleggingsRekeningPageControllerT::INGFondsenmixFondsen()
{
    static const QStringList theFondsen = {
        QStringLiteral("IN004 Pakket Vastgoed Neutraal"),    QStringLiteral("IN005 Pakket Vastgoed Offensief"),
        QStringLiteral("IN006 Pakket Vastgoed Zeer offensief"), QStringLiteral("IN007 Pakket Duurzaam Neutraal"),
        QStringLiteral("IN008 Pakket Duurzaam Offensief"),   QStringLiteral("IN009 Pakket Duurzaam Zeer offensief"),
        QStringLiteral("IN010 Pakket Dividend Neutraal"),    QStringLiteral("IN011 Pakket Dividend Offensief"),
        QStringLiteral("IN012 Pakket Dividend Zeer offensief")};
    return theFondsen;
}

QString BestaandeBeleggingsRekeningPageControllerT::FondsNaamMelding(int aRij)
{
    return QStringLiteral("Het veld Fondsnaam %1, dient ingevuld te worden of maak het bijbehorende "
                          "percentageveld leeg.")
        .arg(aRij);
}

BestaandeBeleggingsRekeningPageControllerT::BestaandeBeleggingsRekeningPageControllerT(int anIndex)
    : BestaandePolisBasePageT(BestaandePolisSoortT::Beleggingsrekening, anIndex)
{
}

BestaandeBeleggingsRekeningPageControllerT::~BestaandeBeleggingsRekeningPageControllerT() = default;

std::unique_ptr<WizardPageViewT> BestaandeBeleggingsRekeningPageControllerT::CreateView()
{
    auto plane = std::make_unique<BestaandeBeleggingsRekeningViewPlaneT>();
    VulMaatschappijen(*plane->maatschappij);
    plane->termijn->setAllowedValues(PremieTermijnen());
    plane->fiscaal->setAllowedValues(ValueSetT{polis_keuze::kBox1, polis_keuze::kBox3});
    vulLijst(*plane->ingProduct, INGProducten());
    vulLijst(*plane->ingBeleggersFonds, INGBeleggersFondsen());
    vulLijst(*plane->ingFondsenmixFonds, INGFondsenmixFondsen());
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void BestaandeBeleggingsRekeningPageControllerT::SetProcesData(const BestaandePolisDataT &aData)
{
    SetData(aData.huidigeSituatie, aData.voorzieningen, aData.heeftPartner,
            aData.tweedeHypotheekOfVerhogen);
}

void BestaandeBeleggingsRekeningPageControllerT::SetData(
    HuidigeSituatieDataT *aHuidigeSituatie, AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
    bool aHeeftPartner, bool aTweedeHypotheekOfVerhogen)
{
    fData = {aHuidigeSituatie, aVoorzieningen, aHeeftPartner, aTweedeHypotheekOfVerhogen};
    fRekening = aVoorzieningen ? &aVoorzieningen->getAnalyseBestaandeVoorzieningen()
                                      .BestaandeBeleggingsRekeningen.getItems(Index())
                               : nullptr;
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    if (aHuidigeSituatie)
        fVerpand.Vul(*p.verpand, *aHuidigeSituatie);
    p.fondsen->SetVisible(true);
    TransferData(true);
    BeperkEigenaar(*p.eigenaar, aHeeftPartner, ValueSetT{polis_keuze::kClient, polis_keuze::kPartner, polis_keuze::kBeiden}, true);
}

bool BestaandeBeleggingsRekeningPageControllerT::isING()
{
    return Plane().maatschappij->GetText() ==
           kING;
}

bool BestaandeBeleggingsRekeningPageControllerT::beleggersFamilie()
{
    const QString product =
        Plane().ingProduct->GetText();
    return product == INGProducten().at(1) || product == INGProducten().at(3);
}

bool BestaandeBeleggingsRekeningPageControllerT::fondsenmixFamilie()
{
    const QString product =
        Plane().ingProduct->GetText();
    return product == INGProducten().at(0) || product == INGProducten().at(2);
}

void BestaandeBeleggingsRekeningPageControllerT::TransferData(bool aLaden)
{
    if (!fRekening)
        return;
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    BeleggingsrekeningDataT &r = *fRekening;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    auto zet = [richting](SimpleDataControlAdapterT *anAdapter, DataSimpleFieldT &aVeld) {
        TransferAdapterValue(*anAdapter, aVeld, richting);
    };

    Verplicht(p.eigenaar);
    zet(p.eigenaar, r.Eigenaar);
    zet(p.einddoel, r.Einddoel);
    zet(p.maatschappij, r.VrijeMaatschappijNaam);
    zet(p.afkoopwaarde, r.BestaandePolisWaarde);
    zet(p.fiscaal, r.FiscaleBehandeling);
    zet(p.laagste, r.BestaandePolisMinIngelegdeJaarpremie);
    zet(p.hoogste, r.BestaandePolisMaxIngelegdeJaarpremie);
    zet(p.jaaroverzicht, r.BestaandePolisOvergenomenvanJaaroverzicht);
    zet(p.ingangsdatum, r.BestaandePolisDatum);
    if (aLaden) {
        fVerpand.Laad(*p.verpand, r.BestaandePolisVerpandAanLeningdeel.getValue());
    } else {
        r.IngangsDatum.assign(r.BestaandePolisDatum);
        r.isBEW.setValue(!r.FiscaleBehandeling.isNull() && r.FiscaleBehandeling.getValue() == polis_keuze::kBox1);
        fVerpand.Bewaar(*p.verpand, r.BestaandePolisNietVerpand, r.BestaandePolisVerpandAanLeningdeel);
    }

    zet(p.geschatDoelkapitaal, r.BestaandePolisGeschatDoelvermogen);
    zet(p.rekeningnummer, r.BestaandRekeningNummer);
    zet(p.bruto, r.BestaandBrutoRendement);
    zet(p.netto, r.BestaandNettoRendement);
    zet(p.looptijd, r.Looptijd);
    zet(p.looptijdMnd, r.LooptijdInMnd);
    r.BestaandOrigineleLooptijd.assign(r.Looptijd);
    r.BestaandOrigineleLooptijdInMnd.assign(r.LooptijdInMnd);

    if (!isING()) {
        DataStringFieldT *namen[] = {&r.BestaandeRekeningFondsNaam1, &r.BestaandeRekeningFondsNaam2,
                                     &r.BestaandeRekeningFondsNaam3, &r.BestaandeRekeningFondsNaam4};
        DataIntegerFieldT *percentages[] = {&r.BestaandeRekeningFondsPerc1, &r.BestaandeRekeningFondsPerc2,
                                            &r.BestaandeRekeningFondsPerc3, &r.BestaandeRekeningFondsPerc4};
        for (size_t k = 0; k < 4; ++k)
            zet(p.fondsNaam[k], *namen[k]);
        for (size_t k = 0; k < 4; ++k)
            zet(p.fondsPerc[k], *percentages[k]);
        zet(p.productnaam, r.VrijeProductNaam);
    } else {
        zet(p.ingProduct, r.VrijeProductNaam);
        if (beleggersFamilie())
            zet(p.ingBeleggersFonds, r.BestaandeRekeningFondsNaam1);
        else if (fondsenmixFamilie())
            zet(p.ingFondsenmixFonds, r.BestaandeRekeningFondsNaam1);
        zet(p.fondsPerc[0], r.BestaandeRekeningFondsPerc1);
    }

    StortingControlsT stortingen;
    stortingen.periodiekeStorting = p.premie;
    stortingen.stortingTermijn = p.termijn;
    checkMutaties(r, aLaden, stortingen);
}

PolisFondsRijenT BestaandeBeleggingsRekeningPageControllerT::fondsRijen()
{
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    return {p.fondsNaam, p.fondsPerc};
}

// --- activation -----------------------------------------------------------------------------

void BestaandeBeleggingsRekeningPageControllerT::toonINGofVrij()
{
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    if (!isING()) {
        Verplicht(p.ingProduct, false);
        p.ingProduct->SetVisible(false);
        p.productnaam->SetVisible(true);
        Verplicht(p.productnaam);
        p.fondsen->SetVisible(true);
        return;
    }
    Verplicht(p.productnaam, false);
    p.productnaam->SetVisible(false);
    p.ingProduct->SetVisible(true);
    Verplicht(p.ingProduct);
    p.fondsen->SetVisible(false);
    if (beleggersFamilie()) {
        p.ingBeleggersGroep->SetVisible(true);
        Verplicht(p.ingBeleggersFonds);
        p.ingFondsenmixGroep->SetVisible(false);
        Verplicht(p.ingFondsenmixFonds, false);
    } else if (fondsenmixFamilie()) {
        Verplicht(p.ingBeleggersFonds, false);
        p.ingBeleggersGroep->SetVisible(false);
        p.ingFondsenmixGroep->SetVisible(true);
        Verplicht(p.ingFondsenmixFonds);
    }
}

void BestaandeBeleggingsRekeningPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    p.fiscaal->setAllowedValues(ValueSetT{polis_keuze::kBox1, polis_keuze::kBox3});
    Verplicht({p.eigenaar, p.einddoel, p.maatschappij, p.productnaam, p.afkoopwaarde, p.fiscaal,
               p.premie, p.termijn, p.ingangsdatum, p.geschatDoelkapitaal, p.rekeningnummer,
               p.looptijd});
    p.looptijdMnd->SetVisible(true);
    p.ingBeleggersGroep->SetVisible(false);
    p.ingFondsenmixGroep->SetVisible(false);
    toonINGofVrij();
    fondsRijen().Open();
    // The owner and the start date have no rule beyond the fiscal regime's.
    ingangsdatum();
    termijn();
    // A stored box-1 account asks for its premiums from the start.
    fiscaal();
    SetModified(false);
}

// --- changes --------------------------------------------------------------------------------

void BestaandeBeleggingsRekeningPageControllerT::ingangsdatum()
{
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    const bool vrij = Gevuld(*p.ingangsdatum) && p.ingangsdatum->GetValue() >= begin2008();
    if (!vrij)
        p.fiscaal->SetValue(polis_keuze::kBox3);
    p.fiscaal->SetEnabled(vrij);
}

void BestaandeBeleggingsRekeningPageControllerT::maatschappij()
{
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    if (isING()) {
        Verplicht(p.productnaam, false);
        p.productnaam->SetVisible(false);
        p.ingProduct->SetVisible(true);
        Verplicht(p.ingProduct);
        if (p.fondsen->GetVisible())
            p.fondsen->SetVisible(false);
        p.fondsKeuze->SetVisible(false);
        return;
    }
    // Away from ING: the ING product and fund no longer apply. A change
    // of another company's name keeps what was typed.
    const bool wasING = p.ingProduct->GetVisible();
    Verplicht(p.ingProduct, false);
    p.ingProduct->SetVisible(false);
    p.productnaam->SetVisible(true);
    if (wasING)
        p.productnaam->SetText(QString());
    Verplicht(p.productnaam);
    p.fondsKeuze->SetVisible(true);
    if (!p.fondsen->GetVisible()) {
        p.fondsen->SetVisible(true);
        p.fondsPerc[0]->Clear();
    }
    for (ContainerControlAdapterT *groep : {p.ingBeleggersGroep, p.ingFondsenmixGroep})
        if (groep->GetVisible()) {
            p.fondsNaam[0]->SetText(QString());
            groep->SetVisible(false);
        }
}

void BestaandeBeleggingsRekeningPageControllerT::ingProduct()
{
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    p.fondsen->SetVisible(false);
    if (beleggersFamilie()) {
        p.fondsKeuze->SetVisible(true);
        p.ingBeleggersGroep->SetVisible(true);
        Verplicht(p.ingBeleggersFonds);
        p.ingFondsenmixGroep->SetVisible(false);
        Verplicht(p.ingFondsenmixFonds, false);
        p.productnaam->SetText(p.ingProduct->GetText());
    } else if (fondsenmixFamilie()) {
        p.fondsKeuze->SetVisible(true);
        Verplicht(p.ingBeleggersFonds, false);
        p.ingBeleggersGroep->SetVisible(false);
        p.ingFondsenmixGroep->SetVisible(true);
        Verplicht(p.ingFondsenmixFonds);
        p.productnaam->SetText(p.ingProduct->GetText());
    }
}

void BestaandeBeleggingsRekeningPageControllerT::ingFonds(const StringControlAdapterT &aLijst)
{
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    p.fondsNaam[0]->SetText(aLijst.GetText());
    p.fondsPerc[0]->SetValue(100);
}

void BestaandeBeleggingsRekeningPageControllerT::fiscaal()
{
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    const bool box1 = Keuze(*p.fiscaal) == polis_keuze::kBox1;
    Verplicht(p.laagste, box1);
    Verplicht(p.hoogste, box1);
}

void BestaandeBeleggingsRekeningPageControllerT::termijn()
{
    PasPremieAanTermijn(*Plane().termijn, *Plane().premie);
}

void BestaandeBeleggingsRekeningPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    ingangsdatum();
    if (anAdapter == p.maatschappij)
        maatschappij();
    else if (anAdapter == p.ingProduct)
        ingProduct();
    else if (anAdapter == p.ingBeleggersFonds || anAdapter == p.ingFondsenmixFonds)
        ingFonds(*static_cast<StringControlAdapterT *>(anAdapter));
    else if (anAdapter == p.fiscaal)
        fiscaal();
    else if (anAdapter == p.termijn)
        termijn();
    for (int k = 0; k < 4; ++k) {
        if (anAdapter == p.fondsNaam[size_t(k)])
            fondsRijen().NaamGewijzigd(k);
        else if (anAdapter == p.fondsPerc[size_t(k)])
            fondsRijen().PercentageGewijzigd(k);
    }
}

// --- validation -----------------------------------------------------------------------------

bool BestaandeBeleggingsRekeningPageControllerT::Validate()
{
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    bool geldig = WizardPageControllerT::Validate();
    geldig = CheckIngang(geldig, *p.ingangsdatum, Waarde(*p.looptijd), Waarde(*p.looptijdMnd));
    if (geldig && !CheckVerplichteVelden())
        return false;
    if (geldig && p.fondsen->GetVisible() && !CheckFondsen(fondsRijen(), FondsNaamMelding, kSomFondsen))
        return false;
    if (geldig && Keuze(*p.fiscaal) == polis_keuze::kBox1 && Gevuld(*p.ingangsdatum) &&
        p.ingangsdatum->GetValue() < begin2008()) {
        ShowError(kBEWVoor2008, p.ingangsdatum);
        geldig = false;
    }
    if (!geldig)
        return false;
    if (Waarde(*p.looptijdMnd) > 11) {
        ShowError(kLooptijdMaanden, p.looptijdMnd);
        return false;
    }
    return true;
}
