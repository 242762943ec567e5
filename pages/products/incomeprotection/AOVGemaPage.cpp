#include "pages/products/incomeprotection/AOVGemaPage.h"

#include "analysis/incomeprotection/AOVHandler.h"
#include "analysis/incomeprotection/AOVKoopsomController.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/wizard/Navigator.h"

#include <algorithm>

namespace {

constexpr int kGemaJHP = 20;
constexpr int kGemaNia = 3;
constexpr int kGemaEenmalig = 0;
constexpr int kGemaMaand = 1;
constexpr int kGemaBeiden = 2;

// The products whose handler belongs to the Nia family (the extra discount
// counts only for them).
bool gemaNiaFamilie(int aProduct)
{
    return aProduct == 3 || aProduct == 4 || aProduct == 5 || aProduct == 7;
}

// The captions of the results by payment: single premium or monthly.
struct GemaOpschriftenT
{
    const char *ao;
    const char *ww;
    const char *totaal;
    const char *groep;
};
constexpr GemaOpschriftenT kGemaKoopsom{"Koopsom arbeidsongeschiktheid", "Koopsom werkloosheid", "Koopsom totaal",
                                        "Koopsom"};
constexpr GemaOpschriftenT kGemaMaandpremie{"Maandpremie arbeidsongeschiktheid", "Maandpremie werkloosheid",
                                            "Maandpremie totaal", "Maandpremie"};

QString gemaBedrag(double aBedrag)
{
    return FormatBedragCenten(aBedrag, true);
}

} // namespace

const QString AOVGemaPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de gegevens over het AOV product invullen.");
const QString AOVGemaPageControllerT::kIncorrect = QStringLiteral("Incorrecte gegevensinvoer");

AOVGemaPageControllerT::AOVGemaPageControllerT(int aPaginaModus, int aProduct)
    : fPaginaModus(aPaginaModus), fProduct(aProduct)
{
}

AOVGemaPageControllerT::~AOVGemaPageControllerT() = default;

QString AOVGemaPageControllerT::ProductPlaatje(int aProduct)
{
    switch (aProduct) {
    case 9:
        return QStringLiteral("AOVSNS");
    case 19:
        return QStringLiteral("AOVING");
    case kGemaJHP:
        return QStringLiteral("AOVJHP");
    default:
        return {};
    }
}

AOVHandlerT &AOVGemaPageControllerT::Handler()
{
    GetView();
    return *fHandler;
}

