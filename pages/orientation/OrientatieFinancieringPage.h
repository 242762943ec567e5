#pragma once

// "OR.2": the second page of the orientation. From the purchase or
// refinancing amounts it computes the needed mortgage, compares it with the
// responsible mortgage of OR.1 and with the limit on the market value (a
// "!" that plays once when a limit is passed), prices four example
// mortgages per month and draws the income scenarios (disability,
// unemployment, death) with the responsible burden and mortgage under each.

#include "calculation/maximum/VerantwoordeHypotheek.h"
#include "pages/orientation/OrientatiePagina.h"
#include "pages/orientation/OrientatieRekenen.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <functional>
#include <map>

class OrientatieFaseDataT;
class QChartView;
class QPlainTextEdit;
class QTabWidget;

class TfrmOrientatieFinanciering : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmOrientatieFinanciering(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    QWidget *Widget(const QString &aNaam) const;
    QChartView *Chart(int aNummer) const { return fCharts[aNummer - 1]; }
    QTabWidget *Tabbladen() const { return fTabs; }
    QTabWidget *Legenda() const { return fLegenda; }
    // The name of the cell of a column (1..9) and example (1..4).
    static QString CelNaam(int aKolom, int aVoorbeeld);

private:
    QWidget *eigen(QWidget *aWidget, const QString &aNaam);

    PageFormControlsT fControls;
    std::map<QString, QWidget *> fEigen;
    QChartView *fCharts[4] = {};
    QTabWidget *fTabs = nullptr;
    QTabWidget *fLegenda = nullptr;
};

class OrientatieFinancieringViewPlaneT : public ViewPlaneT
{
public:
    OrientatieFinancieringViewPlaneT();
    TfrmOrientatieFinanciering &Form() const { return *fForm; }

    FloatControlAdapterT *edtMarktwaarde, *edtKoopsom, *edtFinKosten, *edtVerbouwing,
        *edtExtraLeenbedrag, *edtEigenGeld;
    StringControlAdapterT *edtToelichting;
    CaptionControlAdapterT *lblKostenTotaal, *lblBenodigdeHypotheekTotaal, *lblBox3deel,
        *lblVerantwHypBedrag, *lblVerantwMaandBedrag, *lblVerantwoordeHypMarktwaarde, *lblLooptijd;
    CaptionControlAdapterT *lblUitroepteken, *lblUitroeptekenMarktwaarde;
    CaptionControlAdapterT *lblVoorbeeld[4];
    // [column 1..9 - 1][example 1..4 - 1]
    CaptionControlAdapterT *cel[9][4];
    // legenda11..16, legenda121..126 and the partner's legenda21..
    CaptionControlAdapterT *legendaInkomen[2][6];
    CaptionControlAdapterT *legendaLast[2][6];
    ActionControlAdapterT *Button1, *Button3;

    // Shows or hides the second applicant's legend, charts and tabs.
    void ToonPartner(bool aTonen);
    bool PartnerGetoond() const { return fPartnerGetoond; }
    // Frees all series of the four charts.
    void WisGrafieken();
    // The tab control's page change: moves the charts onto the tab shown.
    void WisselTabblad(int anIndex);

private:
    TfrmOrientatieFinanciering *fForm;
    bool fPartnerGetoond = true;
};

class OrientatieFinancieringGegevensPageControllerT
    : public PlanePageControllerT<OrientatieFinancieringViewPlaneT>,
      public OrientatiePaginaT
{
public:
    struct DienstenT
    {
        std::function<VerantwoordT(const VerantwoordInvoerT &)> verantwoord;
        std::function<double(int, double)> valWaarde;
        // The premium table of the installation.
        std::function<orientatie::OrvPremieTabelT()> orvTabel;
        orientatie::OrvModuleBronT orvModules;
        // The monthly bank-savings deposit for a target over a term in
        // years at a rate.
        std::function<double(double, int, double)> bankspaarInleg;
        // A figure of the yearly settings ("_MAXDAGLOON", "_BrutoMinimumloon").
        std::function<double(const QString &)> cijfer;
    };
    explicit OrientatieFinancieringGegevensPageControllerT(DienstenT aDiensten = {});

    static const QString kTitel;
    static const QString kHulpOrv;
    static const QString kHulpAnnuiteit;

    void SetData(NewDossierDataT *aDossier, HuidigeSituatieDataT *aHuidigeSituatie,
                 OrientatieResultset *aResultaat) override;
    void StoreData() override;
    void TransferData(bool aLaden);

    void Activate() override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool CanLeave() override;

    double Kosten() const { return fKosten; }
    double Benodigd() const { return fBenodigd; }
    double VerantwoordeHypotheek() const { return fVerantwoordeHypotheek; }
    double OrvPremie() const { return fOrvPremie; }
    // How often each warning ("!") has played since the page was entered.
    int GespeeldInkomen() const { return fGespeeld[0]; }
    int GespeeldMarktwaarde() const { return fGespeeld[1]; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    OrientatieFaseDataT *fase() const;
    bool heeftPartner() const;
    void berekenKosten();
    void berekenBenodigd();
    void controleerMarktwaarde();
    void berekenLastenEnScenarios();
    void toonScenarios(bool aPartner);
    void speel(int aWelke);

    DienstenT fDiensten;
    NewDossierDataT *fDossier = nullptr;
    HuidigeSituatieDataT *fHuidigeSituatie = nullptr;
    OrientatieResultset *fResultaat = nullptr;
    bool fOvergangsregeling = false;
    bool fAOW[2] = {false, false};
    int fLeeftijd[2] = {0, 0};
    double fJaarinkomen[2] = {0, 0};
    double fVerantwoordeHypotheek = 0;
    double fVerantwoordeMaandlast = 0;
    double fBox3deel = 0;
    double fKosten = 0;
    double fBenodigd = 0;
    double fOrvPremie = -1;
    orientatie::WaarschuwingT fWaarschuwInkomen, fWaarschuwMarktwaarde;
    int fGespeeld[2] = {0, 0};
};
