#pragma once
// One record of a layout that a caller reads and stores over and over (the master record of the case
// being calculated, once per month): the bytes last read with what they decode to, and the record
// last stored with the bytes it encodes to. Both are pure functions of their input, so they never
// go stale, whatever happens to the file: bytes read that equal the last ones are not decoded again,
// a record stored that equals the last one is not encoded again. The buffers are kept, so reading
// and storing allocate nothing once they are made.
//
// The layout must name every member (a record read in place must come out as a fresh one would).
//
// A caller that loads one working record, changes it and stores it again over and over (the master
// record of the case, once per month of a case-year) need not copy it on every load: within an
// operation, a working record just stored holds what loading it would give (see halten).

#include "basis/satzdatei.h"
#include "basis/satzfelder.h"

#include <cstdint>

namespace verdanto {

template <class Satz> class Satzabbild {
public:
    // Record `nummer` of `datei` as decoded from its bytes.
    // Within an operation, while the file's stand stays (see Satzdatei::stand), the same record
    // holds the bytes read last: it is not even copied again.
    const Satz& holen(const Satzdatei& datei, std::uint64_t nummer) {
        const std::uint64_t stand = datei.stand();
        if (gelesen_ && stand != 0 && stand == stand_ && nummer == nummer_) return lesesatz_;
        stand_ = 0;
        datei.lesen(nummer, puffer_.bytes());
        if (!gelesen_ || puffer_ != lesebytes_) {
            gelesen_ = false; // until the decoding has succeeded
            std::swap(puffer_, lesebytes_);
            satzlesen(lesebytes_, lesesatz_);
            gelesen_ = true;
        }
        stand_ = datei.stand();
        nummer_ = nummer;
        return lesesatz_;
    }
    // The bytes of the record last returned by holen.
    const Satzpuffer& gelesenebytes() const { return lesebytes_; }

    // Whether `ziel` holds record `nummer` of `datei` as holen would decode it, without reading: true
    // within an operation when `ziel` is the record last stored through ablegen under that number, its
    // encoding decodes to it again, and the file's stand has stayed since (nothing was written to the
    // file and the operation goes on). The answer is given once: a working record loaded, changed and
    // not stored must be loaded afresh next time, so only the next ablegen of `ziel` makes it true again.
    bool halten(const Satzdatei& datei, std::uint64_t nummer, const Satz& ziel) {
        const bool gehalten = gehalten_ == &ziel && gehaltenstand_ != 0 && nummer == gehaltennummer_ &&
                              datei.stand() == gehaltenstand_;
        gehalten_ = nullptr;
        return gehalten;
    }

    // Record `nummer` of `datei` decoded into `ziel`, without remembering it (a record read once);
    // within an operation straight from the bytes the file object holds.
    void holen(const Satzdatei& datei, std::uint64_t nummer, Satz& ziel) {
        if (const auto gehalten = datei.gehaltenebytes(nummer); gehalten.size() == Satz::satzlaenge) {
            satzlesen(gehalten, ziel);
            return;
        }
        datei.lesen(nummer, puffer_.bytes());
        satzlesen(puffer_, ziel);
    }

    // Stores `satz` as record `nummer`; encoded only when it differs from the record stored last.
    // Within an operation, while the file's stand stays what it was after these bytes were last stored
    // as the same record, the file object holds them already: nothing is handed over.
    //
    // Within an operation `satz` is then held (see halten) when its encoding decodes to it again. The
    // next holen of these bytes needs no decoding either: it was done here, once per change.
    void ablegen(Satzdatei& datei, std::uint64_t nummer, const Satz& satz) {
        gehalten_ = nullptr;
        if (!gebildet_ || !(satz == bildsatz_)) {
            gebildet_ = false;
            abgelegtstand_ = 0;
            bildbytes_.leeren();
            satzschreiben(bildbytes_, satz);
            bildsatz_ = satz;
            gebildet_ = true;
            bildlesen();
        } else if (abgelegtstand_ != 0 && datei.stand() == abgelegtstand_ && nummer == abgelegtnummer_) {
            festhalten(nummer, satz);
            return;
        }
        abgelegtstand_ = 0;
        datei.schreiben(nummer, bildbytes_);
        abgelegtstand_ = datei.stand();
        abgelegtnummer_ = nummer;
        festhalten(nummer, satz);
    }

    // Stores `satz` as record `nummer`, encoded afresh (a record stored once). Within an operation a
    // record whose encoding equals the bytes the file holds is neither encoded nor written (writing
    // them would change nothing).
    void schreiben(Satzdatei& datei, std::uint64_t nummer, const Satz& satz) {
        if (datei.schreibbar()) {
            const auto gehalten = datei.gehaltenebytes(nummer);
            if (gehalten.size() == Satz::satzlaenge && satzgleich(gehalten, satz)) return;
        }
        puffer_.leeren();
        satzschreiben(puffer_, satz);
        datei.schreiben(nummer, puffer_);
    }

private:
    // The bytes just encoded decoded as the next holen of them would decode them (once per change).
    [[gnu::noinline]] void bildlesen() {
        rundgleich_ = false;
        gelesen_ = false;
        stand_ = 0;
        lesebytes_ = bildbytes_;
        satzlesen(lesebytes_, lesesatz_);
        gelesen_ = true;
        rundgleich_ = lesesatz_ == bildsatz_;
    }

    // The file holds bildbytes_ at abgelegtstand_, and `satz` equals bildsatz_.
    void festhalten(std::uint64_t nummer, const Satz& satz) {
        if (!rundgleich_ || abgelegtstand_ == 0) return;
        gehalten_ = &satz;
        gehaltenstand_ = abgelegtstand_;
        gehaltennummer_ = nummer;
    }

    Satzpuffer puffer_{Satz::satzlaenge};
    Satzpuffer lesebytes_{Satz::satzlaenge};
    Satz lesesatz_{};
    bool gelesen_ = false;
    std::uint64_t stand_ = 0;  // the file's stand when lesebytes_ were read (0: none)
    std::uint64_t nummer_ = 0; // and their record number
    Satzpuffer bildbytes_{Satz::satzlaenge};
    Satz bildsatz_{};
    bool gebildet_ = false;
    bool rundgleich_ = false;          // bildbytes_ decode to bildsatz_
    std::uint64_t abgelegtstand_ = 0;  // the file's stand after bildbytes_ were last stored (0: none)
    std::uint64_t abgelegtnummer_ = 0; // and their record number
    const Satz* gehalten_ = nullptr;   // the working record last stored (compared, never read)
    std::uint64_t gehaltenstand_ = 0;  // the file's stand after it was stored
    std::uint64_t gehaltennummer_ = 0; // and its record number
};

} // namespace verdanto
