#include "pages/products/incomeprotection/AOVCardifPage.h"

#include "analysis/incomeprotection/CardifAovHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/wizard/Navigator.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr int kCardifEenmalig = 0;
constexpr int kCardifMaand = 1;
constexpr int kCardifSNS = 24;

bool cardifPageMetAO(int aVorm) { return aVorm == 0 || aVorm == 1 || aVorm == 6 || aVorm == 7; }
bool cardifPageMetWW(int aVorm) { return aVorm == 1 || aVorm == 5 || aVorm == 7; }
bool cardifPageMetNB(int aVorm) { return aVorm == 6 || aVorm == 7; }

// The captions of the results by payment.
struct CardifOpschriftenT
{
    const char *ao;
    const char *ww;
    const char *nb;
    const char *totaal;
    const char *groep;
};
constexpr CardifOpschriftenT kCardifCombinatie{"Koopsom arbeidsongeschiktheid", "Koopsom werkloosheid",
                                               "Koopsom nabestaande dekking", "Koopsom totaal", "Koopsom en premie"};
constexpr CardifOpschriftenT kCardifPremie{"Premie arbeidsongeschiktheid", "Premie werkloosheid",
                                           "Premie nabestaande dekking", "Premie totaal", "Premie"};
constexpr CardifOpschriftenT kCardifKoopsom{"Koopsom arbeidsongeschiktheid", "Koopsom werkloosheid",
                                            "Koopsom nabestaande dekking", "Koopsom totaal", "Koopsom"};

QString cardifBedrag(double aBedrag)
{
    return FormatBedragCenten(aBedrag, true);
}

// Years n offered when bit n - 1 of the handler's durations is set.
void cardifVulJaren(StringControlAdapterT &aLijst, std::uint32_t anOpties, int aVan)
{
    aLijst.ClearItems();
    for (int jaren = aVan; jaren <= 30; ++jaren)
        if (anOpties & (1u << (jaren - 1)))
            aLijst.AddItem(QString::number(jaren));
}

// The chosen years minus 1, when the list holds a value.
void cardifIndex(const StringControlAdapterT &aLijst, std::uint8_t &anIndex)
{
    bool ok = false;
    const int jaren = aLijst.GetText().toInt(&ok);
    if (ok && jaren > 0)
        anIndex = std::uint8_t(jaren - 1);
}

} // namespace

const QString AOVCardifPageControllerT::kIncorrect = QStringLiteral("Incorrecte gegevensinvoer");
const QString AOVCardif4SNSPageControllerT::kLetOp = QStringLiteral(
    "LET OP: De looptijd van de arbeidsongeschiktheids- en ww-dekking moeten aan elkaar gelijk zijn.");

AOVCardifPageControllerT::AOVCardifPageControllerT(int aPaginaModus) : fPaginaModus(aPaginaModus) {}

AOVCardifPageControllerT::~AOVCardifPageControllerT() = default;

std::shared_ptr<CardifAovHandlerT> AOVCardifPageControllerT::MaakHandler()
{
    return std::make_shared<CardifAovHandlerT>();
}

CardifAovHandlerT &AOVCardifPageControllerT::Handler()
{
    GetView();
    return *fHandler;
}

std::unique_ptr<WizardPageViewT> AOVCardifPageControllerT::CreateView()
{
    auto plane = std::make_unique<AOVCardifViewPlaneT>();
    AOVCardifViewPlaneT &p = *plane;
    p.btnBereken->OnClick = [this](ControlAdapterT *) { Bereken(); };
    fHandler = MaakHandler();
    cardifVulJaren(*p.cmbxContractduur, fHandler->ContractduurOpties, 2);
    cardifVulJaren(*p.cmbxContractduurWW, fHandler->ContractduurOpties, 5);
    cardifVulJaren(*p.cmbxContractduurEA, fHandler->ContractduurOpties, 1);
    ValueSetT dekkingen;
    for (int vorm = 0; vorm < 16; ++vorm)
        if (fHandler->DekkingOpties & (1u << vorm))
            dekkingen.include(vorm);
    p.cmbxDekking->setAllowedValues(dekkingen);
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.edtVerzekerdBedragAO, p.edtVerzekerdBedragWW, p.edtVerzekerdKapitaalEA, p.cmbxContractduur,
             p.cmbxContractduurWW, p.cmbxContractduurEA, p.cmbxEigenRisicoDuur, p.edtAfsluitProvisie,
             p.edtDoorlopendeProvisie})
        veld->Highlight();
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

