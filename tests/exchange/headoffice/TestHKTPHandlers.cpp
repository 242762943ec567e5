// What the browse window relies on of the head-office exchange: the head
// office's document list and the question of the accompanying information.

#include "exchange/headoffice/HKTPHandlers.h"
#include "exchange/headoffice/HKTPHistorie.h"

#include <gtest/gtest.h>

TEST(DocumentList, NamesAreSplitAtTheSeparatorAndKeepTheirCommas)
{
    const struct
    {
        QString lijst;
        QStringList namen;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("offerte.pdf"), {QStringLiteral("offerte.pdf")}},
        {QStringLiteral("taxatie, deel 1.pdf####loonstrook.pdf"),
         {QStringLiteral("taxatie, deel 1.pdf"), QStringLiteral("loonstrook.pdf")}},
        {QStringLiteral("a b.pdf####c|d.pdf####"), {QStringLiteral("a b.pdf"), QStringLiteral("c|d.pdf")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitDocumentList(c.lijst), c.namen) << c.lijst.toStdString();
}

TEST(AskHistory, AsksWithThePromptAndGivesTheAnswerOrNone)
{
    EXPECT_FALSE(HKTPHandlerT().AskHistory(QStringLiteral("Maak Snapshot")).has_value()) << "nobody to ask";

    QString gevraagdActie;
    QString gevraagdPrompt;
    std::optional<QString> antwoord = QStringLiteral("Gewijzigde inkomensgegevens");
    const HKTPHandlerT handler([&](const QString &anAction, const QString &aPrompt, const QString &) {
        gevraagdActie = anAction;
        gevraagdPrompt = aPrompt;
        return antwoord;
    });
    EXPECT_EQ(handler.AskHistory(QStringLiteral("Maak Snapshot")), antwoord);
    EXPECT_EQ(gevraagdActie, QStringLiteral("Maak Snapshot"));
    EXPECT_EQ(gevraagdPrompt, QStringLiteral("<Type hier de begeleidende informatie>"));
    antwoord.reset();
    EXPECT_FALSE(handler.AskHistory(QStringLiteral("Maak Snapshot")).has_value()) << "cancelled";
}
