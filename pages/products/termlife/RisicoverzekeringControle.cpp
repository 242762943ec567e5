// The checks of page RV.1: the general field rules first (the message
// focuses the field), then the rules of De Goudse, Cardif, Aegon and
// Cordares; and what the page needs before it may be left.

#include "pages/products/termlife/RisicoverzekeringPage.h"

#include "core/base/Clock.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/products/termlife/RisicoProductControles.h"
#include "products/constants/Constanten.h"
#include "products/controller/BlackboxController.h"
#include "ui/controls/TarvoShowMessage.h"

namespace {

const QString kGoudse = QStringLiteral("GDSRIS");
const QString kCordares = QStringLiteral("CHRP");
const QString kAegonDekkingen = QStringLiteral("AEGOVRWS");

} // namespace

const QString RisicoverzekeringPageControllerT::kPremieNul =
    QStringLiteral("Risicopremie moet groter zijn dan nul. Gebruik de \"berekenen\"-knop.");
const QString RisicoverzekeringPageControllerT::kGoudseTitel = QStringLiteral("Melding voor de Goudse ORV:");

bool RisicoverzekeringPageControllerT::veldControles()
{
    using namespace WizardRules;
    RisicoverzekeringViewPlaneT &p = Plane();
    DekkingT &c = p.Client;
    DekkingT &pa = p.Partner;
    return CheckInteger(*p.edtLooptijdInJaren, QStringLiteral("Looptijd"), 0, kGroterDanNul)
        && CheckInteger(*p.edtLooptijdPremieInJaren, QStringLiteral("Looptijd premiebetaling"), 0, kGroterDanNul)
        && CheckChoice(*p.cmbxPremieTermijn, QStringLiteral("Termijn"), kVeldIngevuld)
        && CheckFloat(*c.edtBedrag, QStringLiteral("Bedrag cliënt"), 0, kGroterDanNul)
        && CheckFloat(*c.edtBedragDaaltNaar, QStringLiteral("Bedrag daalt naar cliënt"), 0, kGroterOfGelijkNul)
        && CheckFloat(*c.edtAnnuitairPercentage, QStringLiteral("Annuitair percentage cliënt"), 0, kGroterDanNul)
        && CheckFloat(*c.edtPercentage, QStringLiteral("Percentage cliënt"), 0, kGroterOfGelijkNul)
        && CheckFloat(*pa.edtBedrag, QStringLiteral("Bedrag partner"), 0, kGroterDanNul)
        && CheckFloat(*pa.edtBedragDaaltNaar, QStringLiteral("Bedrag daalt naar partner"), 0, kGroterOfGelijkNul)
        && CheckFloat(*pa.edtAnnuitairPercentage, QStringLiteral("Annuitair percentage partner"), 0, kGroterDanNul)
        && CheckFloat(*pa.edtPercentage, QStringLiteral("Percentage partner"), 0, kGroterDanNul)
        && CheckFloat(*p.edtPremie, QStringLiteral("Premie"), 0, kGroterDanNul)
        && (!c.chckbxPremievrijstellingAO->GetValue()
            || CheckChoice(*c.cmbxBeroepsklasse, QStringLiteral("Beroepsklasse cliënt"), kVeldIngevuld))
        && (!pa.chckbxPremievrijstellingAO->GetValue()
            || CheckChoice(*pa.cmbxBeroepsklasse, QStringLiteral("Beroepsklasse partner"), kVeldIngevuld));
}

void RisicoverzekeringPageControllerT::kopieerNaarPartner(bool aMetBeroepsklasse)
{
    RisicoverzekeringViewPlaneT &p = Plane();
    DekkingT &c = p.Client;
    DekkingT &pa = p.Partner;
    pa.cmbxDekkingsmethode->SetText(c.cmbxDekkingsmethode->GetText());
    Changed(pa.cmbxDekkingsmethode);
    pa.edtBedrag->SetValue(c.edtBedrag->GetValue());
    Changed(pa.edtBedrag);
    pa.edtAnnuitairPercentage->SetValue(c.edtAnnuitairPercentage->GetValue());
    Changed(pa.edtAnnuitairPercentage);
    if (aMetBeroepsklasse && !c.cmbxBeroepsklasse->IsEmpty()) {
        pa.cmbxBeroepsklasse->SetValue(c.cmbxBeroepsklasse->GetValue());
        Changed(pa.cmbxBeroepsklasse);
    }
}

