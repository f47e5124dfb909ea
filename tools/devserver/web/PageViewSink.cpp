/*
 * Answers a request whose path ends in the tracker's script name with an empty 200, after
 * recording its query; for any other path it returns false and sends no response.
 */
#include "devserver/web/PageViewSink.h"

#include "devserver/net/RequestTarget.h"

namespace devserver::web {

bool PageViewSink::handle(const net::HttpRequest& request, const net::Responder& respond) {
    const auto target = net::RequestTarget::parse(std::string(request.target()));
    const std::string name = "piwik.php";
    // The length test comes first: on a path under nine characters the unsigned subtraction would
    // wrap and compare would throw.
    if (target.path.size() < name.size() ||
        target.path.compare(target.path.size() - name.size(), name.size(), name) != 0) {
        return false;
    }
    _views.push_back(target.query);
    _log.info("page view " + target.value("url"));
    respond(net::makeResponse(request, 200, "text/plain; charset=utf-8", ""));
    return true;
}

} // namespace devserver::web
