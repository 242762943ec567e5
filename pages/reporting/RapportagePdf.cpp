#include "pages/reporting/RapportagePdf.h"

#include "core/base/Exceptions.h"
#include "reports/framework/LibreOffice.h"

#include <QDir>
#include <QFileInfo>

QString ProgrammaNaarPdf(const QString &aDocument, const AfgebrokenT &anAfgebroken)
{
    LibreOfficeT office;
    office.SetAfgebroken(anAfgebroken);
    return office.ConvertToPdf(aDocument, QFileInfo(aDocument).absolutePath());
}

QStringList MaakPdfs(const QStringList &someDocumenten, const NaarPdfT &aNaarPdf,
                     const std::function<void(const QString &)> &aMeld, const AfgebrokenT &anAfgebroken)
{
    const auto afgebroken = [&anAfgebroken] { return anAfgebroken && anAfgebroken(); };
    QStringList pdfs;
    QStringList zonder;
    QStringList redenen;
    for (const QString &document : someDocumenten) {
        if (afgebroken())
            return pdfs;
        QString reden;
        try {
            const QString pdf = aNaarPdf(document, anAfgebroken);
            if (QFileInfo(pdf).isFile()) {
                pdfs << pdf;
                continue;
            }
            reden = LibreOfficeT::kOmzettenMislukt.arg(QFileInfo(document).fileName());
        } catch (const ETarvoError &e) {
            if (afgebroken())
                return pdfs;
            reden = e.message();
        }
        zonder << QFileInfo(document).fileName();
        if (!redenen.contains(reden))
            redenen << reden;
        // Without LibreOffice the next document fares no better.
        if (reden == LibreOfficeT::kNietGeinstalleerd) {
            for (const QString &rest : someDocumenten.mid(someDocumenten.indexOf(document) + 1))
                zonder << QFileInfo(rest).fileName();
            break;
        }
    }
    if (!zonder.isEmpty() && aMeld)
        aMeld(RapportagePdfTeksten::kGeenPdf.arg(zonder.join(QStringLiteral("\r\n")),
                                                redenen.join(QStringLiteral("\r\n")),
                                                QDir::toNativeSeparators(QFileInfo(someDocumenten.first()).absolutePath())));
    return pdfs;
}
