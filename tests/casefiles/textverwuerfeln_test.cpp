#include "casefiles/textverwuerfeln.h"

#include <gtest/gtest.h>

using namespace verdanto;
