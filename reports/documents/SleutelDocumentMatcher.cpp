#include "reports/documents/SleutelDocumentMatcher.h"

#include "core/platform/Log.h"
#include "model/ModelDossierSchade.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbError.h"

#include <array>
#include <utility>

namespace {

// The product layer's reader of these catalogues.
const QString kSleutelDocReader = QStringLiteral("RazIvazidevizoduz");

const QString kSchadeSleutelGoudse = QStringLiteral("1014");
const QString kSchadeSleutelUnigarant = QStringLiteral("1017");

// The catalogue key of each funeral insurer, by its value.
const std::array<std::pair<int, const char *>, 5> kUitvaartSleutels{{
    {uvYarden, "344"},
    {uvNorthWestUitvaartCompleet, "345"},
    {uvNorthWestCaelesta, "346"},
    {uvKlaverblad, "362"},
    {uvDela, "367"},
}};

} // namespace

SleutelDocumentMatcherT::SleutelDocumentMatcherT(ProductDb &aDb, const QString &aTabel,
                                                 bool aMetDocGenVlag)
{
    try {
        productdb::TControllerDB reader(kSleutelDocReader, true, aDb);
        // The table name is one of the program's own, never outside input.
        auto rs = reader.OpenQuery(QStringLiteral("Select * from ") + aTabel);
        int record = 0;
        for (; !rs->Eof(); rs->Next()) {
            ++record;
            const QString naam = rs->textValue(QStringLiteral("DisplayName"));
            const QString bestand = rs->textValue(QStringLiteral("DocumentName")).trimmed();
            if (!isVeiligeSjabloonNaam(bestand)) {
                meldOnveiligeSjabloonNaam(aTabel, record, bestand);
                continue;
            }
            fBestanden.setValueForKey(naam, bestand);
            const QString vorm = QString::number(rs->intValue(QStringLiteral("Vorm")));
            if (vorm != QLatin1String("7"))
                continue;
            DisplayNamesHolderT entry;
            entry.Vorm = vorm;
            entry.MijId = rs->textValue(QStringLiteral("MijId")).trimmed();
            entry.ProdId = rs->textValue(QStringLiteral("ProdId")).trimmed();
            entry.DisplayNames.append(naam);
            if (aMetDocGenVlag)
                entry.isDocGenProcessed = rs->boolValue(QStringLiteral("isDocGenProcessed"));
            fEntries.push_back(std::move(entry));
        }
        reader.CloseQuery(rs);
    } catch (const ProductDbError &error) {
        fEntries.clear();
        fBestanden = StringDictionaryT();
        TDebug::Log(QStringLiteral("Documentcatalogus \"%1\" niet geladen: %2")
                        .arg(aTabel, error.message()),
                    QStringLiteral("DocumentMatcher"));
    }
}

QString SleutelDocumentMatcherT::getFileName(const QString &aDisplayName) const
{
    return fBestanden.getValueForKey(aDisplayName);
}

QStringList SleutelDocumentMatcherT::Match(const QString &aSleutel) const
{
    QStringList resultaat;
    for (const auto &entry : fEntries)
        if (entry.MijId == aSleutel)
            resultaat += entry.DisplayNames;
    if (resultaat.isEmpty())
        for (const auto &entry : fEntries)
            if (entry.MijId.isEmpty())
                resultaat += entry.DisplayNames;
    return resultaat;
}

SchadeDocumentMatcherT::SchadeDocumentMatcherT(ProductDb &aDb)
    : SleutelDocumentMatcherT(aDb, QStringLiteral("Schadedocdefinitie"), false)
{
}

SchadeDocumentMatcherT &SchadeDocumentMatcherT::getInstance()
{
    static SchadeDocumentMatcherT theInstance(ProductDb::instance());
    return theInstance;
}

SchadeDekkingenT SchadeDekkingenT::van(const SchadeDataT &aSchade)
{
    SchadeDekkingenT d;
    d.WoonhuisVerzGoudse = aSchade.WoonhuisVerzGoudse.getValue();
    d.InboedelVerzGoudse = aSchade.InboedelVerzGoudse.getValue();
    d.AansprakelijkheidsVerzGoudse = aSchade.AansprakelijkheidsVerzGoudse.getValue();
    d.WhsVerzUnigarant = aSchade.WhsVerzUnigarant.getValue();
    d.InbVerzUnigarant = aSchade.InbVerzUnigarant.getValue();
    d.AvpVerzUnigarant = aSchade.AvpVerzUnigarant.getValue();
    d.RechtVerzUnigarant = aSchade.RechtVerzUnigarant.getValue();
    d.OngVerzUnigarant = aSchade.OngVerzUnigarant.getValue();
    return d;
}

QStringList SchadeDocumentMatcherT::getDocuments(const SchadeDekkingenT &aDekkingen) const
{
    QStringList resultaat;
    if (aDekkingen.WoonhuisVerzGoudse || aDekkingen.InboedelVerzGoudse ||
        aDekkingen.AansprakelijkheidsVerzGoudse)
        resultaat += Match(kSchadeSleutelGoudse);
    if (aDekkingen.WhsVerzUnigarant || aDekkingen.InbVerzUnigarant || aDekkingen.AvpVerzUnigarant ||
        aDekkingen.RechtVerzUnigarant || aDekkingen.OngVerzUnigarant)
        resultaat += Match(kSchadeSleutelUnigarant);
    return resultaat;
}

UitvaartDocumentMatcherT::UitvaartDocumentMatcherT(ProductDb &aDb)
    : SleutelDocumentMatcherT(aDb, QStringLiteral("Uitvaartdocdefinitie"), true)
{
}

UitvaartDocumentMatcherT &UitvaartDocumentMatcherT::getInstance()
{
    static UitvaartDocumentMatcherT theInstance(ProductDb::instance());
    return theInstance;
}

QString UitvaartDocumentMatcherT::sleutelVoor(int aMaatschappij)
{
    for (const auto &[waarde, sleutel] : kUitvaartSleutels)
        if (waarde == aMaatschappij)
            return QString::fromLatin1(sleutel);
    return QString();
}

QStringList UitvaartDocumentMatcherT::getDocuments(int aMaatschappij) const
{
    return Match(sleutelVoor(aMaatschappij));
}