std::unique_ptr<WizardPageViewT> AOVGemaPageControllerT::CreateView()
{
    auto plane = std::make_unique<AOVGemaViewPlaneT>();
    AOVGemaViewPlaneT &p = *plane;
    p.btnBereken->OnClick = [this](ControlAdapterT *) { Bereken(); };
    fHandler = AOVKoopsomControllerT().maakHandler(fProduct);
    if (!fHandler)
        throw ETarvoError(QStringLiteral("Onbekend Woon-AOV product !. Index = %1").arg(fProduct));
    p.cmbxContractDuur->ClearItems();
    fAantalContractduren = 0;
    for (int jaren = 1; jaren <= 30; ++jaren)
        if (fHandler->ContractduurOpties & (1u << (jaren - 1))) {
            p.cmbxContractDuur->AddItem(QString::number(jaren));
            ++fAantalContractduren;
        }
    ValueSetT dekkingen;
    for (int vorm = 0; vorm < 16; ++vorm)
        if (fHandler->DekkingOpties & (1u << vorm))
            dekkingen.include(vorm);
    p.cmbxDekking->setAllowedValues(dekkingen);
    for (ControlAdapterT *veld :
         std::initializer_list<ControlAdapterT *>{p.edtVerzekerdBedrag, p.cmbxEigenRisicoDuur, p.cmbxContractDuur})
        veld->Highlight();
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void AOVGemaPageControllerT::LaadAOV(const AOVPaginaDataT &aData)
{
    AOVGemaViewPlaneT &p = Plane();
    fData = aData;
    AOVHandlerT &handler = *fHandler;
    handler.Ingangsdatum = aData.peildatum;
    const bool partner = aData.huidigeSituatie && aData.huidigeSituatie->heeftPartner();
    if (aData.huidigeSituatie) {
        AnalyseAlgemeenFieldT &algemeen = aData.huidigeSituatie->getAlgemeneGegevens();
        handler.Geslacht = std::uint8_t(algemeen.getClientGegevens().Geslacht.getValue());
        handler.SetGeboortedatum(algemeen.getClientGegevens().GeboorteDatum.getValue());
        handler.GeslachtPartner = std::uint8_t(algemeen.getPartnerGegevens().Geslacht.getValue());
        handler.SetGeboortedatumPartner(partner ? algemeen.getPartnerGegevens().GeboorteDatum.getValue() : 0.0);
    }
    p.cmbxPremieTermijn->setAllowedValues(fPaginaModus == 1 ? ValueSetT{kGemaEenmalig, kGemaMaand}
                                                            : ValueSetT{kGemaEenmalig});
    p.cmbxEigenRisicoDuur->ClearItems();
    if (handler.EigenRisicoDuren)
        for (const QString &duur : *handler.EigenRisicoDuren)
            p.cmbxEigenRisicoDuur->AddItem(duur);
    p.cmbbxVerzekerde->setAllowedValues(partner ? ValueSetT{0, 1, kGemaBeiden} : ValueSetT{0});
    if (!partner)
        p.cmbbxVerzekerde->setValue(0);
    transfer(true);
    if (NavigatorT *navigator = GetNavigator(); navigator && fData.polis)
        navigator->MarkCurrent(fData.polis);
}

void AOVGemaPageControllerT::BewaarAOV()
{
    transfer(false);
    SetModified(false);
}

bool AOVGemaPageControllerT::periodiek()
{
    AOVGemaViewPlaneT &p = Plane();
    return !p.cmbxPremieTermijn->IsEmpty() && p.cmbxPremieTermijn->GetValue() != kGemaEenmalig;
}

void AOVGemaPageControllerT::transfer(bool aLaden)
{
    if (!fData.polis)
        return;
    AOVGemaViewPlaneT &p = Plane();
    AOVDataT &polis = *fData.polis;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> paren[] = {
        {p.cmbxDekking, &polis.Dekking},
        {p.edtVerzekerdBedrag, &polis.VerzekerdBedrag},
        {p.cmbxEigenRisicoDuur, &polis.EigenRisicoDuur},
        {p.cmbxContractDuur, &polis.Contractduur},
        {p.cmbxVerdeelSleutel, &polis.VerdeelSleutel},
        {p.chkbxExtraKorting, &polis.ExtraProvisie},
        {p.chkbxVerlengdeUitkeringsduur, &polis.VerlengdeUitkering},
        {p.chkbxExtraPassendeArbeid, &polis.ExtraPassendeArbeid},
        {p.cmbbxVerzekerde, &polis.Verzekerden},
        {p.chkbxFiscaalAftrekken, &polis.AOaftrekken},
        {p.cmbxPremieTermijn, &polis.PremieTermijn},
    };
    for (const auto &[adapter, veld] : paren)
        TransferAdapterValue(*adapter, *veld, richting);

    const bool perTermijn = polis.PremieTermijn.getValue() != kGemaEenmalig;
    if (aLaden) {
        fAO = perTermijn ? polis.Premie.getValue() : RoundHalfEven(polis.Koopsom.getValue());
        fWW = perTermijn ? polis.PremieWW.getValue() : RoundHalfEven(polis.KoopsomWW.getValue());
        toonBedragen();
    } else {
        polis.CombinatieBetaling.setValue(false);
        polis.VerzekerdBedragWW.setValue(0.0);
        polis.ContractduurWW.setValue(0);
        polis.VerzekerdKapitaalEA.setValue(0.0);
        polis.ContractduurEA.setValue(0);
        polis.UitkeringsduurAO.setValue(
            fProduct == kGemaJHP && !perTermijn && polis.Contractduur.getValue() == 5 ? 48 : 60);
        const int dekking = polis.Dekking.getValue();
        if (!polis.Dekking.isNull() && (dekking == 1 || dekking == 5)) {
            polis.VerzekerdBedragWW.setValue(polis.VerzekerdBedrag.getValue());
            polis.ContractduurWW.setValue(polis.Contractduur.getValue());
            polis.BestaandUitkeringduurWWClient.setValue(fProduct == kGemaJHP ? 18 : 12);
        }
        // The amounts of the chosen payment; the others are 0.
        DataFloatFieldT *const perTermijnVelden[] = {&polis.Premie, &polis.PremieWW, &polis.PremieNB};
        DataFloatFieldT *const koopsomVelden[] = {&polis.Koopsom, &polis.KoopsomWW, &polis.KoopsomNB};
        DataFloatFieldT *const *gezet = perTermijn ? perTermijnVelden : koopsomVelden;
        DataFloatFieldT *const *nul = perTermijn ? koopsomVelden : perTermijnVelden;
        gezet[0]->setValue(fAO);
        gezet[1]->setValue(fWW);
        gezet[2]->setValue(0.0);
        for (int i = 0; i < 3; ++i)
            nul[i]->setValue(0.0);
    }
    if (polis.MetPartner.getValue()) {
        polis.PartnerKoopsom.setValue(0.0);
        polis.PartnerKoopsomWW.setValue(0.0);
    }
}

void AOVGemaPageControllerT::toonBedragen()
{
    AOVGemaViewPlaneT &p = Plane();
    p.lblBerekendeAO->SetCaption(gemaBedrag(fAO));
    p.lblBerekendeWW->SetCaption(gemaBedrag(fWW));
    p.lblBerekendeTOT->SetCaption(gemaBedrag(fAO + fWW));
}

// --- activation and changes ------------------------------------------------------------

void AOVGemaPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    AOVGemaViewPlaneT &p = Plane();
    ShowProductImage(ProductPlaatje(fProduct));
    p.TitleCaption->SetCaption(fHandler->GetProductNaam());
    p.DescriptionCaption->SetCaption(kOmschrijving);
    if (p.cmbxPremieTermijn->IsEmpty())
        p.cmbxPremieTermijn->setValue(fPaginaModus == 1 ? TermijnT(kGemaMaand) : TermijnT(kGemaEenmalig));
    for (ControlAdapterT *verborgen : std::initializer_list<ControlAdapterT *>{
             p.chkbxVerlengdeUitkeringsduur, p.lblVerlengdeUitkeringsduurHulp, p.chkbxExtraPassendeArbeid,
             p.lblExtraPassendeArbeidHulp, p.grpbxPartner, p.grpOptiesPartner, p.grpPremiePartner})
        verborgen->SetVisible(false);
    p.chkbxExtraKorting->SetVisible(fProduct == kGemaNia);
    p.grpbxClient->SetCaption(QStringLiteral(" Gegevens "));
    p.grpbxPartner->SetCaption(QString());
    Changed(p.cmbxPremieTermijn);
    if (fProduct == kGemaJHP) {
        p.chkbxFiscaalAftrekken->SetValue(false);
        p.chkbxFiscaalAftrekken->SetVisible(false);
        p.lblFiscaalAftrekkenHulp->SetVisible(false);
    } else {
        Changed(p.chkbxFiscaalAftrekken);
    }
    Changed(p.cmbbxVerzekerde);
    p.cmbbxVerzekerde->Highlight();
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.edtVerzekerdBedrag, p.cmbxEigenRisicoDuur, p.cmbxContractDuur, p.cmbxDekking})
        Changed(veld);
    SetModified(false);
}

