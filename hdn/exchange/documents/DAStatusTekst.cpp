#include "hdn/exchange/documents/DAStatusTekst.h"

#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

#include <algorithm>

namespace {

const QString kDALezer = QStringLiteral("RazIvazidevizodUz");

const char *const kDAStatusTeksten[] = {
    "01 Aan te leveren",
    "02 In behandeling",
    "03 Ontvangen",
    "04 Akkoord",
    "05 Afgewezen (zie toelichting)",
    "06 Voorlopig akkoord",
    "07 Afgekeurd en opnieuw aan te leveren (zie toelichting)",
    "08 Vervallen (zie toelichting)",
};

} // namespace

std::optional<DASoortenDocumentT> LeesDASoortenDocument(ProductDb &aDb)
{
    DASoortenDocumentT soorten;
    try {
        productdb::TControllerDB lezer(kDALezer, true, aDb);
        if (!lezer.Connected())
            return std::nullopt;
        auto rijen = lezer.OpenQuery(QStringLiteral("SELECT code, omschrijving FROM ") + DATeksten::kSoortenTabel);
        for (; !rijen->Eof(); rijen->Next()) {
            DASoortDocumentT soort;
            soort.code = rijen->textValue(QStringLiteral("code")).trimmed();
            soort.omschrijving = rijen->textValue(QStringLiteral("omschrijving"));
            bool getal = false;
            soort.positie = soort.code.toInt(&getal);
            if (getal && soort.positie >= 1 && soort.positie <= DATeksten::kHoogstePositie)
                soorten << soort;
        }
    } catch (const ProductDbError &) {
        return std::nullopt;
    }
    // By code number: "7" and "007" are the same kind, the first row counts.
    std::stable_sort(soorten.begin(), soorten.end(),
                     [](const DASoortDocumentT &a, const DASoortDocumentT &b) { return a.positie < b.positie; });
    soorten.erase(std::unique(soorten.begin(), soorten.end(),
                              [](const DASoortDocumentT &a, const DASoortDocumentT &b) {
                                  return a.positie == b.positie;
                              }),
                  soorten.end());
    return soorten;
}

std::optional<DASoortenDocumentT> LeesDASoortenDocument()
{
    try {
        return LeesDASoortenDocument(ProductDb::instance());
    } catch (const ProductDbError &) {
        return std::nullopt;
    }
}

const DASoortDocumentT *ZoekDASoort(const DASoortenDocumentT &someSoorten, int aPositie)
{
    for (const DASoortDocumentT &soort : someSoorten)
        if (soort.positie == aPositie)
            return &soort;
    return nullptr;
}

int DAStatusOp(const QString &aTekst, int aPositie)
{
    if (aPositie < 1 || aPositie > aTekst.size())
        return 0;
    return std::max(0, aTekst.at(aPositie - 1).digitValue());
}

QString ZetDAStatus(QString aTekst, int aPositie, QChar aTeken)
{
    if (aPositie < 1)
        return aTekst;
    if (aTekst.size() < aPositie)
        aTekst += QString(aPositie - aTekst.size(), QLatin1Char('0'));
    aTekst[aPositie - 1] = aTeken;
    return aTekst;
}

int DAAantalGevraagd(const QString &aTekst)
{
    return static_cast<int>(aTekst.size() - aTekst.count(QLatin1Char('0')));
}

QString VoegDASelectieIn(const QString &aStatus, const QString &aSelectie)
{
    if (aStatus.isEmpty())
        return aSelectie;
    QString status = aStatus.left(aSelectie.size());
    for (qsizetype i = 0; i < aSelectie.size(); ++i) {
        const QChar keuze = aSelectie.at(i);
        if (i >= status.size())
            status += keuze;
        else if (keuze == QLatin1Char('0'))
            status[i] = QLatin1Char('0');
        else if (status.at(i) == QLatin1Char('0'))
            status[i] = QLatin1Char('1');
    }
    return status;
}

QString DADocumentStatusTekst(int aStatus)
{
    if (aStatus < 1 || aStatus > 8)
        return {};
    return QString::fromLatin1(kDAStatusTeksten[aStatus - 1]);
}

QStringList LegeDANummerLijst()
{
    QStringList lijst;
    lijst.resize(DATeksten::kDocumentNummers + 1);
    return lijst;
}
