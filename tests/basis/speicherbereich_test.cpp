#include "basis/seiteninhalt.h"
#include "basis/speicherbereich.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

using namespace verdanto;

namespace {

bool ausgerichtet(const void* p, std::size_t auf) {
    return reinterpret_cast<std::uintptr_t>(p) % auf == 0;
}

} // namespace

// Requests of every alignment come out aligned, do not overlap and can be written whole; a request
// larger than any block gets a block of its own; one no system could grant is refused.
TEST(SpeicherbereichTest, AnforderungenSindAusgerichtetUndUeberlappenNicht) {
    Speicherbereich bereich;
    struct Stueck {
        std::byte* p;
        std::size_t n;
    };
    std::vector<Stueck> stücke;
    const std::size_t ausrichtungen[] = {1, 2, 8, 16, 64, 4096};
    for (int i = 0; i < 400; ++i) {
        const std::size_t n = static_cast<std::size_t>(1 + (i * 7919) % 3000);
        const std::size_t a = ausrichtungen[static_cast<std::size_t>(i) % std::size(ausrichtungen)];
        auto* p = static_cast<std::byte*>(bereich.anfordern(n, a));
        ASSERT_TRUE(ausgerichtet(p, a)) << i;
        std::memset(p, i & 0xFF, n);
        stücke.push_back({p, n});
    }
    const std::size_t gross = std::size_t{5} << 20;
    auto* riesig = static_cast<std::byte*>(bereich.anfordern(gross, 64));
    std::memset(riesig, 0xAB, gross);
    stücke.push_back({riesig, gross});
    for (std::size_t i = 0; i + 1 < stücke.size(); ++i) {
        for (std::size_t k = 0; k < stücke[i].n; ++k)
            ASSERT_EQ(std::to_integer<int>(stücke[i].p[k]), static_cast<int>(i & 0xFF)) << i;
    }
    // A request no system could grant is refused, and the area stays usable.
    EXPECT_THROW(bereich.anfordern(static_cast<std::size_t>(-1) - 8, 8), std::bad_alloc);
    EXPECT_NE(bereich.anfordern(16, 8), nullptr);
}

// Only the request made last is taken back; one before it stays where it is.
TEST(SpeicherbereichTest, NurDieLetzteAnforderungWirdZurueckgenommen) {
    Speicherbereich bereich;
    void* a = bereich.anfordern(100, 8);
    void* b = bereich.anfordern(100, 8);
    bereich.freigeben(a, 100); // not the last: nothing happens
    EXPECT_NE(bereich.anfordern(100, 8), a);
    void* c = bereich.anfordern(64, 8);
    bereich.freigeben(c, 64);
    EXPECT_EQ(bereich.anfordern(64, 8), c);
    (void)b;
}

// A container copied from one in an area lies on the heap: it stays whole when the area is gone.
// Without an area the allocator takes the heap.
TEST(SpeicherbereichTest, KopienUeberlebenDenBereich) {
    std::vector<int, Bereichsallokator<int>> kopie;
    {
        auto bereich = std::make_shared<Speicherbereich>();
        std::vector<int, Bereichsallokator<int>> original{Bereichsallokator<int>(bereich)};
        for (int i = 0; i < 10000; ++i)
            original.push_back(i);
        kopie = original;
        EXPECT_EQ(original.get_allocator().bereich(), bereich);
    }
    EXPECT_EQ(kopie.get_allocator().bereich(), nullptr);
    ASSERT_EQ(kopie.size(), 10000u);
    EXPECT_EQ(kopie[9999], 9999);

    Seiteninhalt seitekopie;
    {
        auto bereich = std::make_shared<Speicherbereich>();
        Seiteninhalt seite(bereich);
        Textlauf t;
        t.text = "Personalkosten insgesamt:";
        seite.push_back(t);
        seitekopie = Seiteninhalt(seite);
    }
    EXPECT_EQ(seitekopie.texte().at(0).text, "Personalkosten insgesamt:");
}
