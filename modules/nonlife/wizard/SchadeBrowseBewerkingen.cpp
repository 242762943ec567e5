#include "modules/nonlife/wizard/SchadeBrowseBewerkingen.h"

#include "core/base/Clock.h"
#include "core/model/ModelXml.h"
#include "model/ModelDossierSchade.h"
#include "model/databases/SchadeDatabase.h"
#include "modules/nonlife/wizard/SchadeRunner.h"
#include "persistence/BDEObjectStorage.h"

#include <QFile>

using namespace SchadeBrowseTeksten;

namespace {

// The first line of the document's text after an XML declaration.
QByteArray eersteRegel(const QByteArray &aDocument)
{
    QByteArray tekst = aDocument.trimmed();
    if (tekst.startsWith("<?xml")) {
        const qsizetype einde = tekst.indexOf("?>");
        tekst = einde < 0 ? QByteArray() : tekst.mid(einde + 2).trimmed();
    }
    const qsizetype regel = tekst.indexOf('\n');
    return regel < 0 ? tekst : tekst.left(regel);
}

} // namespace

QString KopieerSchadeBerekening(SchadeDatabaseT &aDatabase, const QString &aSchadeId)
{
    auto bron = aDatabase.openSchade(aSchadeId);
    if (!bron || !bron->getObject())
        return {};
    auto kopie = aDatabase.newStorage();
    auto &s = static_cast<SchadeDataT &>(*kopie->getObject());
    s.assign(*bron->getObject());
    s.BrowseOnlyOmschrijving.setValue(kKopie + s.BrowseOnlyOmschrijving.getValue());
    const TDateTime nu = Now();
    s.AanmaakDatum.setValue(nu);
    s.WijzigingsDatum.setValue(nu);
    const QString sleutel = SchadeRunnerT::NieuwId();
    s.HypotheekId.setValue(sleutel);
    // The copy is nobody's work in progress.
    s.LockedBy.setNull();
    s.LockedSince.setNull();
    kopie->save();
    return sleutel;
}

SchadeImportT ImporteerSchadeXml(SchadeDatabaseT &aDatabase, const QByteArray &aDocument)
{
    SchadeImportT result;
    if (!eersteRegel(aDocument).contains("SchadeAllBasis")) {
        result.melding = kOngeldigXml;
        return result;
    }
    // Read whole into a calculation of its own first: a document that does
    // not read leaves nothing behind in the database.
    auto gelezen = std::make_unique<SchadeDataT>();
    try {
        ModelXml::readDocument(*gelezen, aDocument);
    } catch (const ETarvoError &error) {
        result.melding = kImportMislukt + error.message();
        return result;
    }
    auto storage = aDatabase.newStorage();
    auto &s = static_cast<SchadeDataT &>(*storage->getObject());
    s.assign(*gelezen);
    s.HypotheekId.setValue(SchadeRunnerT::NieuwId());
    s.LockedBy.setNull();
    s.LockedSince.setNull();
    storage->save();
    result.sleutel = s.BrowseOnlyNaamClient.getValue() + s.BrowseOnlyOmschrijving.getValue();
    result.melding = kGeimporteerd.arg(s.Algemeen.getClientGegevens().getVolledigeNaam());
    result.storage = std::move(storage);
    return result;
}

SchadeImportT ImporteerSchadeBestand(SchadeDatabaseT &aDatabase, const QString &aPad)
{
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        SchadeImportT result;
        result.melding = kNietLeesbaar.arg(aPad, bestand.errorString());
        return result;
    }
    const QByteArray inhoud = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError) {
        SchadeImportT result;
        result.melding = kNietLeesbaar.arg(aPad, bestand.errorString());
        return result;
    }
    return ImporteerSchadeXml(aDatabase, inhoud);
}
