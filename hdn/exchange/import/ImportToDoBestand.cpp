#include "hdn/exchange/import/ImportToDoBestand.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/exchange/HDNXml.h"
#include "hdn/exchange/import/ImportToDoElementen.h"
#include "hdn/exchange/import/ImportToDoStappen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/BDEObjectStorage.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

namespace {

const QString kImportToDoBron = QStringLiteral("ImportToDoWizardControllerT.ImportToDoBestand");

} // namespace

// A dossier opened for the import: under its lock when it was stored
// before, released however the import ends.
struct ImportToDoWizardControllerT::DossierT
{
    HypotheekDatabaseT *database = nullptr;
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    std::shared_ptr<BewerkingSlotT> slot;

    DossierT() = default;
    DossierT(DossierT &&) = default;
    DossierT &operator=(DossierT &&) = default;
    ~DossierT()
    {
        storage.reset();
        if (slot && database)
            database->unlock(*slot);
    }
    NewDossierDataT *dossier() const
    {
        return storage ? dynamic_cast<NewDossierDataT *>(storage->getObject()) : nullptr;
    }
};

ImportToDoWizardControllerT::ImportToDoWizardControllerT(ImportToDoOmgevingT anOmgeving)
    : fOmgeving(std::move(anOmgeving)), fWerk(std::make_unique<ImportToDoWerkwaardenT>())
{
}

ImportToDoWizardControllerT::~ImportToDoWizardControllerT() = default;

const ImportToDoWerkwaardenT &ImportToDoWizardControllerT::werkwaarden() const { return *fWerk; }

double ImportToDoWizardControllerT::leesNummer(const QString &aTekst) { return importtodo::leesNummer(aTekst); }

ImportToDoUitkomstT ImportToDoWizardControllerT::ImportToDoBestand(const QByteArray &aXml, bool isToDo,
                                                                  const QString &aBestandsnaam)
{
    // Every document starts from nothing: a batch shares no working value.
    fWerk = std::make_unique<ImportToDoWerkwaardenT>();
    fWerk->isToDo = isToDo;
    fHypotheekId.clear();
    try {
        return importeer(aXml, isToDo, aBestandsnaam);
    } catch (...) {
        meldFout(ImportToDoTeksten::kFout + fWerk->context + QLatin1Char(' ') +
                 ExceptionText(std::current_exception()));
        return ImportToDoUitkomstT::Mislukt;
    }
}

