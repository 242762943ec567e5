#include "pages/products/mixed/GemVerzPremie.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/products/mixed/GemVerzPremieRegels.h"
#include "pages/products/mixed/GemVerzProcess.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/constants/ProductInfo.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ValWaarden.h"
#include "products/records/SNSlijsttarief.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/advice/HypotheekWizardController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSpaarverzekering = 2;
constexpr int kBankspaarVorm = 8;
constexpr int kApartVerzekerd = 4;

bool nv3In(int aWaarde, std::initializer_list<int> someWaarden)
{
    return std::find(someWaarden.begin(), someWaarden.end(), aWaarde) != someWaarden.end();
}

bool nv3Code(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *c) { return aCode == QLatin1String(c); });
}

double nv3Waarde(const FloatControlAdapterT &a)
{
    return a.IsEmpty() ? 0 : a.GetValue();
}

int nv3Waarde(const IntegerControlAdapterT &a)
{
    return a.IsEmpty() ? 0 : a.GetValue();
}

ValueSetT nv3Set(const std::vector<int> &someWaarden)
{
    ValueSetT set;
    for (int w : someWaarden)
        set.include(w);
    return set;
}

// The own address of the insurer's web forms, kept in the settings.
const QString kOGConnectInstelling = QStringLiteral("OGConnectAdres");

} // namespace

GemVerzPremieDoelvermogenPageControllerT::GemVerzPremieDoelvermogenPageControllerT(int aLeningdeelNummer,
                                                                                   GemVerzPremieServicesT aServices)
    : fNummer(aLeningdeelNummer), fServices(std::move(aServices))
{
    GemVerzPremieServicesT &s = fServices;
    if (!s.specificeerEigenInbreng)
        s.specificeerEigenInbreng = [this](const HypotheekBerekeningItemDataT &aBerekening, double aHuidig) {
            if (KostenToolsT *tools = KostenToolsT::programma())
                return tools->ToonSpecificatieEigenInbreng(aBerekening, aHuidig);
            ShowErrorText(kKostenToolNietBeschikbaar);
            return aHuidig;
        };
    if (!s.premieverhoudingVraag)
        s.premieverhoudingVraag = &GemVerzPremieverhoudingDialoog;
    if (!s.rvpMaanden)
        s.rvpMaanden = [](const QString &aProduct, const QString &aPeriode, int aStandaard) {
            return TMijDB::Instance().GetRVPLooptijd(aProduct, aPeriode, aStandaard);
        };
    if (!s.rente)
        s.rente = [](const QString &aProduct, const QString &aPeriode, bool aNHG, double aLtv1, double aLtv2) {
            return TMijDB::Instance().GetRente(aProduct, aPeriode, aNHG, aLtv1, aLtv2);
        };
    if (!s.lijstTarief)
        s.lijstTarief = [](int aMaanden, bool aNHG, double aLtv, double aRente) {
            return TSNSlijsttarief::Instance().GetLijstTarief(aMaanden, aNHG, aLtv, aRente);
        };
    if (!s.waarde)
        s.waarde = [](int anId, double aStandaard) { return ValWaardenT::Instance().GetWaarde(anId, aStandaard); };
    if (!s.provisie)
        s.provisie = [](const QString &aProduct) -> std::pair<QString, QString> {
            KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
            KantoorDataT *kantoor = db ? db->getKantoor() : nullptr;
            if (!kantoor)
                return {};
            for (int i = 0; i < kantoor->ProvisieInfoList.getCount(); ++i) {
                const ProvisieDataT &p = kantoor->ProvisieInfoList.getItems(i);
                if (p.GUID.getValue() == aProduct)
                    return {p.Basis.getValue(), p.Doorlopend.getValue()};
            }
            return {};
        };
    if (!s.ogConnectHost)
        s.ogConnectHost = [] {
            return EnvironmentInstellingenObjectT::getInstance().readString(kOGConnectInstelling, true).trimmed();
        };
    if (!s.hypotheekId)
        s.hypotheekId = [this] {
            const auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(Host());
            const NewDossierDataT *dossier = wizard ? wizard->GetDossierData() : nullptr;
            return dossier ? dossier->HypotheekId.getValue() : QString();
        };
}

GemVerzPremieDoelvermogenPageControllerT::~GemVerzPremieDoelvermogenPageControllerT() = default;

std::unique_ptr<WizardPageViewT> GemVerzPremieDoelvermogenPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<GemVerzPremieDoelvermogenViewT>(fServices.ogConnectHost()));
    auto &p = static_cast<GemVerzPremieDoelvermogenViewT &>(view->Plane());
    p.btnBereken->OnClick = [this](ControlAdapterT *) { BerekenKnop(); };
    p.btnSpecAanvangsStorting->OnClick = [this](ControlAdapterT *) { SpecificeerAanvangsstorting(); };
    p.btnSpecDepotBedrag->OnClick = [this](ControlAdapterT *) { SpecificeerDepotBedrag(); };
    return view;
}

// --- what the page reads -------------------------------------------------------------

QString GemVerzPremieDoelvermogenPageControllerT::code() const
{
    return fPolis ? fPolis->Product.getValue() : QString();
}

QString GemVerzPremieDoelvermogenPageControllerT::moduleCode() const
{
    return fModule ? fModule->GetCode() : QString();
}

int GemVerzPremieDoelvermogenPageControllerT::vorm() const
{
    return fModule ? fModule->VerzekeringsVorm() : 0;
}

int GemVerzPremieDoelvermogenPageControllerT::situatie() const
{
    return fPolis ? fPolis->UitgangsSituatie.getValue() : 0;
}

bool GemVerzPremieDoelvermogenPageControllerT::vrijeInvoer() const
{
    return situatie() == kGemVerzVrijeInvoer;
}

bool GemVerzPremieDoelvermogenPageControllerT::heeftPartner() const
{
    return fHuidigeSituatie && fHuidigeSituatie->heeftPartner();
}

