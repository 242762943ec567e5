#pragma once

// "OR.3": the third page of the orientation. It generates the orientation
// report (a Word document from the template "orientatie.dotx", filled with
// the figures of OR.1 and OR.2) into the dossier's folder "Orientatie" and
// lists that folder's documents, newest first, to open, rename, print and
// delete them.

#include "pages/orientation/OrientatiePagina.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QImage>

#include <functional>
#include <memory>

class DocumentPrinterT;
class QPushButton;
class QTreeWidget;
class ReportMediumT;
class ReportT;

class TfrmOrientatieBestanden : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmOrientatieBestanden(QWidget *aParent = nullptr);

    QPushButton *btnMaak;
    QTreeWidget *lstvwBestanden;
    QPushButton *btnBewerken, *btnHernoem, *btnAfdrukken, *btnVerwijderen;

protected:
    // The list takes any dragged object while it is over it; a drop does
    // nothing.
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;
};

class OrientatieBestandenViewPlaneT : public ViewPlaneT
{
public:
    OrientatieBestandenViewPlaneT();
    TfrmOrientatieBestanden &Form() const { return *fForm; }

    ActionControlAdapterT *btnMaak, *btnBewerken, *btnHernoem, *btnAfdrukken, *btnVerwijderen;

private:
    TfrmOrientatieBestanden *fForm;
};

class OrientatieBestandenPageControllerT : public PlanePageControllerT<OrientatieBestandenViewPlaneT>,
                                           public OrientatiePaginaT
{
public:
    struct DienstenT
    {
        // The report output folder (the dossier's folder goes under it).
        std::function<QString()> uitvoerMap;
        // The template folder, with the shipped template installed.
        std::function<QString()> templateMap;
        std::function<double()> ghfToetsrente;
        // The office logo; a null image without one.
        std::function<QImage()> logo;
        // The report medium of a dossier (default: the OpenXML medium).
        std::function<std::unique_ptr<ReportMediumT>(const QString &aHypotheekId, const QString &anUitvoerMap)> medium;
        // Hands a document to the desktop to open.
        std::function<void(const QString &aPad)> open;
        std::shared_ptr<DocumentPrinterT> printer;
        // Makes the filled report's document (default: on a worker thread).
        std::function<void(ReportT &)> genereer;
    };
    explicit OrientatieBestandenPageControllerT(DienstenT aDiensten = {});
    ~OrientatieBestandenPageControllerT() override;

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kVerwijderVraag;

    void SetData(NewDossierDataT *aDossier, HuidigeSituatieDataT *aHuidigeSituatie,
                 OrientatieResultset *aResultaat) override;
    void Changed(ControlAdapterT *anAdapter) override;

    // The dossier's folder "Orientatie" with a trailing separator; empty
    // when the dossier's id cannot name a folder.
    const QString &RapportMap() const { return fRapportMap; }
    bool SorteerOpNaam() const { return fSorteerOpNaam; }
    // The file names as listed.
    QStringList Bestanden() const;
    // Selects the listed files of these names only.
    void Selecteer(const QStringList &aNamen);

    void VulBestandenLijst();
    void KolomKlik(int aKolom);
    void SelectieGewijzigd();
    void OpenBestanden();
    void VerwijderBestanden();
    void DrukBestandenAf();
    void HernoemBestand();
    // Makes the report; the document's path, empty when none was made.
    QString GenereerRapport();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    QString maakRapport();
    QStringList gekozen() const;
    QString pad(const QString &aNaam) const;

    DienstenT fDiensten;
    NewDossierDataT *fDossier = nullptr;
    HuidigeSituatieDataT *fHuidigeSituatie = nullptr;
    OrientatieResultset *fResultaat = nullptr;
    QString fRapportMap;
    bool fSorteerOpNaam = false;
};
