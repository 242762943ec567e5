#include "reports/framework/Report.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <algorithm>

ReportT::InhoudT &ReportT::plaats(const QString &aBookmark, SoortT aSoort)
{
    fInhoud.erase(std::remove_if(fInhoud.begin(), fInhoud.end(),
                                 [&](const InhoudT &i) { return i.bookmark == aBookmark; }),
                  fInhoud.end());
    InhoudT &inhoud = fInhoud.emplace_back();
    inhoud.soort = aSoort;
    inhoud.bookmark = aBookmark;
    return inhoud;
}

void ReportT::SetBookmarkText(const QString &aBookmark, const QString &aText, bool anEnabled)
{
    InhoudT &i = plaats(aBookmark, SoortT::Tekst);
    i.tekst = aText;
    i.enabled = anEnabled;
}

void ReportT::SetBookmarkTable(const QString &aBookmark, const ReportTableT &aTable, int aLines,
                               int aHeading)
{
    InhoudT &i = plaats(aBookmark, SoortT::Tabel);
    i.tabel = std::make_shared<StoredReportTableT>(aTable);
    i.kolomBreedtes = aTable.columnWidths();
    i.opmaak1 = aLines;
    i.opmaak2 = aHeading;
}

void ReportT::SetBookmarkChart(const QString &aBookmark, const QImage &anImage, int anOption)
{
    InhoudT &i = plaats(aBookmark, SoortT::Plaatje);
    i.plaatje = anImage;
    i.opmaak1 = anOption;
}

void ReportT::SaveDescription(const QString &aTitle, const QString &anAuthor)
{
    fDescription = DescriptionT{aTitle, anAuthor, QDateTimeFromDate(Now())};
}

const ReportT::InhoudT *ReportT::Bij(const QString &aBookmark) const
{
    const auto it = std::find_if(fInhoud.begin(), fInhoud.end(),
                                 [&](const InhoudT &i) { return i.bookmark == aBookmark; });
    return it == fInhoud.end() ? nullptr : &*it;
}
