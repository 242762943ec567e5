#include "pages/provisions/BestaandePolisBasePage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "pages/provisions/PolisKeuzes.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/constants/HDNLookups.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/VerplichtVeld.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

constexpr int kKoopwoning = 1;

// The loan parts of one own home with an amount, as pledge entries.
void voegLeningdelenToe(StringControlAdapterT &aLijst, QStringList &aSleutels,
                        const HSKoopFieldT &aKoop, const QString &aVoorvoegsel,
                        const QString &anAchtervoegsel)
{
    for (int k = 1; k <= 4; ++k) {
        const KoopLeningdeelVeldenT &deel = aKoop.deel(k);
        if (!(deel.getBedrag() > 0))
            continue;
        aLijst.AddItem(SoortHypotheekEnumerationT::getInstance().displayNameForValue(
                           int(deel.SoortHypotheek->getValue())) +
                       anAchtervoegsel);
        aSleutels << aVoorvoegsel + QString::number(k);
    }
}

} // namespace

// --- the product list -----------------------------------------------------------------

const QString ProductLijstT::kVrijeInvoer = QStringLiteral("-- vrije invoer --");

ProductLijstT::ProductLijstT() = default;
ProductLijstT::~ProductLijstT() = default;

void ProductLijstT::Vul(StringControlAdapterT &aLijst, int aProductSoort, const QString &aCode)
{
    Leeg(&aLijst);
    aLijst.AddItem(kVrijeInvoer);
    BlackboxControllerT &controller = PolisBlackboxController();
    for (const QString &code : controller.GetVerzekeringCodes(aProductSoort, true)) {
        const std::unique_ptr<VerzekeringBlackboxT> module =
            controller.CreateVerzekeringBlackbox(code, false);
        if (!module)
            continue;
        auto info = std::make_unique<TProductInfo>();
        info->code = code;
        info->soort = aProductSoort;
        info->naam = module->VerzekeringsNaam();
        info->maatschappijId = module->MaatschappijID();
        aLijst.AddItem(info->naam);
        fProducten.push_back(std::move(info));
    }
    aLijst.ItemsChanged();
    Selecteer(aLijst, aCode);
}

void ProductLijstT::Selecteer(StringControlAdapterT &aLijst, const QString &aCode) const
{
    aLijst.SetText(QString());
    aLijst.SetItemIndex(0);
    if (aCode.isEmpty())
        return;
    for (size_t i = 0; i < fProducten.size(); ++i)
        if (fProducten[i]->code == aCode) {
            aLijst.SetItemIndex(int(i) + 1);
            return;
        }
}

void ProductLijstT::Leeg(StringControlAdapterT *aLijst)
{
    fProducten.clear();
    if (aLijst)
        aLijst->ClearItems();
}

const TProductInfo *ProductLijstT::Gekozen(const StringControlAdapterT &aLijst) const
{
    const int index = aLijst.GetItemIndex();
    if (index < 1 || index > int(fProducten.size()))
        return nullptr;
    return fProducten[size_t(index - 1)].get();
}

// --- the pledge list ------------------------------------------------------------------

const QString VerpandLijstT::kNietVerpand = QStringLiteral("Niet verpand");

void VerpandLijstT::Vul(StringControlAdapterT &aLijst, const HuidigeSituatieDataT &aSituatie)
{
    aLijst.ClearItems();
    fSleutels.clear();
    aLijst.AddItem(kNietVerpand);
    fSleutels << QString();

    const SpecificatieOnderpandFieldT &specificatie = aSituatie.getSpecificatie();
    const bool clientKoopt = specificatie.HuidigeWoonSituatieClient.getValue() == kKoopwoning;
    const bool partnerKoopt = aSituatie.heeftPartner() &&
                              specificatie.HuidigeWoonSituatiePartner.getValue() == kKoopwoning;
    const bool beide = clientKoopt && partnerKoopt;
    if (clientKoopt)
        voegLeningdelenToe(aLijst, fSleutels, aSituatie.koop(true), QStringLiteral("C"),
                           beide ? QStringLiteral(" (Cliënt)") : QString());
    if (partnerKoopt)
        voegLeningdelenToe(aLijst, fSleutels, aSituatie.koop(false), QStringLiteral("P"),
                           beide ? QStringLiteral(" (Partner)") : QString());
    aLijst.ItemsChanged();

    const bool keuze = fSleutels.size() >= 2;
    aLijst.SetEnabled(keuze);
    if (keuze)
        aLijst.Highlight();
    else
        aLijst.Unhighlight();
    if (aLijst.GetVisible() && aLijst.GetItemIndex() < 0 && aLijst.GetItemCount() > 0)
        aLijst.SetItemIndex(0);
}

