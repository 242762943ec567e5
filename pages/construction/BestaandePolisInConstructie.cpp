#include "pages/construction/BestaandePolisInConstructie.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "pages/provisions/BestaandePolisProcess.h"

namespace {

constexpr int kVerzekerdeClient = 0;
constexpr int kVerzekerdePartner = 1;

const BestaandePolisSoortT kSoorten[4] = {BestaandePolisSoortT::Leven, BestaandePolisSoortT::Spaar,
                                          BestaandePolisSoortT::Risico, BestaandePolisSoortT::Beleggingsrekening};

QString soortWoord(BestaandePolisSoortT aSoort)
{
    switch (aSoort) {
    case BestaandePolisSoortT::Leven:
        return QStringLiteral("kapitaalverzekering");
    case BestaandePolisSoortT::Spaar:
        return QStringLiteral("spaarverzekering");
    case BestaandePolisSoortT::Risico:
        return QStringLiteral("overlijdensrisicoverzekering");
    default:
        return QStringLiteral("beleggingsrekening");
    }
}

// The texts every page of the process shows in place of the inventory's.
void zetTeksten(ViewPlaneT &aPlane, CaptionControlAdapterT &aFooter, BestaandePolisSoortT aSoort, int aNummer)
{
    aPlane.TitleCaption->SetCaption(BestaandePolisInConstructieProcessControllerT::Titel(aSoort, aNummer));
    aPlane.DescriptionCaption->SetCaption(BestaandePolisInConstructieProcessControllerT::kOmschrijving);
    aFooter.SetCaption(BestaandePolisInConstructieProcessControllerT::Footer(aSoort, aNummer));
}

// A capital or savings policy: read-only, the covers of whom it insures,
// no introduction, the footer, no restoration advice.
void toonLevenPolis(BestaandeLevenPolisViewPlaneT &p, const GemengdeVerzekeringDataT *aPolis,
                    BestaandePolisSoortT aSoort, int aNummer)
{
    zetTeksten(p, *p.gekoppeldCaption, aSoort, aNummer);
    p.SetReadOnly();
    p.ShowClientCover(true);
    p.ShowPartnerCover(true);
    const int verzekerden = aPolis ? aPolis->Verzekerden.getValue() : -1;
    if (verzekerden == kVerzekerdeClient)
        p.ShowPartnerCover(false);
    else if (verzekerden == kVerzekerdePartner)
        p.ShowClientCover(false);
    p.ShowIntroText(false);
    p.ShowLinkedFooter(true);
    p.herstelAdvies->SetVisible(false);
}

int verwerkingVan(const AnalyseBestaandeVoorzieningenDataT &v, BestaandePolisSoortT aSoort, int anIndex)
{
    switch (aSoort) {
    case BestaandePolisSoortT::Leven:
        return anIndex < v.BestaandeLevenPolissen.getCount()
                   ? v.BestaandeLevenPolissen.getObjects(anIndex).BestaandePolisVerwerking.getValue()
                   : 0;
    case BestaandePolisSoortT::Spaar:
        return anIndex < v.BestaandeSpaarPolissen.getCount()
                   ? v.BestaandeSpaarPolissen.getObjects(anIndex).BestaandePolisVerwerking.getValue()
                   : 0;
    case BestaandePolisSoortT::Risico:
        return anIndex < v.BestaandeRisicoPolissen.getCount()
                   ? v.BestaandeRisicoPolissen.getObjects(anIndex).BestaandePolisVerwerking.getValue()
                   : 0;
    default:
        return anIndex < v.BestaandeBeleggingsRekeningen.getCount()
                   ? v.BestaandeBeleggingsRekeningen.getObjects(anIndex).BestaandeRekeningVerwerking.getValue()
                   : 0;
    }
}

} // namespace

// --- the pages ------------------------------------------------------------------------

void BestaandePolisConstuctiePageControllerT::Activate()
{
    BestaandePolisPageControllerT::Activate();
    toonLevenPolis(Plane(), Polis(), BestaandePolisSoortT::Leven, Index() + 1);
    SetModified(false);
}

void BestaandeSpaarConstuctiePageControllerT::Activate()
{
    BestaandeSpaarPolisPageControllerT::Activate();
    toonLevenPolis(Plane(), Polis(), BestaandePolisSoortT::Spaar, Index() + 1);
    SetModified(false);
}

void BestaandeRisicoPolisConstuctiePageControllerT::Activate()
{
    BestaandeRisicoPolisPageControllerT::Activate();
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    zetTeksten(p, *p.gekoppeldCaption, BestaandePolisSoortT::Risico, Index() + 1);
    p.SetReadOnly();
    p.groepClient->SetVisible(true);
    p.groepPartner->SetVisible(true);
    const int verzekerden = Polis() ? Polis()->Verzekerden.getValue() : -1;
    if (verzekerden == kVerzekerdeClient)
        p.groepPartner->SetVisible(false);
    else if (verzekerden == kVerzekerdePartner)
        p.groepClient->SetVisible(false);
    SetModified(false);
}

