/*
 * Runs an HTTP or HTTPS server on a thread of its own, inside the test's process. The constructor
 * returns once the server is listening, so a test can send requests at once. The server's threads
 * and the test share the reply, the recorded requests and the closing flag, all under one mutex.
 * The destructor releases stalled requests before it stops the server and joins the thread.
 */
#include "support/LoopbackServer.h"

#include "engine/core/Files.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <csignal>

namespace test {

namespace {

constexpr const char* kAddress = "127.0.0.1";

// The deleter is a plain function pointer, so each owner has to be given the matching free
// function when it is made.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSign(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), X509_free);
    // Valid from an hour ago until an hour from now, which covers a test run.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kAddress), -1, -1, 0);
    // The issuer is the subject itself, which makes it self-signed. The signature covers the
    // fields set above, so signing has to come last.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

// Writes the certificate to the engine's writable folder, so that folder has to be set before a
// trusted server is made. OpenSSL takes its default trusted certificates from the file that
// `SSL_CERT_FILE` names, so a client has to load them after this.
void trust(X509* certificate) {
    const std::string path = engine::files::writablePath() + "trusted.pem";
    const Owned<BIO> file(BIO_new_file(path.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate);
    ::setenv("SSL_CERT_FILE", path.c_str(), 1);
}

std::unique_ptr<httplib::Server> makeServer(LoopbackServer::Security security) {
    if (security == LoopbackServer::Security::Plain)
        return std::make_unique<httplib::Server>();

    // Both can be freed on return, because OpenSSL's context takes references of its own.
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = selfSign(key.get());
    if (security == LoopbackServer::Security::Trusted)
        trust(certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any stall, so a test can see a request that is still waiting for its
        // answer.
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // A copy, so that a later call of `reply` does not change the answer to a request already
        // here.
        const Reply chosen = reply;
        // Waiting gives up the mutex, so other requests and the test's own calls go on. A reply
        // that does not stall passes straight through.
        closingChanged.wait(lock, [&] { return !chosen.stalls || closing; });
        response.status = chosen.status;
        response.body = chosen.body;
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable closingChanged;
    bool closing = false;
    Reply reply;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : _state(std::make_unique<State>()) {
    // The machine may have a proxy set, and a client may hang up while we write.
    ::setenv("no_proxy", kAddress, 1);
    std::signal(SIGPIPE, SIG_IGN);

    _state->scheme = security == Security::Plain ? "http://" : "https://";
    _state->server = makeServer(security);
    httplib::Server& server = *_state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::serve, _state.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // An idle connection would hold up the end of the test.
    server.set_keep_alive_max_count(1);

    // Binding comes before the thread starts, so the port is known here and a failure can be
    // thrown to the test.
    _state->port = server.bind_to_any_port(kAddress);
    if (_state->port < 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    // Without this wait, a server destroyed at once could be told to stop before it had begun to
    // listen, and the join might never return.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag changes under the mutex, so a handler cannot miss it between checking and
        // falling asleep. A handler left asleep would keep the server from finishing, and the join
        // would hang.
        const std::lock_guard lock(_state->mutex);
        _state->closing = true;
    }
    _state->closingChanged.notify_all();
    _state->server->stop();
    _state->thread.join();
}

std::string LoopbackServer::host() const {
    return kAddress + (":" + std::to_string(_state->port));
}

std::string LoopbackServer::url(const std::string& target) const {
    return _state->scheme + host() + target;
}

void LoopbackServer::reply(Reply reply) {
    const std::lock_guard lock(_state->mutex);
    _state->reply = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    // Handlers may be adding requests at this moment, so the list is copied under the lock.
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

} // namespace test