bool AOVCardifPageControllerT::combinatie()
{
    AOVCardifViewPlaneT &p = Plane();
    return !p.chkbxCombinatiebetaling->IsEmpty() && p.chkbxCombinatiebetaling->GetValue();
}

bool AOVCardifPageControllerT::periodiek()
{
    AOVCardifViewPlaneT &p = Plane();
    return !p.cmbxPremieTermijn->IsEmpty() && p.cmbxPremieTermijn->GetValue() != kCardifEenmalig;
}

void AOVCardifPageControllerT::LaadAOV(const AOVPaginaDataT &aData)
{
    AOVCardifViewPlaneT &p = Plane();
    fData = aData;
    fHandler->SetVariantCO(aData.variant == 1);
    for (ControlAdapterT *keuze :
         std::initializer_list<ControlAdapterT *>{p.cmbbxAOuitkering, p.cmbbxAOkeuring, p.cmbbxVerzekerde})
        keuze->Highlight();
    p.cmbxPremieTermijn->setAllowedValues(fPaginaModus == 1 ? ValueSetT{kCardifEenmalig, kCardifMaand}
                                                            : ValueSetT{kCardifEenmalig});
    // The cover form the insurance holds stays selectable, so loading and
    // storing never loses it.
    if (aData.polis && !aData.polis->Dekking.isNull()) {
        ValueSetT dekkingen;
        for (int vorm = 0; vorm < 16; ++vorm)
            if ((fHandler->DekkingOpties & (1u << vorm)) || vorm == aData.polis->Dekking.getValue())
                dekkingen.include(vorm);
        p.cmbxDekking->setAllowedValues(dekkingen);
    }
    eigenaarGewijzigd();
    transfer(true);
    if (NavigatorT *navigator = GetNavigator(); navigator && fData.polis)
        navigator->MarkCurrent(fData.polis);
}

void AOVCardifPageControllerT::BewaarAOV()
{
    transfer(false);
    SetModified(false);
}

