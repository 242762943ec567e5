#include "tools/launchers/ServiceControllers.h"

#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "pages/inventory/IbanBicDialog.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/mortgage/financing/refinancing/Boeteberekening.h"
#include "pages/products/annuities/JaarruimteCalculator.h"
#include "pages/products/annuities/LijfrenteUitkeringCalculator.h"
#include "tools/calculators/CourtageTaxatiekosten.h"
#include "tools/calculators/MaandlastLening.h"
#include "tools/calculators/Middelrente.h"
#include "tools/calculators/NieuwbouwEW.h"
#include "tools/calculators/Notariskosten.h"
#include "tools/calculators/Premiedepot.h"
#include "tools/calculators/ServicePremieberekening.h"
#include "tools/calculators/SpecEigenInbreng.h"
#include "tools/comparer/MaandlastenVergelijker.h"
#include "tools/quicktests/MaximaleBox3Hypotheek.h"
#include "tools/quicktests/MaximaleHypotheek.h"
#include "tools/quicktests/OversluitenTool.h"
#include "tools/quicktests/SneltoetsHuishouden.h"
#include "tools/solar/ServiceZonnecellen.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QGroupBox>

namespace {

// A tool window created, activated, shown modally and released.
template <typename VensterT>
void toonVenster()
{
    VensterT venster;
    venster.Activeer();
    GetFormRunner().run(venster);
}

// The page-dialog steps around a calculator: dialog buttons, preset, shown;
// whether the adviser confirmed.
template <typename VensterT, typename VoorinstelT>
bool alsDialoog(VensterT &aVenster, VoorinstelT aVoorinstel)
{
    aVenster.ZetAlsDialoog();
    aVoorinstel(aVenster);
    aVenster.Activeer();
    return GetFormRunner().run(aVenster) == QDialog::Accepted;
}

// What the notary window hands back for one deed: with the service its one
// total, else the upper estimate.
double notarisTotaal(const TfrmNotariskosten &aVenster, const TfrmNotariskosten::AkteT &anAkte,
                     const NotariskostenT &aKosten)
{
    return aVenster.NotarisService() ? anAkte.totaalMin->Value() : aKosten.getTotaalHoog();
}

} // namespace

// --- menu launchers -------------------------------------------------------------------------

namespace ServiceControllers {

void ToonSneltoetsMaximaleHypotheek()
{
    ToonSneltoetsMaximaleHypotheekVoor(nullptr);
}

void ToonSneltoetsMaximaleHypotheekVoor(const NewDossierDataT *aDossier)
{
    TfrmMaximaleHypotheek venster;
    venster.InitInvoer();
    venster.LoadInvoer();
    if (aDossier)
        venster.ZetWaarden(SneltoetsMetDossier(venster.Waarden(), *aDossier));
    GetFormRunner().run(venster);
}

void ToonSneltoetsConsumptieveHypotheek()
{
    TfrmMaximaleBox3Hypotheek venster;
    venster.InitInvoer();
    venster.LoadInvoer();
    GetFormRunner().run(venster);
}

void ToonSneltoetsNHG()
{
    TfrmMaximaleHypotheekNHGnext venster;
    venster.InitInvoer();
    GetFormRunner().run(venster);
}

void ToonPremiedepot()
{
    toonVenster<TfrmPremiedepot>();
}

void ToonCourtageTaxatiekosten()
{
    toonVenster<TfrmCourtageTaxatiekosten>();
}

void ToonNotariskosten()
{
    toonVenster<TfrmNotariskosten>();
}

void ToonExecutiewaardeNieuwbouw()
{
    toonVenster<TfrmNieuwbouwEW>();
}

void ToonBoeteberekening()
{
    ::ToonBoeteberekening();
}

void ToonIBANBIC()
{
    TfrmIBANBIC dialoog;
    dialoog.execute();
}

void ToonJaarruimte()
{
    JaarruimteCalculatorT().toonDialoog();
}

void ToonLijfrenteUitkering()
{
    ::ToonLijfrenteUitkering();
}

void ToonAnnuiteit()
{
    toonVenster<TfrmAnnuiteit>();
}

void ToonLineair()
{
    toonVenster<TfrmLineair>();
}

void ToonMiddelrente()
{
    toonVenster<TfrmMiddelrente>();
}

void ToonBankspaarrekening()
{
    toonVenster<TfrmServicePremieberekening>();
}

void ToonOversluitenSneltoets()
{
    TfrmOversluitenTool venster;
    GetFormRunner().run(venster);
}

void ToonBespaartoolZonnepanelen()
{
    const QString ini = EnvironmentInstellingenObjectT::getInstance().getIniFolder();
    TFrmServiceZonnecellen venster(
        ZonnecellenAdressenT::uitInstellingen(QDir(ini).filePath(QStringLiteral("HypInstellingen.ini"))));
    GetFormRunner().run(venster);
}

void ToonMaandlastenVergelijker()
{
    TfrmMaandlastenVergelijker venster;
    venster.setWindowTitle(QStringLiteral("Maandlasten vergelijker"));
    GetFormRunner().run(venster);
}

const std::vector<HulpberekeningT> &Hulpberekeningen()
{
    static const std::vector<HulpberekeningT> items{
        {QStringLiteral("&Sneltoets maximale hypotheek"), &ToonSneltoetsMaximaleHypotheek,
         &ToonSneltoetsMaximaleHypotheekVoor},
        {QStringLiteral("Sneltoets consumptieve hypotheek"), &ToonSneltoetsConsumptieveHypotheek},
        {QStringLiteral("&Premiedepot"), &ToonPremiedepot},
        {QStringLiteral("&Courtage en taxatiekosten"), &ToonCourtageTaxatiekosten},
        {QStringLiteral("&Notariskosten"), &ToonNotariskosten},
        {QStringLiteral("&Annuïteiten lening"), &ToonAnnuiteit},
        {QStringLiteral("&Lineaire lening"), &ToonLineair},
        {QStringLiteral("&Executiewaarde bij Nieuwbouw"), &ToonExecutiewaardeNieuwbouw},
        {QStringLiteral("(Bank)spaar- en beleggingsrekening"), &ToonBankspaarrekening},
        {QStringLiteral("M&iddelrente"), &ToonMiddelrente},
        {QStringLiteral("&Oversluiten sneltoets"), &ToonOversluitenSneltoets},
    };
    return items;
}

} // namespace ServiceControllers