int GemVerzPremieDoelvermogenPageControllerT::verzekerden() const
{
    return fPolis ? fPolis->Verzekerden.getValue() : 0;
}

bool GemVerzPremieDoelvermogenPageControllerT::isTweePolissen() const
{
    return fModule && GemVerzIsTweePolissenProduct(moduleCode());
}

bool GemVerzPremieDoelvermogenPageControllerT::isPartnerPolis() const
{
    return vorm() == kBankspaarVorm && isTweePolissen() && verzekerden() == kApartVerzekerd && fOvergenomenKapitaal > 0;
}

bool GemVerzPremieDoelvermogenPageControllerT::isClientPolis() const
{
    return vorm() == kBankspaarVorm && isTweePolissen() && verzekerden() == kApartVerzekerd && fOvergenomenKapitaal == 0;
}

// Without a loan part (a separate product) the loan's rates and amounts
// count as absent.
double GemVerzPremieDoelvermogenPageControllerT::leningRente() const
{
    return fLeningdeel ? fLeningdeel->Rente.getValue() : 0;
}

double GemVerzPremieDoelvermogenPageControllerT::leningBedrag() const
{
    return fLeningdeel ? fLeningdeel->getBedrag() : 0;
}

// The strict rule is a stricter form of the plain one, so it ties the
// capital to the loan part as well.
bool GemVerzPremieDoelvermogenPageControllerT::doelkapitaalIsLeningdeel() const
{
    return fModule && (fModule->info().infoDoelkapitaalIsLeningdeel || fModule->info().infoDoelkapitaalMinimaalLeningdeel);
}

bool GemVerzPremieDoelvermogenPageControllerT::rendementVolgtRente()
{
    if (!fModule)
        return false;
    if (fModule->info().infoRendementIsLeningRente)
        return true;
    if (code() != QLatin1String("INGMWH"))
        return false;
    if (fBerekening && fBerekening->getNHG())
        return true;
    // A policy fund wholly in the product's savings fund at the same place.
    const std::vector<BlackBoxFondsT> &fondsen = fModule->GetFondsController().fondsen();
    for (int i = 0; fPolis && i < fPolis->Fondskeuze.getCount() && i < int(fondsen.size()); ++i)
        if (fPolis->Fondskeuze.getItems(i).Verdeling.getValue() == 100 && fondsen[size_t(i)].IsSpaarFonds)
            return true;
    return false;
}

// --- binding ---------------------------------------------------------------------------

void GemVerzPremieDoelvermogenPageControllerT::SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                                                       HuidigeSituatieFieldT *aHuidigeSituatie,
                                                       HypotheekBerekeningItemDataT *aBerekening,
                                                       double anOvergenomenKapitaal)
{
    SetModified(false);
    fPolis = aPolis;
    fLeningdeel = aLeningdeel;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    fOvergenomenKapitaal = anOvergenomenKapitaal;
    GemVerzPremieDoelvermogenViewT &p = Plane();
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p.lblProvisieloos, p.edtPremieNa1steRVP,
                                                                       p.lblPremieNa1steRVPpost, p.chkbxGebruik1stervp})
        a->SetVisible(false);
    bepaalEinde1steRVP();
    InitModule();
    if (fPolis)
        TransferData(*fPolis, true);
    if (vorm() == kBankspaarVorm) {
        const bool verschil = fLeningdeel && fLeningdeel->RenteNa1rvp.getValue() != fLeningdeel->Rente.getValue();
        p.chkbxGebruik1stervp->SetVisible(true);
        p.chkbxGebruik1stervp->SetEnabled(verschil);
        if (verschil) {
            p.lblPremieNa1steRVPpost->SetVisible(true);
            Changed(p.chkbxGebruik1stervp);
        } else {
            p.chkbxGebruik1stervp->SetValue(false);
        }
    } else {
        p.chkbxGebruik1stervp->SetValue(false);
    }
}

