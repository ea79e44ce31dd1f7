#include "qtumgebung.h"

#include <QGuiApplication>

// fontconfig keeps its caches until the process ends; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

namespace {

TEST(Qtumgebung, WidgetTestsLaufenOhneBildschirm) {
    verdanto::test::qtanwendung();
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

} // namespace
