#pragma once

#include <QString>

class QNetworkReply;
class QNetworkRequest;

// Redirects of requests that carry data. Qt re-sends a POST's body on a 307
// or 308 answer to wherever the answer points, past the address check the
// first request passed (https, or plain http only to this machine): client
// data could go to another host, even in the clear. So a request with a body
// never follows a redirect, and a redirect answer is a refusal the caller
// reports as its failure.

// Sets the request to follow no redirect.
void VolgGeenOmleiding(QNetworkRequest &aVerzoek);

// The Dutch refusal when the answer is a redirect (3xx with a place to go),
// empty otherwise. The data went only to the first address.
QString OmleidingGeweigerd(const QNetworkReply &anAntwoord);
