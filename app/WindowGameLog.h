// The game log of a game played in the window, as the bot writes it: a
// recorder heard by the game controller, on the game controller's object.
// Its clock counts the scene's frames at a fixed step, so a line's time is
// its frame times that step whatever the time scale. The results end the log
// with the score; a game left before them ends with the player's quit to the
// menu, or with leaving when the program closes.
#pragma once

#include "engine/scene/Component.h"

#include <fstream>
#include <memory>
#include <string>

namespace odlet {

class GameController;
class GameEndScoring;
class GameTraceRecorder;
class GameTraceWriter;
class IGameObserver;

class WindowGameLog : public engine::Component {
public:
    // The log's frame step, in seconds.
    static constexpr double FrameStep = 1.0 / 60.0;

    // Writes to path (replaced); the scoring's results end the log.
    WindowGameLog(const std::string& path, GameEndScoring* scoring);
    ~WindowGameLog() override;

    // What the game controller reports to.
    IGameObserver* Observer() const;
    bool IsOpen() const { return _out.is_open(); }

protected:
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    class Recorder;

    std::ofstream _out;
    std::unique_ptr<GameTraceWriter> _writer;
    std::unique_ptr<Recorder> _recorder;
    int _frame = 0;
};

} // namespace odlet
