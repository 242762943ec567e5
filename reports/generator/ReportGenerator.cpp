#include "reports/generator/ReportGenerator.h"

#include "core/base/Exceptions.h"
#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QFileInfo>

#include <exception>

ReportGeneratorT::ReportGeneratorT(const QString &aTemplate, ReportMediumT &aMedium, std::function<QImage()> aLogo)
    : fLogo(std::move(aLogo))
{
    if (!aMedium.Ready())
        throw ETarvoError(QStringLiteral("Het rapport kan niet worden gemaakt: ") + aMedium.Reden());
    if (!QFileInfo(aTemplate).isFile())
        throw ETarvoError(QStringLiteral("Het sjabloon %1 is niet gevonden").arg(QDir::toNativeSeparators(aTemplate)));
    fReport = aMedium.CreateReport(aTemplate);
}

void ReportGeneratorT::InsertLogo(bool aForced)
{
    const QImage logo = fLogo ? fLogo() : QImage();
    if (logo.isNull()) {
        if (aForced) {
            fReport->SetBookmarkText(kLogoMain, QString(), false);
            fReport->SetBookmarkText(kLogoMainHeader, QString(), false);
        }
        return;
    }
    fReport->SetBookmarkChart(kLogoMain, logo);
    fReport->SetBookmarkChart(kLogoMainHeader, logo);
}

QImage ReportGeneratorT::KantoorLogo(const QString &aLayoutSpecialMap)
{
    // Installed by the office settings; the program's own logo does not
    // count as the office's.
    const QString pad = PlatformPathsT::withDelimiter(aLayoutSpecialMap) + QStringLiteral("logo_uitvoer_user.bmp");
    return QFileInfo(pad).isFile() ? QImage(pad) : QImage();
}

void ReportGeneratorT::GenerateInBackground(ReportT &aReport)
{
    std::exception_ptr fout;
    QThread *werker = QThread::create([&aReport, &fout] {
        try {
            aReport.Generate();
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
