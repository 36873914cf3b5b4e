// Something with a per-frame step that its owner calls itself (nothing keeps a list of
// them): the GUI controller (an empty step) and the slide input.
#pragma once

namespace framework {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace framework