int AOVGemaPageControllerT::jhpContractduur() const
{
    int langste = 0;
    int langsteMaanden = -1;
    TDateTime start = 0;
    if (fData.berekening) {
        const LeningdeelArrayFieldT &delen = fData.berekening->HypotheekConstructie.getHypConstructie().LeningDelen;
        for (int i = 0; i < delen.getCount(); ++i) {
            const LeningdeelDataT &deel = delen.getItems(i);
            const int maanden = deel.Looptijd.getValue() * 12 + deel.LooptijdInMnd.getValue();
            if (maanden > langsteMaanden) {
                langsteMaanden = maanden;
                langste = deel.Looptijd.getValue();
            }
        }
        start = fData.berekening->Ingangsdatum.getValue();
    }
    int tot65 = 0;
    if (fData.huidigeSituatie) {
        const TDateTime geboren =
            fData.huidigeSituatie->getAlgemeneGegevens().getClientGegevens().GeboorteDatum.getValue();
        tot65 = std::max(0, 65 - WholeYearsBetween(start, geboren));
    }
    return std::min(langste, tot65);
}

void AOVGemaPageControllerT::termijnGewijzigd()
{
    AOVGemaViewPlaneT &p = Plane();
    StringControlAdapterT &contract = *p.cmbxContractDuur;
    const bool perTermijn = periodiek();
    contract.SetEnabled(!perTermijn);
    if (fProduct == kGemaJHP) {
        // Monthly premiums run as long as the loan, not past 65: one entry
        // of its own, added once and taken away again for a single premium.
        // The selection moves only when the list changes, so the adviser's
        // contract is kept on every other change.
        QStringList items = contract.GetItems();
        if (perTermijn && items.count() == fAantalContractduren) {
            contract.AddItem(QString::number(jhpContractduur()));
            contract.SetItemIndex(contract.GetItemCount() - 1);
        } else if (!perTermijn && items.count() > fAantalContractduren) {
            items.removeAt(fAantalContractduren);
            contract.ClearItems();
            for (const QString &item : items)
                contract.AddItem(item);
            contract.SetItemIndex(0);
        }
    }
    const GemaOpschriftenT &opschrift = perTermijn ? kGemaMaandpremie : kGemaKoopsom;
    p.lbllblBerekendeAO->SetCaption(QString::fromUtf8(opschrift.ao));
    p.lbllblBerekendeWW->SetCaption(QString::fromUtf8(opschrift.ww));
    p.lbllblBerekendeTOT->SetCaption(QString::fromUtf8(opschrift.totaal));
    p.grpPremie->SetCaption(QString::fromUtf8(opschrift.groep));
}