void AOVCardifPageControllerT::transfer(bool aLaden)
{
    if (!fData.polis)
        return;
    AOVCardifViewPlaneT &p = Plane();
    AOVDataT &polis = *fData.polis;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> paren[] = {
        {p.cmbxDekking, &polis.Dekking},
        {p.cmbbxVerzekerde, &polis.Verzekerden},
        {p.cmbxPremieTermijn, &polis.PremieTermijn},
        {p.chkbxCombinatiebetaling, &polis.CombinatieBetaling},
        {p.edtVerzekerdBedragAO, &polis.VerzekerdBedrag},
        {p.cmbxContractduur, &polis.Contractduur},
        {p.cmbxEigenRisicoDuur, &polis.EigenRisicoDuur},
        {p.cmbbxAOuitkering, &polis.UitkeringType},
        {p.cmbbxAOkeuring, &polis.KeuringType},
        {p.chkbxFiscaalAftrekken, &polis.AOaftrekken},
        {p.edtVerzekerdBedragWW, &polis.VerzekerdBedragWW},
        {p.cmbxContractduurWW, &polis.ContractduurWW},
        {p.edtVerzekerdKapitaalEA, &polis.VerzekerdKapitaalEA},
        {p.cmbxContractduurEA, &polis.ContractduurEA},
    };
    for (const auto &[adapter, veld] : paren)
        TransferAdapterValue(*adapter, *veld, richting);

    if (aLaden) {
        double afsluit = 0.0, doorlopend = 0.0;
        CardifAovHandlerT::ProvisieUitCode(polis.Provisie.getValue(), afsluit, doorlopend);
        p.edtAfsluitProvisie->SetValue(afsluit);
        p.edtDoorlopendeProvisie->SetValue(doorlopend);
        const bool perTermijn = polis.PremieTermijn.getValue() != kCardifEenmalig;
        if (polis.CombinatieBetaling.getValue()) {
            p.edtDuurKoopsom->SetValue(polis.CombinatieKoopsomDuur.getValue());
            fBedragen[3] = polis.Premie.getValue();
            fBedragen[4] = polis.PremieWW.getValue();
            fBedragen[0] = polis.Koopsom.getValue();
            fBedragen[1] = polis.KoopsomWW.getValue();
            fBedragen[2] = polis.KoopsomEA.getValue();
        } else if (perTermijn) {
            fBedragen[0] = polis.Premie.getValue();
            fBedragen[1] = polis.PremieWW.getValue();
            fBedragen[2] = polis.PremieEA.getValue();
        } else {
            fBedragen[0] = polis.Koopsom.getValue();
            fBedragen[1] = polis.KoopsomWW.getValue();
            fBedragen[2] = polis.KoopsomEA.getValue();
        }
        toonBedragen();
        return;
    }

    const int contractJaren = p.cmbxContractduur->GetText().toInt();
    polis.UitkeringsduurAO.setValue(contractJaren > 0 ? contractJaren * 12 : 240);
    polis.BestaandUitkeringduurWWClient.setValue(36);
    DataFloatFieldT *const premies[] = {&polis.Premie, &polis.PremieWW, &polis.PremieEA};
    DataFloatFieldT *const koopsommen[] = {&polis.Koopsom, &polis.KoopsomWW, &polis.KoopsomEA};
    if (combinatie()) {
        const int duur = p.edtDuurKoopsom->IsEmpty() ? 0 : p.edtDuurKoopsom->GetValue();
        polis.CombinatieKoopsomDuur.setValue(duur);
        polis.StartdatumPremiePeriode.setValue(AddMonths(duur, fData.peildatum));
        polis.Premie.setValue(fBedragen[3]);
        polis.PremieWW.setValue(fBedragen[4]);
        polis.PremieEA.setValue(0.0);
        for (int i = 0; i < 3; ++i)
            koopsommen[i]->setValue(fBedragen[i]);
    } else {
        const bool perTermijn = periodiek();
        for (int i = 0; i < 3; ++i) {
            (perTermijn ? premies : koopsommen)[i]->setValue(fBedragen[i]);
            (perTermijn ? koopsommen : premies)[i]->setValue(0.0);
        }
    }
    polis.Provisie.setValue(CardifAovHandlerT::CodeUitProvisie(p.edtAfsluitProvisie->GetValue(),
                                                               p.edtDoorlopendeProvisie->GetValue()));
    polis.UitvoerString.setValue(fProvisieTekst);
}

void AOVCardifPageControllerT::toonBedragen()
{
    AOVCardifViewPlaneT &p = Plane();
    p.lblBerekendeAO->SetCaption(cardifBedrag(fBedragen[0]));
    p.lblBerekendeWW->SetCaption(cardifBedrag(fBedragen[1]));
    p.lblBerekendeEA->SetCaption(cardifBedrag(fBedragen[2]));
    p.lblBerekendeTOT->SetCaption(cardifBedrag(fBedragen[0] + fBedragen[1] + fBedragen[2]));
    p.lblPremieNaKoopsomAO->SetCaption(cardifBedrag(fBedragen[3]));
    p.lblPremieNaKoopsomWW->SetCaption(cardifBedrag(fBedragen[4]));
    p.lblPremieNaKoopsomTOT->SetCaption(cardifBedrag(fBedragen[3] + fBedragen[4]));
}

// --- activation and changes ------------------------------------------------------------

void AOVCardifPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    AOVCardifViewPlaneT &p = Plane();
    ShowProductImage(QStringLiteral("CRDAOV"));
    p.lblInfoOnScreen->SetCaption(QString());
    p.lblInfoOnScreen->SetVisible(false);
    const QString naam = fHandler->GetProductNaam();
    p.TitleCaption->SetCaption(naam);
    p.DescriptionCaption->SetCaption(QStringLiteral("Hier kunt u de gegevens over de %1 invullen.").arg(naam));
    if (p.cmbxPremieTermijn->IsEmpty())
        p.cmbxPremieTermijn->setValue(TermijnT(fPaginaModus == 1 ? kCardifMaand : kCardifEenmalig));
    for (FloatControlAdapterT *provisie : {p.edtAfsluitProvisie, p.edtDoorlopendeProvisie}) {
        provisie->SetValue(0.0);
        provisie->SetEnabled(false);
        provisie->SetReadOnly(true);
    }
    p.grpbxPartner->SetVisible(false);
    p.grpPremiePartner->SetVisible(false);
    p.grpbxClient->SetCaption(QStringLiteral(" Gegevens "));
    if (p.cmbbxAOuitkering->IsEmpty())
        p.cmbbxAOuitkering->setValue(1);
    if (p.cmbbxAOkeuring->IsEmpty())
        p.cmbbxAOkeuring->setValue(0);
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.cmbbxVerzekerde, p.cmbxDekking, p.chkbxCombinatiebetaling, p.chkbxFiscaalAftrekken,
             p.cmbxPremieTermijn})
        Changed(veld);
    // After the owner's change has refilled the waiting periods.
    if (p.cmbxEigenRisicoDuur->GetText().isEmpty() && p.cmbxEigenRisicoDuur->GetItemCount() > 2)
        p.cmbxEigenRisicoDuur->SetItemIndex(2);
    SetModified(false);
}

void AOVCardifPageControllerT::eigenaarGewijzigd()
{
    AOVCardifViewPlaneT &p = Plane();
    const bool partner = fData.huidigeSituatie && fData.huidigeSituatie->heeftPartner();
    p.cmbbxVerzekerde->setAllowedValues(partner ? ValueSetT{0, 1} : ValueSetT{0});
    if (!partner)
        p.cmbbxVerzekerde->setValue(0);
    const bool isPartner = !p.cmbbxVerzekerde->IsEmpty() && p.cmbbxVerzekerde->GetValue() == 1;
    bool zelfstandig = false;
    if (fData.huidigeSituatie) {
        const AnalyseInkomenFieldT &inkomen = fData.huidigeSituatie->getInkomenGegevens();
        zelfstandig = (isPartner ? inkomen.getSpecInkomenPartner() : inkomen.getSpecInkomenClient())
                          .InkomenZelfstandige.getValue();
    }
    fHandler->SetBeroep(zelfstandig ? QStringLiteral("Zelfstandige") : QStringLiteral("Loondienst"));
    p.cmbxEigenRisicoDuur->ClearItems();
    if (fHandler->EigenRisicoDuren)
        for (const QString &duur : *fHandler->EigenRisicoDuren)
            p.cmbxEigenRisicoDuur->AddItem(duur);
    if (fData.polis)
        TransferAdapterValue(*p.cmbxEigenRisicoDuur, fData.polis->EigenRisicoDuur, TransferDirectionT::FieldToControl);
}

void AOVCardifPageControllerT::opschriften()
{
    AOVCardifViewPlaneT &p = Plane();
    const CardifOpschriftenT &o = combinatie() ? kCardifCombinatie : periodiek() ? kCardifPremie : kCardifKoopsom;
    p.lbllblBerekendeAO->SetCaption(QString::fromUtf8(o.ao));
    p.lbllblBerekendeWW->SetCaption(QString::fromUtf8(o.ww));
    p.lbllblBerekendeEA->SetCaption(QString::fromUtf8(o.nb));
    p.lbllblBerekendeTOT->SetCaption(QString::fromUtf8(o.totaal));
    p.grpPremie->SetCaption(QString::fromUtf8(o.groep));
}

void AOVCardifPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (fBezig)
        return;
    WizardPageControllerT::Changed(anAdapter);
    fBezig = true;
    AOVCardifViewPlaneT &p = Plane();
    if (anAdapter == p.cmbbxVerzekerde)
        eigenaarGewijzigd();
    const bool metCombinatie = combinatie();
    if (anAdapter == p.chkbxCombinatiebetaling) {
        if (metCombinatie) {
            p.edtDuurKoopsom->Highlight();
            p.cmbxPremieTermijn->setValue(TermijnT(kCardifMaand));
        } else {
            p.edtDuurKoopsom->Unhighlight();
        }
        p.cmbxPremieTermijn->SetEnabled(!metCombinatie);
        p.pnlCombinatiePremies->SetVisible(metCombinatie);
        p.edtDuurKoopsom->SetEnabled(metCombinatie);
        p.edtDuurKoopsom->SetReadOnly(!metCombinatie);
    }
    if (metCombinatie && anAdapter == p.cmbxContractduur)
        p.cmbxContractduurWW->SetText(p.cmbxContractduur->GetText());
    if (metCombinatie && anAdapter == p.cmbxContractduurWW)
        p.cmbxContractduur->SetText(p.cmbxContractduurWW->GetText());
    if (anAdapter == p.chkbxFiscaalAftrekken)
        p.lblFiscaalAftrekkenHulp->SetVisible(!p.chkbxFiscaalAftrekken->IsEmpty() &&
                                              p.chkbxFiscaalAftrekken->GetValue());
    if (anAdapter == p.cmbxDekking) {
        const int vorm = p.cmbxDekking->IsEmpty() ? -1 : p.cmbxDekking->GetValue();
        // A group's controls are hidden with it, so the checks pass them by.
        const std::pair<bool, std::vector<ControlAdapterT *>> groepen[] = {
            {cardifPageMetAO(vorm),
             {p.grpbxAO, p.edtVerzekerdBedragAO, p.cmbxContractduur, p.cmbxEigenRisicoDuur, p.cmbbxAOuitkering,
              p.cmbbxAOkeuring, p.chkbxFiscaalAftrekken}},
            {cardifPageMetWW(vorm), {p.grpbxWW, p.edtVerzekerdBedragWW, p.cmbxContractduurWW}},
            {cardifPageMetNB(vorm), {p.grpbxEA, p.edtVerzekerdKapitaalEA, p.cmbxContractduurEA}},
        };
        for (const auto &[zichtbaar, velden] : groepen)
            for (ControlAdapterT *veld : velden)
                veld->SetVisible(zichtbaar);
        p.chkbxCombinatiebetaling->SetEnabled(true);
        p.cmbxPremieTermijn->SetEnabled(!metCombinatie);
    }
    opschriften();
    fBezig = false;
}

// --- checks and calculation ------------------------------------------------------------

