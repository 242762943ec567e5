#pragma once

// Page R.2 "Documenten overzicht": the documents made for a dossier (its
// documents folder and its "Orientatie" subfolder, newest first), which the
// adviser opens, prints, renames or deletes. The mortgage, non-life and
// funeral wizards share the page; each fixes the dossier key when it makes
// the page's view.

#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ActionControlAdapterT;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace RapportenTeksten {
inline const QString kTitel = QStringLiteral("Documenten overzicht");
inline const QString kOmschrijving =
    QStringLiteral("Hier kunnen de aangemaakte documenten worden gewijzigd, getoond, geprint of verwijderd");
inline const QString kOrientatie = QStringLiteral("(orientatie) ");
inline const QString kBevestiging = QStringLiteral("Bevestiging");
inline const QString kHernoemTitel = QStringLiteral("Hernoemen bestand");
inline const QString kHernoemVraag = QStringLiteral("Geef de nieuwe bestandsnaam");
inline const QString kRawTaak = QStringLiteral("MyDocument");
inline const QString kSelecteerDocument = QStringLiteral("Selecteer eerst het document dat u wilt openen.");
// The folder the list shows, named on the page: the adviser finds the
// documents there outside the program too (mail, the client's file).
inline const QString kMap = QStringLiteral("De documenten van dit dossier staan in de map: %1");
inline const QString kNogGeenMap = QStringLiteral(
    "Er zijn nog geen documenten gemaakt, dus is er nog geen map om te openen. De documenten die u op tab "
    "\"Rapportage\" maakt, komen in de map \"%1\".");
} // namespace RapportenTeksten

class TfrmRapporten : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmRapporten(QWidget *aParent = nullptr);

    QLabel *lblMap;
    QTreeWidget *lstvwBestanden;
    QPushButton *btnMapOpenen;
    QPushButton *btnBewerken;
    QPushButton *btnVerwijderen;
    QPushButton *btnAfdrukken;
    QPushButton *btnHernoem;
};

class ResultaatRapportenViewPlaneT : public ViewPlaneT
{
public:
    ResultaatRapportenViewPlaneT();
    TfrmRapporten &getForm() const { return *fForm; }

    ActionControlAdapterT *btnBewerken;
    ActionControlAdapterT *btnVerwijderen;
    ActionControlAdapterT *btnAfdrukken;
    ActionControlAdapterT *btnHernoem;

private:
    TfrmRapporten *fForm;
};

// One listed document: the caption shown and its file.
struct RapportBestandT
{
    QString caption;
    QString pad;
    QDateTime gewijzigd;
    qint64 grootte = 0;
};

// The documents of both folders, newest first; a document of the second
// folder gets "(orientatie) " before its name. Files of equal time keep
// the order in which they were found. aFout receives, per folder that
// exists but cannot be read, its message.
std::vector<RapportBestandT> RapportBestanden(const QString &aRapportMap, const QString &anOrientatieMap,
                                              QStringList &aFouten);

// What the page does outside itself; empty members take the program's own.
struct RapportenDienstenT
{
    // Hands a document to the desktop ("open" or "print"), or a folder to
    // its file manager ("map").
    std::function<bool(const QString &aWerkwoord, const QString &aPad)> bureaublad;
    // Sends a ".prn" file unchanged to the default printer.
    std::function<bool(const QString &aPad, QString &aReden)> rawAfdrukken;
    std::function<bool(const QString &aTekst, const QString &aTitel)> bevestig;
    // Asks for a new name; false when the adviser cancelled.
    std::function<bool(const QString &aTitel, const QString &aVraag, QString &aNaam)> vraagNaam;
};

class ResultaatRapportenPageControllerT : public PlanePageControllerT<ResultaatRapportenViewPlaneT>
{
public:
    explicit ResultaatRapportenPageControllerT(RapportenDienstenT aDiensten = {});
    ~ResultaatRapportenPageControllerT() override;

    // The dossier's key fixes both folders; a key that is no plain file
    // name gives no folders (and so an empty list).
    void ZetDossier(const QString &anUitvoerRoot, const QString &aDossierSleutel);
    const QString &RapportMap() const { return fRapportMap; }
    const QString &OrientatieMap() const { return fOrientatieMap; }

    // On every entry: lists the documents.
    void ToonRapportBestanden(const QString &aNavigatorArgument = {});

    // The file of a listed row.
    QString PadVan(int aRij) const;
    void Openen();
    // The documents folder in the desktop's file manager.
    void MapOpenen();
    void Verwijderen();
    void Afdrukken();
    void Hernoemen();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    QList<int> geselecteerd() const;
    void werkKnoppenBij();

    RapportenDienstenT fDiensten;
    QString fRapportMap;
    QString fOrientatieMap;
    std::vector<RapportBestandT> fBestanden;
};
