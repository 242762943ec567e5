#pragma once

// "HA.3", the two result pages of restoration advice: the capital growth
// of the current policy beside the new situation chosen on HA.4, drawn by
// the restoration graph, and a text with the new situation's average net
// return and the extra monthly deposit still needed for the client's
// target. The first page works on the 4 % basis; the second at the gross
// return of a risk profile the adviser chooses on the page, and makes the
// restoration-advice document ("Aanmaken rapport").
//
// Each page saves its graph as a picture in the dossier's "pfa_temp" when it
// is left ("Grafiek4Procent", "GrafiekReeel"); the real-return page stores
// the chosen profile in the policy's first restoration item.

#include "modules/restoration/HerstelAdviesGrafiek.h"
#include "pages/support/PlanePageController.h"
#include "reports/pfa/PFAGenerator.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class GemengdeVerzekeringDataT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class QComboBox;
class QLabel;
class QPushButton;

class TfrmHerstelAdviesResult : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHerstelAdviesResult(QWidget *aParent = nullptr);

    static constexpr int kGrafiekBreedte = 1014;
    static constexpr int kGrafiekHoogte = 384;

    QLabel *imgGraph, *lblInfo, *lblRisicoProfiel;
    QComboBox *cmbxRisicoProfiel;
    QPushButton *btnRaport;
};

class HerstelAdviesResultViewPlaneT : public ViewPlaneT
{
public:
    HerstelAdviesResultViewPlaneT();
    TfrmHerstelAdviesResult &Form() const { return *fForm; }

    CaptionControlAdapterT *Info;
    ActionControlAdapterT *Raport;
    EnumerationControlAdapterT *RisicoProfiel;

private:
    TfrmHerstelAdviesResult *fForm;
};

namespace HerstelAdviesResultTeksten {
inline const QString kTitel4 = QStringLiteral("Resultaat Herstel advies met als uitgangspunt 4% bruto rendement");
inline const QString kTitelReeel =
    QStringLiteral("Resultaat Herstel advies met als uitgangspunt reëel bruto rendement obv risicoprofiel");
} // namespace HerstelAdviesResultTeksten

// What the report button uses of the program; empty members take the
// program's own.
struct HerstelAdviesResultDienstenT
{
    // The document run's services (folders, office, templates, progress).
    PFADienstenT pfa;
    // Opens the document made (the desktop's program for it).
    std::function<void(const QString &)> openen;
};

// The result at 4 %: no profile list, no report button.
class HerstelAdviesResult4PageControllerT : public PlanePageControllerT<HerstelAdviesResultViewPlaneT>
{
public:
    explicit HerstelAdviesResult4PageControllerT(HerstelAdviesResultDienstenT aDiensten = {});
    ~HerstelAdviesResult4PageControllerT() override;

    // Entering: remembers the dossier, the calculation and the policy and
    // computes the graph for the approach of the policy's first restoration
    // item.
    virtual void SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening,
                         GemengdeVerzekeringDataT &aPolis);
    // Leaving: the graph saved as the page's picture in the output folder of
    // dossier aHypotheekId (a failure is told, the page is left all the
    // same); the modified mark cleared.
    virtual void StoreData(const QString &aHypotheekId);

    void Activate() override;
    // The 4 % page changes nothing.
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override { return true; }

    HerstelAdviesGrafiekControllerT &Grafiek() { return *fGrafiek; }
    const QString &PlaatjeNaam() const { return fPlaatjeNaam; }
    // The graph as the page shows it.
    const QImage &Afbeelding() const { return fAfbeelding; }

    // The explanatory text of the figures N of the new situation.
    static QString InfoTekst(const SerieWaardeContainer &N);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    // The view made: the page shows or hides its own controls.
    virtual void InrichtenView(HerstelAdviesResultViewPlaneT &aPlane);
    // The page's title.
    virtual QString Titel() const;
    // What the adviser chose on the page into the model; the 4 % page has
    // nothing to store.
    virtual void BewaarKeuze() {}
    // Title, description, graph and text.
    void toon(const QString &aTitel);
    void bereken();
    GemengdeVerzekeringDataT *Polis() const { return fPolis; }
    HerstelAdviesResultDienstenT fDiensten;
    NewDossierDataT *fDossier = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    QString fPlaatjeNaam;

private:
    GemengdeVerzekeringDataT *fPolis = nullptr;
    QImage fAfbeelding;
    std::unique_ptr<HerstelAdviesGrafiekControllerT> fGrafiek;
};

// The result at the return of the chosen risk profile, with the report.
class HerstelAdviesResultReeelPageControllerT : public HerstelAdviesResult4PageControllerT
{
public:
    explicit HerstelAdviesResultReeelPageControllerT(HerstelAdviesResultDienstenT aDiensten = {});

    // Then the item's stored profile into the list (none: no class chosen).
    void SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening,
                 GemengdeVerzekeringDataT &aPolis) override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    // The chosen class; the first when none is chosen: the return is its
    // assigned value ÷ 10.
    void RisicoProfielGewijzigd();
    // "Aanmaken rapport": the profile stored, the graph saved, the document
    // made and opened. False when no document was made (the reason told).
    bool MaakRapport(const QString &aHypotheekId);
    const QString &LaatsteDocument() const { return fLaatsteDocument; }

protected:
    void InrichtenView(HerstelAdviesResultViewPlaneT &aPlane) override;
    QString Titel() const override;
    // The chosen profile into the item (none: the field cleared).
    void BewaarKeuze() override;

private:

    bool fEersteActivering = false;
    QString fLaatsteDocument;
};
