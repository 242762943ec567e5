#include "shell/startup/DefaultStartupServices.h"
#include "ui/controls/TarvoShowMessage.h"

#include <gtest/gtest.h>

// The model, the calculations and the start-up tasks report through the
// platform's ShowTarvoMessage; in the program that text must reach the
// adviser as a message box, not only the log.
TEST(ProgramMessages, AMessageOfTheLowerLayersIsShownAsAMessageBox)
{
    ScriptedDialogServiceT dialogs;
    {
        DefaultStartupServicesT services;
        ShowTarvoMessage(QStringLiteral("Het archiveren is niet gelukt."));
    }
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Het archiveren is niet gelukt.")});
    EXPECT_EQ(dialogs.requests().first().caption, QStringLiteral("Tarvo"));
}
