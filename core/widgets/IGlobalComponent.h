// What a component of "Global Controllers" implements when a scene change must
// tidy it: the transition calls Cleanup on each one, in component order.
#pragma once

namespace odlet {

class IGlobalComponent {
public:
    virtual ~IGlobalComponent() = default;
    // Puts the component back to rest, as if the screen that used it had never been.
    virtual void Cleanup() = 0;
};

} // namespace odlet