void AOVGemaPageControllerT::eigenaarGewijzigd()
{
    AOVGemaViewPlaneT &p = Plane();
    VerdeelsleutelControlAdapterT &sleutel = *p.cmbxVerdeelSleutel;
    const bool beiden = !p.cmbbxVerzekerde->IsEmpty() && p.cmbbxVerzekerde->GetValue() == kGemaBeiden;
    sleutel.SetVisible(beiden);
    if (beiden) {
        sleutel.setAllowedValues(ValueSetT{1, 2});
        sleutel.Highlight();
    } else {
        sleutel.setAllowedValues(ValueSetT{0});
        sleutel.setValue(0);
        sleutel.Unhighlight();
    }
}

void AOVGemaPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (fBezig)
        return;
    WizardPageControllerT::Changed(anAdapter);
    fBezig = true;
    AOVGemaViewPlaneT &p = Plane();
    termijnGewijzigd();
    eigenaarGewijzigd();
    if (anAdapter == p.chkbxFiscaalAftrekken)
        p.lblFiscaalAftrekkenHulp->SetVisible(!p.chkbxFiscaalAftrekken->IsEmpty() &&
                                              p.chkbxFiscaalAftrekken->GetValue());
    fBezig = false;
}

// --- checks and calculation ------------------------------------------------------------

