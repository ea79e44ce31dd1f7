#pragma once
// The main window on a laptop's screen of 1024 x 768, on the shipped texts and tables: a test that
// finds another screen runs itself again in a run whose only screen is the laptop's.

#include "../platform/schirmlauf.h"
#include "hauptfenstertest.h"

#include <string>

namespace verdanto::test {

class Laptoptest : public Hauptfenstertest {
protected:
    void SetUp() override { laptopstarten(); }
    // The window at the laptop's size, its messages through `über` where a test answers them.
    void laptopstarten(Meldungen* über = nullptr) {
        if (!schirmhat(laptopschirm)) return; // the test runs again on a laptop's screen
        starten(true, über);
        fenster().resize(1024, 768);
        fenster().show();
        fenster().activateWindow();
        ereignisseabarbeiten();
    }
    // False in a run whose screen is no laptop's: the test has run again on one then.
    bool auflaptop() {
        if (schirmhat(laptopschirm)) return true;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(info->test_suite_name()) + "." + info->name();
        aufschirmwiederholen(ordner.pfad(), name.c_str(), laptopschirm);
        return false;
    }
};

} // namespace verdanto::test
