/*
 * Provides the shared generator, built with the default seed on first use.
 */
#include "platform/Random.h"

namespace eng {

Random& Random::instance() {
    static Random random;
    return random;
}

} // namespace eng
