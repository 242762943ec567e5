// The model XML read into a whole dossier, as an import or an exchange file
// brings it: another kind of data is refused, and a list of many empty items
// costs no more than those items.

#include "core/model/ModelXml.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"

#include <gtest/gtest.h>

#include <QFile>

#include <malloc.h>

namespace {

// Bytes the heap hands out now.
std::size_t heapInUse() { return mallinfo2().uordblks; }

// The process's peak resident size in bytes since the last reset; 0 when the
// system does not tell.
std::size_t peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toULongLong() * 1024;
    return 0;
}

// Sets the peak resident size back to the current size; false when the
// system does not allow it.
bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A dossier document whose calculation list holds that many empty items.
QByteArray emptyCalculations(int aCount)
{
    QByteArray xml = "<Dossier class=\"NewDossierDataT\"><_Root><Scenarios>";
    for (int i = 0; i < aCount; ++i)
        xml += "<_Root/>";
    return xml + "</Scenarios></_Root></Dossier>";
}

// Measures the heap kept and, where the system allows it, the peak resident
// size while one piece of work runs.
struct MemoryUseT
{
    std::size_t kept = 0;
    std::size_t peak = 0;
    bool peakKnown = false;

    template <class WorkT>
    static MemoryUseT of(WorkT &&aWork)
    {
        malloc_trim(0); // freed memory of earlier work would hide the peak
        MemoryUseT use;
        use.peakKnown = resetPeakResident();
        const std::size_t peakBefore = peakResident();
        const std::size_t heapBefore = heapInUse();
        aWork();
        use.kept = heapInUse() - std::min(heapInUse(), heapBefore);
        use.peak = peakResident() - std::min(peakResident(), peakBefore);
        return use;
    }
};

constexpr std::size_t kMegabyte = 1024 * 1024;

} // namespace

TEST(DossierXmlImport, TwoThousandEmptyCalculationsAreRefusedWellUnderFiftyMegabytes)
{
    registerDossierModelClasses();
    // Each empty item would be a whole calculation of some 3,000 fields:
    // 2,000 of them from 16 kB would take more than a gigabyte.
    const QByteArray xml = emptyCalculations(2000);
    ASSERT_LT(xml.size(), 17000);

    NewDossierDataT dossier;
    dossier.HypotheekId.setValue(QStringLiteral("ABC"));
    dossier.Scenarios.addNew();
    NewDossierDataT before;
    before.assign(dossier);
    const int changes = dossier.getChangeCount();
    QString message;
    const MemoryUseT use = MemoryUseT::of([&] {
        try {
            ModelXml::readDocument(dossier, xml);
        } catch (const EModelXmlError &error) {
            message = error.message();
        }
    });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Het XML-document vraagt om meer lijstonderdelen dan het zelf "
                                                  "beschrijft; het wordt niet ingelezen (regel 1, kolom ")))
        << message.toStdString();
    EXPECT_FALSE(dossier.differs(before, nullptr));
    EXPECT_EQ(dossier.Scenarios.getCount(), 1);
    EXPECT_EQ(dossier.getChangeCount(), changes);
    if (use.peakKnown) {
        EXPECT_LT(use.peak, 50 * kMegabyte) << "peak while reading";
    }
}

TEST(DossierXmlImport, NewItemsAreMadeOnceNotCopied)
{
    registerDossierModelClasses();
    std::size_t one = 0;
    {
        const std::size_t before = heapInUse();
        const auto item = HypotheekBerekeningItemDataT::staticDataClass().create();
        one = heapInUse() - before;
    }
    // As many empty calculations as the allowance lets a small document make.
    const int count = int(ModelXml::kItemFieldAllowance /
                          ModelXml::fieldsOfNewObject(HypotheekBerekeningItemDataT::staticDataClass()));
    ASSERT_GE(count, 10);
    NewDossierDataT dossier;
    const MemoryUseT use = MemoryUseT::of([&] { ModelXml::readDocument(dossier, emptyCalculations(count)); });
    ASSERT_EQ(dossier.Scenarios.getCount(), count);
    // The items moved over belong to the dossier's list.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(dossier.Scenarios.getObjects(i).getOwnerField(), &dossier.Scenarios) << i;
    EXPECT_LT(use.kept, count * one * 5 / 4) << "kept " << use.kept / kMegabyte << " MB, one item " << one;
    // Copied, each item would have been made twice on the way in.
    if (use.peakKnown) {
        EXPECT_LT(use.peak, count * one * 3 / 2) << "peak " << use.peak / kMegabyte << " MB, one item " << one;
    }
}

TEST(DossierXmlImport, AnOfficesDocumentIsNotReadIntoADossier)
{
    registerDossierModelClasses();
    KantoorDataT kantoor;
    kantoor.bedrijfsnaam.setValue(QStringLiteral("Advies BV"));
    const QByteArray xml = ModelXml::toDocument(kantoor, QStringLiteral("Kantoor"));

    NewDossierDataT dossier;
    dossier.HypotheekId.setValue(QStringLiteral("ABC"));
    dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop"));
    NewDossierDataT before;
    before.assign(dossier);
    try {
        ModelXml::readDocument(dossier, xml);
        FAIL() << "an office read into a dossier";
    } catch (const EModelXmlError &error) {
        EXPECT_EQ(error.message().toStdString(),
                  "Het XML-document bevat andere gegevens (KantoorDataT) dan hier kunnen worden ingelezen "
                  "(NewDossierDataT) (regel 2, kolom 30)");
    }
    EXPECT_FALSE(dossier.differs(before, nullptr));
    EXPECT_EQ(dossier.HypotheekId.getValue(), QStringLiteral("ABC"));

    // The dossier's own document still reads.
    NewDossierDataT back;
    ModelXml::readDocument(back, ModelXml::toDocument(dossier, QStringLiteral("Dossier")));
    EXPECT_EQ(back.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Aankoop"));
}
