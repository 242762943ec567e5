#include "standins/goudsebelkarakter/BelKarakterStandin.h"

#include "standins/core/SiTekst.h"

#include <QXmlStreamWriter>

#include <vector>

namespace si::goudsebelkarakter {

QString beleggingsKarakter(const QString &aVerzoek)
{
    std::vector<int> ids;
    const std::optional<XmlKnoopT> doc = XmlKnoopT::lees(aVerzoek);
    if (doc && doc->naam == QLatin1String("Risicoprofiel"))
        if (const XmlKnoopT *vragen = doc->kind(QStringLiteral("Vragen")))
            for (const XmlKnoopT *v : vragen->alle(QStringLiteral("Vraag")))
                ids.push_back(v->geheel(QStringLiteral("Antwoord/Id")));
    bool volledig = ids.size() == 20;
    int som = 0;
    for (int id : ids) {
        volledig = volledig && id >= 1 && id <= 5;
        som += id;
    }
    std::vector<std::pair<const char *, int>> fondsen;
    if (som <= 40)
        fondsen = {{"De Goudse Obligatiefonds", 100}};
    else if (som <= 70)
        fondsen = {{"De Goudse Mixfonds", 60}, {"De Goudse Obligatiefonds", 40}};
    else
        fondsen = {{"De Goudse Aandelenfonds", 70}, {"De Goudse Mixfonds", 30}};

    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Risicoprofiel"));
    w.writeTextElement(QStringLiteral("Resultaat"), volledig ? QStringLiteral("OK") : QStringLiteral("ONVOLLEDIG"));
    w.writeStartElement(QStringLiteral("Maatschappij"));
    w.writeTextElement(QStringLiteral("Naam"), QStringLiteral("De Goudse (Demonstratie)"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Vragen"));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        w.writeStartElement(QStringLiteral("Vraag"));
        w.writeTextElement(QStringLiteral("Tekst"), QStringLiteral("Demonstratievraag %1").arg(i + 1));
        w.writeStartElement(QStringLiteral("Antwoord"));
        w.writeTextElement(QStringLiteral("Id"), QString::number(ids[i]));
        w.writeTextElement(QStringLiteral("Omschrijving"), QStringLiteral("Antwoord %1").arg(ids[i]));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    if (volledig) {
        w.writeStartElement(QStringLiteral("FondsVerdeling"));
        w.writeStartElement(QStringLiteral("Fondsen"));
        for (const auto &[naam, deel] : fondsen) {
            w.writeStartElement(QStringLiteral("Fonds"));
            w.writeTextElement(QStringLiteral("Naam"), QLatin1String(naam));
            w.writeTextElement(QStringLiteral("Participatie"), QString::number(deel));
            w.writeEndElement();
        }
    }
    w.writeEndDocument();
    return uit;
}

} // namespace si::goudsebelkarakter