void GemVerzPremieDoelvermogenPageControllerT::TransferData(GemengdeVerzekeringDataT &aPolis, bool aLaden)
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    const auto r = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const bool eerder = fTransfer;
    fTransfer = true;
    // The policy keeps one fund line per fund of the product.
    if (fModule) {
        const int aantal = fModule->GetFondsController().Count();
        while (aPolis.Fondskeuze.getCount() > aantal)
            aPolis.Fondskeuze.removeAt(aPolis.Fondskeuze.getCount() - 1);
        while (aPolis.Fondskeuze.getCount() < aantal)
            aPolis.Fondskeuze.addNew();
    }
    if (!aLaden) {
        if (p.cmbxRendement->GetVisible())
            p.edtRendement->SetDefaultValue(p.cmbxRendement->GetText().toDouble());
        aPolis.RendementNotDefault.setValue(p.edtRendement->DeviatesFromDefault());
        aPolis.reedsGedektKapitaal.setValue(fOvergenomenKapitaal);
    }
    TransferAdapterValue(*p.edtRendement, aPolis.Rendement, r);
    if (aLaden)
        p.edtRendement->SimpleDataControlAdapterT::SetDeviatesFromDefault(aPolis.RendementNotDefault.getValue());
    TransferAdapterValue(*p.edtGarantie, aPolis.GarantieKapitaal, r);
    TransferAdapterValue(*p.edtKapitaalBijLeven, aPolis.KapitaalBijLeven, r);
    TransferAdapterValue(*p.edtDoelkapitaal, aPolis.DoelKapitaal, r);
    TransferAdapterValue(*p.edtLooptijdInJaren, aPolis.Looptijd, r);
    TransferAdapterValue(*p.edtLooptijdInMnd, aPolis.LooptijdInMnd, r);
    TransferAdapterValue(*p.edtLooptijdPremieInJaren, aPolis.LooptijdPremie, r);
    TransferAdapterValue(*p.edtLooptijdPremieInMnd, aPolis.LooptijdPremieInMnd, r);
    TransferAdapterValue(*p.edtAfkoopwaarde, aPolis.BestaandePolisAfkoopwaarde, r);
    if (!aLaden) {
        const double box1 = fLeningdeel ? fLeningdeel->BedragBox1.getValue() : 0;
        aPolis.HypotheekBedragBox1.setValue(isTweePolissen() ? std::min(box1, nv3Waarde(*p.edtKapitaalBijLeven)) : box1);
        aPolis.HypotheekBedragBox3.setValue(fLeningdeel ? fLeningdeel->BedragBox3.getValue() : 0);
        aPolis.HypotheekRente.setValue(fLeningdeel ? fLeningdeel->Rente.getValue() - fLeningdeel->Korting.getValue() : 0);
        if (fAlleenOverlijden && fLeningdeel) {
            BoxenSplitsingInfoFieldT &box = fLeningdeel->BoxenSplitsingInfo;
            const QString arr = fLeningdeel->Arrangement.getValue();
            const bool polis3 = verzekerden() == 1 && nv3Code(arr, {"AEGLEVL", "AEGLEVLoff"});
            (polis3 ? box.DoelkapitaalBox3Polis3 : box.DoelkapitaalBox3Polis1).setValue(nv3Waarde(*p.edtKapitaalBijLeven));
        }
    }
    TransferAdapterValue(*p.edtPremie, aPolis.Premie, r);
    TransferAdapterValue(*p.cmbxPremieTermijn, aPolis.Termijn, r);
    if (!aLaden && !p.edtAanvangsstorting->GetVisible())
        p.edtAanvangsstorting->SetValue(0);
    TransferAdapterValue(*p.edtAanvangsstorting, aPolis.Aanvangsstorting, r);
    TransferAdapterValue(*p.edtPremieNa1steRVP, aPolis.SpaarPremieNa1rvp, r);
    if (aLaden) {
        const bool eigen = aPolis.SpaarPremieNa1rvpNotDefault.getValue();
        p.edtPremieNa1steRVP->SimpleDataControlAdapterT::SetDeviatesFromDefault(eigen);
        if (eigen)
            p.edtPremieNa1steRVP->SetDefaultValue(nv3Waarde(*p.edtPremie));
    } else {
        aPolis.SpaarPremieNa1rvpNotDefault.setValue(p.edtPremieNa1steRVP->DeviatesFromDefault());
        aPolis.DatumAfloop1rvp.setValue(fEinde1steRVP);
    }
    TransferAdapterValue(*p.chkbxGebruik1stervp, aPolis.Gebruik1rvp, r);
    TransferAdapterValue(*p.edtPremieHoog, aPolis.PremieHoog, r);
    TransferAdapterValue(*p.cmbxPremieHoogTermijn, aPolis.TermijnHoog, r);
    TransferAdapterValue(*p.edtAantalHoog, aPolis.AantalHoog, r);
    TransferAdapterValue(*p.edtHoogLaagVerhouding, aPolis.HoogLaagVerhouding, r);
    TransferAdapterValue(*p.cmbxPremieSplitsing, aPolis.PremieSplitsing, r);
    TransferAdapterValue(*p.chckbxHDNLevenaanvraag, aPolis.HDNLevenaanvraag, r);
    TransferAdapterValue(*p.chkbxNietVerpand, aPolis.BestaandePolisNietVerpand, r);
    TransferAdapterValue(*p.cmbxDepottype, aPolis.DepotType, r);
    if (!aLaden && !aPolis.Premiedepot.getValue())
        for (FloatControlAdapterT *a : {p.edtDepotBedrag, p.edtDepotpremie, p.edtdepotpremiehoog})
            a->SetValue(0);
    TransferAdapterValue(*p.edtDepotBedrag, aPolis.Depotbedrag, r);
    TransferAdapterValue(*p.edtDepotpremie, aPolis.Depotpremie, r);
    TransferAdapterValue(*p.edtdepotpremiehoog, aPolis.DepotPremieHoog, r);
    TransferAdapterValue(*p.edtDepotrente, aPolis.Depotrente, r);
    TransferAdapterValue(*p.edtDepotduur, aPolis.Depotduur, r);
    TransferAdapterValue(*p.edtDepotDuurhoog, aPolis.DepotDuurHoog, r);
    if (aLaden) {
        ApplyDepotType();
        fondsRendement();
    } else {
        const int v = verzekerden();
        if (v == 0 || v == 2) {
            aPolis.PremieRisicodeelClient.setValue(fRisicoPremieClient);
            aPolis.PremieRisicodeelPartner.setValue(fRisicoPremiePartner);
        } else if (v == 1) {
            aPolis.PremieRisicodeelPartner.setValue(fRisicoPremieClient);
        }
        const QString c = code();
        if (nv3Code(c, {"OL76", "OLGEM"}) && fModule)
            aPolis.Subproduct.setValue(QStringLiteral("Onderlinge_") + fModule->info().RendementInfoTekst);
        const auto bedragen = [&](double aBedrag) {
            aPolis.BedragClient.setValue(v == 0 || v == 2 ? aBedrag : 0);
            aPolis.BedragPartner.setValue(v == 1 || v == 2 ? aBedrag : 0);
        };
        if (c == QLatin1String("AVESP"))
            bedragen(nv3Waarde(*p.edtKapitaalBijLeven));
        else if (c == QLatin1String("NNLH"))
            bedragen(nv3Waarde(*p.edtGarantie));
    }
    fTransfer = eerder;
}

void GemVerzPremieDoelvermogenPageControllerT::StoreData(GemengdeVerzekeringDataT &aPolis)
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    if (!p.chkbxGebruik1stervp->GetValue())
        p.edtPremieNa1steRVP->SetValue(nv3Waarde(*p.edtPremie));
    TransferData(aPolis, false);
    SetModified(false);
}

// --- showing the page ------------------------------------------------------------------------

