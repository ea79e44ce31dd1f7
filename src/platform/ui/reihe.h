#pragma once
// A control array: elements of one kind addressed by an index, as in z(i) or t(i). Elements are
// created on first use (or in a range with anlegen) by a factory, and the wiring function connects
// each new element's handlers with its index. The Qt parent owns the widgets; an element deleted
// elsewhere is created afresh on its next use. Indices outside 0 to 32767 all address one spare
// element that belongs to no index, so a wrong index cannot crash the window.

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace verdanto::ui {

template <class T> class Reihe {
public:
    static constexpr int indexgrenze = 32767;
    using Fabrik = std::function<T*()>;
    using Anschluss = std::function<void(int index, T& element)>;

    // Elements are created as new T(eltern).
    explicit Reihe(QWidget* eltern, Anschluss anschluss = {})
        : Reihe([eltern] { return new T(eltern); }, std::move(anschluss)) {}
    explicit Reihe(Fabrik fabrik, Anschluss anschluss = {})
        : fabrik_(std::move(fabrik)), anschluss_(std::move(anschluss)) {}
    ~Reihe() {
        for (auto& [index, element] : elemente_)
            löschenohneeltern(element);
        löschenohneeltern(ersatz_);
    }
    Reihe(const Reihe&) = delete;
    Reihe& operator=(const Reihe&) = delete;

    T& operator()(int index) {
        if (index < 0 || index > indexgrenze) {
            if (!ersatz_) ersatz_ = fabrik_();
            return *ersatz_;
        }
        QPointer<T>& platz = elemente_[index];
        if (!platz) {
            platz = fabrik_();
            if (anschluss_) anschluss_(index, *platz);
        }
        return *platz;
    }

    // Creates the elements von to bis that do not exist yet.
    void anlegen(int von, int bis) {
        for (int i = std::max(von, 0); i <= std::min(bis, indexgrenze); ++i)
            (*this)(i);
    }

    bool hat(int index) const {
        auto it = elemente_.find(index);
        return it != elemente_.end() && it->second;
    }

    // Removes and deletes one element.
    void entladen(int index) {
        auto it = elemente_.find(index);
        if (it == elemente_.end()) return;
        T* element = it->second.data();
        elemente_.erase(it);
        delete element;
    }

    // Existing indices in ascending order.
    std::vector<int> indizes() const {
        std::vector<int> ergebnis;
        for (const auto& [index, element] : elemente_)
            if (element) ergebnis.push_back(index);
        return ergebnis;
    }
    int anzahl() const { return static_cast<int>(indizes().size()); }
    // Lowest and highest existing index; -1 when the array is empty.
    int kleinsterindex() const {
        auto i = indizes();
        return i.empty() ? -1 : i.front();
    }
    int größterindex() const {
        auto i = indizes();
        return i.empty() ? -1 : i.back();
    }

    template <class Funktion> void füralle(Funktion funktion) {
        for (int index : indizes())
            funktion(index, *elemente_[index]);
    }

private:
    static void löschenohneeltern(QPointer<T>& element) {
        if (element && !element->parent()) delete element.data();
    }

    Fabrik fabrik_;
    Anschluss anschluss_;
    std::map<int, QPointer<T>> elemente_;
    QPointer<T> ersatz_;
};

} // namespace verdanto::ui
