#include "reports/generator/BaseReportGenerator.h"

#include "core/platform/PlatformPaths.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QThread>

#include <exception>

BaseReportGeneratorT::BaseReportGeneratorT(ReportMediumT &aMedium, const QString &aTemplateFileName,
                                           std::function<QImage()> aLogo)
    : fTemplateFileName(aTemplateFileName), fReport(aMedium.NewReport(aTemplateFileName)), fLogo(std::move(aLogo))
{
}

BaseReportGeneratorT::~BaseReportGeneratorT() = default;

void BaseReportGeneratorT::InsertLogo(bool aForced)
{
    const QImage logo = fLogo ? fLogo() : QImage();
    // Forced, the logo goes to both bookmarks whether this template has them
    // or not: a document joined from several templates may have them in
    // another one.
    for (const QString &bookmark : {kLogoMain, kLogoMainHeader}) {
        if (!aForced && !fReport->Contains(bookmark))
            continue;
        if (!logo.isNull())
            fReport->InsertMetafile(bookmark, logo);
        else if (aForced)
            fReport->SetBookmarkText(bookmark, QString());
    }
}

QString BaseReportGeneratorT::KantoorLogoBestand(const QString &aLayoutSpecialMap)
{
    // The logo the office installed wins; without one, the logo installed
    // with the program.
    const QString map = PlatformPathsT::withDelimiter(aLayoutSpecialMap);
    for (const QString &naam : {QStringLiteral("logo_uitvoer_user.bmp"), QStringLiteral("logo_uitvoer.bmp")})
        if (QFileInfo(map + naam).isFile())
            return map + naam;
    return {};
}

QImage BaseReportGeneratorT::KantoorLogo(const QString &aLayoutSpecialMap)
{
    const QString pad = KantoorLogoBestand(aLayoutSpecialMap);
    return pad.isEmpty() ? QImage() : QImage(pad);
}

void BaseReportGeneratorT::GenerateInBackground(const std::function<void()> &aWork)
{
    std::exception_ptr fout;
    QThread *werker = QThread::create([&aWork, &fout] {
        try {
            aWork();
        } catch (...) {
            fout = std::current_exception();
        }
    });
    QEventLoop wacht;
    QObject::connect(werker, &QThread::finished, &wacht, &QEventLoop::quit);
    // The priority only takes effect once the thread runs.
    werker->start(QThread::LowPriority);
    if (!werker->isFinished())
        wacht.exec(QEventLoop::ExcludeUserInputEvents);
    werker->wait();
    delete werker;
    if (fout)
        std::rethrow_exception(fout);
}

void BaseReportGeneratorT::GenerateInBackground(ReportT &aReport)
{
    GenerateInBackground([&aReport] { aReport.Generate(); });
}
