/*
 * Makes the server's key and self-signed certificate as one PEM text, reads such a text back, and
 * hands the pair to OpenSSL. The text holds the key first and the certificate second, and the
 * constructor relies on that order. A failed step in making or reading throws through Check.
 */
#include "server/auth/Certificate.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>

namespace brisquel::server {
namespace {

constexpr unsigned kKeyBits = 2048;
constexpr int kValidDays = 36500;
constexpr unsigned char kCommonName[] = "Brisquel companion server";

void Check(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(fmt::format("cannot {} the server's certificate", step));
}

}  // namespace

std::string Certificate::GeneratePem() {
  const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(kKeyBits), EVP_PKEY_free);
  const std::shared_ptr<X509> certificate(X509_new(), X509_free);
  const std::shared_ptr<BIO> pem(BIO_new(BIO_s_mem()), BIO_free);
  Check(key && certificate && pem, "make");

  X509* x509 = certificate.get();
  // Points into the certificate, which owns it, so it is not freed here.
  X509_NAME* name = X509_get_subject_name(x509);
  // The issuer is set to the subject's own name, and signing comes last because the signature
  // covers all the fields before it.
  Check(ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) && X509_gmtime_adj(X509_getm_notBefore(x509), 0) &&
            X509_time_adj_ex(X509_getm_notAfter(x509), kValidDays, 0, nullptr) &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, kCommonName, -1, -1, 0) &&
            X509_set_issuer_name(x509, name) && X509_set_pubkey(x509, key.get()) &&
            X509_sign(x509, key.get(), EVP_sha256()),
        "sign");
  // Without a cipher the key is written unencrypted.
  Check(PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
            PEM_write_bio_X509(pem.get(), x509),
        "write");

  char* text = nullptr;
  const long length = BIO_get_mem_data(pem.get(), &text);
  // Copied out, as the text lies in the BIO's memory and goes with it.
  return std::string(text, length);
}

Certificate::Certificate(const std::string& pem) {
  const std::shared_ptr<BIO> input(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
  // The PEM reader skips blocks of other kinds. Were the certificate first, looking for the key
  // would read past it and the next line would find none.
  _key.reset(PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  _certificate.reset(PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr), X509_free);
  Check(_key && _certificate && X509_check_private_key(_certificate.get(), _key.get()), "read");
}

std::string Certificate::Pin() const {
  const ASN1_BIT_STRING* der = X509_get0_pubkey_bitstr(_certificate.get());
  // Two capital digits for each byte of the public key's bit string, so 10 gives 0A.
  return fmt::format("{:02X}", fmt::join(der->data, der->data + der->length, ""));
}

bool Certificate::InstallIn(SSL_CTX& context) const {
  // The context takes references of its own, so it may outlive this object.
  return SSL_CTX_use_certificate(&context, _certificate.get()) == 1 &&
         SSL_CTX_use_PrivateKey(&context, _key.get()) == 1;
}

}  // namespace brisquel::server
