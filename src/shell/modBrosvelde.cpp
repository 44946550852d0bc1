#include "modBrosvelde.h"

namespace shell {

dao::Connection &Verbinding()
{
    static dao::Connection connection;
    return connection;
}

} // namespace shell