void GemVerzPremieDoelvermogenPageControllerT::zetVast(FloatControlAdapterT &aVeld, double aWaarde)
{
    aVeld.SetDefaultValue(aWaarde);
    aVeld.SetValue(aWaarde);
    aVeld.SetDeviatesFromDefault(false);
    aVeld.SetEnabled(false);
}

void GemVerzPremieDoelvermogenPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    GemVerzPremieDoelvermogenViewT &p = Plane();
    fTransfer = true;
    const QString c = code();
    const QString mc = moduleCode();
    const VerzekeringBlackboxT::InfoT *info = fModule ? &fModule->info() : nullptr;
    // Plain state first.
    const bool maanden = info && info->infoLooptijdInMaanden;
    p.edtLooptijdInMnd->SetVisible(maanden);
    p.edtLooptijdPremieInMnd->SetVisible(maanden);
    ShowProductImage(c);
    p.edtKapitaalBijLeven->SetReadOnly(false);
    p.cmbxPremieSplitsing->SetEnabled(false);
    p.cmbxPremieSplitsing->SetVisible(false);
    p.GrpBxwaarschuwingAfkoopwaarde->SetVisible(false);
    p.edtPremieHoog->SetEnabled(true);
    p.edtPremie->SetEnabled(true);
    // Onderlinge products ask a target of their own.
    const bool onderlinge = ConstantenT::IsOnderlingeGemengdProduct(c);
    if (!onderlinge)
        p.edtDoelkapitaal->Clear();
    p.edtDoelkapitaal->SetVisible(onderlinge);
    p.lblDoelkapitaal->SetVisible(onderlinge);
    // A premium split for the AXA product.
    if (c == QLatin1String("AXAVHP")) {
        p.edtHoogLaagVerhouding->SetShowDecimals(false);
        p.cmbxPremieSplitsing->SetVisible(true);
        if (heeftPartner())
            p.cmbxPremieSplitsing->SetEnabled(true);
        else
            p.cmbxPremieSplitsing->SetValue(0);
    }
    // Title.
    fBerekenen = true;
    const QString productNaam = c.isEmpty() ? QString() : PolisBlackboxController().GetProductNaam(c);
    p.edtGarantie->SetVisible(true);
    if (c == QLatin1String("VIAV") && fPolis)
        fTitel = QStringLiteral("Gemengde verzekering ") + fPolis->VrijeProduktnaam.getValue() + QStringLiteral(" van ")
            + fPolis->VrijeMaatschappijNaam.getValue().trimmed();
    else
        fTitel = QStringLiteral("Gemengde verzekering ") + productNaam;
    // The insurer's web forms.
    p.lblOGConnectWoonPlus->SetVisible(c == QLatin1String("OL76"));
    p.lblOGConnectWoonPlus->SetEnabled(c == QLatin1String("OL76"));
    p.lblOGConnectZekerPlus->SetVisible(c == QLatin1String("OLGEM"));
    p.lblOGConnectZekerPlus->SetEnabled(c == QLatin1String("OLGEM"));
    // Which tariff the insurers use.
    if (vorm() != kBankspaarVorm && fHuidigeSituatie) {
        const auto tarief = [](bool aRoker, const char *aWie) {
            return QLatin1String(aRoker ? "rokerstarief voor " : "niet-rokerstarief voor ") + QString::fromUtf8(aWie);
        };
        QString tekst = QStringLiteral("Gerekend wordt (indien van toepassing) met ")
            + tarief(fHuidigeSituatie->getAlgemeneGegevens().getClientGegevens().Roker.getValue(), "cliënt");
        if (heeftPartner())
            tekst += QStringLiteral(" en ") + tarief(fHuidigeSituatie->getAlgemeneGegevens().getPartnerGegevens().Roker.getValue(), "partner");
        p.DescriptionCaption->SetCaption(tekst);
    }
    // The return and the durations.
    p.cmbxRendement->SetVisible(false);
    p.edtRendement->SetVisible(true);
    p.edtRendement->SetShowDecimals(true);
    p.edtLooptijdInJaren->SetReadOnly(false);
    p.edtLooptijdInJaren->SetEnabled(true);
    p.edtLooptijdInJaren->SetRequired(true);
    p.edtLooptijdInMnd->SetReadOnly(false);
    p.edtLooptijdInMnd->SetEnabled(true);
    const auto looptijdVanLening = [&] {
        p.edtLooptijdInJaren->SetValue(fLeningdeel ? fLeningdeel->Looptijd.getValue() : 30);
        p.edtLooptijdInMnd->SetValue(fLeningdeel ? fLeningdeel->LooptijdInMnd.getValue() : 0);
    };
    const auto looptijdVast = [&](bool aVast) {
        p.edtLooptijdInJaren->SetEnabled(!aVast);
        p.edtLooptijdInJaren->SetReadOnly(aVast);
        p.edtLooptijdInJaren->SetRequired(!aVast);
        p.edtLooptijdInMnd->SetEnabled(!aVast);
        p.edtLooptijdInMnd->SetReadOnly(aVast);
    };
    // By kind of product.
    if (!fModule) {
        p.edtRendement->SetRequired(true);
    } else if (info->RendementKeuzeNietVrij) {
        vulRendementKeuzes();
    } else if (vorm() == kSpaarverzekering) {
        fTitel = QStringLiteral("Spaarverzekering ") + productNaam;
        p.chkbxNietVerpand->SetValue(false);
        p.chkbxNietVerpand->SetEnabled(false);
        if (mc == QLatin1String("SNSSPPV")) {
            p.edtRendement->SetDefaultValue(lijstTariefRendement());
            p.edtRendement->SetEnabled(true);
            p.edtRendement->SetReadOnly(false);
            p.edtRendement->SetRequired(true);
        } else {
            zetVast(*p.edtRendement, standaardLeningRendement());
            p.edtRendement->SetRequired(false);
            const bool vrij = mc == QLatin1String("VISV");
            p.edtRendement->SetEnabled(vrij);
            looptijdVast(!vrij);
        }
        looptijdVanLening();
        p.grpbxDepot->SetCaption(QStringLiteral("Premiedepot"));
    } else if (vorm() == kBankspaarVorm) {
        fTitel = QStringLiteral("bankspaarrekening ") + productNaam;
        if (isTweePolissen() && verzekerden() == kApartVerzekerd)
            fTitel += fOvergenomenKapitaal > 0 ? QStringLiteral(" t.b.v. Partner") : QStringLiteral(" t.b.v. Cliënt");
        p.chkbxNietVerpand->SetValue(false);
        p.chkbxNietVerpand->SetVisible(false);
        p.edtRendement->SetDefaultValue(standaardLeningRendement());
        p.edtRendement->SetRequired(false);
        if (mc == QLatin1String("VIBS")) {
            p.edtRendement->SetEnabled(true);
            looptijdVast(false);
        } else {
            if (nv3Code(mc, {"INGSEWV2X2", "INGSEWV2"}) && fServices.waarde(381, 0) == 1.0) {
                p.edtRendement->SetEnabled(true);
                p.edtRendement->SetRequired(true);
            } else {
                zetVast(*p.edtRendement, standaardLeningRendement());
            }
            looptijdVast(true);
        }
        if (mc == QLatin1String("INGSEWV1")) {
            const double w = fServices.waarde(284, 1.0);
            p.edtRendement->SetDefaultValue(w);
            p.edtRendement->SetValue(w);
        }
        if (mc == QLatin1String("SNSBSP") && fLeningdeel && fLeningdeel->SNSpersoneelsconditieOptie.getValue()) {
            p.edtRendement->SetDefaultValue(lijstTariefRendement());
            p.edtRendement->SetEnabled(true);
            p.edtRendement->SetReadOnly(false);
            p.edtRendement->SetRequired(true);
        }
        looptijdVanLening();
        p.grpbxDepot->SetCaption(QStringLiteral("Premiedepot"));
        p.lblPremie->SetCaption(QStringLiteral("Inleg"));
        p.lblPremieHoog->SetCaption(QStringLiteral("Hoge inleg"));
    } else {
        p.edtRendement->SetRequired(true);
        p.grpbxDepot->SetCaption(QStringLiteral("Premiedepot"));
        p.lblPremie->SetCaption(QStringLiteral("Premie"));
        p.lblPremieHoog->SetCaption(QStringLiteral("Hoge premie"));
    }
    // Required input and the calculation group.
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p.edtKapitaalBijLeven, p.edtGarantie,
                                                                       p.edtLooptijdPremieInJaren, p.cmbxPremieTermijn})
        a->SetRequired(true);
    if (!vrijeInvoer()) {
        p.setBerekenVisible(true);
        if (isPartnerPolis())
            p.setPartnerPolisLayout();
        p.lblDuurtLang->SetVisible(nv3Code(c, {"TUUL", "GDSSS"}));
        p.lblFalconMelding->SetVisible(ConstantenT::IsFalconProduct(c));
    } else {
        p.setBerekenVisible(false);
        fAfkoopwaardeAanwezig = false;
    }
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p.edtPremieHoog, p.edtAantalHoog,
                                                                       p.edtHoogLaagVerhouding, p.edtPremie,
                                                                       p.edtAanvangsstorting})
        a->SetRequired(true);
    // Empty terms and durations.
    if (p.cmbxPremieTermijn->IsEmpty())
        p.cmbxPremieTermijn->SetValue(situatie() == kGemVerzKoopsom ? 0 : 1);
    if (p.cmbxPremieHoogTermijn->IsEmpty())
        p.cmbxPremieHoogTermijn->SetValue(1);
    if (p.cmbxPremieSplitsing->IsEmpty())
        p.cmbxPremieSplitsing->SetValue(0);
    const int jaren = fLeningdeel ? fLeningdeel->Looptijd.getValue() : 30;
    const int mnd = fLeningdeel ? fLeningdeel->LooptijdInMnd.getValue() : 0;
    for (auto [j, m] : {std::pair{p.edtLooptijdInJaren, p.edtLooptijdInMnd},
                        std::pair{p.edtLooptijdPremieInJaren, p.edtLooptijdPremieInMnd}})
        if (j->IsEmpty() && m->IsEmpty()) {
            j->SetValue(jaren);
            m->SetValue(mnd);
        }
    if (p.edtAantalHoog->IsEmpty())
        p.edtAantalHoog->SetValue(0);
    // Premium deposit.
    const bool depot = fPolis && fPolis->Premiedepot.getValue();
    p.cmbxDepottype->SetRequired(true);
    p.setDepotVisible(depot);
    if (vrijeInvoer())
        p.cmbxDepottype->SetAllowedValues(nv3Set({kDepotVrijeInvoer}));
    else if (info) {
        std::vector<int> typen;
        for (int t = 0; t < 16; ++t)
            if (info->infoDepotTypen & (1u << t))
                typen.push_back(t);
        p.cmbxDepottype->SetAllowedValues(nv3Set(typen));
    }
    if (c == QLatin1String("SNSSPD")) {
        zetVast(*p.edtDepotrente, leningRente() - 1.5);
        p.edtDepotduur->SetValue(jaren);
        p.cmbxDepottype->SetValue(kDepotGeheleLooptijd);
    }
    // ABN AMRO arrangements.
    const QString arr = fLeningdeel ? fLeningdeel->Arrangement.getValue() : QString();
    if (fModule && fPolis && nv3Code(arr, {"ABNSZ", "ABNSG", "ABNBSZ", "ABNBSG"}))
        if (auto dekking = fModule->GetRisicoDekking(fPolis->DekkingsmethodeClient.getValue());
            dekking && dekking->dekkingtype == 5)
            p.edtKapitaalBijLeven->SetValue(std::nearbyint(leningBedrag() / 2));
    if (nv3Code(arr, {"ABNSZ", "ABNMG", "ABNSG", "ABNBSZ", "ABNBMG", "ABNBSG"}))
        zetVast(*p.edtRendement, p.edtRendement->DefaultValue());
    // Product-specific deposit types, loan defaults and the box split.
    if (c == QLatin1String("TUUL"))
        p.cmbxDepottype->SetAllowedValues(nv3Set({5, 6}));
    if (nv3Code(c, {"GDSSS", "WUHSPX", "NNOSH"}))
        ApplyLoanDefaults();
    ApplyBoxSplit();
    // The capital defaults to the loan part.
    if (fLeningdeel && !fKapitaalVast) {
        if (p.edtKapitaalBijLeven->IsEmpty() && !p.edtKapitaalBijLeven->IsReadOnly())
            p.edtKapitaalBijLeven->SetValue(
                isTweePolissen() && verzekerden() == kApartVerzekerd && fOvergenomenKapitaal == 0 ? leningBedrag() / 2
                                                                                                   : leningBedrag());
        if (doelkapitaalIsLeningdeel() && (p.edtKapitaalBijLeven->IsEmpty() || fOvergenomenKapitaal > 0))
            p.edtKapitaalBijLeven->SetValue(leningBedrag() - fOvergenomenKapitaal);
    }
    if (!depot)
        p.cmbxDepottype->SetValue(kDepotGeen);
    // HDN application.
    const bool controle = Host() && Host()->GetRequiredCheck();
    std::unique_ptr<VerzekeringInfoBBT> record;
    if (!c.isEmpty())
        record = VerzekeringenLijstBBT(PolisBlackboxController().db()).GetVerzekeringInfo(c);
    bool hdn = record && record->MagHDNLevenaanvragen && controle;
    if (hdn && fBerekening && nv3Code(fBerekening->ArrangementId.getValue(), {"AEG", "AEGCMB"})
        && ConstantenT::IsAegonProduct(c))
        hdn = false;
    if (!hdn)
        p.chckbxHDNLevenaanvraag->SetValue(false);
    p.setHDNVisible(hdn);
    // Products whose capital is the loan part.
    if (nv3Code(mc, {"NNVSH", "NNOSH", "AEGSPR"})) {
        p.edtKapitaalBijLeven->SetEnabled(false);
        p.edtKapitaalBijLeven->SetValue(leningBedrag());
    }
    // Leaving the durations and the deposit type as the adviser would.
    fTransfer = false;
    ControlExit(p.edtLooptijdInJaren);
    ControlExit(p.edtLooptijdInMnd);
    ControlExit(p.edtAantalHoog);
    Changed(p.cmbxDepottype);
    if (info && info->infoZelfdeTermijnHoog)
        ControlExit(p.cmbxPremieTermijn);
    fTransfer = true;
    // Carried surrender value and the starting situation.
    BepaalAfkoopwaarde();
    ApplyUitgangssituatie();
    // A return that is the loan's rate is neither shown nor asked.
    if (rendementVolgtRente()) {
        zetVast(*p.edtRendement, leningRente());
        p.edtRendement->SetVisible(false);
        p.cmbxRendement->SetEnabled(false);
        p.cmbxRendement->SetVisible(false);
        p.lblProcent->SetVisible(false);
    }
    // The capital of the NN life mortgage is its profit amount.
    p.lblKapitaalBijLeven->SetCaption(fModule && fModule->moduleInfo().code == QLatin1String("NNLH")
                                          ? QStringLiteral("Winstbedrag")
                                          : QStringLiteral("Doelvermogen"));
    p.TitleCaption->SetCaption(fTitel);
    fTransfer = false;
    // The partner policy follows from the client policy at once.
    if (isPartnerPolis())
        Bereken();
    fBerekenen = true;
    SetModified(false);
}

