#pragma once
// Throwaway certificate authorities and a server certificate for 127.0.0.1,
// made with openssl in a temporary folder when the tests start and deleted
// when they end. Nothing of it is kept in the source tree.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ravi::test {

struct test_certificates {
    std::filesystem::path dir;
    std::string ca, other_ca, server_cert, server_key, untrusted_cert, untrusted_key;
    bool ok = false;

    test_certificates() {
        char tmpl[] = "/tmp/ravi-tls-XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir = tmpl;
        const std::string d = dir.string();
        ca = d + "/ca.pem";
        other_ca = d + "/other-ca.pem";
        server_cert = d + "/server.pem";
        server_key = d + "/server.key";
        untrusted_cert = d + "/self.pem";
        untrusted_key = d + "/self.key";
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        const std::string ca_ext =
            " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign";
        const std::string cmds[] = {
            "openssl req -x509" + ec + " -keyout " + d + "/ca.key -out " + ca + " -days 2 -subj /CN=ravi-test-ca" + ca_ext,
            "openssl req -x509" + ec + " -keyout " + d + "/other-ca.key -out " + other_ca +
                " -days 2 -subj /CN=ravi-other-ca" + ca_ext,
            "openssl req" + ec + " -keyout " + server_key + " -out " + d + "/server.csr -subj /CN=127.0.0.1",
            "printf 'subjectAltName=IP:127.0.0.1\\nbasicConstraints=CA:FALSE\\nextendedKeyUsage=serverAuth\\n' > " + d +
                "/server.ext",
            "openssl x509 -req -in " + d + "/server.csr -CA " + ca + " -CAkey " + d + "/ca.key -CAcreateserial -out " +
                server_cert + " -days 2 -extfile " + d + "/server.ext",
            // Right name, but signed by nobody the client trusts.
            "openssl req -x509" + ec + " -keyout " + untrusted_key + " -out " + untrusted_cert +
                " -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1",
        };
        for (const auto& c : cmds)
            if (std::system((c + " >/dev/null 2>&1").c_str()) != 0) return;
        ok = true;
    }
    ~test_certificates() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace ravi::test