// --- page dialogs -----------------------------------------------------------------------------

void NeemDialoogUitkomst(bool anOk, double aFiguur, double &aResultaat)
{
    if (anOk)
        aResultaat = RoundHalfEven(aFiguur);
}

bool VraagCourtage(double aBedrag, double &aResultaat)
{
    TfrmCourtageTaxatiekosten venster;
    const bool ok = alsDialoog(venster, [aBedrag](TfrmCourtageTaxatiekosten &v) {
        v.courtage().setBedrag(aBedrag);
        v.taxatiekosten().setBedrag(0);
    });
    NeemDialoogUitkomst(ok, venster.CourtageZelf(), aResultaat);
    return ok;
}

bool VraagTaxatiekosten(double aBedrag, double &aResultaat)
{
    TfrmCourtageTaxatiekosten venster;
    const bool ok = alsDialoog(venster, [aBedrag](TfrmCourtageTaxatiekosten &v) {
        v.courtage().setBedrag(0);
        v.taxatiekosten().setBedrag(aBedrag);
    });
    NeemDialoogUitkomst(ok, venster.TaxatiekostenZelf(), aResultaat);
    return ok;
}

bool VraagNotariskostenHypotheekakte(bool &aNotarisService, bool aAktesOpEenDag, double aHypotheekbedrag,
                                     double aKoopsom, double &aResultaat)
{
    TfrmNotariskosten venster;
    const bool ok = alsDialoog(venster, [&](TfrmNotariskosten &v) {
        v.hypotheekakte().setVerlaagd(aAktesOpEenDag);
        v.hypotheekakte().setBedrag(aHypotheekbedrag);
        v.transportakte().setBedrag(aKoopsom);
        v.ZetNotarisService(aNotarisService);
    });
    NeemDialoogUitkomst(ok, notarisTotaal(venster, venster.hypotheek, venster.hypotheekakte()), aResultaat);
    aNotarisService = venster.NotarisService();
    return ok;
}

bool VraagNotariskostenTransportakte(bool &aNotarisService, bool aGedeeldPerceel, double aKoopsom,
                                     double aHypotheekbedrag, double &aResultaat)
{
    TfrmNotariskosten venster;
    const bool ok = alsDialoog(venster, [&](TfrmNotariskosten &v) {
        v.hypotheekakte().setBedrag(aHypotheekbedrag);
        v.transportakte().setGedeeldPerceel(aGedeeldPerceel);
        v.transportakte().setBedrag(aKoopsom);
        v.ZetNotarisService(aNotarisService);
    });
    NeemDialoogUitkomst(ok, notarisTotaal(venster, venster.transport, venster.transportakte()), aResultaat);
    aNotarisService = venster.NotarisService();
    return ok;
}