void BestaandeRekeningConstuctiePageControllerT::Activate()
{
    BestaandeBeleggingsRekeningPageControllerT::Activate();
    BestaandeBeleggingsRekeningViewPlaneT &p = Plane();
    zetTeksten(p, *p.gekoppeldCaption, BestaandePolisSoortT::Beleggingsrekening, Index() + 1);
    p.SetReadOnly();
    SetModified(false);
}

// --- the process ----------------------------------------------------------------------

const QString BestaandePolisInConstructieProcessControllerT::kOmschrijving =
    QStringLiteral("Deze gegevens zijn hier niet te wijzigen. Ga daarvoor naar opgave bestaande voorzieningen.");
const QString BestaandePolisInConstructieProcessControllerT::kFooterEinde =
    QStringLiteral(" waarvan u heeft aangegeven dat deze aan dit leningdeel moeten worden gekoppeld. Deze gegevens "
                   "zijn niet wijzigbaar.");

QString BestaandePolisInConstructieProcessControllerT::Titel(BestaandePolisSoortT aSoort, int aNummer)
{
    return QStringLiteral("Gegevens van de gekoppelde bestaande ") + soortWoord(aSoort) + QLatin1Char(' ')
           + QString::number(aNummer);
}

QString BestaandePolisInConstructieProcessControllerT::Footer(BestaandePolisSoortT aSoort, int aNummer)
{
    return QStringLiteral("Dit zijn de gegevens van de bestaande ") + soortWoord(aSoort) + QLatin1Char(' ')
           + QString::number(aNummer) + kFooterEinde;
}

int BestaandePolisInConstructieProcessControllerT::DoelWaarde(int aLeningdeel)
{
    return aLeningdeel > 0 ? aLeningdeel + 1 : 21 - aLeningdeel;
}

BestaandePolisInConstructieProcessControllerT::BestaandePolisInConstructieProcessControllerT(int aLeningdeel)
    : fLeningdeel(aLeningdeel)
{
    for (int s = 0; s < 4; ++s)
        for (int n = 1; n <= 4; ++n) {
            std::unique_ptr<WizardPageControllerT> pagina;
            switch (kSoorten[s]) {
            case BestaandePolisSoortT::Leven:
                pagina = std::make_unique<BestaandePolisConstuctiePageControllerT>(n);
                break;
            case BestaandePolisSoortT::Spaar:
                pagina = std::make_unique<BestaandeSpaarConstuctiePageControllerT>(n);
                break;
            case BestaandePolisSoortT::Risico:
                pagina = std::make_unique<BestaandeRisicoPolisConstuctiePageControllerT>(n);
                break;
            default:
                pagina = std::make_unique<BestaandeRekeningConstuctiePageControllerT>(n);
                break;
            }
            fPaginas[size_t(s)][size_t(n - 1)] = AddChild(std::move(pagina));
        }
}

void BestaandePolisInConstructieProcessControllerT::SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                                                            AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen)
{
    fHuidigeSituatie = aHuidigeSituatie;
    fVoorzieningen = aVoorzieningen;
}

WizardPageControllerT *BestaandePolisInConstructieProcessControllerT::Pagina(BestaandePolisSoortT aSoort,
                                                                            int aNummer) const
{
    for (int s = 0; s < 4; ++s)
        if (kSoorten[s] == aSoort && aNummer >= 1 && aNummer <= 4)
            return fPaginas[size_t(s)][size_t(aNummer - 1)];
    return nullptr;
}

bool BestaandePolisInConstructieProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    auto *pagina = dynamic_cast<BestaandePolisPaginaT *>(aChild.page());
    if (!pagina || !fVoorzieningen)
        return true;
    const AnalyseBestaandeVoorzieningenDataT &v = fVoorzieningen->getAnalyseBestaandeVoorzieningen();
    const int index = pagina->Index();
    if (AantalBestaandePolissen(v, pagina->Soort()) <= index)
        return true;
    return verwerkingVan(v, pagina->Soort(), index) != DoelWaarde(fLeningdeel);
}

void BestaandePolisInConstructieProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (auto *pagina = dynamic_cast<BestaandePolisInConstructiePaginaT *>(aChild.page()))
        pagina->SetConstructieData(fLeningdeel, fHuidigeSituatie, fVoorzieningen,
                                   fHuidigeSituatie && fHuidigeSituatie->heeftPartner());
}

void BestaandePolisInConstructieProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    // Nothing is stored: the pages only show what the inventory holds.
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
}
