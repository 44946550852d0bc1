#pragma once

#include <QString>

// The maker of the program, as the about window shows him: his e-mail
// address, the subject of a mail written from that window, and his web site.
namespace shell::maker {

inline QString mailAddress()
{
    return QStringLiteral("dremso@example.com");
}

inline QString mailSubject()
{
    return QStringLiteral("Een bedenking, een vraagje, ... voor DREMSO.");
}

inline QString webSite()
{
    return QStringLiteral("https://www.example.com/dremso/");
}

} // namespace shell::maker