bool AOVCardifPageControllerT::Validate()
{
    using namespace WizardRules;
    AOVCardifViewPlaneT &p = Plane();
    const bool geldig =
        WizardPageControllerT::Validate() &&
        CheckChoice(*p.cmbxDekking, QStringLiteral("Dekking"), kVeldIngevuld) &&
        CheckChoice(*p.cmbbxVerzekerde, QStringLiteral("Verzekerde"), kVeldIngevuld) &&
        CheckFloat(*p.edtVerzekerdBedragAO, QStringLiteral("Verzekerd Bedrag AO"), 0, kGroterDanNul) &&
        CheckFloat(*p.edtVerzekerdBedragWW, QStringLiteral("Verzekerd Bedrag WW"), 0, kGroterDanNul) &&
        CheckFloat(*p.edtVerzekerdKapitaalEA, QStringLiteral("Verzekerd Bedrag NB"), 0, kGroterDanNul) &&
        CheckText(*p.cmbxContractduur, QStringLiteral("Contractduur"), kVeldIngevuld) &&
        CheckText(*p.cmbxContractduurWW, QStringLiteral("Contractduur WW"), kVeldIngevuld) &&
        CheckText(*p.cmbxContractduurEA, QStringLiteral("Contractduur NB"), kVeldIngevuld) &&
        CheckChoice(*p.cmbbxAOuitkering, QStringLiteral("Uitkering keuze"), kVeldIngevuld) &&
        CheckChoice(*p.cmbbxAOkeuring, QStringLiteral("AO beoordeling"), kVeldIngevuld) &&
        CheckFloat(*p.edtAfsluitProvisie, QStringLiteral("Afsluitprovisie"), 0, kGroterOfGelijkNul) &&
        CheckFloat(*p.edtDoorlopendeProvisie, QStringLiteral("Doorlopende provisie"), 0, kGroterOfGelijkNul) &&
        CheckText(*p.cmbxEigenRisicoDuur, QStringLiteral("Eigenrisicoduur"), kVeldIngevuld) &&
        (!combinatie() || CheckInteger(*p.edtDuurKoopsom, QStringLiteral("Duur koopsom"), 0, kGroterDanNul));
    // A refused calculation keeps the adviser here: leaving would store zero
    // amounts as if the insurance were priced.
    return geldig && berekening();
}

void AOVCardifPageControllerT::Bereken()
{
    Validate();
}

bool AOVCardifPageControllerT::berekening()
{
    AOVCardifViewPlaneT &p = Plane();
    CardifAovHandlerT &h = *fHandler;
    h.Dekking = std::uint8_t(p.cmbxDekking->IsEmpty() ? 0 : p.cmbxDekking->GetValue());
    h.VerzekerdBedragAO = p.edtVerzekerdBedragAO->GetValue() * 12.0;
    h.VerzekerdBedragWW = p.edtVerzekerdBedragWW->GetValue() * 12.0;
    h.VerzekerdKapitaalDerde = p.edtVerzekerdKapitaalEA->GetValue();
    h.PeriodiekeBetaling = fPaginaModus == 1;
    h.EigenRisicoDuur = p.cmbxEigenRisicoDuur->GetText().toInt();
    h.KeuringType = std::uint8_t(p.cmbbxAOkeuring->IsEmpty() ? 0 : p.cmbbxAOkeuring->GetValue());
    h.UitkeringType = std::uint8_t(p.cmbbxAOuitkering->IsEmpty() ? 0 : p.cmbbxAOuitkering->GetValue());
    h.PremieTermijn = std::uint8_t(p.cmbxPremieTermijn->IsEmpty() ? 0 : p.cmbxPremieTermijn->GetValue());
    h.Ingangsdatum = fData.peildatum;
    if (fData.huidigeSituatie) {
        AnalyseAlgemeenFieldT &algemeen = fData.huidigeSituatie->getAlgemeneGegevens();
        const bool partner = !p.cmbbxVerzekerde->IsEmpty() && p.cmbbxVerzekerde->GetValue() == 1;
        const PersoonsGegevensFieldT &verzekerde = partner ? algemeen.getPartnerGegevens() : algemeen.getClientGegevens();
        h.Geslacht = std::uint8_t(verzekerde.Geslacht.getValue());
        h.SetGeboortedatum(verzekerde.GeboorteDatum.getValue());
        h.Roker = verzekerde.Roker.getValue();
        h.GeslachtPartner = std::uint8_t(algemeen.getPartnerGegevens().Geslacht.getValue());
        h.SetGeboortedatumPartner(algemeen.getPartnerGegevens().GeboorteDatum.getValue());
    }
    h.CombinatieBetaling = combinatie();
    h.CombinatieKoopsomDuur = h.CombinatieBetaling && !p.edtDuurKoopsom->IsEmpty() ? p.edtDuurKoopsom->GetValue() : 0;
    h.AfsluitProvisie = p.edtAfsluitProvisie->GetValue();
    h.DoorlopendeProvisie = p.edtDoorlopendeProvisie->GetEnabled() ? p.edtDoorlopendeProvisie->GetValue() : 0.0;
    cardifIndex(*p.cmbxContractduur, h.ContractduurIndex);
    cardifIndex(*p.cmbxContractduurWW, h.ContractduurIndexWW);
    cardifIndex(*p.cmbxContractduurEA, h.ContractduurIndexDerde);

    double b[6] = {};
    QString fout;
    if (h.CombinatieBetaling) {
        h.BerekenKoopsomEnPremie(b[0], b[1], b[2], b[3], b[4], b[5], fout);
    } else if (periodiek()) {
        h.BerekenPremie(b[0], b[1], b[2], fout);
    } else {
        h.BerekenKoopsom(b[0], b[1], b[2], fout);
    }
    fProvisieTekst = h.ProvisieTekst;
    if (!fout.isEmpty()) {
        ShowErrorText(fout);
        for (double &bedrag : fBedragen)
            bedrag = 0.0;
        for (CaptionControlAdapterT *label : {p.lblBerekendeAO, p.lblBerekendeWW, p.lblBerekendeEA,
                                              p.lblPremieNaKoopsomAO, p.lblPremieNaKoopsomWW})
            label->SetCaption(QString());
        p.lblBerekendeTOT->SetCaption(kIncorrect);
        p.lblPremieNaKoopsomTOT->SetCaption(kIncorrect);
        return false;
    }
    for (int i = 0; i < 5; ++i)
        fBedragen[i] = b[i];
    toonBedragen();
    return true;
}

