#include "shell/browse/BrowseDifferences.h"

#include "core/model/ModelObject.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/documents/DiffViewer.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <optional>

using namespace VerschilTeksten;

bool BrowseDifferencesT::compare(const NewDossierHistoryDataT *aNewerSnapshot, const NewDossierDataT *aCurrent,
                                 const NewDossierHistoryDataT &anOlder, DataDiffListT &aList)
{
    const HuidigeSituatieFieldT &situatie = aNewerSnapshot ? aNewerSnapshot->HuidigeSituatie : aCurrent->HuidigeSituatie;
    const HypotheekBerekeningArrayFieldT &berekeningen =
        aNewerSnapshot ? aNewerSnapshot->Scenarios : aCurrent->Scenarios;
    const bool huidig = situatie.getHuidigeSituatie().differs(anOlder.HuidigeSituatie.getHuidigeSituatie(), &aList);
    DataDiffT kop;
    kop.kind = DataDiffT::Heading;
    kop.caption = QStringLiteral("Hypotheekberekening");
    aList.push_back(kop);
    const bool berekening = berekeningen.differs(anOlder.Scenarios, &aList);
    return huidig || berekening;
}

void BrowseDifferencesT::show(const NewDossierHistoryDataT *aNewerSnapshot, const NewDossierDataT *aCurrent,
                              const NewDossierHistoryDataT &anOlder)
{
    std::optional<HourglassGuardT> busy(std::in_place);
    DataDiffListT verschillen;
    if (!compare(aNewerSnapshot, aCurrent, anOlder, verschillen)) {
        MessageBoxEx(kGeenVerschillen, kVerschillenraport, MB_OK);
        return;
    }
    DiffItemListT rijen = DiffReporterT().buildReport(verschillen);
    busy.reset(); // the window is for reading, not waiting
    DiffViewerT viewer;
    viewer.show(std::move(rijen), kHuidigeWaarde, kOorspronkelijkeWaarde);
}

void BrowseDifferencesT::showSnapshotDifferences(NewDossierDataT &aDossier, bool aHoofdkantoor)
{
    HistoryArrayFieldT &lijst = aHoofdkantoor ? aDossier.HistoryHK : aDossier.HistoryTP;
    const NewDossierHistoryDataT *laatste = nullptr;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const auto *snapshot = dynamic_cast<const NewDossierHistoryDataT *>(&lijst.getObjects(i));
        if (snapshot && snapshot->heeftScenarios())
            laatste = snapshot;
    }
    if (!laatste) {
        ShowMessageEx(kGeenSnapshot);
        return;
    }
    show(nullptr, &aDossier, *laatste);
}

void BrowseDifferencesT::showHistoryDifferences(NewDossierDataT &aDossier,
                                                const QList<NewDossierHistoryDataT *> &aSelected)
{
    if (aSelected.size() == 1) {
        if (!aSelected.at(0) || !aSelected.at(0)->heeftScenarios()) {
            ShowMessageEx(kRegelZonderGegevens);
            return;
        }
        show(nullptr, &aDossier, *aSelected.at(0));
    } else if (aSelected.size() == 2) {
        if (!aSelected.at(0) || !aSelected.at(0)->heeftScenarios()) {
            ShowMessageEx(kRegelZonderGegevens);
            return;
        }
        if (!aSelected.at(1) || !aSelected.at(1)->heeftScenarios()) {
            ShowMessageEx(kTweedeRegelZonderGegevens);
            return;
        }
        show(aSelected.at(0), nullptr, *aSelected.at(1));
    }
}