void GemVerzPremieDoelvermogenPageControllerT::vulRendementKeuzes()
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    const bool nhg = fBerekening && fBerekening->getNHG();
    p.edtRendement->SetVisible(false);
    p.cmbxRendement->SetVisible(true);
    p.cmbxRendement->SetRequired(true);
    p.cmbxRendement->ClearItems();
    // A module lists its choices while it answers a positive return; a
    // module that never stops is cut off.
    constexpr int kMaxKeuzes = 20;
    for (int keuze = 1; keuze <= kMaxKeuzes; ++keuze) {
        const double w = fModule->getinfoRendementKeuze(keuze, nhg);
        if (w <= 0)
            break;
        p.cmbxRendement->AddItem(QString::number(w));
    }
    p.cmbxRendement->ItemsChanged();
    const int aantal = p.cmbxRendement->GetItemCount();
    p.cmbxRendement->SetEnabled(aantal > 1);
    int gekozen = 0;
    if (aantal > 1 && !p.edtRendement->IsEmpty())
        gekozen = std::max(0, int(p.cmbxRendement->GetItems().indexOf(QString::number(p.edtRendement->GetValue()))));
    if (aantal > 0)
        p.cmbxRendement->SetItemIndex(gekozen);
}

void GemVerzPremieDoelvermogenPageControllerT::ApplyUitgangssituatie()
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    const GemVerzPremieInvoerT i = GemVerzPremieInvoer(situatie());
    // What the calculation fills in is not asked of the adviser: a read-only
    // field loses its required mark.
    const auto invoer = [](ControlAdapterT &a, bool anInvoer, bool aMarkeer = false) {
        a.SetReadOnly(!anInvoer);
        if (aMarkeer || !anInvoer)
            a.SetRequired(anInvoer);
    };
    invoer(*p.edtPremie, i.premie);
    invoer(*p.cmbxPremieTermijn, i.termijn && !isPartnerPolis(), true);
    invoer(*p.edtHoogLaagVerhouding, i.verhouding, true);
    invoer(*p.edtAantalHoog, i.aantalHoog, true);
    invoer(*p.edtPremieHoog, i.premieHoog);
    if (!fKapitaalVast)
        invoer(*p.edtKapitaalBijLeven, i.kapitaal && !i.garantie);
    invoer(*p.cmbxPremieHoogTermijn, i.hoogTermijn, true);
    p.lblIngaandNaHoog->SetVisible(i.hoogTermijn);
    invoer(*p.edtGarantie, i.garantie);
    invoer(*p.edtAanvangsstorting, false);
    p.btnSpecAanvangsStorting->SetVisible(i.specificeerAanvangsstorting);
    if (nv3Code(code(), {"GDSSS", "WUHSPX", "NNOSH"})) {
        p.edtKapitaalBijLeven->SetReadOnly(true);
        p.edtRendement->SetReadOnly(true);
    }
}