bool VraagNotariskosten(double &aHypotheekakte, double &aTransportakte, bool &aNotarisService, bool aGedeeldPerceel,
                        double aHypotheekbedrag, double aKoopsom)
{
    TfrmNotariskosten venster;
    const bool ok = alsDialoog(venster, [&](TfrmNotariskosten &v) {
        v.hypotheekakte().setBedrag(aHypotheekbedrag);
        v.transportakte().setGedeeldPerceel(aGedeeldPerceel);
        v.transportakte().setBedrag(aKoopsom);
        v.ZetTarief(aKoopsom != 0 ? TfrmNotariskosten::HypotheekEnTransport : TfrmNotariskosten::AlleenHypotheek);
        v.ZetNotarisService(aNotarisService);
        v.rgNiaNotarisTarief->setEnabled(false);
    });
    NeemDialoogUitkomst(ok, notarisTotaal(venster, venster.hypotheek, venster.hypotheekakte()), aHypotheekakte);
    NeemDialoogUitkomst(ok, notarisTotaal(venster, venster.transport, venster.transportakte()), aTransportakte);
    aNotarisService = venster.NotarisService();
    return ok;
}

// --- the financing pages' cost tools ------------------------------------------------------------

namespace {

// The provisions of the current situation the calculation belongs to: the
// dossier (or the snapshot) that holds it.
AnalyseBestaandeVoorzieningenDataT *voorzieningenVan(const HypotheekBerekeningItemDataT &aBerekening)
{
    const DataContainerFieldT *lijst = aBerekening.getOwnerField();
    DataObjectT *eigenaar = lijst ? lijst->getOwnerObject() : nullptr;
    HuidigeSituatieFieldT *huidig = nullptr;
    if (auto *dossier = dynamic_cast<NewDossierDataT *>(eigenaar))
        huidig = &dossier->HuidigeSituatie;
    else if (auto *historie = dynamic_cast<NewDossierHistoryDataT *>(eigenaar))
        huidig = &historie->HuidigeSituatie;
    return huidig ? &huidig->getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen() : nullptr;
}

class DialoogKostenToolsT : public KostenToolsT
{
public:
    // 0 when cancelled: the pages keep their figure.
    double toonCourtageTaxatiekosten(double aKoopsom) override
    {
        double uitkomst = 0;
        VraagCourtage(aKoopsom, uitkomst);
        return uitkomst;
    }

    double toonTaxatiekosten(double aWaarde) override
    {
        double uitkomst = 0;
        VraagTaxatiekosten(aWaarde, uitkomst);
        return uitkomst;
    }

    NotarisUitkomstT toonNotariskostenBeideAktes(bool aNotarisService, double aKoopsom, double aInschrijving,
                                                 bool aGedeeldPerceel) override
    {
        NotarisUitkomstT u;
        u.notarisService = aNotarisService;
        u.ok = VraagNotariskosten(u.hypotheekakte, u.leveringsakte, u.notarisService, aGedeeldPerceel, aInschrijving,
                                  aKoopsom);
        return u;
    }

    NotarisUitkomstT toonNotariskostenHypotheek(bool aNotarisService, bool aAktesOpEenDag, double aInschrijving,
                                                double aKoopsom) override
    {
        NotarisUitkomstT u;
        u.notarisService = aNotarisService;
        u.ok = VraagNotariskostenHypotheekakte(u.notarisService, aAktesOpEenDag, aInschrijving, aKoopsom,
                                               u.hypotheekakte);
        return u;
    }

    NotarisUitkomstT toonNotariskostenLevering(bool aNotarisService, bool aGedeeldPerceel, double aKoopsom,
                                               double aInschrijving) override
    {
        NotarisUitkomstT u;
        u.notarisService = aNotarisService;
        u.ok = VraagNotariskostenTransportakte(u.notarisService, aGedeeldPerceel, aKoopsom, aInschrijving,
                                               u.leveringsakte);
        return u;
    }

    double ToonSpecificatieEigenInbreng(const HypotheekBerekeningItemDataT &aBerekening, double aHuidig) override
    {
        AnalyseBestaandeVoorzieningenDataT *voorzieningen = voorzieningenVan(aBerekening);
        if (!voorzieningen) {
            ShowMessageEx(QStringLiteral("De tegoeden van de huidige situatie zijn niet gevonden."));
            return aHuidig;
        }
        return ::ToonSpecificatieEigenInbreng(*voorzieningen, aBerekening, aHuidig);
    }
};

} // namespace

void InstalleerServiceControllers()
{
    KostenToolsT::installeer(std::make_unique<DialoogKostenToolsT>());
}