void VerpandLijstT::Laad(StringControlAdapterT &aLijst, const QString &aSleutel) const
{
    const int index = fSleutels.indexOf(aSleutel);
    aLijst.SetItemIndex(index >= 0 ? index : 0);
}

void VerpandLijstT::Bewaar(const StringControlAdapterT &aLijst, DataBooleanFieldT &aNietVerpand,
                           DataStringFieldT &aSleutel) const
{
    const int index = aLijst.GetItemIndex();
    aNietVerpand.setValue(index <= 0);
    aSleutel.setValue(index > 0 && index < fSleutels.size() ? fSleutels.at(index) : QString());
}

// --- the risk covers ------------------------------------------------------------------

void RisicoDekkingenT::Vul(const QString &aModule, std::initializer_list<StringControlAdapterT *> someLijsten)
{
    fDekkingen.clear();
    if (auto module = PolisBlackboxController().CreateVerzekeringBlackbox(aModule))
        for (const QString &naam : module->info().infoRisicoDekkingen) {
            const auto beschrijving = module->GetRisicoDekking(naam);
            fDekkingen.push_back({naam, beschrijving ? beschrijving->dekkinginvoertype : 0,
                                  beschrijving ? beschrijving->dekkingtype : -1});
        }
    for (StringControlAdapterT *lijst : someLijsten) {
        lijst->ClearItems();
        for (const RisicoDekkingT &dekking : fDekkingen)
            lijst->AddItem(dekking.naam);
        lijst->ItemsChanged();
    }
}

int RisicoDekkingenT::Soort(const StringControlAdapterT &aDekking) const
{
    if (fDekkingen.empty())
        return 0;
    const QString tekst = aDekking.GetText();
    for (const RisicoDekkingT &dekking : fDekkingen)
        if (dekking.naam == tekst)
            return dekking.soort;
    return fDekkingen.front().soort;
}

bool RisicoDekkingenT::Open(const EnumerationControlAdapterT &aVerzekerden, int aPersoon,
                            const DekkingVeldenT &aVelden) const
{
    const int eigenaar = aVerzekerden.IsEmpty() ? -1 : aVerzekerden.GetValue();
    if (eigenaar != aPersoon && eigenaar != polis_keuze::kBeiden)
        return false;
    aVelden.Open(Soort(*aVelden.dekking));
    return true;
}

void DekkingVeldenT::Sluit() const
{
    for (ControlAdapterT *veld :
         std::initializer_list<ControlAdapterT *>{bedrag, dekking, daaltNaar, percentage, premievrij})
        veld->SetEnabled(false);
}

void DekkingVeldenT::Open(int aSoort) const
{
    dekking->SetEnabled(true);
    premievrij->SetEnabled(true);
    bedrag->SetEnabled(aSoort >= 2 && aSoort <= 5);
    daaltNaar->SetEnabled(aSoort == 3 || aSoort == 5);
    percentage->SetEnabled(aSoort == 4 || aSoort == 5);
}

// --- the funds --------------------------------------------------------------------------

void PolisFondsRijenT::Open() const
{
    naam[0]->SetEnabled(true);
    perc[0]->SetEnabled(true);
    for (size_t k = 1; k < 4; ++k) {
        const bool metNaam = !naam[k]->IsEmpty();
        naam[k]->SetEnabled(metNaam);
        perc[k]->SetEnabled(metNaam);
        if (!metNaam)
            perc[k]->Clear();
        if (!perc[k - 1]->IsEmpty()) {
            naam[k]->SetEnabled(true);
            perc[k]->SetEnabled(true);
        }
    }
}

void PolisFondsRijenT::NaamGewijzigd(int aRij) const
{
    if (naam[size_t(aRij)]->IsEmpty())
        perc[size_t(aRij)]->Unhighlight();
    else
        perc[size_t(aRij)]->Highlight();
}

void PolisFondsRijenT::PercentageGewijzigd(int aRij) const
{
    if (aRij >= 3)
        return;
    const IntegerControlAdapterT &dit = *perc[size_t(aRij)];
    const bool open = !dit.IsEmpty() && dit.GetValue() > 0;
    StringControlAdapterT &volgendeNaam = *naam[size_t(aRij) + 1];
    IntegerControlAdapterT &volgendePerc = *perc[size_t(aRij) + 1];
    if (!open) {
        volgendeNaam.Clear();
        volgendePerc.Clear();
    }
    volgendeNaam.SetEnabled(open);
    volgendePerc.SetEnabled(open);
}

// --- the page ---------------------------------------------------------------------------

