// The ceiling on a call's wait: none by default, the lower of the two while
// set, the former back after, and the same on every thread.

#include "core/platform/Wachttijd.h"

#include <QThread>

#include <gtest/gtest.h>

TEST(Wachttijd, TheCeilingCapsEveryClientsLimitWhileItLives)
{
    EXPECT_EQ(BegrensdeWachttijdMs(60000), 60000);
    {
        ScopedWachttijdPlafondT plafond(1500);
        EXPECT_EQ(BegrensdeWachttijdMs(60000), 1500);
        EXPECT_EQ(BegrensdeWachttijdMs(300), 300);
        int opDraad = 0;
        std::unique_ptr<QThread> draad(QThread::create([&opDraad] { opDraad = BegrensdeWachttijdMs(30000); }));
        draad->start();
        draad->wait();
        EXPECT_EQ(opDraad, 1500);
        {
            ScopedWachttijdPlafondT lager(200);
            EXPECT_EQ(BegrensdeWachttijdMs(60000), 200);
        }
        EXPECT_EQ(BegrensdeWachttijdMs(60000), 1500);
    }
    EXPECT_EQ(BegrensdeWachttijdMs(60000), 60000);
}
