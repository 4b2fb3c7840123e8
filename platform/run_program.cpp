#include "platform/run_program.h"

#include "platform/failure.h"
#include "platform/keyboard.h"

namespace platform {

RunEnd runProgram(Machine& machine, const Program& program) {
    try {
        program(machine);
        return {0, ""};
    } catch (const MachineClosed&) {
        return {0, ""}; // the window closed: the program has kept what it keeps
    } catch (const ProgramStop& stop) {
        return {stop.status(), stop.what()};
    } catch (const PlatformFailure& failure) {
        return {1, failure.what()};
    } catch (const EscapeTrap&) {
        return {1, "the Escape trap fired outside the program's handler"};
    } catch (const std::exception& error) {
        return {1, error.what()};
    }
}

} // namespace platform
