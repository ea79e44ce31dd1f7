#pragma once
// Errors of number conversions and money arithmetic. A value that does not fit its type is reported,
// never wrapped or cut silently.

#include <stdexcept>
#include <string>

namespace verdanto {

class Rechenfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The result does not fit the target type (VB's run-time error 6).
class Ueberlauf : public Rechenfehler {
public:
    Ueberlauf() : Rechenfehler("Überlauf") {}
};

// Division by zero (VB's run-time error 11).
class DivisionDurchNull : public Rechenfehler {
public:
    DivisionDurchNull() : Rechenfehler("Division durch Null") {}
};

} // namespace verdanto
