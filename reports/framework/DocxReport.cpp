#include "reports/framework/DocxReport.h"

#include "core/base/Exceptions.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/DocxVuller.h"

#include <QDir>
#include <QFileInfo>

void DocxReportT::Generate()
{
    if (OutputFile().isEmpty())
        throw ETarvoError(QStringLiteral("Er is geen uitvoerbestand voor het rapport opgegeven"));
    if (!QFileInfo(Template()).isFile())
        throw ETarvoError(QStringLiteral("Het sjabloon %1 is niet gevonden").arg(QDir::toNativeSeparators(Template())));
    DocxPakketT pakket = DocxPakketT::lees(Template());
    DocxVullerT::Vul(pakket, Inhoud());
    if (const auto &beschrijving = Description())
        DocxVullerT::ZetBeschrijving(pakket, beschrijving->title, beschrijving->author, beschrijving->moment);
    pakket.schrijf(OutputFile());
}
