#pragma once

// The three ways a handler of the program treats the errors of its steps.
// Each step runs through one of these, so that which rule a handler follows
// stands visible where it is written.

#include "modBrosvelde.h"
#include "platform/dao/DaoError.h"

namespace shell {

// A step of a handler that passes over errors: an error ends the step only,
// and the handler goes on with its next one.
template<typename Step>
void passOver(Step &&step)
{
    try {
        step();
    } catch (const dao::DaoError &) {
    }
}

// A step of a window's Load: a null value (94) or a missing column (3265)
// is passed over and the next step runs; any other error is reported and
// the Load ends (false).
template<typename Step>
bool loadStep(Step &&step)
{
    try {
        step();
        return true;
    } catch (const dao::DaoError &error) {
        if (error.Number() == dao::ErrorNumber::InvalidUseOfNull || error.Number() == dao::ErrorNumber::ItemNotFound)
            return true;
        MeldFout(error);
        return false;
    }
}

// A handler that reports and stops: the first error is reported and the
// handler ends (false).
template<typename Steps>
bool reportAndStop(Steps &&steps)
{
    try {
        steps();
        return true;
    } catch (const dao::DaoError &error) {
        MeldFout(error);
        return false;
    }
}

} // namespace shell
