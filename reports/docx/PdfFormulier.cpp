#include "reports/docx/PdfFormulier.h"

#include "core/base/Exceptions.h"

#include <QDir>
#include <QSaveFile>

// qpdf's own smart pointers as std::shared_ptr, without its transition
// warnings.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

namespace {

// Reads the form; a file that is no PDF raises with qpdf's reason.
void pdfLees(QPDF &aPdf, const QString &aBestand)
{
    aPdf.setSuppressWarnings(true);
    try {
        aPdf.processFile(QDir::toNativeSeparators(aBestand).toLocal8Bit().constData());
    } catch (const std::exception &e) {
        throw ETarvoError(QStringLiteral("Het PDF-formulier %1 kan niet worden gelezen: %2")
                              .arg(QDir::toNativeSeparators(aBestand), QString::fromLocal8Bit(e.what())));
    }
}

bool pdfAangevinkt(const QString &aWaarde)
{
    return aWaarde.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
           || aWaarde.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList PdfFormulierT::Vul(const QString &aFormulier, const QString &anUitvoer,
                               const std::vector<std::pair<QString, QString>> &aWaarden)
{
    QPDF pdf;
    pdfLees(pdf, aFormulier);
    QStringList overgeslagen;
    QByteArray inhoud;
    try {
        QPDFAcroFormDocumentHelper formulier(pdf);
        std::map<QString, std::vector<QPDFFormFieldObjectHelper>> velden;
        for (QPDFFormFieldObjectHelper &veld : formulier.getFormFields())
            velden[QString::fromStdString(veld.getFullyQualifiedName())].push_back(veld);
        for (const auto &[naam, waarde] : aWaarden) {
            const auto it = velden.find(naam);
            if (it == velden.end()) {
                overgeslagen << naam;
                continue;
            }
            for (QPDFFormFieldObjectHelper &veld : it->second) {
                // A check box takes the name of its state; qpdf finds the
                // name its "on" appearance has.
                if (veld.isCheckbox())
                    veld.setV(QPDFObjectHandle::newName(pdfAangevinkt(waarde) ? "/Yes" : "/Off"));
                else
                    veld.setV(QPDFObjectHandle::newUnicodeString(waarde.toStdString()));
            }
        }
        formulier.generateAppearancesIfNeeded();
        QPDFWriter schrijver(pdf);
        schrijver.setOutputMemory();
        schrijver.write();
        const std::unique_ptr<Buffer> buffer(schrijver.getBuffer());
        inhoud = QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception &e) {
        throw ETarvoError(QStringLiteral("Het PDF-formulier %1 kan niet worden ingevuld: %2")
                              .arg(QDir::toNativeSeparators(aFormulier), QString::fromLocal8Bit(e.what())));
    }
    QSaveFile uit(anUitvoer);
    if (!uit.open(QIODevice::WriteOnly) || uit.write(inhoud) != inhoud.size() || !uit.commit())
        throw ETarvoError(QStringLiteral("Het PDF-bestand %1 kan niet worden geschreven: %2")
                              .arg(QDir::toNativeSeparators(anUitvoer), uit.errorString()));
    return overgeslagen;
}

std::map<QString, QString> PdfFormulierT::Velden(const QString &aPdf)
{
    QPDF pdf;
    pdfLees(pdf, aPdf);
    std::map<QString, QString> velden;
    QPDFAcroFormDocumentHelper formulier(pdf);
    for (QPDFFormFieldObjectHelper &veld : formulier.getFormFields()) {
        QPDFObjectHandle waarde = veld.getValue();
        const std::string tekst = waarde.isName() ? waarde.getName() : veld.getValueAsString();
        velden[QString::fromStdString(veld.getFullyQualifiedName())] = QString::fromStdString(tekst);
    }
    return velden;
}