// --- SNS ---------------------------------------------------------------------------

AOVCardif4SNSPageControllerT::AOVCardif4SNSPageControllerT(int aPaginaModus)
    : AOVCardifPageControllerT(aPaginaModus)
{
}

std::shared_ptr<CardifAovHandlerT> AOVCardif4SNSPageControllerT::MaakHandler()
{
    return std::make_shared<Cardif4SNSAovHandlerT>();
}

void AOVCardif4SNSPageControllerT::Activate()
{
    AOVCardifPageControllerT::Activate();
    ShowProductImage(QStringLiteral("AOVSNS"));
    beperkingen();
    SetModified(false);
}

void AOVCardif4SNSPageControllerT::beperkingen()
{
    AOVCardifViewPlaneT &p = Plane();
    p.lblInfoOnScreen->SetCaption(kLetOp);
    p.lblInfoOnScreen->SetVisible(true);
    p.cmbbxAOuitkering->setValue(0);
    p.cmbbxAOkeuring->setValue(2);
    p.cmbxPremieTermijn->setAllowedValues(ValueSetT{kCardifMaand});
    p.cmbxPremieTermijn->setValue(TermijnT(kCardifMaand));
    for (ControlAdapterT *vast : std::initializer_list<ControlAdapterT *>{
             p.cmbbxAOuitkering, p.cmbbxAOkeuring, p.cmbxPremieTermijn, p.edtAfsluitProvisie,
             p.edtDoorlopendeProvisie, p.chkbxCombinatiebetaling}) {
        vast->SetEnabled(false);
        vast->SetReadOnly(true);
    }
    p.edtAfsluitProvisie->SetValue(0.0);
    p.edtDoorlopendeProvisie->SetValue(0.0);
    p.chkbxCombinatiebetaling->SetValue(false);
    p.edtDuurKoopsom->SetValue(0);
    p.pnlCombinatiePremies->SetVisible(false);
}

void AOVCardif4SNSPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (fSnsBezig)
        return;
    AOVCardifPageControllerT::Changed(anAdapter);
    fSnsBezig = true;
    beperkingen();
    AOVCardifViewPlaneT &p = Plane();
    StringControlAdapterT *const duren[] = {p.cmbxContractduur, p.cmbxContractduurWW, p.cmbxContractduurEA};
    for (StringControlAdapterT *bron : duren)
        if (anAdapter == bron)
            for (StringControlAdapterT *doel : duren)
                if (doel != bron)
                    doel->SetText(bron->GetText());
    fSnsBezig = false;
}