RisicoControleInvoerT RisicoverzekeringPageControllerT::controleInvoer(const VerzekeringBlackboxT *anAegonModule) const
{
    RisicoverzekeringViewPlaneT &p = const_cast<RisicoverzekeringPageControllerT *>(this)->Plane();
    RisicoControleInvoerT i;
    i.vandaag = Today();
    i.verzekerden = fVerzekerden;
    const PremieduurT duur = looptijd();
    const PremieduurT premie = premieduur();
    i.looptijdMaanden = duur.jaren * 12 + duur.maanden;
    i.premieMaanden = premie.jaren * 12 + premie.maanden;
    const auto persoon = [&](const DekkingT &d, bool aPartner) {
        RisicoPersoonControleT r;
        if (fHuidigeSituatie) {
            const AnalyseAlgemeenDataT &a = fHuidigeSituatie->getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
            const PersoonsGegevensFieldT &g = aPartner ? a.PartnerGegevens : a.ClientGegevens;
            r.geboorteDatum = g.GeboorteDatum.getValue();
            r.levensstijl = g.Levensstijl.getValue();
        }
        r.bedrag = d.edtBedrag->GetValue();
        r.annuitairPercentage = d.edtAnnuitairPercentage->GetValue();
        r.annuitairAan = d.edtAnnuitairPercentage->GetEnabled();
        r.dekkingAan = d.cmbxDekkingsmethode->GetEnabled();
        if (anAegonModule)
            if (const auto dekking = anAegonModule->GetRisicoDekking(d.cmbxDekkingsmethode->GetText()))
                r.dekkingtype = dekking->dekkingtype;
        return r;
    };
    i.client = persoon(p.Client, false);
    i.partner = persoon(p.Partner, true);
    if (fLeningdeel) {
        i.heeftLeningdeel = true;
        i.arrangement = fLeningdeel->Arrangement.getValue();
        i.leningRente = fLeningdeel->Rente.getValue() + fLeningdeel->Korting.getValue();
        const auto lening = fServices.producten().GetHypotheekBlackbox(i.arrangement);
        i.leningVanAegon = lening && lening->MaatschappijID == ConstantenT::MijAegon;
    }
    return i;
}

bool RisicoverzekeringPageControllerT::goudseControles()
{
    using namespace WizardRules;
    RisicoverzekeringViewPlaneT &p = Plane();
    if (fVerzekerden == 2)
        kopieerNaarPartner(true);
    const PremieduurT duur = looptijd();
    const bool duurGoed = CheckInteger(*p.edtLooptijdInJaren, QStringLiteral("Looptijd"), 5, kTenminste)
        && (duur.jaren * 12 + duur.maanden <= 600
            || CheckInteger(*p.edtLooptijdInJaren, QStringLiteral("Looptijd"), 50, kMaximaal))
        && CheckInteger(*p.edtLooptijdPremieInJaren, QStringLiteral("Looptijd premie"), 3, kTenminste);
    const QStringList meldingen = risico_controle::Goudse(controleInvoer(nullptr), !duurGoed);
    for (const QString &melding : meldingen)
        MessageBoxEx(melding, kGoudseTitel, MB_OK | MB_ICONWARNING);
    return duurGoed && meldingen.isEmpty();
}

bool RisicoverzekeringPageControllerT::ControleerInvoer()
{
    if (!fPolis || !fModule)
        return false;
    if (!veldControles())
        return false;
    if (product() == kGoudse && !goudseControles())
        return false;
    if (product().toUpper() == QLatin1String("CARDIFR") && fVerzekerden == 2)
        kopieerNaarPartner(false);
    if (risico_controle::IsAegonRisico(product())) {
        const auto aegon = fServices.producten().CreateVerzekeringBlackbox(kAegonDekkingen);
        const QStringList meldingen = risico_controle::Aegon(controleInvoer(aegon.get()));
        for (const QString &melding : meldingen)
            toonModuleMelding(melding, aegon.get());
        if (!meldingen.isEmpty())
            return false;
    }
    if (product() == kCordares && moduleCode() == kCordares) {
        const QStringList meldingen = risico_controle::Cordares(controleInvoer(nullptr));
        for (const QString &melding : meldingen)
            toonModuleMelding(melding, fModule.get());
        if (!meldingen.isEmpty())
            return false;
    }
    return true;
}

bool RisicoverzekeringPageControllerT::nationaleNederlanden()
{
    const QString arrangement = fBerekening ? fBerekening->ArrangementId.getValue() : QString();
    if (arrangement != QLatin1String("NN") && arrangement != QLatin1String("NNB"))
        return true;
    if (!fLeningdeel || fLeningdeel->RisicoVerzekering.getRisicoVerzekering().Product.getValue() != product()
        || !Plane().chkbxNietVerpand->GetValue())
        return true;
    ShowErrorText(QStringLiteral("Bij Nationale Nederlanden is het verplicht dat de Financiële dekking onder een "
                                 "leningdeel verpand is."));
    return false;
}

bool RisicoverzekeringPageControllerT::Validate()
{
    RisicoverzekeringViewPlaneT &p = Plane();
    // 1. The framework's required-field check; its outcome does not decide.
    PlanePageControllerT::Validate();
    if (!fModule)
        return false;
    // 2. Checks that fail keep the page, whatever premium stands from before:
    // that premium belongs to other input.
    if (!ControleerInvoer())
        return false;
    BerekenPremie();
    // 3.
    if (p.edtPremie->IsEmpty() || p.edtPremie->GetValue() <= 0) {
        ShowErrorText(kPremieNul);
        return false;
    }
    // 4. and 5.
    if (!nationaleNederlanden())
        return false;
    if (p.grpHDN->GetVisible() && p.cmbHDNRisicoAanvraag->IsEmpty()) {
        ShowError(QStringLiteral("U dient nog aan te geven of u deze overlijdensrisicoverzekering met HDN wilt aanvragen."),
                  p.cmbHDNRisicoAanvraag);
        return false;
    }
    return true;
}