void GemVerzPremieDoelvermogenPageControllerT::ApplyDepotType()
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    const bool vrij = vrijeInvoer();
    p.cmbxDepottype->SetEnabled(true);
    if (vrij) {
        p.cmbxDepottype->SetEnabled(false);
        p.cmbxDepottype->SetValue(kDepotVrijeInvoer);
    }
    const int type = p.cmbxDepottype->IsEmpty() ? kDepotGeen : p.cmbxDepottype->GetValue();
    const GemVerzDepotSchakelaarsT s = GemVerzDepotSchakelaars(vrij, type);
    const bool laagHoog = !nv3In(situatie(), {0, 7});
    p.edtDepotDuurhoog->SetVisible(laagHoog && p.grpbxDepot->GetVisible());
    p.edtdepotpremiehoog->SetVisible(laagHoog && p.grpbxDepot->GetVisible());
    if (auto *l = p.edtDepotpremie->CaptionAdapter())
        l->SetCaption(laagHoog ? QStringLiteral("Premie laag:") : QStringLiteral("Premie"));
    if (auto *l = p.edtDepotduur->CaptionAdapter())
        l->SetCaption(laagHoog ? QStringLiteral("Duur laag") : QStringLiteral("Duur"));
    p.edtDepotBedrag->SetRequired(s.bedrag);
    p.edtDepotduur->SetRequired(s.duur);
    p.edtDepotrente->SetRequired(s.rente);
    p.edtDepotpremie->SetRequired(s.premie);
    p.edtDepotDuurhoog->SetRequired(false);
    p.edtdepotpremiehoog->SetRequired(false);
    if (s.duurInvoer) {
        p.edtDepotduur->SetEnabled(s.duur);
        p.edtDepotDuurhoog->SetEnabled(vrij);
    } else {
        p.edtDepotduur->SetEnabled(false);
        p.edtDepotduur->SetValue(nv3Waarde(*p.edtLooptijdInJaren));
        p.edtDepotDuurhoog->SetEnabled(false);
        p.edtDepotDuurhoog->Clear();
    }
    p.edtDepotBedrag->SetReadOnly(true);
    p.btnSpecDepotBedrag->SetVisible(s.bedrag && p.grpbxDepot->GetVisible());
    p.edtDepotduur->SetReadOnly(!s.duur);
    p.edtDepotrente->SetReadOnly(!s.rente);
    p.edtDepotpremie->SetReadOnly(!s.premie);
    p.edtdepotpremiehoog->SetReadOnly(!s.hoog);
    p.edtDepotDuurhoog->SetReadOnly(!vrij);
    if (type != kDepotGeen) {
        const double verzekeringRente = fLeningdeel ? fLeningdeel->VerzekeringRente.getValue() : 0;
        if (auto rente = GemVerzVasteDepotRente(code(), leningRente(), verzekeringRente)) {
            p.edtDepotrente->SetEnabled(false);
            p.edtDepotrente->SetValue(*rente);
        }
    }
}

