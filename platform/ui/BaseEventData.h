#pragma once
// BaseEventData: what every UI event carries. A handler that deals with the event calls Use(); the
// input module then sends no later event of the same frame's chain (update, move, submit).
namespace fig {

struct BaseEventData {
    bool used = false;

    void Use() { used = true; }
};

} // namespace fig