const QString BestaandePolisBasePageT::kIngangInToekomst = QStringLiteral(
    "De ingangsdatum ligt in de toekomst. Dat is voor een bestaand product niet mogelijk.");
const QString BestaandePolisBasePageT::kEindeVerleden =
    QStringLiteral("De einddatum (ingangsdatum+looptijd) ligt in het verleden. ");
const QString BestaandePolisBasePageT::kLooptijdPremieTeLang =
    QStringLiteral("Looptijd premie mag maximaal de looptijd van de verzekering zijn");
const QString BestaandePolisBasePageT::kLooptijdMaanden =
    QStringLiteral("Looptijd in maanden mag maximaal 11 maanden zijn");
const QString BestaandePolisBasePageT::kLooptijdPremieMaanden =
    QStringLiteral("Looptijd premie in maanden mag maximaal 11 maanden zijn");

BestaandePolisBasePageT::BestaandePolisBasePageT(BestaandePolisSoortT aSoort, int anIndex)
    : fSoort(aSoort), fIndex(anIndex)
{
}

BestaandePolisBasePageT::~BestaandePolisBasePageT() = default;

ValueSetT BestaandePolisBasePageT::PremieTermijnen()
{
    return ValueSetT{1, 3, 4, 5, polis_keuze::kPremievrij};
}

void BestaandePolisBasePageT::StoreData()
{
    TransferData(false);
    SetModified(false);
}

void BestaandePolisBasePageT::ZetVelden(const VeldKoppelingenT &someVelden, bool aLaden)
{
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    for (const auto &[adapter, veld] : someVelden)
        TransferAdapterValue(*adapter, *veld, richting);
}

void BestaandePolisBasePageT::Verplicht(std::initializer_list<ControlAdapterT *> someVelden)
{
    for (ControlAdapterT *veld : someVelden)
        Verplicht(veld);
}

bool BestaandePolisBasePageT::CheckFondsen(const PolisFondsRijenT &aFondsen,
                                           const std::function<QString(int)> &aNaamMelding,
                                           const QString &aSomMelding)
{
    for (size_t k = 0; k < 4; ++k)
        if (Gevuld(*aFondsen.perc[k]) && !Gevuld(*aFondsen.naam[k])) {
            ShowError(aNaamMelding(int(k) + 1), aFondsen.naam[k]);
            return false;
        }
    if (!Gevuld(*aFondsen.perc[0]))
        return true;
    int som = 0;
    for (IntegerControlAdapterT *perc : aFondsen.perc)
        som += Waarde(*perc);
    if (som != 100) {
        ShowError(aSomMelding, aFondsen.perc[0]);
        return false;
    }
    return true;
}

void BestaandePolisBasePageT::Verplicht(ControlAdapterT *anAdapter, bool aVerplicht)
{
    if (!anAdapter)
        return;
    if (aVerplicht)
        anAdapter->Highlight();
    else
        anAdapter->Unhighlight();
}

bool BestaandePolisBasePageT::CheckVerplichteVelden(bool anIederVeld)
{
    bool geldig = true;
    ViewPlaneT &plane = GetView().Plane();
    for (int i = 0; i < plane.getControlCount(); ++i) {
        ControlAdapterT *adapter = plane.getControls(i);
        auto *simple = dynamic_cast<SimpleDataControlAdapterT *>(adapter);
        if (!simple || !adapter->IsHighlighted() || !adapter->GetEnabled() ||
            !adapter->GetVisible() || !simple->IsEmpty())
            continue;
        // A label without text names nothing: the message then points at
        // the field that gets the focus.
        ShowError(VerplichtVeldMelding(adapter->CaptionAdapter() ? adapter->CaptionAdapter()->GetCaption() : QString()),
                  simple);
        geldig = false;
        if (!anIederVeld)
            break;
    }
    return geldig;
}

bool BestaandePolisBasePageT::CheckIngangEnEinde(DateTimeControlAdapterT &anIngang, int aJaren,
                                                 int aMaanden)
{
    if (anIngang.IsEmpty())
        return true;
    const TDateTime ingang = anIngang.GetValue();
    if (ingang > Today()) {
        ShowError(kIngangInToekomst, &anIngang);
        return false;
    }
    if (Now() >= AddMonths(aJaren * 12 + aMaanden, ingang)) {
        ShowError(kEindeVerleden, &anIngang);
        return false;
    }
    return true;
}

bool BestaandePolisBasePageT::CheckIngang(bool aGeldig, DateTimeControlAdapterT &anIngang, int aJaren,
                                          int aMaanden)
{
    if (!anIngang.IsEmpty() && anIngang.GetValue() > Today()) {
        ShowError(kIngangInToekomst, &anIngang);
        aGeldig = false;
    }
    return aGeldig && CheckIngangEnEinde(anIngang, aJaren, aMaanden);
}

