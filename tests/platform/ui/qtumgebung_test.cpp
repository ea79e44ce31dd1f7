#include "../qtumgebung.h"

#include <QGuiApplication>

namespace {

TEST(Qtumgebung, WidgetTestsLaufenOhneBildschirm) {
    verdanto::test::qtanwendung();
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

} // namespace
