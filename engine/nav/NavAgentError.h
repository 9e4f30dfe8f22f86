#pragma once
#include <stdexcept>

namespace engine {

// Thrown by a query on a navigation agent that is disabled or not on the navigation mesh.
class NavAgentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