bool BestaandePolisBasePageT::CheckPremieLooptijd(bool aGeldig, IntegerControlAdapterT &aJaren,
                                                  IntegerControlAdapterT &aMaanden,
                                                  IntegerControlAdapterT &aPremieJaren,
                                                  IntegerControlAdapterT &aPremieMaanden)
{
    if (aGeldig && Waarde(aPremieJaren) * 12 + Waarde(aPremieMaanden) > Waarde(aJaren) * 12 + Waarde(aMaanden)) {
        ShowError(kLooptijdPremieTeLang, &aPremieJaren);
        return false;
    }
    return aGeldig;
}

bool BestaandePolisBasePageT::CheckMaanden(bool aGeldig, IntegerControlAdapterT &aMaanden,
                                           IntegerControlAdapterT &aPremieMaanden)
{
    if (aGeldig && Waarde(aMaanden) > 11) {
        ShowError(kLooptijdMaanden, &aMaanden);
        aGeldig = false;
    }
    if (!aGeldig)
        return false;
    if (Waarde(aPremieMaanden) > 11) {
        ShowError(kLooptijdPremieMaanden, &aPremieMaanden);
        return false;
    }
    return true;
}

bool BestaandePolisBasePageT::CheckLooptijden(IntegerControlAdapterT &aJaren,
                                              IntegerControlAdapterT &aMaanden,
                                              IntegerControlAdapterT &aPremieJaren,
                                              IntegerControlAdapterT &aPremieMaanden)
{
    bool geldig = true;
    if (Waarde(aPremieJaren) * 12 + Waarde(aPremieMaanden) > Waarde(aJaren) * 12 + Waarde(aMaanden)) {
        ShowError(kLooptijdPremieTeLang, &aPremieJaren);
        geldig = false;
    }
    if (Waarde(aMaanden) > 11) {
        ShowError(kLooptijdMaanden, &aMaanden);
        geldig = false;
    }
    if (Waarde(aPremieMaanden) > 11) {
        ShowError(kLooptijdPremieMaanden, &aPremieMaanden);
        geldig = false;
    }
    return geldig;
}

void BestaandePolisBasePageT::BeperkEigenaar(EigenaarControlAdapterT &anEigenaar, bool aHeeftPartner,
                                             const ValueSetT &aMetPartner, bool aLeegWordtClient)
{
    anEigenaar.setAllowedValues(aHeeftPartner ? aMetPartner : ValueSetT{0});
    if (aLeegWordtClient && anEigenaar.IsEmpty())
        anEigenaar.SetValue(0);
}

void BestaandePolisBasePageT::PasPremieAanTermijn(const EnumerationControlAdapterT &aTermijn,
                                                  FloatControlAdapterT &aPremie)
{
    const bool premievrij = !aTermijn.IsEmpty() && aTermijn.GetValue() == polis_keuze::kPremievrij;
    aPremie.SetEnabled(!premievrij);
    if (premievrij)
        aPremie.SetValue(0);
}

void BestaandePolisBasePageT::VulMaatschappijen(StringControlAdapterT &aMaatschappij)
{
    const QString tekst = aMaatschappij.GetText();
    const QStringList namen = PolisBlackboxController().GetHDNMaatschappijen();
    aMaatschappij.ClearItems();
    // A box that takes any text offers its names through the box itself.
    auto *vrij = dynamic_cast<StringComboboxControlAdapterT *>(&aMaatschappij);
    if (vrij && vrij->Box() && vrij->Box()->isEditable()) {
        const QSignalBlocker stil(vrij->Box());
        vrij->Box()->addItems(namen);
    } else {
        for (const QString &naam : namen)
            aMaatschappij.AddItem(naam);
    }
    aMaatschappij.ItemsChanged();
    aMaatschappij.SetText(tekst);
}

void BestaandePolisBasePageT::KiesProduct(const StringControlAdapterT &aProduct,
                                          StringControlAdapterT &aMaatschappij,
                                          StringControlAdapterT &aProductnaam)
{
    if (const TProductInfo *product = fProducten.Gekozen(aProduct)) {
        aMaatschappij.SetText(
            GetHDNVerzekeraarNaam(PolisBlackboxController().db(), product->maatschappijId));
        fProductCode = product->code;
        aProductnaam.SetText(aProduct.GetText());
        aMaatschappij.SetEnabled(false);
        aProductnaam.SetEnabled(false);
    } else {
        aMaatschappij.SetEnabled(true);
        aProductnaam.SetEnabled(true);
        fProductCode.clear();
    }
}