// --- changes -----------------------------------------------------------------------------

void GemVerzPremieDoelvermogenPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (fTransfer)
        return;
    WizardPageControllerT::Changed(anAdapter);
    GemVerzPremieDoelvermogenViewT &p = Plane();
    p.edtRendement->SetReadOnly(false);
    fBerekenen = true;
    if (anAdapter == p.edtKapitaalBijLeven) {
        p.edtGarantie->Clear();
        if (ConstantenT::IsOnderlingeGemengdProduct(code()))
            p.edtDoelkapitaal->SetValue(nv3Waarde(*p.edtKapitaalBijLeven));
    }
    if (anAdapter == p.cmbxRendement || anAdapter == p.edtRendement)
        p.edtGarantie->Clear();
    if (anAdapter == p.cmbxPremieTermijn || anAdapter == p.cmbxPremieHoogTermijn)
        zelfdeTermijn(anAdapter);
    if (anAdapter == p.cmbxDepottype || anAdapter == p.edtLooptijdInJaren || anAdapter == p.edtLooptijdInMnd)
        ApplyDepotType();
    if (anAdapter == p.chkbxGebruik1stervp) {
        const bool aan = p.chkbxGebruik1stervp->GetValue();
        p.edtPremieNa1steRVP->SetVisible(aan);
        p.edtPremieNa1steRVP->SetEnabled(aan);
        p.lblPremieNa1steRVPpost->SetVisible(aan);
    }
}

void GemVerzPremieDoelvermogenPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    if (fTransfer)
        return;
    WizardPageControllerT::ControlExit(anAdapter);
    GemVerzPremieDoelvermogenViewT &p = Plane();
    if (anAdapter == p.edtLooptijdInJaren && !p.edtLooptijdPremieInJaren->GetEnabled())
        p.edtLooptijdPremieInJaren->SetValue(nv3Waarde(*p.edtLooptijdInJaren));
    if (anAdapter == p.edtLooptijdInMnd && !p.edtLooptijdPremieInMnd->GetEnabled())
        p.edtLooptijdPremieInMnd->SetValue(nv3Waarde(*p.edtLooptijdInMnd));
    if (anAdapter == p.cmbxPremieTermijn || anAdapter == p.cmbxPremieHoogTermijn)
        zelfdeTermijn(anAdapter);
    const double afkoop = nv3Waarde(*p.edtAfkoopwaarde);
    const double storting = nv3Waarde(*p.edtAanvangsstorting);
    p.grpbxAfkoopwaardeLetOp->SetVisible(afkoop > 0 && storting > 0 && storting >= 0.8 * afkoop);
    if (vrijeInvoer()
        && (anAdapter == p.edtAanvangsstorting || anAdapter == p.edtPremie || anAdapter == p.edtPremieHoog
            || anAdapter == p.edtHoogLaagVerhouding || anAdapter == p.cmbxPremieTermijn
            || anAdapter == p.cmbxPremieHoogTermijn || anAdapter == p.edtAantalHoog))
        pasVerhoudingAan(anAdapter);
}

