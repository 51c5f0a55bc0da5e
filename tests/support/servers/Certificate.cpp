/*
 * Makes a P-256 key and a certificate signed with that same key, good from an hour before now
 * until an hour after, and writes the certificate without its key to File() as PEM for a client to
 * read.
 */
#include "support/servers/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

Certificate::Certificate()
    : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free), x509(X509_new(), X509_free) {
    constexpr long kHour = 3600;
    X509_set_version(x509.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), kHour);
    X509_set_pubkey(x509.get(), key.get());

    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1,
                               -1, 0);
    X509_set_issuer_name(x509.get(), name);
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509.get(), address, -1);
    X509_EXTENSION_free(address);
    // The signature covers the fields as they stand, so it comes after the last of them is set.
    X509_sign(x509.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, void (*)(BIO*)> file(BIO_new_file(File().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), x509.get());
}