bool AOVGemaPageControllerT::Validate()
{
    using namespace WizardRules;
    AOVGemaViewPlaneT &p = Plane();
    bool geldig = WizardPageControllerT::Validate() &&
                  CheckChoice(*p.cmbxDekking, QStringLiteral("Dekking"), kVeldIngevuld) &&
                  CheckChoice(*p.cmbbxVerzekerde, QStringLiteral("Verzekerde"), kVeldIngevuld) &&
                  CheckFloat(*p.edtVerzekerdBedrag, QStringLiteral("Verzekerd Bedrag"), 0, kGroterDanNul) &&
                  CheckText(*p.cmbxEigenRisicoDuur, QStringLiteral("Eigenrisico duur"), kVeldIngevuld) &&
                  CheckText(*p.cmbxContractDuur, QStringLiteral("contractDuur"), kVeldIngevuld);
    if (!p.cmbbxVerzekerde->IsEmpty() && p.cmbbxVerzekerde->GetValue() == kGemaBeiden &&
        !CheckChoice(*p.cmbxVerdeelSleutel, QStringLiteral("Verdeelsleutel"), kVeldIngevuld))
        geldig = false;
    // A refused calculation keeps the adviser here: leaving would store zero
    // amounts as if the product were priced.
    return geldig && berekenPremie();
}

void AOVGemaPageControllerT::Bereken()
{
    if (Validate())
        berekenPremie();
}

bool AOVGemaPageControllerT::berekenPremie()
{
    AOVGemaViewPlaneT &p = Plane();
    AOVHandlerT &handler = *fHandler;
    const int eigenaar = p.cmbbxVerzekerde->IsEmpty() ? 0 : p.cmbbxVerzekerde->GetValue();
    if (fData.huidigeSituatie) {
        AnalyseAlgemeenFieldT &algemeen = fData.huidigeSituatie->getAlgemeneGegevens();
        const PersoonsGegevensFieldT &verzekerde =
            eigenaar == 1 ? algemeen.getPartnerGegevens() : algemeen.getClientGegevens();
        handler.Geslacht = std::uint8_t(verzekerde.Geslacht.getValue());
        handler.SetGeboortedatum(verzekerde.GeboorteDatum.getValue());
        handler.GeslachtPartner = std::uint8_t(algemeen.getPartnerGegevens().Geslacht.getValue());
        handler.SetGeboortedatumPartner(algemeen.getPartnerGegevens().GeboorteDatum.getValue());
    }
    handler.Dekking = std::uint8_t(p.cmbxDekking->IsEmpty() ? 0 : p.cmbxDekking->GetValue());
    handler.EigenRisicoDuur = p.cmbxEigenRisicoDuur->GetText().toInt();
    handler.VerzekerdBedragAO = p.edtVerzekerdBedrag->GetValue() * 12.0;
    handler.PeriodiekeBetaling = fPaginaModus == 1;
    const bool perTermijn = periodiek();
    handler.PremieTermijn = std::uint8_t(p.cmbxPremieTermijn->IsEmpty() ? 0 : p.cmbxPremieTermijn->GetValue());
    handler.ExtraKorting = gemaNiaFamilie(fProduct) && !p.chkbxExtraKorting->IsEmpty() &&
                           p.chkbxExtraKorting->GetValue();
    handler.VerlengdeUitkering = !p.chkbxVerlengdeUitkeringsduur->IsEmpty() &&
                                 p.chkbxVerlengdeUitkeringsduur->GetValue();
    handler.ExtraPassendeArbeid = !p.chkbxExtraPassendeArbeid->IsEmpty() && p.chkbxExtraPassendeArbeid->GetValue();
    handler.ContractduurIndex = std::uint8_t(std::clamp(p.cmbxContractDuur->GetText().toInt() - 1, 0, 29));

    double ao = 0.0;
    double ww = 0.0;
    double derde = 0.0;
    QString fout;
    if (perTermijn)
        handler.BerekenPremie(ao, ww, derde, fout);
    else
        handler.BerekenKoopsom(ao, ww, derde, fout);
    if (!fout.isEmpty()) {
        ShowErrorText(fout);
        fAO = 0.0;
        fWW = 0.0;
        p.lblBerekendeAO->SetCaption(QString());
        p.lblBerekendeWW->SetCaption(QString());
        p.lblBerekendeTOT->SetCaption(kIncorrect);
        return false;
    }
    fAO = perTermijn ? ao : RoundHalfEven(ao);
    fWW = perTermijn ? ww : RoundHalfEven(ww);
    toonBedragen();
    return true;
}
