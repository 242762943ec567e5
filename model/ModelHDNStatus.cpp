#include "model/ModelHDNStatus.h"

#include "core/base/Clock.h"

#include <algorithm>
#include <utility>

TARVO_DATA_CLASS_DEFINITION(HDNHeaderDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(HDNMXHeaderDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(HDNStatusHistoryItemDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(StatusHDNDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(StatusDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(HDNDAstatusDataT, DataObjectT)

const HDNDAstatusDataT *HDNDAstatusArrayFieldT::zoek(int aDocumentVolgNr) const
{
    for (int i = 0; i < getCount(); ++i)
        if (getItems(i).DocumentVolgNr.getValue() == aDocumentVolgNr)
            return &getItems(i);
    return nullptr;
}

HDNDAstatusDataT *HDNDAstatusArrayFieldT::zoek(int aDocumentVolgNr)
{
    return const_cast<HDNDAstatusDataT *>(std::as_const(*this).zoek(aDocumentVolgNr));
}

TDateTime HDNDAstatusArrayFieldT::getStatusStamp(int aDocumentVolgNr) const
{
    const HDNDAstatusDataT *item = zoek(aDocumentVolgNr);
    return item ? item->StatusStamp.getValue() : Now();
}

QString HDNDAstatusArrayFieldT::getStatusToelichting(int aDocumentVolgNr) const
{
    const HDNDAstatusDataT *item = zoek(aDocumentVolgNr);
    return item ? item->StatusToelichting.getValue() : QString();
}

void HDNDAstatusArrayFieldT::setDocumentOntvangen(const QString &aSoort, const QString &aMap,
                                                  DAPartijT aPartij)
{
    bool getal = false;
    const int soort = aSoort.toInt(&getal);
    // A kind of four digits would name a partner document (or none at all).
    if (!getal || soort <= 0 || soort > kHoogsteSoort)
        return;
    for (int i = 0; i < getCount(); ++i) {
        HDNDAstatusDataT &item = getItems(i);
        const int nummer = item.DocumentVolgNr.getValue();
        const bool vanClient = nummer == soort && aPartij != DAPartijT::Partner;
        const bool vanPartner = nummer == soort + kPartnerNummer && aPartij != DAPartijT::Client;
        if (!vanClient && !vanPartner)
            continue;
        item.DocumentenOntvangen.setValue(item.DocumentenOntvangen.getValue() + 1);
        item.Status.setValue(1);
        item.StatusToelichting.setValue(QString());
        item.DocumentPad.setValue(aMap);
    }
}

void HDNDAstatusArrayFieldT::verwijder(int aDocumentVolgNr)
{
    for (int i = 0; i < getCount(); ++i)
        if (getItems(i).DocumentVolgNr.getValue() == aDocumentVolgNr) {
            removeAt(i);
            return;
        }
}

void HDNDAstatusArrayFieldT::zet(HDNDAstatusDataT &anItem, int aDocumentVolgNr, int aStatus,
                                 const QStringList &someToelichtingen, TDateTime aStamp)
{
    anItem.DocumentVolgNr.setValue(aDocumentVolgNr);
    anItem.StatusStamp.setValue(aStamp);
    anItem.Status.setValue(aStatus);
    anItem.StatusToelichting.setValue(someToelichtingen.value(aDocumentVolgNr));
}

void HDNDAstatusArrayFieldT::werkBij(const QString &anOud, const QString &aNieuw, int aBasis,
                                     const QStringList &someToelichtingen, TDateTime aStamp)
{
    // One character per document kind: a longer text has no kinds to name.
    const int nieuw = std::min<int>(aNieuw.size(), kHoogsteSoort);
    const int oud = std::min<int>(anOud.size(), kHoogsteSoort);
    for (int p = 1; p <= nieuw; ++p) {
        const QChar teken = aNieuw.at(p - 1);
        const int nummer = aBasis + p;
        if (teken == QLatin1Char('0')) {
            verwijder(nummer);
            continue;
        }
        const int status = teken.digitValue();
        if (status < 0)
            continue; // no status digit: nothing to record
        if (oud < p) {
            zet(addNew(), nummer, status, someToelichtingen, aStamp);
        } else if (teken != anOud.at(p - 1)) {
            HDNDAstatusDataT *item = zoek(nummer);
            zet(item ? *item : addNew(), nummer, status, someToelichtingen, aStamp);
        }
    }
    for (int p = nieuw + 1; p <= oud; ++p)
        verwijder(aBasis + p);
}

void HDNDAstatusArrayFieldT::updateStatussen(const QString &anOudClient,
                                             const QString &aNieuwClient,
                                             const QStringList &someToelichtingen, TDateTime aStamp,
                                             const QString &aNieuwPartner,
                                             const QString &anOudPartner)
{
    werkBij(anOudClient, aNieuwClient, 0, someToelichtingen, aStamp);
    werkBij(anOudPartner, aNieuwPartner, kPartnerNummer, someToelichtingen, aStamp);
}
