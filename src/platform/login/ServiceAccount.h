#pragma once

#include <string>

namespace platform {

/// The player's account at one of the stand-in services. Its id follows from the device's, and whether it is signed in
/// is kept in the data folder. Nobody is signed in at first.
class ServiceAccount {
public:
    explicit constexpr ServiceAccount(const char* service) : m_service(service) {}

    /// Nothing vouches for these ids, so a backend believes them only from its own machine. With any other, nobody can
    /// be signed in, and the game logs in by password.
    static void SetServerUrl(const std::string& url);

    /// A row of digits.
    std::string Id() const;
    bool IsSignedIn() const;
    void SetSignedIn(bool signedIn) const;

private:
    const char* m_service;
};

} // namespace platform