void GemVerzPremieDoelvermogenPageControllerT::zelfdeTermijn(ControlAdapterT *aBron)
{
    if (!fModule || !fModule->info().infoZelfdeTermijnHoog)
        return;
    GemVerzPremieDoelvermogenViewT &p = Plane();
    EnumerationControlAdapterT *bron = aBron == p.cmbxPremieHoogTermijn ? p.cmbxPremieHoogTermijn : p.cmbxPremieTermijn;
    EnumerationControlAdapterT *doel = bron == p.cmbxPremieTermijn ? p.cmbxPremieHoogTermijn : p.cmbxPremieTermijn;
    if (bron->IsEmpty() || (!doel->IsEmpty() && doel->GetValue() == bron->GetValue()))
        return;
    const bool eerder = fTransfer;
    fTransfer = true;
    doel->SetValue(bron->GetValue());
    fTransfer = eerder;
}

void GemVerzPremieDoelvermogenPageControllerT::pasVerhoudingAan(ControlAdapterT *aVerlaten)
{
    GemVerzPremieDoelvermogenViewT &p = Plane();
    if (aVerlaten == p.edtPremieHoog && nv3Waarde(*p.edtPremieHoog) > 0 && nv3Waarde(*p.edtAantalHoog) == 0)
        p.edtAantalHoog->SetValue(2);
    // The other amount: the initial deposit when there is one, else the
    // high premium.
    const bool metStorting = nv3Waarde(*p.edtAanvangsstorting) > 0;
    FloatControlAdapterT *ander = metStorting ? p.edtAanvangsstorting : p.edtPremieHoog;
    if (metStorting) {
        p.edtPremieHoog->SetValue(0);
        p.edtAantalHoog->SetValue(0);
    } else {
        p.edtAanvangsstorting->SetValue(0);
    }
    const QString naam = metStorting ? QStringLiteral("aanvangsstorting") : QStringLiteral("hoge premie");
    if (p.cmbxPremieTermijn->IsEmpty())
        return;
    if (aVerlaten == p.edtHoogLaagVerhouding && nv3Waarde(*p.edtHoogLaagVerhouding) < 1) {
        ander->SetValue(0);
        p.edtAantalHoog->SetValue(0);
        p.edtHoogLaagVerhouding->SetValue(0);
        return;
    }
    GemVerzVerhoudingT v;
    v.premie = nv3Waarde(*p.edtPremie);
    v.premieTermijn = p.cmbxPremieTermijn->GetValue();
    v.ander = nv3Waarde(*ander);
    v.anderTermijn = metStorting ? 5 : (p.cmbxPremieHoogTermijn->IsEmpty() ? 0 : p.cmbxPremieHoogTermijn->GetValue());
    v.offset = metStorting ? 1 : 0;
    v.verhouding = nv3Waarde(*p.edtHoogLaagVerhouding);
    if (GemVerzVerhoudingKlopt(v))
        return;
    const auto staat = [aVerlaten](FloatControlAdapterT &a) {
        return GemVerzVeldStaatT{a.IsEmpty(), !a.IsEmpty() && a.GetValue() == 0, aVerlaten == &a};
    };
    GemVerzAanpassingT keuze = GemVerzTeWijzigen(staat(*p.edtPremie), staat(*ander), staat(*p.edtHoogLaagVerhouding));
    if (keuze == GemVerzAanpassingT::Geen)
        keuze = GemVerzAanpassingT(fServices.premieverhoudingVraag(GemVerzVerhoudingVraag(naam), naam));
    if (keuze == GemVerzAanpassingT::Geen)
        return;
    const GemVerzVerhoudingT n = GemVerzPasVerhoudingAan(v, keuze);
    fTransfer = true;
    p.edtPremie->SetValue(n.premie);
    ander->SetValue(n.ander);
    p.edtHoogLaagVerhouding->SetValue(n.verhouding);
    if (n.geenHoogstortingen)
        p.edtAantalHoog->SetValue(0);
    fTransfer = false;
}

// --- buttons ---------------------------------------------------------------------------------

// A failed calculation stays pending, so leaving the page tries again
// rather than taking it for done.
void GemVerzPremieDoelvermogenPageControllerT::BerekenKnop()
{
    Bereken();
}

void GemVerzPremieDoelvermogenPageControllerT::SpecificeerAanvangsstorting()
{
    if (!fPolis || !fBerekening)
        return;
    GemVerzPremieDoelvermogenViewT &p = Plane();
    TransferData(*fPolis, false);
    p.edtAanvangsstorting->SetValue(fServices.specificeerEigenInbreng(*fBerekening, nv3Waarde(*p.edtAanvangsstorting)));
    ControlExit(p.edtAanvangsstorting);
    TransferData(*fPolis, false);
}

void GemVerzPremieDoelvermogenPageControllerT::SpecificeerDepotBedrag()
{
    if (!fPolis || !fBerekening)
        return;
    GemVerzPremieDoelvermogenViewT &p = Plane();
    TransferData(*fPolis, false);
    p.edtDepotBedrag->SetValue(fServices.specificeerEigenInbreng(*fBerekening, nv3Waarde(*p.edtDepotBedrag)));
    TransferData(*fPolis, false);
}
