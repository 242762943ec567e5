#include "reports/framework/InhoudReport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"

#include <QDir>

#include <algorithm>

InhoudReportT::InhoudT &InhoudReportT::plaats(const QString &aBookmark, SoortT aSoort)
{
    fInhoud.erase(std::remove_if(fInhoud.begin(), fInhoud.end(),
                                 [&](const InhoudT &i) { return i.bookmark == aBookmark; }),
                  fInhoud.end());
    InhoudT &inhoud = fInhoud.emplace_back();
    inhoud.soort = aSoort;
    inhoud.bookmark = aBookmark;
    return inhoud;
}

void InhoudReportT::SetBookmarkText(const QString &aBookmark, const QString &aText, bool anEnabled)
{
    InhoudT &i = plaats(aBookmark, SoortT::Tekst);
    i.tekst = aText;
    i.enabled = anEnabled;
}

void InhoudReportT::SetBookmarkTable(const QString &aBookmark, const ReportTableT &aTable, int aLines,
                               int aHeading)
{
    auto tabel = std::make_shared<StoredReportTableT>(aTable);
    std::map<QString, QImage> plaatjes;
    for (int r = 0; r < tabel->getRowCount(); ++r)
        for (int c = 0; c < tabel->getColumnCount(); ++c)
            if (const QString bestand = tabel->getCellImageTexts(c, r); !bestand.isEmpty() && !plaatjes.count(bestand)) {
                QImage plaatje(bestand);
                if (plaatje.isNull())
                    throw ETarvoError(QStringLiteral("Het plaatje %1 kan niet worden gelezen").arg(QDir::toNativeSeparators(bestand)));
                plaatjes[bestand] = plaatje;
            }
    InhoudT &i = plaats(aBookmark, SoortT::Tabel);
    i.tabel = std::move(tabel);
    i.celPlaatjes = std::move(plaatjes);
    i.kolomBreedtes = aTable.columnWidths();
    i.opmaak1 = aLines;
    i.opmaak2 = aHeading;
}

void InhoudReportT::SetBookmarkLines(const QString &aBookmark, const LineListT &aLines)
{
    std::vector<RegelT> regels;
    for (const auto &line : aLines) {
        if (!line || line->Hidden)
            continue;
        RegelT regel;
        regel.delen << line->Part1;
        if (!line->Part2.isEmpty())
            regel.delen << line->Part2;
        if (!line->Part3.isEmpty())
            regel.delen << line->Part3;
        regel.stijl = line->Style;
        regels.push_back(std::move(regel));
    }
    plaats(aBookmark, SoortT::Regels).regels = std::move(regels);
}

void InhoudReportT::SetBookmarkChart(const QString &aBookmark, const QImage &anImage, int anOption)
{
    InhoudT &i = plaats(aBookmark, SoortT::Plaatje);
    i.plaatje = anImage;
    i.opmaak1 = anOption;
}

void InhoudReportT::SaveDescription(const QString &aTitle, const QString &anAuthor)
{
    fDescription = DescriptionT{aTitle, anAuthor, QDateTimeFromDate(Now())};
}

const InhoudReportT::InhoudT *InhoudReportT::Bij(const QString &aBookmark) const
{
    const auto it = std::find_if(fInhoud.begin(), fInhoud.end(),
                                 [&](const InhoudT &i) { return i.bookmark == aBookmark; });
    return it == fInhoud.end() ? nullptr : &*it;
}
