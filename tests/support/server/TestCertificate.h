#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>

namespace support {

/// A self-signed certificate and its key, as a host would make them: an EC key on P-256, or RSA of 2048 bits. It names
/// this machine, so that a client that checks the name finds it.
inline void WriteCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key,
                             bool rsa = false) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256"),
                                                                   EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), X509_free);
    ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
    X509_set_pubkey(x509.get(), pair.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Trevalon"), -1, -1, 0);
    X509_set_issuer_name(x509.get(), name);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    X509_add_ext(x509.get(), names, -1);
    X509_EXTENSION_free(names);
    X509_sign(x509.get(), pair.get(), EVP_sha256());
    const std::unique_ptr<BIO, decltype(&BIO_free)> certificateFile(BIO_new_file(certificate.c_str(), "w"), BIO_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> keyFile(BIO_new_file(key.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(certificateFile.get(), x509.get());
    PEM_write_bio_PrivateKey(keyFile.get(), pair.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

} // namespace support