ImportToDoUitkomstT ImportToDoWizardControllerT::importeer(const QByteArray &aXml, bool isToDo,
                                                         const QString &aBestandsnaam)
{
    using namespace importtodo;
    ImportToDoWerkwaardenT &w = *fWerk;
    if (!fOmgeving.database)
        throw ETarvoError(QStringLiteral("Geen dossierdatabase"));
    if (!PlatformPathsT::isPlainFileName(aBestandsnaam))
        throw EImportToDoFout(QStringLiteral("Ongeldige bestandsnaam '") + aBestandsnaam + QLatin1Char('\''));

    // Outside input: no document type, no absurd nesting, before a DOM is built.
    const QString bezwaar = hdn_xml::xmlBezwaar(aXml);
    if (!bezwaar.isEmpty())
        throw EImportToDoFout(bezwaar);
    QDomDocument document;
    if (!document.setContent(aXml))
        throw EImportToDoFout(QStringLiteral("Het bestand is geen leesbare XML"));
    const QDomElement root = document.documentElement();
    // A document of the other kind is set aside as a failure the adviser
    // can read and the log keeps, never half-imported.
    const QString verwacht = isToDo ? QStringLiteral("ToDoBestand") : QStringLiteral("HBSBestand");
    if (root.tagName() != verwacht)
        throw EImportToDoFout(QStringLiteral("Het bestand is geen %1: het hoofdelement is \"%2\".")
                                  .arg(verwacht, root.tagName().left(80)));

    w.partnerAanwezig = kinderen(root, QStringLiteral("Hypotheekgever")).size() > 1;

    // A Header without AanvraagVolgNr names no dossier: a new one is made.
    const std::optional<QString> nummer =
        tekst(kind(root, QStringLiteral("Header")), QStringLiteral("AanvraagVolgNr"));
    DossierT gevonden;
    QString inkomendNummer;
    if (nummer) {
        bool inGebruik = false;
        gevonden = zoekDossier(*nummer, inGebruik);
        if (inGebruik) {
            TDebug::Log(QStringLiteral("Dossier ") + fHypotheekId +
                            QStringLiteral(" is in gebruik; het bestand wacht tot het vrij is"),
                        kImportToDoBron);
            return ImportToDoUitkomstT::Wacht;
        }
        if (!gevonden.storage)
            inkomendNummer = *nummer;
    }
    if (!gevonden.storage) {
        const auto &bereik = fOmgeving.database->getZoekBereik();
        if (!bereik || bereik->isLeeg())
            throw ETarvoError(QStringLiteral("Geen kantoor aangemeld"));
        gevonden.database = fOmgeving.database;
        gevonden.storage = fOmgeving.database->newDossier();
        NewDossierDataT *nieuw = gevonden.dossier();
        if (!nieuw)
            throw ETarvoError(QStringLiteral("Kan geen nieuw dossier maken"));
        nieuw->initialiseNew(false, bereik->kantoorId);
        w.nieuwDossier = true;
    }
    NewDossierDataT &dossier = *gevonden.dossier();
    fHypotheekId = dossier.HypotheekId.getValue();

    HypotheekBerekeningItemDataT &berekening = dossier.Scenarios.addNew();
    NewDossierDataT::initialiseBerekening(berekening);
    dossier.setHuidigeBerekening(&berekening);
    if (!inkomendNummer.isEmpty())
        berekening.getScenariosVervolg().OorspToDoAanvraagVolgNr.setValue(inkomendNummer);

    ImportToDoStapT stap{root, dossier, berekening, w};
    for (void (*uitvoeren)(ImportToDoStapT &) : {&kopStap, &huidigeWoningStap, &personenStap, &nieuweWoningStap, &leningStap})
        uitvoeren(stap);

    // The copy's folder first: when it cannot be made nothing is written.
    w.context = QStringLiteral("Kopie");
    if (!PlatformPathsT::isPlainFileName(fHypotheekId))
        throw ETarvoError(QStringLiteral("Ongeldig dossiernummer '") + fHypotheekId + QLatin1Char('\''));
    const QString map = kopieMap(isToDo);
    if (!QDir().mkpath(map))
        throw ETarvoError(QStringLiteral("Kan de directory ") + map + QStringLiteral(" niet aanmaken"));

    w.context = QStringLiteral("Opslaan");
    gevonden.storage->save();
    schrijfKopie(aXml, map, aBestandsnaam);
    return ImportToDoUitkomstT::Geimporteerd;
}

ImportToDoWizardControllerT::DossierT ImportToDoWizardControllerT::zoekDossier(const QString &aNummer,
                                                                               bool &aInGebruik)
{
    aInGebruik = false;
    DossierT result;
    result.database = fOmgeving.database;
    const QString id = fOmgeving.database->zoekDossierInBereik(aNummer);
    if (id.isEmpty())
        return result;
    fHypotheekId = id;
    SlotPogingT poging = fOmgeving.database->neemSlot(id, fOmgeving.gebruiker);
    if (!poging.slot) {
        aInGebruik = poging.bestaat;
        return result;
    }
    result.slot = std::move(poging.slot);
    result.storage = fOmgeving.database->leesOnderSlot(result.slot);
    if (!result.dossier())
        throw ETarvoError(QStringLiteral("Dossier ") + id + QStringLiteral(" is niet te lezen"));
    return result;
}

QString ImportToDoWizardControllerT::kopieMap(bool isToDo) const
{
    QString map = fOmgeving.rapportUitvoerFolder;
    if (!map.endsWith(QLatin1Char('/')) && !map.endsWith(QLatin1Char('\\')))
        map += QLatin1Char('/');
    return map + fHypotheekId + (isToDo ? QStringLiteral("/ToDo") : QStringLiteral("/HBS"));
}

void ImportToDoWizardControllerT::schrijfKopie(const QByteArray &aXml, const QString &aMap,
                                               const QString &aBestandsnaam) const
{
    // The calculation is stored: a copy that cannot be written is logged,
    // never reported as a failed import (which would import it twice).
    QSaveFile kopie(QDir(aMap).filePath(aBestandsnaam));
    if (!kopie.open(QIODevice::WriteOnly) || kopie.write(aXml) != aXml.size() || !kopie.commit())
        TDebug::Log(QStringLiteral("Kan de kopie ") + kopie.fileName() + QStringLiteral(" niet schrijven: ") +
                        kopie.errorString(),
                    kImportToDoBron);
}

void ImportToDoWizardControllerT::meldFout(const QString &aTekst)
{
    TDebug::Log(aTekst, kImportToDoBron);
    if (OnImportFout)
        OnImportFout(aTekst);
}
